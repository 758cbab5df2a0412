# The croupier's voice: one clip for each pocket, in share/casino/sounds/numbers beside bin/.
find_program(ESPEAK espeak-ng REQUIRED)
set(folder ${PROJECT_BINARY_DIR}/share/casino/sounds/numbers)
file(MAKE_DIRECTORY ${folder})

macro(speak name words)
  add_custom_command(OUTPUT ${folder}/${name}.wav COMMAND ${ESPEAK} -v en-gb+f3 -s 150 -a 70 -w ${folder}/${name}.wav "${words}"
                     COMMENT "Speaking ${words}" VERBATIM)
  list(APPEND clips ${folder}/${name}.wav)
endmacro()

foreach(number RANGE 36)
  speak(${number} ${number})
endforeach()
speak(00 "double zero")
add_custom_target(spoken_numbers DEPENDS ${clips})
