# Language level, warnings, sanitizers and the tools that make rebuilding fast.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Rows of room data name only the fields that differ. g++ 12 reports overlaps that are not there in std::string.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

set(CASINO_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(CASINO_SANITIZERS)
  # Instrumented code makes g++'s flow analysis guess wrong.
  add_compile_options(-O1 -g1 -fsanitize=${CASINO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${CASINO_SANITIZERS})
endif()

# The fuzz targets in tests/fuzz, with clang: the libraries take libFuzzer's coverage hooks, and only the targets link
# its main (casino_fuzz_target). A finding of either sanitizer stops the run.
option(CASINO_FUZZ "Build the libFuzzer targets" OFF)
if(CASINO_FUZZ)
  add_compile_options(-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
