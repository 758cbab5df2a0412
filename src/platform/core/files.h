// Reading and writing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace casino {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Creates the folder if need be. A reader sees the old content or the new, never a part; false leaves the old.
/// A file that is replaced keeps its permissions.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace casino
