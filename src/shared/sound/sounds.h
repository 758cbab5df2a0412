// Every sound of the app. Effects and music are synthesized; the numbers are spoken at build time.
#pragma once

#include <string>

#include "platform/device/audio.h"

namespace casino {

enum class Sound {
    Click,
    Chip,
    Tick,      ///< A peg passing the pointer, or the ball hopping.
    BallRoll,  ///< Loops.
    Win,
    Try,       ///< A round without a win.
    Bell,      ///< Betting closes.
    Music,     ///< Loops.
    Deal,      ///< A card slides off the deck.
    Flip,      ///< A card is turned over.
    DiceRoll,  ///< Loops: dice rattling in a cup.
    ReelSpin,  ///< Loops: slot reels running.
    ReelStop,  ///< A slot reel comes to rest.
};

/// The clip's name is the sound's, in lower case.
AudioClip soundClip(Sound sound);

/// A win that a multiplier raised: the higher `times`, the longer and higher the run of notes. Its name is "win" and
/// the number.
AudioClip multiplierWin(int times);

/// "0" to "36", and "00". The clip's name is "numbers/" and the number.
AudioClip spokenNumber(AudioDevice& device, const std::string& number);

}  // namespace casino
