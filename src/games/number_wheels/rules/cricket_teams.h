// The two teams of the cricket wheel, whose players the results name. The result number is the index of a player.
#pragma once

#include <array>
#include <string_view>

#include "games/number_wheels/rules/wheel_game.h"
#include "platform/graphics/color.h"

namespace casino::number_wheels {

struct TeamData {
    std::string_view teamName;
    std::array<std::string_view, kCricketPlayers> playerNames;
    Color shirt;   ///< of the team's buttons and pictures
    Color stripe;  ///< its second colour
    Color cap;     ///< dark: helmets, and the ground of its buttons
    Color accent;  ///< what stands out on the cap's colour
};

inline constexpr int teamIndia = 0;
inline constexpr int teamAustralia = 1;
/// The chosen team, remembered between visits.
inline constexpr std::string_view kTeamSelected = "Teamselected";

extern const std::array<TeamData, 2> kTeams;

/// The team of a stored choice; anything but 1 is the first.
const TeamData& teamOf(int selected);

}  // namespace casino::number_wheels
