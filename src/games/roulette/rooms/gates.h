// The gates that the rooms' tables are put together from.
#pragma once

#include "games/roulette/table/table_rules.h"

namespace casino::roulette::gate {

inline constexpr Gate kAutoplayWaits{When::AutoplayWaits};
inline constexpr Gate kWheelTurns{When::WheelTurns, "Please wait"};
inline constexpr Gate kWheelTurnsSilently{When::WheelTurns};
inline constexpr Gate kTopUpWaits{When::TopUpWaits, "Accept Refresh Amount"};
inline constexpr Gate kClosed{When::BettingClosed, "No More Play Please"};
inline constexpr Gate kClosedSilently{When::BettingClosed};

inline constexpr std::string_view kClickReplay = "Please Click on Replay button";
inline constexpr std::string_view kSmallClickReplay = "Please click on Replay button";
inline constexpr std::string_view kClickRebet = "Please Click on Rebet button";

inline constexpr Gate kExposure{When::DoublePassesExposure, "Max Straight Bet Reached "};
inline constexpr Gate kSomeBets{When::DoublePassesSpot, "Some Bets Will Reach MaxBet Limit, While Doing Double"};
inline constexpr Gate kBalance{When::DoublePassesBalance, "Insufficient Balance!"};
inline constexpr std::string_view kTableMaximum = "Spot play Reached MaxBet ";

}  // namespace casino::roulette::gate
