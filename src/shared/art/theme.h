// The colours, type and surfaces that every screen shares.
#pragma once

#include "platform/graphics/text_layout.h"

namespace casino::theme {

inline constexpr Color kGold = rgb(0xE3BE6B);
inline constexpr Color kGoldLight = rgb(0xF7DD99);
inline constexpr Color kGoldDark = rgb(0xB98A33);
inline constexpr Color kInk = rgb(0x0B1016);
inline constexpr Color kSlate = rgb(0x1C2532);
inline constexpr Color kIvory = rgb(0xF6F1E4);
inline constexpr Color kMuted = rgb(0xA4ABA3);
inline constexpr Color kRed = rgb(0xBB1F2C);
inline constexpr Color kGreen = rgb(0x12894B);
inline constexpr Color kCharcoal = rgb(0x17171C);

/// Each family has its felt.
inline constexpr Color kGreenFelt = rgb(0x146C47);
inline constexpr Color kBlueFelt = rgb(0x1B4F8A);
inline constexpr Color kWineFelt = rgb(0x74203F);
inline constexpr Color kVioletFelt = rgb(0x4E2F86);
inline constexpr Color kTealFelt = rgb(0x12666E);
inline constexpr Color kNightFelt = rgb(0x24314B);

inline constexpr TextStyle kCaption{.size = 12, .weight = Weight::SemiBold, .color = kMuted};
inline constexpr TextStyle kBody{.size = 14, .weight = Weight::Regular, .color = kIvory, .wrap = true};
inline constexpr TextStyle kValue{.size = 18, .color = kIvory};
inline constexpr TextStyle kHeading{.size = 20, .color = kGold};

inline constexpr Rect kTopBar{0, 0, 800, 56};
inline constexpr Rect kBottomBar{0, 568, 800, 68};
/// Where the bars' right groups start: on a wide screen what lies left of these keeps to the screen's left edge, the
/// rest to its right edge.
inline constexpr double kTopBarRightGroup = 550;
inline constexpr double kBottomBarRightGroup = 460;
/// What the bars leave for the game.
inline constexpr Rect kTableArea{0, 56, 800, 512};

/// Brushed gold over `area`.
Paint goldPaint(const Rect& area);

/// A pool of light on cloth.
void paintFelt(Canvas& canvas, const Rect& area, Color felt);

/// Dark glass with a thin gold edge, as behind the results and the clock.
void paintPanel(Canvas& canvas, const Rect& area);

/// Whether a wheel's number would pass for another one turned upside down: a 6 or a 9.
bool readsOtherUpsideDown(int number);
/// The bar under such a number that tells which way is up; `centre` and `size` are those of its text.
void paintUprightBar(Canvas& canvas, Vec2 centre, double size, Color color);

/// An opaque card that floats above the screen; give its sprite a margin of `kCardShadow`.
void paintCard(Canvas& canvas, const Rect& area, double radius = 16);
inline constexpr double kCardShadow = 24;

/// One line that is made smaller, where need be, to stay within `maxWidth`.
void paintFittedText(Canvas& canvas, std::string_view text, Vec2 center, double maxWidth, Font font,
                     const Paint& paint);

}  // namespace casino::theme
