// How a game pictures its results: on the wheel, on the betting board and in the strip of past results.
#pragma once

#include "games/number_wheels/rules/wheel_game.h"
#include "platform/graphics/canvas.h"
#include "platform/input/events.h"
#include "shared/number_wheel/wheel_slots.h"

namespace casino::number_wheels {

struct GameArt {
    const WheelGame& game;
    std::string_view introduction;  ///< the first sentences of the rules
    Color (*slotColor)(int result);
    /// Paints a slot's mark as it stands at the top of a wheel that is centred on 0,0.
    void (*paintSlot)(Canvas& canvas, int result, double radius);
    void (*paintSpot)(Canvas& canvas, int result, const Rect& rect);
    void (*paintCell)(Canvas& canvas, int result, const Rect& rect);

    /// Where the spots lie within `kBoardSize`.
    Rect (*spotRect)(int result);
    Rect (*parityRect)(Parity parity);
    /// The middle of a spot's chip, in the spot's own units.
    Vec2 chipPlace;
    /// The keys that put a chip on a spot.
    std::vector<Key> (*spotKeys)(int result);
    /// How the rules window tells of the round's multiplier.
    std::string_view multiplierRule = "The middle of the wheel draws a multiplier for the round: N for none, 2X or 3X.";
    std::size_t stripCells = 12;

    /// What the wheel shows: the slots in the order the game spins them by.
    WheelSlots wheelSlots() const { return {.order = game.slotOrder, .color = slotColor, .paintMark = paintSlot}; }
};

inline constexpr Vec2 kBoardSize{368, 302};
inline constexpr double kSpotCorner = 7;
inline constexpr double kCellCorner = 5;

extern const GameArt kCardArt;
extern const GameArt kDigitArt;
extern const GameArt kCricketArt;

/// A tile in a result's colour, lit from above: a cell of the strip, or the ground of a spot.
void paintResultTile(Canvas& canvas, Color color, const Rect& rect, double corner);
/// A spot's tile, with a line inside its edge and the ring where its chip lies.
void paintSpotTile(Canvas& canvas, Color color, const Rect& rect, Vec2 chipPlace, double chipRadius);

/// A tile in a result's colour, lit from above: a cell of the strip, or the ground of a spot.
void paintResultTile(Canvas& canvas, Color color, const Rect& rect, double corner);
/// A spot's tile, with a line inside its edge and the ring where its chip lies.
void paintSpotTile(Canvas& canvas, Color color, const Rect& rect, Vec2 chipPlace, double chipRadius);

}  // namespace casino::number_wheels
