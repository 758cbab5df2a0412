#include "games/roulette/scene/cloth_art.h"

#include <fmt/core.h>

#include "games/roulette/wheel/wheel_art.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

constexpr Color kPrint = theme::kIvory;
constexpr Color kLine = kPrint.withAlpha(0.8);
constexpr double kLineWidth = 1.1;

Paint inlay(const Rect& over, PocketColour colour) {
    return Paint::vertical(over, pocketColor(colour).lighter(0.07), pocketColor(colour).darker(0.16));
}

/// The zeros make one arrowhead, which two of them share.
void paintZero(Canvas& canvas, const BoardGeometry& board, int number) {
    const Rect cell = board.cellOf(number);
    const bool halved = board.layout().hasPocket(kDoubleZero);
    const Rect head = halved ? board.cellOf(0).united(board.cellOf(kDoubleZero)) : cell;
    const auto leftAt = [&](double y) {
        return Vec2{std::lerp(head.x + 1, head.x + head.w * 0.36, std::abs(y - head.center().y) / (head.h / 2)), y};
    };
    const Path shape = Path::polygon({{cell.right(), cell.y},
                                      {cell.right(), cell.bottom()},
                                      leftAt(cell.bottom()),
                                      leftAt(cell.center().y),
                                      leftAt(cell.y)});
    canvas.fill(shape, inlay(cell, PocketColour::Green));
    canvas.stroke(shape, kLine, kLineWidth);
    const Vec2 middle{(leftAt(cell.center().y).x + cell.right()) / 2, cell.center().y};
    canvas.text(pocketText(number), middle, {.size = 20 * board.scale()}, kPrint);
}

void paintBox(Canvas& canvas, const Rect& box) {
    canvas.fill(Path::rect(box), kBlack.withAlpha(0.1));
    canvas.stroke(Path::rect(box), kLine, kLineWidth);
}

void paintNumber(Canvas& canvas, const Rect& cell, int number, PocketColour colour, double scale) {
    paintBox(canvas, cell);
    const Path plate = Path::roundRect(cell.inset(cell.w * 0.12, 5 * scale * scale), 7 * scale);
    canvas.fill(plate, inlay(cell, colour));
    canvas.stroke(plate, kWhite.withAlpha(0.1), 0.8);
    canvas.text(pocketText(number), cell.center(), {.size = 20 * scale}, kPrint);
}

void paintDiamond(Canvas& canvas, const Rect& box, PocketColour colour, double scale) {
    const Rect in = Rect::around(box.center(), Vec2{std::min(50 * scale, box.w - 14), std::min(25 * scale, box.h - 9)});
    const Vec2 middle = in.center();
    const Path shape =
        Path::polygon({{in.x, middle.y}, {middle.x, in.y}, {in.right(), middle.y}, {middle.x, in.bottom()}});
    canvas.fill(shape, inlay(in, colour));
    canvas.stroke(shape, kLine, 0.9);
}

std::string captionOf(Spot spot, const Numbers& numbers) {
    if (spot.type == BetType::COLUMN) return "2:1";
    if (spot == Spot{BetType::OTHER, kOnEven}) return "EVEN";
    if (spot == Spot{BetType::OTHER, kOnOdd}) return "ODD";
    if (spot.type == BetType::DOZEN && numbers.size() == 12) {
        return std::array{"1st 12", "2nd 12", "3rd 12"}.at(static_cast<std::size_t>(spot.pos) - 1);
    }
    return fmt::format("{}-{}", numbers.front(), numbers.back());
}

void paintOutside(Canvas& canvas, const Rect& box, Spot spot, const Numbers& numbers, double scale) {
    paintBox(canvas, box);
    if (spot.type == BetType::OTHER && (spot.pos == kOnRed || spot.pos == kOnBlack)) {
        paintDiamond(canvas, box, spot.pos == kOnRed ? PocketColour::Red : PocketColour::Black, scale);
    } else {
        canvas.text(captionOf(spot, numbers), box.center(), {.size = 15.5 * std::sqrt(scale)}, kPrint);
    }
}

}  // namespace

void paintBoard(Canvas& canvas, const BoardGeometry& board, const Layout& layout) {
    for (const auto& [spot, numbers] : layout.coverage) {
        const Rect area = board.areaOf(spot);
        const PocketColour colour = layout.colourOf(spot.pos);
        if (spot.type == BetType::STRAIGHT && colour == PocketColour::Green) {
            paintZero(canvas, board, spot.pos);
        } else if (spot.type == BetType::STRAIGHT) {
            paintNumber(canvas, area, spot.pos, colour, board.scale());
        } else if (spot.type == BetType::OTHER || spot.type == BetType::DOZEN || spot.type == BetType::COLUMN) {
            paintOutside(canvas, area, spot, numbers, board.scale());
        }
    }
}

Sprite markerSprite(Vec2 size) {
    const auto paint = [size](Canvas& canvas) {
        const Rect cell = Rect::ofSize(size);
        const Path frame = Path::roundRect(cell.inset(1.5), 8);
        const Path halo = Path::roundRect(cell.inset(-3), 11).add(Path::roundRect(cell.inset(4), 6));
        canvas.shadow(halo, 7, rgb(0xFFD25E));
        canvas.stroke(frame, rgb(0xFFF4CF), 2.5);
    };
    return makeSprite(size, paint, 12);
}

}  // namespace casino::roulette
