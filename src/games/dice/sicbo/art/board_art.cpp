/*
 * Paints the Sic Bo cloth, each betting spot and the two lobby tiles. `stakeRoom` and `paintSpot`
 * are a pair: for each bet type one gives the rectangle left for stakes and the other draws the
 * dice or text around it. They share the size helpers `pairDie`, `tripleDie` and `besideDie`, but
 * some offsets are plain numbers in both, so a change to one layout has to be matched in the
 * other. The tiles reuse the dice painting for their emblems.
 */
#include "games/dice/sicbo/art/board_art.h"

#include <algorithm>
#include <string>

#include "games/dice/sicbo/art/board_layout.h"
#include "shared/art/chips.h"
#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"
#include "shared/dice/die_art.h"

namespace casino::dice::sicbo {
namespace {

constexpr Color kLine = theme::kGold.withAlpha(0.55);

/// `count` dice of `size` in a row (or a column), centred on `center`, `gap` apart.
void paintDiceRow(Canvas& canvas, Vec2 center, double size, double gap, std::initializer_list<int> faces, bool across) {
    // Needs at least one face, because `size() - 1` is unsigned and would wrap on an empty list.
    // Two dice of 30 with a gap of 8 make 68, so the row starts 34 before the centre.
    const double length = static_cast<double>(faces.size()) * size + static_cast<double>(faces.size() - 1) * gap;
    Vec2 at =
        across ? Vec2{center.x - length / 2, center.y - size / 2} : Vec2{center.x - size / 2, center.y - length / 2};
    for (const int face : faces) {
        paintDie(canvas, {at.x, at.y, size, size}, face);
        (across ? at.x : at.y) += size + gap;
    }
}

/// The side of a pair's dice, side by side over the stake.
double pairDie(Vec2 size) {
    // The 12 is the gap of 4 between the dice plus 4 at either side. A spot 50 wide gets dice of
    // 19; from 68 on they stay at 28.
    return std::min(28.0, (size.x - 12) / 2);
}

/// The side of a triple's dice, piled two under one at the spot's left.
double tripleDie(Vec2 size) {
    // The 6 is the gap of 2 between the rows plus 2 above and below: a spot 40 high gets dice of
    // 17, and from 44 on they stay at 19.
    return std::min(19.0, (size.y - 6) / 2);
}

/// The width of the stake room beside a single die.
double besideDie(Vec2 size) {
    return std::min(54.0, size.x * 0.42);
}

/// Three dice of one face, two under one, their left edge at `left`.
void paintTripleDice(Canvas& canvas, double left, Vec2 size, int face) {
    const double die = tripleDie(size);
    const double gap = 2;
    const double top = (size.y - 2 * die - gap) / 2;
    // Half a die and half a gap to the right puts the top die midway over the lower two: with dice
    // of 17 it starts at 9.5, they at 0 and 19.
    paintDie(canvas, {left + (die + gap) / 2, top, die, die}, face);
    paintDie(canvas, {left, top + die + gap, die, die}, face);
    paintDie(canvas, {left + die + gap, top + die + gap, die, die}, face);
}

// The upper lines are placed from the top and the lower ones from the bottom edge, which leaves
// the middle band that `stakeRoom` gives to the stakes.
void paintSmallBig(Canvas& canvas, const Rect& area, bool small) {
    const double x = area.center().x;
    canvas.text(small ? "SMALL" : "BIG", {x, 24}, {.size = 24, .weight = Weight::Bold}, theme::kGoldLight);
    canvas.text(small ? "4 - 10" : "11 - 17", {x, 50}, {.size = 17, .weight = Weight::SemiBold}, theme::kIvory);
    canvas.text("TRIPLES", {x, area.h - 28}, {.size = 12, .weight = Weight::SemiBold}, theme::kMuted);
    canvas.text("LOSE", {x, area.h - 13}, {.size = 12, .weight = Weight::SemiBold}, theme::kMuted);
}

}  // namespace

// Each surface is painted as shadow, fill and rim, in that order, so the later layers cover the
// earlier. The board's frame reaches 4 beyond its area, which keeps the rim off the outer spots.
void paintCloth(Canvas& canvas, Color felt, const BoardFit& fit) {
    // The tray the dice fall in: dark baize in a gold rim.
    const Rect trayArea = fit.fill(kTray);
    const Rect boardArea = fit.fill(kBoard);
    const Path tray = Path::roundRect(trayArea, 18);
    canvas.shadow(tray, 10, kBlack.withAlpha(0.55), {0, 3});
    canvas.fill(tray,
                Paint::radial(trayArea.center(), trayArea.w / 1.6, {{0, felt.darker(0.35)}, {1, felt.darker(0.65)}}));
    canvas.stroke(tray, theme::goldPaint(trayArea), 2);
    canvas.stroke(Path::roundRect(trayArea.inset(6), 13), theme::kGold.withAlpha(0.25), 1);
    // The board: one frame round every spot.
    const Path board = Path::roundRect(boardArea.inset(-4), 10);
    canvas.shadow(board, 12, kBlack.withAlpha(0.5), {0, 4});
    canvas.fill(board, felt.darker(0.45).withAlpha(0.85));
    canvas.stroke(board, theme::goldPaint(boardArea), 1.6);
}

// The rectangle is in the spot's own coordinates, from its top left corner.
Rect stakeRoom(const Spot& spot, Vec2 size) {
    switch (spot.type) {
        case BetType::OneDice: {
            const double width = besideDie(size);
            // For a spot 100 wide the room is 42, from 55 to 97. `paintSpot` centres the die at
            // 29.5, so even at its full 46 it ends at 52.5.
            return {size.x - width - 3, 3, width, size.y - 6};
        }
        // The two dice stand from 8 to 76, so the stakes begin at 80.
        case BetType::DoubleDice: return {3, 80, size.x - 6, size.y - 83};
        case BetType::PairCombination: {
            // The dice start at 6, so this leaves 4 under them: dice of 19 end at 25 and the room
            // begins at 29.
            const double top = pairDie(size) + 10;
            return {3, top, size.x - 6, size.y - top - 3};
        }
        case BetType::TripleDice: {
            // Left margin, two dice, the gap between them and 3 clear: dice of 17 give 45.
            const double left = 6 + 2 * tripleDie(size) + 2 + 3;
            return {left, 3, size.x - left - 4, size.y - 6};
        }
        case BetType::AnyTripleDice: return {size.x - 72, 2, 68, size.y - 4};
        case BetType::SmallBig: return {4, 60, size.x - 8, size.y - 60 - 38};
        case BetType::Sum: return {3, 30, size.x - 6, size.y - 33};
        case BetType::None: break;
    }
    return Rect::ofSize(size);
}

// `area` has to start at the origin, since many offsets here are measured from zero and not from
// its corner.
void paintSpot(Canvas& canvas, const Rect& area, const Spot& spot, Color felt) {
    const Rect cell = area.inset(1.5);
    canvas.fill(Path::roundRect(cell, 4), Paint::vertical(cell, felt.lighter(0.06), felt.darker(0.18)));
    canvas.stroke(Path::roundRect(cell, 4), kLine, 1);
    const Vec2 size = area.size();
    const Vec2 center = area.center();
    const int face = spot.position;
    switch (spot.type) {
        case BetType::OneDice: {
            const double left = (size.x - besideDie(size) - 3) / 2 + 2;
            paintDiceRow(canvas, {left, center.y}, std::min(size.y - 18, 46.0), 0, {face}, true);
            break;
        }
        case BetType::DoubleDice: paintDiceRow(canvas, {center.x, 42}, 30, 8, {face, face}, false); break;
        case BetType::PairCombination: {
            const auto [low, high] = pairFaces(spot.position);
            const double die = pairDie(size);
            paintDiceRow(canvas, {center.x, 6 + die / 2}, die, 4, {low, high}, true);
            break;
        }
        case BetType::TripleDice: paintTripleDice(canvas, 6, size, face); break;
        case BetType::AnyTripleDice:
            canvas.text("ANY TRIPLE", center, {.size = 16, .weight = Weight::Bold}, theme::kGoldLight);
            break;
        case BetType::SmallBig: paintSmallBig(canvas, area, spot.position == kSmall); break;
        case BetType::Sum:
            canvas.text(std::to_string(spot.position + kSumOffset), {center.x, 17},
                        {.size = 21, .weight = Weight::Bold}, theme::kIvory);
            break;
        case BetType::None: break;
    }
}

namespace {

/// Three dice above a strip of small and big, as the board's top row begins; `shift` makes room for the stopwatch.
void paintEmblem(Canvas& canvas, std::initializer_list<int> faces, double tilt, double shift) {
    canvas.save();
    canvas.translate({kTileSize.x / 2 + shift, 56});
    const double size = shift > 0 ? 36 : 40;
    int die = 0;
    for (const int face : faces) {
        canvas.save();
        // The dice fan out around the middle one, which sits 10 higher: at size 40 they stand at
        // -46, 0 and 46. The places are reckoned for exactly three faces.
        canvas.translate({(die - 1) * (size + 6), die == 1 ? -6.0 : 4.0});
        canvas.rotate((die - 1) * tilt);
        paintDie(canvas, Rect::around({}, {size, size}), face);
        // Undoes this die's shift and turn, which would otherwise add up for the next one.
        canvas.restore();
        ++die;
    }
    canvas.restore();
    for (const bool small : {true, false}) {
        // The emblem's own shift was undone above, so `shift` is added again here.
        const Rect box{(small ? 34.0 : 104.0) + shift, 90, 62, 26};
        canvas.fill(Path::roundRect(box, 5), kBlack.withAlpha(0.35));
        canvas.stroke(Path::roundRect(box, 5), theme::goldPaint(box), 1.2);
        canvas.text(small ? "SMALL" : "BIG", box.center(), {.size = 13, .weight = Weight::Bold}, theme::kGoldLight);
    }
}

/// A corner of the board: the dice thrown small above a run of totals, chips on two of them and the thrown total lit.
void paintTotalsEmblem(Canvas& canvas, std::initializer_list<int> faces) {
    paintDiceRow(canvas, {124, 34}, 26, 5, faces, true);
    int thrown = 0;
    for (const int face : faces) thrown += face;
    for (int total = 7; total <= 12; ++total) {
        // Two rows of three: 7 to 9 above 10 to 12. A total of 9 falls in column 2, row 0, at x
        // 148 and y 54.
        const int column = (total - 7) % 3;
        const int row = (total - 7) / 3;
        const Rect cell{56.0 + column * 46, 54.0 + row * 36, 42, 32};
        const bool lit = total == thrown;
        canvas.fill(Path::roundRect(cell, 5), lit ? theme::kGold.withAlpha(0.35) : kBlack.withAlpha(0.35));
        canvas.stroke(Path::roundRect(cell, 5), lit ? theme::kGoldLight : kLine, lit ? 2 : 1.2);
        canvas.text(std::to_string(total), cell.center(), {.size = 15, .weight = Weight::Bold}, theme::kGoldLight);
    }
    // Painted after the cells so the chips lie on top, in the lower right of 7 and of 12.
    paintChip(canvas, {92, 76}, 11, chipColor(10), "");
    paintChip(canvas, {184, 108}, 11, chipColor(50), "");
}

}  // namespace

Sprite sicBoTile() {
    return lobbyTile({.title = "Sic Bo", .felt = kSicBoFelt, .emblem = [](Canvas& canvas) {
                          paintEmblem(canvas, {2, 5, 6}, 12, 0);
                      }});
}

Sprite sicBoTimerTile() {
    return lobbyTile({.title = "Sic Bo",
                      .badge = "TIMER",
                      .felt = kSicBoTimerFelt,
                      .emblem =
                          [](Canvas& canvas) {
                              // 4 + 4 + 1 = 9 lies within the totals shown; a throw outside 7 to
                              // 12 would light no cell.
                              paintTotalsEmblem(canvas, {4, 4, 1});
                          },
                      .timed = true});
}

}  // namespace casino::dice::sicbo
