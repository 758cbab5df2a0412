/*
 * Paints the wheel of riches from the results, colours and layout that the board code supplies.
 * resultColor gives the paint for both the slots and the number cells, so wheel and board agree,
 * while resultMarkup takes a lighter set for text. richesSlots bundles order, colour and lettering
 * for the shared wheel painter, and richesTile reuses it together with paintMultiplier for the
 * lobby picture. The painters keep no state, and those that turn or shift the canvas restore it
 * before they return.
 */
#include "games/number_wheels/riches/riches_art.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/number_wheels/riches/riches_board.h"
#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"
#include "shared/board/board_print.h"
#include "shared/number_wheel/number_wheel_art.h"

namespace casino::number_wheels::riches {
namespace {

constexpr Color kPrint = rgb(0xFFFCF3);

/// The wheel's and the board's colours; the result column writes each number in a lighter one.
Color paintOf(NumberColor color) {
    switch (color) {
        case NumberColor::RED: return rgb(0xCF2436);
        case NumberColor::CYAN: return rgb(0x0F93A8);
        case NumberColor::YELLOW: return rgb(0xD69A0B);
        case NumberColor::PINK: return rgb(0xC23A8B);
        case NumberColor::NONE: break;
    }
    // Zero is NONE in the colour table, so it ends up here and is green.
    return rgb(0x15894F);
}

std::string_view markupColorOf(NumberColor color) {
    switch (color) {
        case NumberColor::RED: return "FF3535";
        case NumberColor::CYAN: return "00FFFF";
        case NumberColor::YELLOW: return "FFFF00";
        case NumberColor::PINK: return "FF69B4";
        case NumberColor::NONE: break;
    }
    return "00FF00";
}

/// Each slot is lettered along its radius, reading outward, in one line that ends near the rim: the numbers at one
/// size that the slot's width holds, the bonus and the free spins by their names, fitted to the slot's length.
void paintSlotMark(Canvas& canvas, int result, double radius) {
    const bool named = result == kBonus || result == kFreeSpins;
    const std::string text = result == kBonus ? "BONUS" : result == kFreeSpins ? "FREE SPINS" : resultText(result);
    const double outer = 0.91 * radius;
    const double longest = outer - 0.4 * radius;
    Font font{.size = (named ? 0.1 : 0.15) * radius, .weight = Weight::Bold};
    const double width = canvas.textWidth(text, font);
    // Width grows in step with the font size, so one division fits the text. At a radius of 160
    // the line may be 81.6 long; a name that measures 102 is set at 0.8 of its size.
    if (width > longest) font.size *= longest / width;
    const Color ink = result == kBonus ? rgb(0x3A2200) : kPrint;
    // min gives the width after any shrinking. The text is centred on this point, so going back
    // half that width makes it end at outer whatever its length.
    const Vec2 middle{outer - std::min(width, longest) / 2, 0};
    canvas.save();
    // After this turn x points outward along the radius, which is why the text's place lies on the
    // x axis.
    canvas.rotate(-90);
    // The shadow falls toward the slot's clockwise edge, which is the letters' foot.
    canvas.text(text, middle + Vec2{0, font.size / 16}, font, kBlack.withAlpha(0.45));
    canvas.text(text, middle, font, ink);
    canvas.restore();
}

std::string captionOf(Spot spot) {
    if (spot.type == BetType::COLUMN) return "2:1";
    if (spot.type == BetType::DOZEN)
        return std::array{"1st 12", "2nd 12", "3rd 12"}.at(static_cast<std::size_t>(spot.pos) - 1);
    switch (OtherType(spot.pos)) {
        case OtherType::EVEN: return "EVEN";
        case OtherType::ODD: return "ODD";
        case OtherType::ONE_TO_EIGHTEEN: return "1-18";
        case OtherType::NINETEEN_TO_THIRTYSIX: return "19-36";
        default: return "";
    }
}

void paintOutside(Canvas& canvas, const Rect& box, Spot spot, double scale) {
    paintBoardBox(canvas, box);
    // The colour spots' pos, 1 to 4, equals the NumberColor values, so it can be cast below. These
    // spots return before captionOf, which has no words for them.
    const bool colour = spot.type == BetType::OTHER && spot.pos >= 1 && spot.pos <= 4;
    // An outside box keeps its right side for the chip.
    const Vec2 middle = box.center() - Vec2{spot.type == BetType::OTHER ? 16.0 : 0.0, 0};
    // For an outside spot, moving the middle 16 left and cutting 32 off the width keeps the left
    // edge in place: in a box 100 wide the diamond gets 0 to 68.
    const Rect beside = Rect::around(middle, box.size() - Vec2{32, 0});
    if (colour) return paintDiamond(canvas, beside, paintOf(NumberColor(spot.pos)), scale);
    paintBoxCaption(canvas, captionOf(spot), middle, scale);
}

}  // namespace

Color resultColor(int result) {
    // 37 and 38 must be caught first: colorOf gives NONE for them, and they would come out green
    // like zero.
    if (result == kBonus) return rgb(0xF2C94C);
    if (result == kFreeSpins) return rgb(0x3B2C8F);
    return paintOf(colorOf(result));
}

std::string resultMarkup(int result) {
    if (result == kBonus || result == kFreeSpins) return fmt::format("<color=#FFFFFF>{}</color>\n", resultText(result));
    return fmt::format("<color=#{}>{}</color>\n", markupColorOf(colorOf(result)), result);
}

WheelSlots richesSlots() {
    return {.order = wheelOrder(), .color = resultColor, .paintMark = paintSlotMark};
}

void paintRichesBoard(Canvas& canvas, const BoardGeometry& board) {
    // Spots of any other type match no branch and are left unpainted.
    for (const auto& [spot, numbers] : board.layout().coverage) {
        const Rect area = board.areaOf(spot);
        if (spot.type == BetType::STRAIGHT && spot.pos == 0) {
            paintZeroCell(canvas, area, area, "0", resultColor(0), board.scale());
        } else if (spot.type == BetType::STRAIGHT) {
            paintNumberCell(canvas, area, std::to_string(spot.pos), resultColor(spot.pos), board.scale());
        } else if (spot.type == BetType::OTHER || spot.type == BetType::DOZEN || spot.type == BetType::COLUMN) {
            paintOutside(canvas, area, spot, board.scale());
        }
    }
}

void paintMultiplier(Canvas& canvas, std::string_view value, const Rect& rect) {
    const Path plate = Path::roundRect(rect.inset(4), 12);
    canvas.fill(plate, Paint::vertical(rect, rgb(0x5B2A86), rgb(0x2A0F45)));
    canvas.stroke(plate, theme::goldPaint(rect), 2.5);
    theme::paintFittedText(canvas, fmt::format("x{}", value), rect.center(), rect.w - 20, {.size = rect.h * 0.5},
                           theme::goldPaint(rect));
}

void paintCountWheel(Canvas& canvas, double radius) {
    const double width = 360.0 / kCountSegments.size();
    const Color colors[] = {rgb(0x3B2C8F), rgb(0x1F62C4), rgb(0x5B2A86), rgb(0x12939B)};
    canvas.shadow(Path::circle({}, radius), 10, kBlack.withAlpha(0.6), {0, 4});
    for (std::size_t i = 0; i < kCountSegments.size(); ++i) {
        // Starts half a segment back, so that the first one is centred on the top. With eight,
        // each is 45 degrees wide: index 3 runs from 112.5 to 157.5 and its text is turned by 135.
        const double from = static_cast<double>(i) * width - width / 2;
        const Color color = colors[i % 4];
        canvas.fill(Path::sector({}, 0, radius, from, from + width),
                    Paint::radial({}, radius, {{0.2, color.darker(0.4)}, {1, color.lighter(0.1)}}));
        canvas.stroke(Path::sector({}, 0, radius, from, from + width), theme::kGold.withAlpha(0.8), 1.5);
        canvas.save();
        canvas.rotate(from + width / 2);
        canvas.text(std::to_string(kCountSegments[i]), {0, -0.68 * radius}, {.size = 0.24 * radius}, kPrint);
        canvas.restore();
    }
    // Rim and hub come last, to cover the segments' outer edges and the point where they meet.
    canvas.stroke(Path::circle({}, radius), theme::goldPaint(Rect::around({}, {2 * radius, 2 * radius})), 4);
    canvas.fill(Path::circle({}, 0.2 * radius), theme::goldPaint(Rect::around({}, {radius, radius})));
}

Sprite richesTile() {
    return lobbyTile({.title = "Wheel of Riches", .felt = theme::kNightFelt, .emblem = [](Canvas& canvas) {
                          canvas.save();
                          // The shift comes before the scaling, so that 90 stays in tile units;
                          // the wheel is painted around 0,0 at its full size and shrunk to 0.42.
                          canvas.translate({kTileSize.x / 2, 90});
                          canvas.scale(0.42);
                          paintNumberWheel(canvas, richesSlots(), kBonus, [](Canvas& hub) {
                              theme::paintFittedText(hub, "$", {}, kWheelHubRadius, {.size = 56},
                                                     theme::goldPaint(Rect::around({}, {100, 100})));
                          });
                          canvas.restore();
                          const Rect chip = Rect::around({166, 118}, {56, 40});
                          canvas.save();
                          canvas.translate(chip.center());
                          canvas.rotate(12);
                          // Painted around 0,0 so that the tilt turns the plate about its own
                          // middle.
                          paintMultiplier(canvas, "10", Rect::around({}, chip.size()));
                          canvas.restore();
                      }});
}

}  // namespace casino::number_wheels::riches
