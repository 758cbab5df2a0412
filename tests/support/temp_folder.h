/*
 * Creates a uniquely named folder under the system's temporary one and deletes it with the object,
 * which cannot be copied, so only one owner deletes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace casino {

/// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "casino-XXXXXX";
        // mkdtemp replaces the six X's in place, so the string then holds the real name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Takes the error, because an exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace casino
