#include "shared/art/lobby_tile.h"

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
        theme::paintFelt(canvas, area, art.felt);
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
        if (art.timed) paintStopwatch(canvas, {24, 53});
        if (!art.badge.empty()) paintBadge(canvas, art.badge);
        canvas.stroke(outline, theme::kGold.withAlpha(0.55), 1);
    });
}

}  // namespace casino
