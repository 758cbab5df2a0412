// The gates that the rooms' tables are put together from.
#pragma once

#include "games/roulette/table/table_rules.h"

namespace casino::roulette::gate {

// A gate built without a text carries only its reason.
inline constexpr Gate kAutoplayWaits{Reason::AutoPlayWaits};
inline constexpr Gate kWheelTurns{Reason::RoundRunning, "Please wait"};
// The reason of kWheelTurns without its text; the special rooms use it for replay and spin.
inline constexpr Gate kWheelTurnsSilently{Reason::RoundRunning};
inline constexpr Gate kTopUpWaits{Reason::TopUpWaits, "Accept Refresh Amount"};
inline constexpr Gate kClosed{Reason::BettingClosed, "No More Play Please"};
inline constexpr Gate kClosedSilently{Reason::BettingClosed};

// These three are bare texts, not gates, so a room can pair one with a reason of its choice, as
// the neighbours mini timer does with RebetOffered.
inline constexpr std::string_view kClickReplay = "Please Click on Replay button";
inline constexpr std::string_view kSmallClickReplay = "Please click on Replay button";
inline constexpr std::string_view kClickRebet = "Please Click on Rebet button";

inline constexpr Gate kExposure{Reason::PassesExposure, "Max Straight Bet Reached "};
inline constexpr Gate kSomeBets{Reason::PassesSpotMaximum, "Some Bets Will Reach MaxBet Limit, While Doing Double"};
inline constexpr Gate kBalance{Reason::ShortOfBalance, "Insufficient Balance!"};
// Needs a reason too: the American room pairs it with PassesTableMaximum.
inline constexpr std::string_view kTableMaximum = "Spot play Reached MaxBet ";

}  // namespace casino::roulette::gate
