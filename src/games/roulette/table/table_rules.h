// How one room's table answers the player: which checks each action passes, in which order, with which words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/seat/refusals.h"

namespace casino::roulette {

struct Alert {
    std::string text;
    AlertKind kind = AlertKind::Prompt;
};

/// The parts of the last round's display that an action takes away.
struct Wipe {
    bool win = false;
    bool hand = false;
    bool marker = false;   ///< and the result label
    bool toStrip = false;  ///< the number moves to the strip, where that is put off
};

inline constexpr Wipe kWipeAll{.win = true, .hand = true, .marker = true, .toStrip = true};

struct TableRules {
    struct {
        Gates click;       ///< on a spot, before anything else
        Gates rightClick;  ///< the same for the other button
        Gates place;       ///< once a chip is about to go down
        Gates remove;      ///< once a bet is about to come off
        Gates clear, doubling, replay, spin, window;
    } gates;

    struct {
        Wipe clear = kWipeAll, doubling = kWipeAll, replay = kWipeAll;
        Wipe unaffordable = kWipeAll;  ///< the kept bets go because the balance no longer covers them
    } wipes;

    std::string_view exposureText = "Straight play should be less than ";
    AlertKind limitKind = AlertKind::Prompt;
    AlertKind shortReplayKind = AlertKind::Prompt;

    bool chipSoundOnRepeat = false;    ///< Double and Replay sound like a chip
    bool replayOncePerPrompt = false;  ///< each press of Replay disarms it until the round driver arms it again
    bool hidesKeptChips = false;
    bool hidesButtonsWhenClosed = false;
    bool keepsTotalWhenUnaffordable = false;
};

}  // namespace casino::roulette
