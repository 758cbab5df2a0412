#include "shared/ui/tooltips.h"

#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

class FollowPointer : public Component {
public:
    using Component::Component;

private:
    void onEnable() override { follow(); }
    void onUpdate(double) override { follow(); }

    void follow() {
        constexpr double kGap = 20;
        // The bubble's size on the stage: a scaled room draws it larger than its own units say.
        const Vec2 half = node().toStage().bounds(node().bounds()).size() / 2;
        const Rect room = engine().visibleArea().inset(half.x, half.y);
        const Vec2 pointer = engine().input().pointerPosition();
        const double above = pointer.y - kGap - half.y;
        const double below = pointer.y + kGap + half.y;
        const Vec2 centre{std::clamp(pointer.x, room.x, room.right()),
                          std::min(above >= room.y ? above : below, room.bottom())};
        node().setCenter(node().parent()->fromStage(centre));
    }
};

}  // namespace

Label& addTooltip(Node& parent, Vec2 size, std::string text) {
    const auto paint = [outline = Path::roundRect(Rect::ofSize(size).inset(0.5), 8)](Canvas& canvas) {
        canvas.shadow(outline, 4, kBlack.withAlpha(0.5), {0, 2});
        canvas.fill(outline, theme::kInk);
        canvas.stroke(outline, theme::kGold, 1);
    };
    Node& bubble = addArt(parent, "tooltip", Rect::ofSize(size), paint, 6).node();
    bubble.hide();
    bubble.attach<FollowPointer>();
    return addLabel(bubble, "label", bubble.bounds().inset(6, 2), std::move(text),
                    {.size = 14, .color = theme::kIvory});
}

PointerTooltip::PointerTooltip(Node& node, Node& tooltip) : Component(node) {
    tooltip.hide();
    listen(node.pointer().entered, [&tooltip] { tooltip.show(); });
    listen(node.pointer().exited, [&tooltip] { tooltip.hide(); });
}

WholeTextTooltip::WholeTextTooltip(Node& node) : Component(node) {
    listen(node.pointer().entered, [this] { showIfCut(); });
    listen(node.pointer().exited, [this] {
        if (bubble_) bubble_->hide();
    });
}

void WholeTextTooltip::showIfCut() {
    Label& label = *node().component<Label>();
    if (!label.layout().cut) return;
    if (!bubble_ || bubbleText_ != label.text()) {
        if (bubble_) bubble_->destroy();
        const double width =
            layOutText(label.text(), {.size = 14, .shrink = false, .markup = false}, {1e6, 20}, engine().device().fonts)
                .lines.at(0)
                .width;
        const Vec2 size{std::min(width + 16, engine().visibleArea().w - 8), 26};
        bubble_ = addTooltip(*node().parent(), size, label.text()).node().parent();
        bubbleText_ = label.text();
    }
    bubble_->show();
}

GlobalToolTip::GlobalToolTip(Node& node) : Component(node), label_(addTooltip(node, {64, 26})) {}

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
    stake_ = std::move(stake);
    shownStake_ = total;
}

void GlobalToolTip::showText(std::string_view text) {
    stake_ = nullptr;
    label_.setText(text);
    label_.node().parent()->show();
}

void GlobalToolTip::hideToolTip() {
    stake_ = nullptr;
    label_.setText("");
    label_.node().parent()->hide();
}

void GlobalToolTip::onUpdate(double) {
    if (!stake_ || !isShown()) return;
    const double total = stake_();
    if (total <= 0) {
        hideToolTip();
    } else if (total != shownStake_) {
        shownStake_ = total;
        label_.setText(formatPlain(total));
    }
}

}  // namespace casino
