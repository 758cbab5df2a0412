// Where the app's files live.
#pragma once

#include <filesystem>

namespace casino {

/// What the build ships with the programs: "share/casino" beside the running program's folder.
std::filesystem::path dataFolder();

/// Likewise "lib/casino", for modules that are loaded at run time.
std::filesystem::path libraryFolder();

/// The user's settings and preferences.
std::filesystem::path configFolder();

/// Downloads that can be fetched again.
std::filesystem::path cacheFolder();

}  // namespace casino
