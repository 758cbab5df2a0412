/*
 * Lays out and paints the dice twister table and its two lobby tiles. `twisterSpotTable` gives
 * each spot its place, a paint function and a function for its stake room; `cell` cuts the rows
 * into places, and the painters and stake rooms share the same few measures, so print, chips and
 * the "PAY x" line keep apart. The cloth and the highlight around the faces are drawn apart from
 * the spots, and both pass their stage rectangles through `BoardFit`. The tiles reuse the same
 * dice and felt.
 */
#include "games/dice/twister/art/twister_art.h"

#include <algorithm>
#include <string>

#include "games/dice/twister/rules/twister_game.h"
#include "games/dice/twister/straight_bets.h"
#include "platform/widgets/image.h"
#include "shared/art/chips.h"
#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"
#include "shared/dice/die_art.h"

namespace casino::dice::twister {
namespace {

constexpr double kLeft = 16;
constexpr double kWidth = 768;
constexpr double kGap = 6;
// The three rows of spots stack with the same gap of 6: the faces end at 266 + 72 = 338, this row
// runs from 344 to 418, and the totals start at 424. Their height of 134 is two rows of 64 and one
// gap, so a change to one of these numbers moves the others.
constexpr Rect kGroupsRow{kLeft, 344, kWidth, 74};
constexpr Rect kTotalsRows{kLeft, 424, kWidth, 134};
constexpr double kTotalHeight = 64;
/// The "PAY x" line along a spot's foot.
constexpr double kPayLine = 16;

constexpr Color kSpotInk = rgb(0x2A1407);
constexpr Color kHighColor = rgb(0xBB1F2C);
constexpr Color kMidColor = rgb(0xC98A1B);
constexpr Color kLowColor = rgb(0x1D5C8C);

/// Cell `index` of `count` across a row.
Rect cell(const Rect& row, int index, int count, double top = 0, double height = 0) {
    // The gaps come off before the width is shared out: six cells in 768 get (768 - 5 x 6) / 6 =
    // 123 each, and eight get (768 - 7 x 6) / 8 = 90.75. A `height` of 0 stands for the full
    // height of the row.
    const double width = (row.w - kGap * (count - 1)) / count;
    return {row.x + index * (width + kGap), row.y + top, width, height > 0 ? height : row.h};
}

void paintBox(Canvas& canvas, const Rect& area, Color accent) {
    // The outline reaches 0.8 to either side of its path, so the inset of 1.5 keeps all of it
    // within the spot.
    const Path box = Path::roundRect(area.inset(1.5), 9);
    canvas.fill(box, Paint::vertical(area, kSpotInk.withAlpha(0.55), kSpotInk.withAlpha(0.8)));
    canvas.stroke(box, accent.withAlpha(0.85), 1.6);
}

/// The width of the stake room beside a face's die or a total's number.
double besidePrint(Vec2 size) {
    // At the sizes laid out above, a face spot 123 wide gives 51.66 and a total 90.75 wide about
    // 38; the cap of 52 takes hold only on spots wider than about 124.
    return std::min(52.0, size.x * 0.42);
}

/// Beside the die or the number, above the "PAY x" line.
Rect roomBeside(Vec2 size) {
    const double width = besidePrint(size);
    // In a face spot 72 high the room runs from y 4 to 54, two units short of the "PAY x" line,
    // which takes the last 16 from 56 down.
    return {size.x - width - 4, 4, width, size.y - kPayLine - 6};
}

/// Under the name and its note, above the "PAY x" line.
Rect roomUnderWords(Vec2 size) {
    // A spot of 123 x 74 leaves a room of 105 x 24, which ends at 58, just where the "PAY x" line
    // begins.
    return {14, 34, size.x - 18, size.y - 34 - kPayLine};
}

/// The middle of what is left of a spot beside its stake room.
double printCenter(Vec2 size) {
    return (size.x - besidePrint(size) - 4) / 2 + 2;
}

void paintFaceSpot(Canvas& canvas, const Rect& area, const BoardSpot& spot) {
    paintBox(canvas, area, theme::kGold);
    // A spot 72 high gets a die of 42, from y 6 to 48 and so clear of the "PAY x" line. The spot's
    // position is the face painted, which is why a face spot needs no label.
    const double side = area.h - 30;
    paintDie(canvas, Rect::around({printCenter(area.size()), 6 + side / 2}, {side, side}), spot.betPos);
}

void paintWordSpot(Canvas& canvas, const Rect& area, const BoardSpot& spot, Color accent) {
    paintBox(canvas, area, accent);
    // The bar and the two lines of text are placed from 0, 0 by the area's size alone, so the
    // canvas must already have its origin at the spot's corner. Both lines are centred above 34,
    // where the stake room starts.
    canvas.fill(Path::roundRect({6, 6, 5, area.h - 12}, 2.5), accent);
    canvas.text(spot.label, {area.w / 2, 13}, {.size = 16, .weight = Weight::Bold}, theme::kIvory);
    canvas.text(spot.note, {area.w / 2, 28}, {.size = 10.5, .weight = Weight::SemiBold}, theme::kGoldLight);
}

void paintTotalSpot(Canvas& canvas, const Rect& area, const BoardSpot& spot) {
    paintBox(canvas, area, theme::kGoldDark);
    canvas.text(spot.label, {printCenter(area.size()), (area.h - kPayLine) / 2 + 1},
                {.size = 22, .weight = Weight::Bold}, theme::kIvory);
}

constexpr double kHighlightOut = 4;   ///< the frame lies in the gaps around the row of faces
constexpr double kHighlightGlow = 8;  ///< how far its light spreads each way

void paintStraightBetsFrame(Canvas& canvas, Vec2 size) {
    const Path frame = Path::roundRect(Rect::ofSize(size), 12);
    // Layers of light, widest and faintest first, then the edge itself.
    for (int layer = 5; layer >= 1; --layer) {
        // The strokes are 16, 12.8, 9.6, 6.4 and 3.2 wide. The widest reaches 8 past the path,
        // which is `kHighlightGlow`, and as all five overlap at the middle the light grows
        // stronger towards the edge.
        canvas.stroke(frame, theme::kGoldLight.withAlpha(0.07), layer * kHighlightGlow / 2.5);
    }
    canvas.stroke(frame, theme::kGoldLight.withAlpha(0.85), 1.6);
}

Color groupColor(BetType type, int position) {
    // The type is asked first because both groups use the positions 0 to 2, so a position alone
    // does not tell which colour is meant. All even and all odd share the muted one.
    if (type == BetType::EVEN_ODD) return position == kMix ? theme::kGreen.lighter(0.2) : theme::kMuted;
    return position == kHigh ? kHighColor : position == kMid ? kMidColor : kLowColor;
}

BoardSpot groupSpot(BetType type, int position, int column, std::string label, std::string note) {
    const Color accent = groupColor(type, position);
    return {.betType = static_cast<int>(type),
            .betPos = position,
            .betName = std::string(betName(type)),
            .place = cell(kGroupsRow, column, 6),
            .label = std::move(label),
            .note = std::move(note),
            .paint = [accent](Canvas& canvas, const Rect& area,
                              const BoardSpot& spot) { paintWordSpot(canvas, area, spot, accent); },
            .showsPayout = true,
            .stakeRoom = roomUnderWords};
}

}  // namespace

SpotTable twisterSpotTable() {
    SpotTable table;
    for (int face = 1; face <= kFaces; ++face) {
        table.push_back({.betType = static_cast<int>(BetType::STRAIGHT),
                         .betPos = face,
                         .betName = std::string(betName(BetType::STRAIGHT)),
                         .place = cell(kFacesRow, face - 1, kFaces),
                         .paint = paintFaceSpot,
                         .showsPayout = true,
                         .stakeRoom = roomBeside});
    }
    table.push_back(groupSpot(BetType::HI_MID_LOW, kLow, 0, "LOW", "3 to 9"));
    table.push_back(groupSpot(BetType::HI_MID_LOW, kMid, 1, "MID", "10 and 11"));
    table.push_back(groupSpot(BetType::HI_MID_LOW, kHigh, 2, "HIGH", "12 to 18"));
    table.push_back(groupSpot(BetType::EVEN_ODD, kEven, 3, "ALL EVEN", "every die even"));
    table.push_back(groupSpot(BetType::EVEN_ODD, kOdd, 4, "ALL ODD", "every die odd"));
    table.push_back(groupSpot(BetType::EVEN_ODD, kMix, 5, "MIX", "odd and even"));
    for (int position = 0; position < kTotals; ++position) {
        // Eight totals to a row: position 9 lands in row 1, column 1, at a top of 1 x (64 + 6) =
        // 70, and is labelled 9 + 3 = 12.
        const int row = position / 8;
        table.push_back({.betType = static_cast<int>(BetType::TOTAL),
                         .betPos = position,
                         .betName = std::string(betName(BetType::TOTAL)),
                         .place = cell(kTotalsRows, position % 8, 8, row * (kTotalHeight + kGap), kTotalHeight),
                         .label = std::to_string(position + kLowestTotal),
                         .paint = paintTotalSpot,
                         .showsPayout = true,
                         .stakeRoom = roomBeside});
    }
    return table;
}

void paintTwisterCloth(Canvas& canvas, const BoardFit& fit) {
    // After this shift the rectangles below can be given in stage units, as the spots' places are.
    canvas.translate({-theme::kTableArea.x, -theme::kTableArea.y});  // the cloth covers the table area
    const Rect trayArea = fit.fill(kDiceTray);
    const Path tray = Path::roundRect(trayArea, 16);
    canvas.shadow(tray, 8, kBlack.withAlpha(0.5), {0, 3});
    canvas.fill(tray, Paint::radial(trayArea.center(), trayArea.w / 2,
                                    {{0, kTwisterFelt.lighter(0.25)}, {1, kTwisterFelt.darker(0.35)}}));
    canvas.stroke(tray, theme::goldPaint(trayArea), 2);
    // The title near the top of the tray and the caption near its foot leave the middle to the
    // dice, which stand from y 116 to 196 in a tray that runs from 66 to 256.
    canvas.text("DICE TWISTER", {trayArea.center().x, trayArea.y + 22}, {.size = 16, .weight = Weight::Bold},
                theme::kGoldLight);
    canvas.text("A FACE PAYS BY THE DICE THAT SHOW IT  ·  THREE FACES A ROUND",
                {trayArea.center().x, trayArea.bottom() - 18}, {.size = 9, .weight = Weight::SemiBold},
                theme::kIvory.withAlpha(0.7));
}

Node& addStraightBetsHighlight(Node& table, const BoardFit& fit) {
    const Rect place = fit.fill(kFacesRow).inset(-kHighlightOut);
    Node& highlight =
        addArt(
            table, std::string(kStraightBetsTag), place,
            [size = place.size()](Canvas& canvas) { paintStraightBetsFrame(canvas, size); }, kHighlightGlow)
            .node();
    highlight.tag = kStraightBetsTag;
    // Hidden from the start; `StraightBetsHighlight`, attached in the rooms, is what shows it.
    highlight.hide();
    return highlight;
}

namespace {

/// Three dice tumbling along a twist of gold.
void paintEmblem(Canvas& canvas, const std::array<int, 3>& faces, bool timed) {
    canvas.translate({kTileSize.x / 2 + (timed ? 14 : 0), 80});
    const Path twist = Path::sector({}, 52, 58, 200, 470);
    canvas.shadow(twist, 6, theme::kGoldLight.withAlpha(0.5));
    canvas.fill(twist, theme::goldPaint(Rect::around({}, {116, 116})));
    const Path inner = Path::sector({}, 40, 43, 20, 250);
    canvas.fill(inner, theme::kGoldLight.withAlpha(0.55));
    const struct {
        Vec2 at;
        double angle;
        double size;
    } dice[] = {{{-34, -20}, -18, 44}, {{26, -30}, 14, 40}, {{2, 24}, 32, 48}};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Each die is moved and turned from the emblem's centre, so the canvas is put back after
        // it; otherwise the shifts and turns would add up from die to die.
        canvas.save();
        canvas.translate(dice[i].at);
        canvas.rotate(dice[i].angle);
        paintDie(canvas, Rect::around({}, {dice[i].size, dice[i].size}), faces[i]);
        canvas.restore();
    }
}

/// The board's row of the six faces under a twist of gold, chips on the faces bet and the thrown dice lit.
void paintFacesBoard(Canvas& canvas, const std::array<int, 3>& faces) {
    const Path twist = Path::sector({112, 150}, 96, 103, 200, 340);
    canvas.shadow(twist, 6, theme::kGoldLight.withAlpha(0.5));
    canvas.fill(twist, theme::goldPaint(Rect::around({112, 150}, {206, 206})));
    for (int face = 1; face <= 6; ++face) {
        // Two rows of three: face 5 goes to column 1, row 1, a cell at 96, 86. The step of 46
        // leaves 4 between cells 42 wide.
        const int column = (face - 1) % 3;
        const int row = (face - 1) / 3;
        const Rect cell{50.0 + column * 46, 40.0 + row * 46, 42, 42};
        // A face thrown more than once still lights just its one cell.
        const bool thrown = std::ranges::find(faces, face) != faces.end();
        canvas.fill(Path::roundRect(cell, 6), kBlack.withAlpha(thrown ? 0.15 : 0.4));
        canvas.stroke(Path::roundRect(cell, 6), thrown ? theme::kGoldLight : theme::kGold.withAlpha(0.5),
                      thrown ? 2 : 1);
        paintDie(canvas, Rect::around(cell.center(), {30, 30}), face);
    }
    // Painted last so that the chips lie over the dice. The 50 sits on face 3 and the 10 on face
    // 5, so with the timed tile's throw of 3, 4 and 1 one bet face is lit and the other is not.
    paintChip(canvas, {150, 46}, 13, chipColor(50), "50");
    paintChip(canvas, {104, 96}, 13, chipColor(10), "10");
}

Sprite twisterTile(std::array<int, 3> faces, bool timed, Color felt) {
    return lobbyTile({.title = "Dice Twister",
                      .badge = timed ? "TIMER" : "",
                      .felt = felt,
                      .emblem =
                          [faces, timed](Canvas& canvas) {
                              // The timed room's tile shows the board of faces and the other one
                              // the tumbling dice, so the two differ by more than their badge.
                              if (timed) {
                                  paintFacesBoard(canvas, faces);
                              } else {
                                  paintEmblem(canvas, faces, timed);
                              }
                          },
                      .timed = timed});
}

}  // namespace

Sprite diceTwisterTile() {
    return twisterTile({5, 2, 6}, false, kTwisterFelt);
}

Sprite diceTwisterTimerTile() {
    return twisterTile({3, 4, 1}, true, kTwisterFelt.darker(0.2));
}

}  // namespace casino::dice::twister
