/*
 * Draws the cricket game twice over: in the scene's own colours, through the functions that
 * kCricketArt hands out, and in each team's colours, as ready sprites from teamPictures. Both ways
 * share paintSpotIn and paintBatter, and a Kit carries the colours that differ. A result from 0 to
 * 10 is also the shirt number, the place in the colour table and the place on the board. The team
 * pictures are made on the first call to teamPictures and kept from then on, so later calls only
 * look them up.
 */
#include "games/number_wheels/art/cricket_art.h"

#include <algorithm>
#include <optional>

#include "games/number_wheels/art/printed_number.h"
#include "shared/art/theme.h"
#include "shared/number_wheel/number_wheel_art.h"

namespace casino::number_wheels {
namespace {

// A colour a shirt number, so that neighbours on the wheel differ.
constexpr std::array kShirtColors{rgb(0x1D6FB8), rgb(0xC7412B), rgb(0x1F8A4D), rgb(0xD39B1E),
                                  rgb(0x6A3CB0), rgb(0x138A91), rgb(0xB8326E), rgb(0x557F1F),
                                  rgb(0x2F49A3), rgb(0xC0621A), rgb(0x7A2636)};
constexpr Color kWillow = rgb(0xE8CF9A);
constexpr Color kLeather = rgb(0xB3202A);

// One colour for each of the eleven results; at throws for a result outside 0 to 10.
Color slotColor(int result) {
    return kShirtColors.at(result);
}

/// A player's number is the result's, so that ODD and EVEN stake the shirts that they name.
std::string shirt(int result) {
    return std::to_string(result);
}

void paintBall(Canvas& canvas, Vec2 center, double radius) {
    canvas.fill(Path::circle(center, radius),
                Paint::radial(center, radius, {{0, kLeather.lighter(0.3)}, {1, kLeather.darker(0.3)}},
                              {-radius / 3, -radius / 3}));
    Path seam;
    seam.arc(center + Vec2{-radius * 1.5, 0}, radius * 1.25, -38, 38);
    // The floor of 0.8 takes over below a radius of 4.8, so that the seam of a small ball on the
    // wheel or a flag does not fade to a hairline.
    canvas.stroke(seam, kPrint.withAlpha(0.8), std::max(0.8, radius / 6));
}

/// What a batter wears. Without a trim the shirt is plain.
struct Kit {
    Color shirt;
    Color helmet;
    // More than a colour: its presence also brings the pale ground behind the batter and a
    // stronger outline round the body.
    std::optional<Color> trim;
};

// The helmet is a darker shade of the shirt, so the scene needs no second table of colours. The
// trim stays empty, which marks the kit as no team's.
Kit sceneKit(int result) {
    return {.shirt = slotColor(result), .helmet = slotColor(result).darker(0.45)};
}

Kit teamKit(const TeamData& team) {
    return {.shirt = team.shirt, .helmet = team.cap, .trim = team.stripe};
}

/// A batter at the crease, in the kit's colours, with the number on the chest: pads, body, helmet, and the bat raised
/// over the right shoulder.
void paintBatter(Canvas& canvas, int result, const Rect& area, const Kit& kit) {
    // The figure is twelve units tall and all its parts are measured in units, so it scales with
    // the height alone; the width only sets the middle. On a spot 96 high the area is 72 high and
    // a unit is 6.
    const double unit = area.h / 12;
    const double middle = area.center().x;
    const Color shirtColor = kit.shirt;
    const Color pads = kPrint.darker(0.06);
    if (kit.trim) {
        // A team's shirt may be the tile's colour: a pale ground keeps the batter apart from it.
        const Vec2 center{middle, area.y + 5.4 * unit};
        // The ground fades to nothing at its edge, so no disc shows on the tile. It has to come
        // before the figure, which it would otherwise veil.
        canvas.fill(Path::circle(center, 5 * unit),
                    Paint::radial(center, 5 * unit, {{0, kWhite.withAlpha(0.4)}, {1, kWhite.withAlpha(0)}}));
    }
    // Pads.
    for (const double side : {-1.0, 1.0}) {
        // The pads reach from 8.3 to 11.9 units down, while the body ends at 9.1. The body is
        // painted later and hides their tops, so the order matters.
        const Rect pad =
            Rect::around({middle + side * 1.05 * unit, area.bottom() - 1.9 * unit}, {1.7 * unit, 3.6 * unit});
        canvas.fill(Path::roundRect(pad, 0.7 * unit), Paint::vertical(pad, pads, pads.darker(0.18)));
    }
    // The bat, held high behind the shoulder.
    const Vec2 grip{middle + 2.2 * unit, area.y + 5.2 * unit};
    // The lower end lies partly within the body's right edge, 2.6 units from the middle. As the
    // body comes after the bat, it covers that part, and the bat seems to rise from behind the
    // shoulder.
    const Path bat = Path::polygon({grip + Vec2{-0.45 * unit, 0.3 * unit}, grip + Vec2{0.45 * unit, 0.3 * unit},
                                    grip + Vec2{2.3 * unit, -3.1 * unit}, grip + Vec2{1.3 * unit, -3.6 * unit}});
    canvas.fill(bat, kWillow);
    canvas.stroke(bat, kBlack.withAlpha(0.25), 1);
    // Body.
    const Rect body{middle - 2.6 * unit, area.y + 3.7 * unit, 5.2 * unit, 5.4 * unit};
    canvas.fill(Path::roundRect(body, 1.8 * unit),
                Paint::vertical(body, shirtColor.lighter(0.3), shirtColor.darker(0.15)));
    if (kit.trim) {
        canvas.save();
        // The trim's bands are plain rectangles; the clip cuts them to the body's rounded corners.
        // The restore below must follow before the outline and the head, or they would be cut as
        // well.
        canvas.clip(Path::roundRect(body, 1.8 * unit));
        canvas.fill(Path::rect({body.x, body.y + 0.9 * unit, body.w, 0.8 * unit}), *kit.trim);
        canvas.fill(Path::rect({body.x, body.bottom() - 0.7 * unit, body.w, 0.7 * unit}), *kit.trim);
        canvas.restore();
    }
    // A team's outline is stronger, since its shirt may match the tile behind it.
    canvas.stroke(Path::roundRect(body.inset(0.5), 1.8 * unit), kWhite.withAlpha(kit.trim ? 0.75 : 0.4), 1);
    // Gloves at the grip.
    canvas.fill(Path::circle(grip + Vec2{0, 0.5 * unit}, 0.75 * unit), pads);
    // Head in a helmet with its grille.
    const Vec2 head{middle, area.y + 2.1 * unit};
    const double headRadius = 1.55 * unit;
    canvas.fill(Path::circle(head, headRadius), rgb(0xE2B48C));
    Path helmet;
    helmet.arc(head, headRadius + 0.2 * unit, -95, 95).close();
    canvas.fill(helmet, kit.helmet);
    // Two bars of the grille, in units below the middle of the head. Both lie well within its
    // radius of 1.55, so they cross the face.
    for (const double y : {0.35, 0.85}) {
        canvas.stroke(Path::line(head + Vec2{-headRadius, y * unit}, head + Vec2{headRadius, y * unit}),
                      kPrint.withAlpha(0.75), 1);
    }
    paintPrintedNumber(canvas, shirt(result), body.center() + Vec2{0, 0.1 * unit}, 2.6 * unit);
}

// The wheel's centre is 0,0 and up is negative, so the number stands near the rim and the ball
// below it, towards the hub.
void paintSlot(Canvas& canvas, int result, double radius) {
    paintSlotNumber(canvas, shirt(result), {0, -0.74 * radius}, 0.26 * radius);
    paintBall(canvas, {0, -0.44 * radius}, 0.045 * radius);
}

// Paints from the back to the front: tile, pitch, name band, batter. The kit colours only the
// batter; the tile keeps the result's own colour for a team too.
void paintSpotIn(Canvas& canvas, int result, const Rect& rect, const Kit& kit) {
    // The ring's place comes from kCricketArt, defined further down, so that the painted ring and
    // the chip's place share one value.
    paintSpotTile(canvas, slotColor(result), rect, kCricketArt.chipPlace, 17);
    // The pitch's crease under the batter.
    const Rect pitch{rect.x + 6, rect.bottom() - 22, rect.w - 12, 16};
    canvas.fill(Path::roundRect(pitch, 4), kBlack.withAlpha(0.18));
    canvas.stroke(Path::line({pitch.x + 4, pitch.y + 4}, {pitch.right() - 4, pitch.y + 4}), kPrint.withAlpha(0.4), 1);
    canvas.save();
    // Keeps the band and the batter, bat included, within the tile's rounded corners.
    canvas.clip(Path::roundRect(rect, kSpotCorner));
    // The player's name goes on a dark band over the batter's head (`kPlayerNamePlace`).
    const Rect band = kPlayerNamePlace.moved(rect.origin()).inset(-2, -1);
    canvas.fill(Path::roundRect(band, 5), kBlack.withAlpha(0.32));
    // The batter keeps to the left 62 percent of the spot. On a spot 87 wide the body ends near
    // 47, and the chip's ring, 17 round 66, starts at 49.
    paintBatter(canvas, result, {rect.x + 4, rect.y + 20, rect.w * 0.62, rect.h - 24}, kit);
    canvas.restore();
}

void paintSpot(Canvas& canvas, int result, const Rect& rect) {
    paintSpotIn(canvas, result, rect, sceneKit(result));
}

void paintCell(Canvas& canvas, int result, const Rect& rect) {
    paintResultTile(canvas, slotColor(result), rect, kCellCorner);
    paintPrintedNumber(canvas, shirt(result), rect.center() - Vec2{0, 0.06 * rect.h}, 0.5 * rect.h);
}

/// Four columns of three; the last place holds the two shortcuts, one over the other.
Rect gridPlace(int column, int row) {
    // The last column ends at 3 * 93.5 + 87 = 367.5 and the last row at 302, just within the
    // board's 368 by 302.
    return {column * 93.5, row * 103.0, 87, 96};
}

// Results run along the rows, unlike the cards, which run down the columns. Result 10 lands in
// column 2 of row 2, which leaves column 3 there for the shortcuts.
Rect spotRect(int result) {
    return gridPlace(result % 4, result / 4);
}

Rect parityRect(Parity parity) {
    const Rect place = gridPlace(3, 2);
    // Two buttons of 46 with a gap of 4 fill the 96 of one place.
    return {place.x, place.y + (parity == Parity::Odd ? 0 : 50), place.w, 46};
}

/// The digit of the shirts 0 to 9, the keypad's plus for 10.
std::vector<Key> spotKeys(int result) {
    using enum Key;
    // Has to come first: the steps below count from a zero key, and ten steps would pass the digit
    // 9.
    if (result == 10) return {KeypadPlus};
    // Relies on the digits of each key group having consecutive values in Key.
    const auto from = [](Key zero, int digit) { return static_cast<Key>(static_cast<int>(zero) + digit); };
    return {from(Digit0, result), from(Keypad0, result)};
}

// A team's pictures.

/// The team's colours in turn round the wheel; the eleventh slot, which meets the first, takes a mix of the two.
template <int team>
Color teamSlotColor(int result) {
    // With the team as a template argument, what remains is a function of the result alone, as the
    // wheel's slots take it.
    const TeamData& kit = teamOf(team);
    const auto order = kCricket.slotOrder;
    // Colours go by the place on the wheel, not by the number, because the slots are not bound to
    // lie in number order. Places 0 to 9 alternate; place 10 is even and would repeat the shirt
    // colour of its neighbour, place 0.
    const auto place = std::ranges::find(order, result) - order.begin();
    if (place == std::ssize(order) - 1) return kit.shirt.mixed(kit.cap, 0.5);
    return place % 2 == 0 ? kit.shirt : kit.cap.lighter(0.1);
}

/// Three stumps with the bails on top, at the crease.
void paintStumps(Canvas& canvas, Vec2 foot, double height) {
    // The foot is the middle of the ground line, and everything else is a share of the height: the
    // outer stumps stand a gap to each side, the crease reaches 2.2 gaps, and the bails lie a
    // little past the outer stumps.
    const double gap = height * 0.3;
    const Color white = kPrint.withAlpha(0.92);
    canvas.stroke(Path::line(foot + Vec2{-2.2 * gap, 0}, foot + Vec2{2.2 * gap, 0}), white.withAlpha(0.5), 1.2);
    for (const double x : {-gap, 0.0, gap})
        canvas.stroke(Path::line(foot + Vec2{x, 0}, foot + Vec2{x, -height}), white, height * 0.12);
    canvas.stroke(Path::line(foot + Vec2{-gap * 1.15, -height}, foot + Vec2{gap * 1.15, -height}), kLeather, 1.6);
}

// Like the scene's slot, but with stumps in place of the ball: they stand on 0.38 of the radius
// and reach up to 0.48, clear of the number.
void paintTeamSlot(Canvas& canvas, int result, double radius) {
    paintSlotNumber(canvas, shirt(result), {0, -0.74 * radius}, 0.26 * radius);
    paintStumps(canvas, {0, -0.38 * radius}, 0.1 * radius);
}

template <int team>
Sprite teamWheel() {
    const WheelSlots slots{.order = kCricket.slotOrder, .color = teamSlotColor<team>, .paintMark = paintTeamSlot};
    const Vec2 size{2 * kWheelRotorRadius, 2 * kWheelRotorRadius};
    // The slots are copied into the painter, so it does not depend on this function's local.
    return centredSprite(size, [slots](Canvas& canvas) { paintWheelRotor(canvas, slots); });
}

Sprite teamSpot(const TeamData& team, int result) {
    const Vec2 size = spotRect(result).size();
    return makeSprite(
        size,
        [&team, result, area = Rect::ofSize(size)](Canvas& canvas) {
            canvas.shadow(Path::roundRect(area, kSpotCorner), 4, kBlack.withAlpha(0.5), {0, 2});
            paintSpotIn(canvas, result, area, teamKit(team));
        },
        7);
}

/// The shortcut buttons' size.
Sprite teamButton(const TeamData& team, bool lit) {
    // ODD and EVEN have the same size, 87 by 46, so one picture for each state serves both.
    const Vec2 size = parityRect(Parity::Odd).size();
    return makeSprite(
        size,
        [&team, lit, area = Rect::ofSize(size).inset(1)](Canvas& canvas) {
            const Path outline = Path::roundRect(area, 9);
            // The glow lies under the button, so only its spill round the edge shows. Unlit
            // buttons have none.
            if (lit) canvas.shadow(outline, 6, team.accent.withAlpha(0.75));
            const Color ground = lit ? team.cap.lighter(0.16) : team.cap;
            canvas.fill(outline, Paint::vertical(area, ground.lighter(0.14), ground.darker(0.3)));
            const Rect band{area.x + 12, area.bottom() - 7, area.w - 24, 2.5};
            canvas.fill(Path::roundRect(band, 1.25), team.stripe.withAlpha(lit ? 1 : 0.7));
            // The corner shrinks with the inset, 9 - 0.7 = 8.3, so the line keeps an even distance
            // from the edge.
            canvas.stroke(Path::roundRect(area.inset(0.7), 8.3), team.accent.withAlpha(lit ? 1 : 0.55), lit ? 2 : 1.3);
        },
        8);
}

/// The bar's dark ground with a touch of the team's cap colour, under a band of its two colours.
Sprite teamBottom(const TeamData& team) {
    const Vec2 size = theme::kBottomBar.size();
    return makeSprite(size, [&team, area = Rect::ofSize(size)](Canvas& canvas) {
        canvas.fill(Path::rect(area), Paint::vertical(area, team.cap.mixed(theme::kInk, 0.55), theme::kInk));
        canvas.fill(Path::rect({area.x, area.y, area.w, 3}), team.shirt);
        canvas.fill(Path::rect({area.x, area.y + 3, area.w, 2}), team.stripe);
    });
}

void paintFlag(Canvas& canvas, const TeamData& team, const Rect& area) {
    const Path outline = Path::roundRect(area, 3);
    // The clip rounds the corners of the two square bands. The edge is stroked after the restore,
    // or its outer half would be cut away.
    canvas.saveClipped(outline);
    canvas.fill(Path::rect(area), team.shirt);
    canvas.fill(Path::rect({area.x, area.y + area.h * 0.62, area.w, area.h * 0.38}), team.stripe);
    const Vec2 ball{area.x + area.w * 0.3, area.y + area.h * 0.34};
    canvas.fill(Path::circle(ball, area.h * 0.2), kLeather);
    canvas.stroke(Path::circle(ball, area.h * 0.2), kWhite.withAlpha(0.7), 1);
    canvas.restore();
    canvas.stroke(outline, kWhite.withAlpha(0.5), 1);
}

// Makes the full set for one team. The wheel needs the team at compile time for its colour
// function; the other pictures take the team's data.
template <int team>
TeamPictures paintTeam() {
    const TeamData& shown = teamOf(team);
    TeamPictures pictures{.BtnSprites = teamButton(shown, false),
                          .highLightSprite = teamButton(shown, true),
                          .BottomImgSprite = teamBottom(shown),
                          .WheelSprite = teamWheel<team>(),
                          .flagSprite = makeSprite(kTeamFlagSize, [&shown](Canvas& canvas) {
                              paintFlag(canvas, shown, Rect::ofSize(kTeamFlagSize));
                          })};
    for (int result = 0; result < kCricketPlayers; ++result)
        pictures.playerImgSprites.at(result) = teamSpot(shown, result);
    return pictures;
}

}  // namespace

// Unlike the other two games, this one replaces the default multiplier text and the default of 12
// strip cells.
const GameArt kCricketArt{
    .game = kCricket,
    .introduction = "The wheel stops on one of the eleven players of your team, and a bet on that player wins.",
    .slotColor = slotColor,
    .paintSlot = paintSlot,
    .paintSpot = paintSpot,
    .paintCell = paintCell,
    .spotRect = spotRect,
    .parityRect = parityRect,
    .chipPlace = {66, 74},
    .spotKeys = spotKeys,
    .multiplierRule = "A ring of multipliers around the middle of the wheel lights the round's: 1X, 2X, 3X, 4X or 6X.",
    .stripCells = 8};

const TeamPictures& teamPictures(int team) {
    // The first call paints both teams, so a later change of team costs no painting. The team
    // constants serve as places in this array, so the order here must match their values.
    static const std::array<TeamPictures, 2> pictures{paintTeam<teamIndia>(), paintTeam<teamAustralia>()};
    // Whatever is not Australia counts as India, so an unknown stored choice still gets pictures
    // and at is never out of range.
    return pictures.at(team == teamAustralia ? teamAustralia : teamIndia);
}

Sprite sceneFlagSprite() {
    return makeSprite(kTeamFlagSize, [area = Rect::ofSize(kTeamFlagSize)](Canvas& canvas) {
        const Path outline = Path::roundRect(area, 3);
        canvas.fill(outline, Paint::vertical(area, theme::kSlate, theme::kInk));
        // Three stumps with their bails, and a ball rolling up to them: no cross that could read as a close sign.
        paintStumps(canvas, {area.x + area.w * 0.42, area.bottom() - 4}, area.h - 9);
        // The ball's lower edge comes to 14.5 + 3.6 = 18.1 on a flag 22 high, level with the
        // stumps' foot at 18, so it seems to lie on the ground line.
        const Vec2 ball{area.x + area.w * 0.78, area.bottom() - 7.5};
        canvas.fill(Path::circle(ball, 3.6),
                    Paint::radial(ball, 3.6, {{0, kLeather.lighter(0.3)}, {1, kLeather}}, {-1.2, -1.2}));
        canvas.stroke(outline, theme::kGold.withAlpha(0.7), 1);
    });
}

}  // namespace casino::number_wheels
