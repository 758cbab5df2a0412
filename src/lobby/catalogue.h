// The thirty rooms that the lobby knows, and the menu that a server's room list makes of them.
#pragma once

#include <string>
#include <vector>

namespace casino {

struct RoomInfo {
    std::string stringID;  ///< The server's room name, which is also the scene's.
    std::string imgPath;   ///< The tile's picture among the BuiltInAssets.
};

struct CategoryInfo {
    std::string stringID;
    std::string imgPath;
    std::vector<RoomInfo> rooms;
};

const std::vector<CategoryInfo>& lobbyCatalogue();

std::string tileImagePath(const std::string& room);

/// Categories and rooms come in the order of `games`; ids that the catalogue lacks are skipped. Only an empty list
/// gives the fallback rooms.
std::vector<CategoryInfo> CreateMenu(const std::vector<std::string>& games);

}  // namespace casino
