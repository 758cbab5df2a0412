/*
 * Builds the win plate and its labels in one of four layouts, chosen by whether amounts are named
 * and whether there is a multiplier. The constructor makes just the labels its layout needs and
 * leaves the other pointers null; the setters test those pointers to know what to fill. The screen
 * starts hidden, so a caller sets the win and then plays it in. The plate's size is worked out
 * from the same two choices and has to match the label positions.
 */
#include "games/number_wheels/scene/win_screen.h"

#include "platform/core/numbers.h"
#include "platform/scene/node_tweens.h"
#include "shared/ui/amount_text.h"
#include "shared/ui/controls.h"

namespace casino::number_wheels {
namespace {

constexpr double kWidth = 292;

void paintPlate(Canvas& canvas, const Rect& area) {
    // The inset is half the width of the border stroke, so the gold edge ends exactly at the
    // area's edge.
    const Path outline = Path::roundRect(area.inset(1.5), 18);
    canvas.shadow(outline, 12, theme::kGold.withAlpha(0.75));
    canvas.fill(outline, Paint::vertical(area, theme::kSlate, theme::kInk));
    canvas.save();
    canvas.clip(outline);
    const Vec2 source{area.w / 2, 54};
    const Paint light = Paint::radial(source, 150, {{0, theme::kGold.withAlpha(0.3)}, {1, theme::kGold.withAlpha(0)}});
    // Eighteen rays stand 20 degrees apart and are 10 wide, so ray 1 runs from 15 to 25 degrees.
    // The light fades out at 150, short of the rays' length of 170, which keeps their ends from
    // showing.
    for (int ray = 0; ray < 18; ++ray) canvas.fill(Path::sector(source, 0, 170, ray * 20 - 5, ray * 20 + 5), light);
    // The clip must go before the border is drawn, or the outer half of the stroke would be cut
    // off.
    canvas.restore();
    canvas.stroke(outline, theme::goldPaint(area), 3);
}

}  // namespace

WinScreen::WinScreen(Node& node, std::optional<std::string> totalPrefix, bool withBonus)
    : Component(node), totalPrefix_(std::move(totalPrefix)) {
    node.hide();
    if (!totalPrefix_) {
        // The multiplier alone, under its caption; without one, the title fills the plate.
        addLabel(node, "title", withBonus ? Rect{16, 13, kWidth - 32, 20} : node.bounds(),
                 withBonus ? "YOU WIN  ·  MULTIPLIER" : "YOU WIN",
                 withBonus ? TextStyle{.size = 14, .color = theme::kIvory}
                           : TextStyle{.size = 34, .color = theme::kGoldLight});
        if (withBonus)
            m_bonusLabel = &addLabel(node, "bonusLabel", {16, 34, kWidth - 32, 50}, "",
                                     {.size = 42, .color = theme::kGoldLight, .markup = false});
        // `m_winAmountLabel` stays null here, and that is how `SetWinAmount` knows to write no
        // amount.
        return;
    }
    m_winAmountLabel = &addLabel(node, "winLabel", {16, 34, kWidth - 32, 46}, "",
                                 {.size = 34, .color = theme::kGoldLight, .markup = false});
    addLabel(node, "title", {16, 13, kWidth - 32, 20}, "YOU WIN", {.size = 14, .color = theme::kIvory});
    if (!withBonus) return;
    constexpr TextStyle kPart{.size = 14, .weight = Weight::SemiBold, .color = theme::kIvory, .align = Align::Left};
    m_bonusLabel = &addLabel(node, "bonusLabel", {44, 82, 64, 42}, "", {.size = 32, .color = theme::kGold});
    m_gameWinAmountLabel = &addLabel(node, "gameWinAmountLabel", {122, 84, 156, 19}, "", kPart);
    m_bonusWinLabel = &addLabel(node, "bonusWinLabel", {122, 103, 156, 19}, "", kPart);
}

void WinScreen::SetWinAmount(std::string_view winText) {
    if (m_winAmountLabel) m_winAmountLabel->setText(totalPrefix_.value_or("") + std::string(winText));
}

// `round.win` includes the bonus: with a win of 500 and a bonus win of 400, the game win shown is
// for 100. Past the two early returns the layout is the one with amounts and multiplier, so all
// the labels used there exist.
void WinScreen::SetWinAmount(const WheelResult& round, const WheelGame& game) {
    SetWinAmount(round.winText);
    if (!m_bonusLabel) return;
    if (!totalPrefix_) return m_bonusLabel->setText(std::to_string(round.outcome.bonus));
    m_bonusLabel->setText(game.bonusText(round.outcome.bonus));
    m_gameWinAmountLabel->setText("Game Win: " + formatPlainAmount(round.win - round.bonusWin));
    m_bonusWinLabel->setText("Bonus Win: " + std::to_string(round.bonusWin));
}

void WinScreen::setPlay(bool play) {
    if (!play) {
        animation_ = tweenOpacity(node(), 0, {.seconds = 0.18, .onComplete = [this] { node().hide(); }});
        return;
    }
    // A fade-out leaves the node at zero opacity, so the tint is restored before it is shown
    // again.
    node().tint = kWhite;
    node().setScale(0.6);
    node().show();
    animation_ = tweenScale(node(), {1, 1}, {.seconds = 0.35, .ease = Ease::OutExpo});
}

namespace {

// The heights must hold the constructor's labels. The lowest one with amounts and multiplier ends
// at 103 + 19 = 122, within 138.
Vec2 plateSize(bool withBonus, bool withAmounts) {
    if (!withAmounts) return {kWidth, withBonus ? 94.0 : 74.0};
    return {kWidth, withBonus ? 138.0 : 94.0};
}

}  // namespace

Sprite winPlateSprite(bool withBonus, bool withAmounts) {
    const Rect area = Rect::ofSize(plateSize(withBonus, withAmounts));
    return makeSprite(
        area.size(), [area](Canvas& canvas) { paintPlate(canvas, area); }, 14);
}

WinScreen& addWinScreen(Node& parent, Vec2 center, std::optional<std::string_view> totalPrefix, bool withBonus) {
    // An empty prefix still counts as naming amounts; `nullopt` alone chooses the forms without
    // them.
    const bool withAmounts = totalPrefix.has_value();
    return addImage(parent, withBonus ? "bonusWinScreen" : "winScreen",
                    Rect::around(center, plateSize(withBonus, withAmounts)), winPlateSprite(withBonus, withAmounts))
        .node()
        .attach<WinScreen>(totalPrefix ? std::optional<std::string>(*totalPrefix) : std::nullopt, withBonus);
}

}  // namespace casino::number_wheels
