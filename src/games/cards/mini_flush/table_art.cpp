#include "games/cards/mini_flush/table_art.h"

#include "shared/art/theme.h"

namespace casino::cards::mini_flush {
namespace {

constexpr Color kCloth = rgb(0x3A3478);
constexpr Color kPrint = rgb(0xE3BE6B);
/// The table's outer edge on the stage: a long oval between the bars, its ends half circles.
constexpr Rect kTable{60, 84, 680, 464};
constexpr double kRailWidth = 20;

Path stadium(const Rect& area) {
    return Path::roundRect(area, area.h / 2);
}

void paintPlace(Canvas& canvas, const Rect& place, double radius, double alpha) {
    canvas.fill(Path::roundRect(place, radius), kBlack.withAlpha(0.12));
    canvas.stroke(Path::roundRect(place, radius), kPrint.withAlpha(alpha), 1.4);
}

}  // namespace

Sprite tableSprite(const TablePrint& print) {
    const double spread = print.spread;
    return makeSprite({800 + spread, 636}, [print, spread](Canvas& canvas) {
        canvas.translate({spread / 2, 0});
        const Rect table{kTable.x - spread / 2, kTable.y, kTable.w + spread, kTable.h};
        canvas.shadow(stadium(table), 22, kBlack.withAlpha(0.65), {0, 8});
        // The padded rail, lit from above, with a gold hairline on its inner edge.
        canvas.fill(stadium(table), Paint::vertical(table, rgb(0x4E3324), rgb(0x1F130C)));
        canvas.stroke(stadium(table.inset(1)), rgb(0x140B06), 2);
        canvas.stroke(stadium(table.inset(5)), rgb(0x6A4A34).withAlpha(0.6), 1.5);
        const Rect felt = table.inset(kRailWidth);
        canvas.fill(stadium(felt), Paint::radial(felt.center(), felt.w / 2,
                                                 {{0, kCloth.lighter(0.14)}, {0.55, kCloth}, {1, kCloth.darker(0.3)}}));
        canvas.stroke(stadium(felt.inset(2)), kBlack.withAlpha(0.35), 5);
        canvas.stroke(stadium(felt.inset(-0.5)), theme::kGoldDark.withAlpha(0.9), 1.5);
        // The printed line inside the rail that the seats' places stand on.
        canvas.stroke(stadium(felt.inset(30)), kPrint.withAlpha(0.28), 1.5);

        paintPlace(canvas, print.dealer, 12, 0.55);
        for (const Rect& seat : print.seats) paintPlace(canvas, seat, 10, 0.4);
        const Rect ring = print.pot.inset(-10);
        canvas.fill(stadium(ring), kBlack.withAlpha(0.16));
        canvas.stroke(stadium(ring), kPrint.withAlpha(0.5), 1.6);
        canvas.stroke(stadium(ring.inset(5)), kPrint.withAlpha(0.2), 1);
    });
}

}  // namespace casino::cards::mini_flush
