#include "shared/art/lobby_tile.h"

#include <algorithm>
#include <string_view>

#include "shared/art/theme.h"

namespace casino {
namespace {

void paintBadge(Canvas& canvas, const std::string& text) {
    constexpr Font kFont{12};
    const Rect badge{8, 8, canvas.textWidth(text, kFont) + 20, 22};
    canvas.shadow(Path::roundRect(badge, 11), 4, kBlack.withAlpha(0.5), {0, 1});
    canvas.fill(Path::roundRect(badge, 11), theme::kGold);
    canvas.text(text, badge.center(), kFont, theme::kInk);
}

/// How a timed room's tile is framed, by its badge, so that rooms of one game with different clocks stand apart.
struct ClockLook {
    std::string_view badge;
    Color frame;
    bool hourglass;  ///< Else a stopwatch.
    double feltDarker;
};

constexpr ClockLook kClockLooks[] = {
    {"MINI TIMER", rgb(0xF0A43A), true, 0.28},
    {"TAKE WIN", rgb(0xF7DD99), false, 0.12},
    {"TIMER", rgb(0x3FD58A), false, 0},
};

const ClockLook& clockLook(std::string_view badge) {
    const auto* found = std::ranges::find(kClockLooks, badge, &ClockLook::badge);
    return found == std::end(kClockLooks) ? kClockLooks[2] : *found;
}

/// The round's clock as the tile's frame: a lit band inside the edge.
void paintClockFrame(Canvas& canvas, const Rect& area, Color color) {
    const Path band = Path::roundRect(area.inset(3), 11.5);
    canvas.stroke(band, color.withAlpha(0.22), 8);
    canvas.stroke(band, color.withAlpha(0.95), 2.6);
}

void paintHourglass(Canvas& canvas, Vec2 at, Color sand) {
    canvas.shadow(Path::circle(at, 15), 4, kBlack.withAlpha(0.6), {0, 2});
    canvas.fill(Path::circle(at, 15), theme::kInk);
    canvas.stroke(Path::circle(at, 14), theme::goldPaint(Rect::around(at, {30, 30})), 2.2);
    const Path glass = Path::polygon({at + Vec2{-7, -9}, at + Vec2{7, -9}, at + Vec2{1.2, 0}, at + Vec2{7, 9},
                                      at + Vec2{-7, 9}, at + Vec2{-1.2, 0}});
    canvas.fill(glass, theme::kIvory.withAlpha(0.25));
    canvas.fill(Path::polygon({at + Vec2{-4, -5}, at + Vec2{4, -5}, at + Vec2{0, -0.5}}), sand);
    canvas.fill(Path::polygon({at + Vec2{-6, 9}, at + Vec2{6, 9}, at + Vec2{0, 3.5}}), sand);
    canvas.stroke(glass, theme::kIvory, 1.3);
    for (const double y : {-9.5, 9.5})
        canvas.stroke(Path::line(at + Vec2{-8.5, y}, at + Vec2{8.5, y}), theme::kGold, 2);
}

void paintStopwatch(Canvas& canvas, Vec2 at) {
    canvas.shadow(Path::circle(at, 15), 4, kBlack.withAlpha(0.6), {0, 2});
    canvas.fill(Path::roundRect(Rect::around(at - Vec2{0, 17}, {9, 5}), 1.5), theme::kGold);
    canvas.fill(Path::circle(at, 15), theme::kInk);
    canvas.fill(Path::sector(at, 0, 11, 0, 235), theme::kGreen.lighter(0.15));
    canvas.stroke(Path::circle(at, 14), theme::goldPaint(Rect::around(at, {30, 30})), 2.2);
    canvas.stroke(Path().moveTo(at + polar(10, 0)).lineTo(at).lineTo(at + polar(10, 235)), theme::kIvory, 1.6);
}

}  // namespace

Sprite lobbyTile(TileArt art) {
    return makeSprite(kTileSize, [art = std::move(art)](Canvas& canvas) {
        const Rect area = Rect::ofSize(kTileSize);
        const Path outline = Path::roundRect(area.inset(0.5), 14);
        canvas.save();
        canvas.clip(outline);
        const ClockLook& clock = clockLook(art.badge);
        theme::paintFelt(canvas, area, art.timed ? art.felt.darker(clock.feltDarker) : art.felt);
        canvas.save();
        art.emblem(canvas);
        canvas.restore();
        const Rect foot{0, area.h - 72, area.w, 72};
        canvas.fill(
            Path::rect(foot),
            Paint::linear(foot.origin(), {0, foot.bottom()},
                          {{0, theme::kInk.withAlpha(0)}, {0.6, theme::kInk.withAlpha(0.88)}, {1, theme::kInk}}));
        canvas.restore();
        theme::paintFittedText(canvas, art.title, {area.w / 2, area.h - 20}, area.w - 20, {17}, theme::kIvory);
        if (art.timed) {
            paintClockFrame(canvas, area, clock.frame);
            if (clock.hourglass) {
                paintHourglass(canvas, {24, 53}, clock.frame);
            } else {
                paintStopwatch(canvas, {24, 53});
            }
        }
        if (!art.badge.empty()) paintBadge(canvas, art.badge);
        canvas.stroke(outline, theme::kGold.withAlpha(0.55), 1);
    });
}

}  // namespace casino
