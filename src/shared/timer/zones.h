// The zones that a round's betting window passes through, and their colours on the countdown ring.
#pragma once

#include "platform/graphics/color.h"

namespace casino {

enum class Zone { Green, Yellow, Red, Over };

/// In seconds of the round.
struct ZoneTimes {
    int yellowAt;
    int redAt;   ///< betting closes
    int window;  ///< the countdown's last second

    constexpr Zone zoneAt(int second) const {
        if (second < 0 || second > window) return Zone::Over;
        if (second >= redAt) return Zone::Red;
        return second >= yellowAt ? Zone::Yellow : Zone::Green;
    }
};

constexpr bool isOpen(Zone zone) {
    return zone == Zone::Green || zone == Zone::Yellow;
}

constexpr Color ringColor(Zone zone) {
    switch (zone) {
        case Zone::Green: return {0, 1, 0, 1};
        case Zone::Yellow: return {1, 0.92156863, 0.015686275, 1};
        case Zone::Red: return {1, 0, 0, 1};
        case Zone::Over: break;
    }
    return kTransparent;
}

}  // namespace casino
