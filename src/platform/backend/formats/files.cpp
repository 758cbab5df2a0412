/*
 * Reads whole files, and replaces a file through a temporary one beside it, so that its path holds
 * either the old content or the new.
 */
#include "platform/core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace casino {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The same folder means the same file system, which rename needs.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) return false;
    // mkstemp gives access to the owner alone; a replaced file passes its own permissions on.
    if (struct stat old{}; stat(path.c_str(), &old) == 0) fchmod(file, old.st_mode & ACCESSPERMS);
    bool written = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    // close comes first so that the descriptor is released even after a failed write.
    written = close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) std::filesystem::remove(temporary, error);
    return written;
}

}  // namespace casino
