// What the soak, the layout check and the benchmark do in a room without knowing which it is.
#pragma once

#include <array>
#include <vector>

#include "app/scenes.h"
#include "drive/driver.h"
#include "shared/table/game_room.h"

namespace casino {

/// The names that rooms give to the buttons that every one of them has.
inline constexpr std::array<std::string_view, 2> kLeaveButtons{"closebtn", "ButtonLeave"};
inline constexpr std::array<std::string_view, 2> kRulesButtons{"rulesbtn", "ButtonRules"};
inline constexpr std::array<std::string_view, 2> kHistoryButtons{"historybtn", "ButtonHistory"};
/// The bet boards name theirs after their element enumerations.
inline constexpr std::array<std::string_view, 5> kPlayButtons{"spinButton", "dealButton", "Btn_PlayGame", "spinBtn",
                                                              "startButton"};
inline constexpr std::array<std::string_view, 2> kBalanceLabels{"balanceLabel", "Lbl_Balance"};
inline constexpr std::array<std::string_view, 2> kRefreshButtons{"refreshButton", "Btn_Refresh"};
inline constexpr std::array<std::string_view, 2> kAlertTexts{"AlertMsg", "Lbl_AlertMsg"};

/// The first of `names` that is shown, or null.
Node* shown(Driver& driver, std::span<const std::string_view> names);
/// Where a room has no spots: the button that adds a step to the stake.
inline constexpr std::string_view kStakeButton = "plusBtn";

/// The rows of the rooms whose players stake chips from a rack.
std::vector<RoomScene> roomsWithChipRacks();
/// The row of a room by its name; throws for a name no row has.
const RoomScene& sceneOf(std::string_view room);

/// Null outside a room.
GameRoom* roomOf(Driver& driver);

/// The seconds of a round; 0 in a room whose player starts the rounds.
int cycleOf(const RoomScene& scene);

/// The whole second of its round at which the house's timed tables of this cycle stand.
int houseSecond(Driver& driver, int cycle);

/// Until a round has just begun, so that a player who joins has time to bet.
void waitForBetting(Driver& driver, const RoomScene& scene);

std::vector<Node*> clickableNodes(Node& root);
/// "spots/<bettype>/<betpos>", a childless "spots/<betpos>" in a game that sends no bet type, or a bingo ticket
/// "tickets/<n>".
bool isBetSpot(const Node& node);

/// The first of `names` that is lit and within the pointer's reach.
Node* usable(Driver& driver, std::span<const std::string_view> names);
inline Node* usable(Driver& driver, std::string_view name) {
    return usable(driver, std::span(&name, 1));
}

}  // namespace casino
