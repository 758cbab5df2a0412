/*
 * Builds a result label over a hidden gold glow, then recolours the text and switches the glow
 * with each result. The two functions share no state but the name "winGlow", by which the label's
 * parent finds the glow again.
 */
#include "shared/ui/win_label.h"

#include "platform/widgets/image.h"
#include "shared/art/theme.h"

namespace casino {

Label& addWinLabel(Node& panel, const Rect& rect, double fontSize, Align align, std::string name) {
    const Vec2 size = panel.rect.size();
    addArt(panel, "winGlow", Rect::ofSize(size),
           [size](Canvas& canvas) {
               // The stroke reaches 1 to each side of the outline, so the inset of 1.5 keeps it
               // whole inside the panel.
               const Path outline = Path::roundRect(Rect::ofSize(size).inset(1.5), 10);
               canvas.fill(outline, theme::kGold.withAlpha(0.16));
               canvas.stroke(outline, theme::kGold, 2);
           })
        .node()
        .hide();
    return addLabel(
        panel, std::move(name), rect, "",
        {.size = fontSize, .weight = Weight::Bold, .color = theme::kGoldLight, .align = align, .markup = false});
}

void showWin(Label& label, std::string_view amount, bool won) {
    label.setText(amount);
    label.setColor(won ? theme::kGoldLight : theme::kMuted);
    if (Node* glow = label.node().parent()->find("winGlow")) glow->setActive(won);
}

}  // namespace casino
