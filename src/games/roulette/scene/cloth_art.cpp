/*
 * Prints the board by walking the layout's coverage and choosing a painter by bet type and colour.
 * Number cells, zeros and outside boxes are drawn here; other bet types have no print of their
 * own. Positions and scale come from the geometry, so the same code serves each layout.
 */
#include "games/roulette/scene/cloth_art.h"

#include <fmt/core.h>

#include "games/roulette/wheel/wheel_art.h"
#include "shared/art/theme.h"
#include "shared/board/board_print.h"

namespace casino::roulette {
namespace {

/// The zeros make one arrowhead, which two of them share.
void paintZero(Canvas& canvas, const BoardGeometry& board, int number) {
    const Rect cell = board.cellOf(number);
    const bool halved = board.layout().hasPocket(kDoubleZero);
    // With a double zero the head spans both cells, and each call paints its own cell as a part of
    // that shared shape; a single zero is its own head.
    const Rect head = halved ? board.cellOf(0).united(board.cellOf(kDoubleZero)) : cell;
    paintZeroCell(canvas, cell, head, pocketText(number), pocketColor(PocketColour::Green), board.scale());
}

std::string captionOf(Spot spot, const Numbers& numbers) {
    if (spot.type == BetType::COLUMN) return "2:1";
    if (spot == Spot{BetType::OTHER, kOnEven}) return "EVEN";
    if (spot == Spot{BetType::OTHER, kOnOdd}) return "ODD";
    // Only dozens of twelve numbers get an ordinal, position 1 giving "1st 12"; at() throws for a
    // position outside 1 to 3. Smaller dozens fall through to the range below.
    if (spot.type == BetType::DOZEN && numbers.size() == 12) {
        return std::array{"1st 12", "2nd 12", "3rd 12"}.at(static_cast<std::size_t>(spot.pos) - 1);
    }
    // Numbers running from 1 to 18 give "1-18". The list must not be empty, since front() and
    // back() need an element.
    return fmt::format("{}-{}", numbers.front(), numbers.back());
}

void paintOutside(Canvas& canvas, const Rect& box, Spot spot, const Numbers& numbers, double scale) {
    paintBoardBox(canvas, box);
    if (spot.type == BetType::OTHER && (spot.pos == kOnRed || spot.pos == kOnBlack)) {
        paintDiamond(canvas, box, pocketColor(spot.pos == kOnRed ? PocketColour::Red : PocketColour::Black), scale);
    } else {
        paintBoxCaption(canvas, captionOf(spot, numbers), box.center(), scale);
    }
}

}  // namespace

void paintBoard(Canvas& canvas, const BoardGeometry& board, const Layout& layout) {
    for (const auto& [spot, numbers] : layout.coverage) {
        const Rect area = board.areaOf(spot);
        // Means something only for a straight bet, where the position is the number itself; the
        // branches for other types ignore it.
        const PocketColour colour = layout.colourOf(spot.pos);
        if (spot.type == BetType::STRAIGHT && colour == PocketColour::Green) {
            paintZero(canvas, board, spot.pos);
        } else if (spot.type == BetType::STRAIGHT) {
            paintNumberCell(canvas, area, pocketText(spot.pos), pocketColor(colour), board.scale());
        } else if (spot.type == BetType::OTHER || spot.type == BetType::DOZEN || spot.type == BetType::COLUMN) {
            paintOutside(canvas, area, spot, numbers, board.scale());
        }
    }
}

}  // namespace casino::roulette
