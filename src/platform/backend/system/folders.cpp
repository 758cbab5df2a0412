/*
 * Works the folders out anew on each call, from the environment or the running program's path, and
 * creates none of them.
 */
#include "platform/backend/system/folders.h"

#include <cstdlib>

namespace casino {
namespace {

std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    // A variable set to nothing counts as unset.
    if (const char* set = std::getenv(variable); set && *set) return std::filesystem::path(set) / "casino";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome / "casino";
}

std::filesystem::path installFolder() {
    std::error_code ignored;
    // "/opt/x/bin/app" gives "/opt/x". If the link cannot be read the path is empty, and the
    // folders become relative.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

}  // namespace

std::filesystem::path dataFolder() {
    return installFolder() / "share" / "casino";
}

std::filesystem::path libraryFolder() {
    return installFolder() / "lib" / "casino";
}

std::filesystem::path configFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path cacheFolder() {
    return userFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace casino
