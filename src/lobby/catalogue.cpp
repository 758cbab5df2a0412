/*
 * Builds the lobby's menu by filtering one fixed catalogue of categories and rooms. CreateMenu
 * walks the whole catalogue once for each game of the server's list, or a single time with the
 * fallback rooms when that list is empty. Each room that passes goes through CreateCategory, which
 * files it under its category in the result. The menu is made of copies, so changing it leaves the
 * shared catalogue as it was.
 */
#include "lobby/catalogue.h"

#include <algorithm>
#include <string_view>

#include "platform/core/log.h"

namespace casino {
namespace {

// clang-format off
constexpr std::string_view kFallbackRooms[] = {
    "SicBo", "CasinoWar", "ERouletteMiniTimer", "ERouletteTimer", "ERoulette", "Blackjack", "WheelOfRiches",
    "DiceTwister", "DiceTwisterTimer", "SingleChance", "SingleChanceTimer", "CardRoulette", "CardRouletteTimer",
    "RouletteNeighboursTimer", "AndarBaharTimer", "ZivraCricket", "ThreeReelSlots",
};
// clang-format on

CategoryInfo category(std::string id, std::string icon, std::initializer_list<const char*> rooms) {
    CategoryInfo info{std::move(id), std::move(icon)};
    for (const char* room : rooms) info.rooms.push_back({room, tileImagePath(room)});
    return info;
}

// A category enters the menu with its first wanted room, which fixes its place. Rooms are not
// compared with those already filed, so a game listed twice appears twice.
void CreateCategory(std::vector<CategoryInfo>& menu, const CategoryInfo& category, const RoomInfo& room) {
    auto shown = std::ranges::find(menu, category.stringID, &CategoryInfo::stringID);
    // insert returns the place of the new element, so `shown` stays valid even if the vector had
    // to move its storage.
    if (shown == menu.end()) shown = menu.insert(shown, {category.stringID, category.imgPath});
    shown->rooms.push_back(room);
}

void addRooms(std::vector<CategoryInfo>& menu, const std::function<bool(const std::string&)>& wanted) {
    for (const CategoryInfo& category : lobbyCatalogue()) {
        for (const RoomInfo& room : category.rooms) {
            if (wanted(room.stringID)) CreateCategory(menu, category, room);
        }
    }
}

}  // namespace

const std::vector<CategoryInfo>& lobbyCatalogue() {
    static const std::vector<CategoryInfo> catalogue{
        category(
            "ROULETTE", "LobbyImages/Roultte",
            {"ERouletteMiniTimer", "ERouletteTimer", "ERoulette", "CardRoulette", "CardRouletteTimer",
             "RouletteNeighboursMiniTimer", "RouletteNeighboursTimer", "SpecialAmRouletteTimer", "KelRouletteTimer"}),
        category("DRAW", "LobbyImages/Draw",
                 {"RezevOduza", "RezevOduzaTimer", "SingleChance", "SingleChanceTimer", "KelTargetTimer", "TripleWheel",
                  "TripleWheelTimer", "DoubleChance", "DoubleChanceTimer", "ZivraCricket", "ZivraCricketTimer"}),
        category("OTHERS", "LobbyImages/Other",
                 {"Bingo", "WheelOfRiches", "DiceTwister", "DiceTwisterTimer", "SicBo", "SicBoTimer", "CasinoWar",
                  "Blackjack", "AndarBaharTimer", "ThreeReelSlots"}),
    };
    return catalogue;
}

std::string tileImagePath(const std::string& room) {
    return "LobbyImages/Lobby/" + room;
}

std::vector<CategoryInfo> CreateMenu(const std::vector<std::string>& games) {
    logDebug("CreateMenu :" + std::to_string(games.size()));
    std::vector<CategoryInfo> menu;
    // For {"SicBo", "ERoulette", "Bingo"} this gives OTHERS with SicBo and Bingo, then ROULETTE
    // with ERoulette.
    for (const std::string& game : games) addRooms(menu, [&](const std::string& room) { return room == game; });
    // A single pass keeps the catalogue's own order here, whatever the order of kFallbackRooms.
    if (games.empty())
        addRooms(menu, [](const std::string& room) { return std::ranges::count(kFallbackRooms, room) > 0; });
    return menu;
}

}  // namespace casino
