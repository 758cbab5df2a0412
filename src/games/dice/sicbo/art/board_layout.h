// Where things stand on the sic bo table, in stage units: the board of 50 spots in four rows under a dice tray.
// Row one: small, the doubles of 1 to 3, the triples around any triple, the doubles of 4 to 6, big; then the
// fourteen totals, the fifteen pairs, and the six faces.
#pragma once

#include <array>

#include "games/dice/sicbo/rules/spots.h"
#include "platform/core/geometry.h"

namespace casino::dice::sicbo {

inline constexpr Rect kBoard{8, 184, 784, 372};
inline constexpr Rect kTray{236, 62, 328, 114};
/// Small enough in the tray that a die turned edge on as it rolls stays inside it.
inline constexpr std::array kDice{Rect{257, 84, 70, 70}, Rect{365, 84, 70, 70}, Rect{473, 84, 70, 70}};
inline constexpr Rect kScore{116, 82, 104, 76};
inline constexpr Rect kWinPanel{574, 82, 116, 76};
inline constexpr Rect kAppIcon{748, 100, 40, 40};
/// Over the score, the tray and the win, whole, so that no caption shows half.
inline constexpr Rect kAlert{108, 72, 588, 96};
/// The timed room's ring.
inline constexpr Rect kClock{22, 76, 84, 84};

/// The spot's place on the table; an empty rectangle for a spot the board has not.
Rect spotPlace(const Spot& spot);

}  // namespace casino::dice::sicbo
