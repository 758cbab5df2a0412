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
        const Vec2 half = node().rect.size() / 2;
        const Rect room = engine().visibleArea().inset(half.x, half.y);
        const Vec2 pointer = engine().input().pointerPosition();
        const double above = pointer.y - kGap - half.y;
        node().setCenter(node().parent()->fromStage(
            {std::clamp(pointer.x, room.x, room.right()), above >= room.y ? above : pointer.y + kGap + half.y}));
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

void GlobalToolTip::showText(std::string_view text) {
    label_.setText(text);
    label_.node().parent()->show();
}

void GlobalToolTip::hideToolTip() {
    label_.setText("");
    label_.node().parent()->hide();
}

}  // namespace casino
