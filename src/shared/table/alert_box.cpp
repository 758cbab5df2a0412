#include "shared/table/alert_box.h"

#include "shared/ui/controls.h"

namespace casino {
namespace {

Node& addBox(Node& parent, std::string_view name) {
    const auto paint = [area = parent.bounds()](Canvas& canvas) { theme::paintCard(canvas, area, 12); };
    return addArt(parent, std::string(name), parent.bounds(), paint, theme::kCardShadow).node();
}

Label& addTexts(Node& box, std::string title, const AlertLook& look) {
    Rect area = box.bounds().inset(12, 8);
    if (!title.empty()) {
        addLabel(box, "alert", {area.x, area.y, area.w, 16}, std::move(title), {.size = 12, .color = theme::kGold});
        area = {area.x, area.y + 16, area.w, area.h - 16};
    }
    return addLabel(box, std::string(look.messageName), area, "", look.message);
}

}  // namespace

AlertBox::AlertBox(Node& node, std::string title, const AlertLook& look)
    : Component(node), box_(addBox(node, look.boxName)), message_(addTexts(box_, std::move(title), look)) {
    hide();
}

void AlertBox::show(std::string_view message) {
    message_.setText(message);
    box_.show();
}

void AlertBox::hide() {
    message_.setText("");
    box_.hide();
}

RoutineHandle AlertBox::hideAfter(double seconds, std::function<void()> then) {
    return after(seconds, [this, then = std::move(then)] {
        hide();
        if (then) then();
    });
}

AlertBox& addAlertBox(Node& parent, const Rect& rect, std::string title, const AlertLook& look) {
    return parent.add("alerts", rect).attach<AlertBox>(std::move(title), look);
}

}  // namespace casino
