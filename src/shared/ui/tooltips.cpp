/*
 * Draws tooltips as a bubble node with a label inside; helpers hand out the label, and the bubble
 * is its parent. One kind follows the pointer, another lies over a label whose text was cut, and
 * the global one shows a text or a stake that it reads again on each update. Bubbles start hidden,
 * and their places are worked out in stage coordinates and converted back to the parent's, so that
 * scaled rooms come out right.
 */
#include "shared/ui/tooltips.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr Vec2 kTooltipSize{64, 26};
constexpr double kTooltipPadding = 8;

class FollowPointer : public Component {
public:
    using Component::Component;

    // Places the bubble again at once after its size has changed. A hidden one is left alone,
    // since it is placed when it is enabled.
    void refresh() {
        if (node().isShown()) follow();
    }

private:
    void onEnable() override { follow(); }
    void onUpdate(double) override { follow(); }

    void follow() {
        // Clear of the pointer, and of a finger's tip.
        constexpr double kGap = 20;
        // The bubble's size on the stage: a scaled room draws it larger than its own units say.
        const Vec2 half = node().toStage().bounds(node().bounds()).size() / 2;
        // Where the centre may lie so that the whole bubble stays on the screen.
        const Rect room = engine().visibleArea().inset(half.x, half.y);
        const Vec2 pointer = engine().input().pointerPosition();
        const double above = pointer.y - kGap - half.y;
        const double below = pointer.y + kGap + half.y;
        // Above the pointer unless that would leave the screen. With the pointer at y = 30, a
        // bubble 26 high and a screen that starts at 0, `above` is -3, short of 13, so the centre
        // goes to 63.
        const Vec2 centre{std::clamp(pointer.x, room.x, room.right()),
                          std::min(above >= room.y ? above : below, room.bottom())};
        node().setCenter(node().parent()->fromStage(centre));
    }
};

Sprite bubbleSprite(Vec2 size) {
    const auto paint = [outline =
                            Path::roundRect(Rect::ofSize(size).inset(0.5), std::min(8.0, size.y / 2))](Canvas& canvas) {
        canvas.shadow(outline, 4, kBlack.withAlpha(0.5), {0, 2});
        canvas.fill(outline, theme::kInk);
        canvas.stroke(outline, theme::kGold, 1);
    };
    return makeSprite(size, paint, 6);
}

/// The bubble's look, without any rule for where it lies.
Label& addBubble(Node& parent, Vec2 size, std::string text, const TextStyle& style) {
    Node& bubble = addImage(parent, "tooltip", Rect::ofSize(size), bubbleSprite(size)).node();
    bubble.hide();
    return addLabel(bubble, "label", bubble.bounds().inset(6, 2), std::move(text), style);
}

/// The scene's own root, whose last child is drawn over everything else in the scene.
Node& sceneRoot(Node& node) {
    // Stops one below the topmost node; the topmost node itself comes back unchanged.
    Node* root = &node;
    while (root->parent() && root->parent()->parent()) root = root->parent();
    return *root;
}

}  // namespace

Label& addTooltip(Node& parent, Vec2 size, std::string text) {
    Label& label = addBubble(parent, size, std::move(text), {.size = 14, .color = theme::kIvory});
    label.node().parent()->attach<FollowPointer>();
    return label;
}

// The listeners hold `tooltip` by reference, so it must live as long as they do.
PointerTooltip::PointerTooltip(Node& node, Node& tooltip) : Component(node) {
    tooltip.hide();
    listen(node.pointer().entered, [&tooltip] { tooltip.show(); });
    listen(node.pointer().exited, [&tooltip] { tooltip.hide(); });
}

WholeTextTooltip::WholeTextTooltip(Node& node) : Component(node) {
    listen(node.pointer().entered, [this] { showIfCut(); });
    listen(node.pointer().exited, [this] { onDisable(); });
}

void WholeTextTooltip::onDisable() {
    if (bubble_) bubble_->hide();
}

// The bubble hangs from the scene's root and not from this node, so it would outlive it if it were
// not destroyed here.
void WholeTextTooltip::onDestroy() {
    if (bubble_) bubble_->destroy();
}

void WholeTextTooltip::showIfCut() {
    Label& label = *node().component<Label>();
    if (!label.layout().cut) return;
    constexpr double kPadding = 8;
    constexpr double kMargin = 4;
    const Rect screen = engine().visibleArea().inset(kMargin, kMargin);
    const TextStyle style{.size = label.style().size,
                          .weight = label.style().weight,
                          .color = theme::kIvory,
                          .align = Align::Left,
                          .markup = false};
    // Built on first need and kept for later hovers; only another text makes a new one.
    if (!bubble_ || bubbleText_ != label.text()) {
        if (bubble_) bubble_->destroy();
        // Used for measuring only: without shrinking, in a box far wider than a name, the first
        // line has the text's full width.
        TextStyle whole = style;
        whole.shrink = false;
        const double width =
            layOutText(label.text(), whole, {1e6, 2 * style.size}, engine().device().fonts).lines.at(0).width;
        const Vec2 size{std::min(width + 2 * kPadding, screen.w), style.size + 10};
        bubble_ = addBubble(sceneRoot(node()), size, label.text(), style).node().parent();
        // The usual inset of 6 would put the text 2 left of the cut one; at `kPadding` it starts
        // right over it, as the bubble is placed `kPadding` to the left.
        bubble_->find("label")->rect = bubble_->bounds().inset(kPadding, 2);
        bubbleText_ = label.text();
    }
    // Over the cut text, which it continues, and over everything else in the scene, wholly on the screen.
    const Rect text = node().toStage().bounds(node().bounds());
    const Vec2 size = bubble_->rect.size();
    const double x = std::clamp(text.x - kPadding, screen.x, screen.right() - size.x);
    const double y = std::clamp(text.center().y - size.y / 2, screen.y, screen.bottom() - size.y);
    bubble_->setParent(*bubble_->parent());  // Back on top of whatever the scene has added since.
    const Vec2 at = bubble_->parent()->fromStage({x, y});
    bubble_->rect = {at.x, at.y, size.x, size.y};
    bubble_->show();
}

GlobalToolTip::GlobalToolTip(Node& node) : Component(node), label_(addTooltip(node, kTooltipSize)) {}

// Searches the whole tree on each call and gives null when there is none, so callers must check.
GlobalToolTip* GlobalToolTip::instance(Engine& engine) {
    auto* found = engine.root().findComponent<GlobalToolTip>();
    if (!found) logError("Global Tool Tip Object is not loaded in the scene");
    return found;
}

void GlobalToolTip::showToolTip(double total) {
    if (total > 1) showText(formatPlain(total));
}

void GlobalToolTip::showStake(std::function<double()> stake) {
    const double total = stake();
    if (total <= 1) return;
    showText(formatPlain(total));
    // Only after `showText`, which clears `stake_`. The function is called on later updates, so
    // whatever it refers to must live until the tooltip is hidden or shows something else.
    stake_ = std::move(stake);
    shownStake_ = total;
}

void GlobalToolTip::showText(std::string_view text) {
    // Otherwise the next update would write the old stake over this text.
    stake_ = nullptr;
    setText(text);
    bubble().show();
}

void GlobalToolTip::setText(std::string_view text) {
    Node& bubble = this->bubble();
    // A long amount widens the bubble rather than shrink its text.
    const TextStyle& style = label_.style();
    const Vec2 size{
        std::max(kTooltipSize.x, engine().device().fonts.width(text, {style.size, style.weight}) + 2 * kTooltipPadding),
        kTooltipSize.y};
    // The sprite is repainted only when the size changes. A text 80 wide makes the bubble 96 wide;
    // one of 40 would need 56 and gets the minimum of 64.
    if (size != bubble.rect.size()) {
        bubble.rect.w = size.x;
        bubble.rect.h = size.y;
        fitToBubble();
    }
    label_.setText(text);
    // A wider bubble may now reach past the screen's edge, so it is placed again without waiting
    // for an update.
    bubble.component<FollowPointer>()->refresh();
}

void GlobalToolTip::fitToBubble() {
    Node& bubble = this->bubble();
    bubble.component<Image>()->sprite = bubbleSprite(bubble.rect.size());
    // At 64 by 26 the insets are the full 6 and 2; in a smaller bubble they shrink with it, to 5
    // at a width of 40.
    label_.node().rect = bubble.bounds().inset(std::min(6.0, bubble.rect.w / 8), std::min(2.0, bubble.rect.h / 12));
}

void GlobalToolTip::hideToolTip() {
    stake_ = nullptr;
    label_.setText("");
    label_.node().parent()->hide();
}

void GlobalToolTip::onUpdate(double) {
    if (!stake_ || !isShown()) return;
    const double total = stake_();
    // Showing a stake takes more than 1, but once shown it stays until it falls to 0: from 25 down
    // to 0.5 it is still written.
    if (total <= 0) {
        hideToolTip();
    } else if (total != shownStake_) {
        shownStake_ = total;
        // Not `showText`, which would drop `stake_` and end the updates.
        setText(formatPlain(total));
    }
}

}  // namespace casino
