#include "shared/art/lobby_tile.h"

#include <algorithm>
#include <string_view>

#include "shared/art/theme.h"

namespace casino {
namespace {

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

/// The clocks are small dials at the badge's left end, so that they keep off the game's picture.
constexpr double kDialRadius = 8;

void paintHourglass(Canvas& canvas, Vec2 at, Color sand) {
    canvas.fill(Path::circle(at, kDialRadius), theme::kInk);
    const Path glass = Path::polygon({at + Vec2{-3.8, -5}, at + Vec2{3.8, -5}, at + Vec2{0.7, 0}, at + Vec2{3.8, 5},
                                      at + Vec2{-3.8, 5}, at + Vec2{-0.7, 0}});
    canvas.fill(Path::polygon({at + Vec2{-2.4, -3}, at + Vec2{2.4, -3}, at + Vec2{0, -0.3}}), sand);
    canvas.fill(Path::polygon({at + Vec2{-3.4, 5}, at + Vec2{3.4, 5}, at + Vec2{0, 2}}), sand);
    canvas.stroke(glass, theme::kIvory, 0.9);
    for (const double y : {-5.3, 5.3})
        canvas.stroke(Path::line(at + Vec2{-4.6, y}, at + Vec2{4.6, y}), theme::kIvory, 1.2);
}

void paintStopwatch(Canvas& canvas, Vec2 at, Color lit) {
    canvas.fill(Path::circle(at, kDialRadius), theme::kInk);
    canvas.fill(Path::sector(at, 0, 5.6, 0, 235), lit);
    canvas.stroke(Path().moveTo(at + polar(5.6, 0)).lineTo(at).lineTo(at + polar(5.6, 235)), theme::kIvory, 1.1);
}

/// The badge names the room's kind; a timed room's shows its clock at the left end.
void paintBadge(Canvas& canvas, const std::string& text, const ClockLook* clock) {
    constexpr Font kFont{12};
    constexpr double kHeight = 22;
    const double dial = clock ? kDialRadius + 6 : 0;  // Past the dial, the text's own margin leaves a gap.
    const double textWidth = text.empty() ? 0 : canvas.textWidth(text, kFont) + 20;
    const Rect badge{8, 8, std::max(textWidth + dial, kHeight), kHeight};
    canvas.shadow(Path::roundRect(badge, 11), 4, kBlack.withAlpha(0.5), {0, 1});
    canvas.fill(Path::roundRect(badge, 11), theme::kGold);
    if (clock) {
        const Vec2 at{badge.x + kHeight / 2, badge.center().y};
        if (clock->hourglass) {
            paintHourglass(canvas, at, clock->frame);
        } else {
            paintStopwatch(canvas, at, clock->frame);
        }
    }
    if (!text.empty()) canvas.text(text, {badge.x + dial + textWidth / 2, badge.center().y}, kFont, theme::kInk);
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
        if (art.timed) paintClockFrame(canvas, area, clock.frame);
        if (art.timed || !art.badge.empty()) paintBadge(canvas, art.badge, art.timed ? &clock : nullptr);
        canvas.stroke(outline, theme::kGold.withAlpha(0.55), 1);
    });
}

}  // namespace casino
