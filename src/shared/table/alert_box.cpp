/*
 * Shows a table's messages in a painted card with an optional title line. The box, its message
 * label and the title are built once and then switched on and off, so showing an alert changes
 * text and visibility but creates nothing. The message area depends on whether there is a title,
 * and is worked out again when the title changes.
 */
#include "shared/table/alert_box.h"

#include "shared/ui/controls.h"

namespace casino {
namespace {

Node& addBox(Node& parent, std::string_view name) {
    const auto paint = [area = parent.bounds()](Canvas& canvas) { theme::paintCard(canvas, area, 12); };
    return addArt(parent, std::string(name), parent.bounds(), paint, theme::kCardShadow).node();
}

constexpr double kTitleHeight = 16;

Label& addTitle(Node& box, std::string title) {
    const Rect area = box.bounds().inset(12, 8);
    return addLabel(box, "alert", {area.x, area.y, area.w, kTitleHeight}, std::move(title),
                    {.size = 12, .color = theme::kGold});
}

// In a box of 300 x 80 the text gets 276 x 64, or 276 x 48 starting 16 lower under a title.
Rect messageArea(const Node& box, bool titled) {
    const Rect area = box.bounds().inset(12, 8);
    return titled ? Rect{area.x, area.y + kTitleHeight, area.w, area.h - kTitleHeight} : area;
}

}  // namespace

AlertBox::AlertBox(Node& node, std::string title, const AlertLook& look)
    : Component(node),
      box_(addBox(node, look.boxName)),
      message_(addLabel(box_, std::string(look.messageName), messageArea(box_, !title.empty()), "", look.message)) {
    // The message area above is measured before the title is moved from here.
    if (!title.empty()) title_ = &addTitle(box_, std::move(title));
    hide();
}

void AlertBox::setTitle(std::string title) {
    // Read before the move below, after which the string's content can no longer be relied on.
    const bool titled = !title.empty();
    if (title_) {
        title_->setText(std::move(title));
    } else if (titled) {
        title_ = &addTitle(box_, std::move(title));
    }
    // An emptied title is switched off rather than removed, so a later title reuses its label.
    if (title_) title_->node().setActive(titled);
    message_.node().rect = messageArea(box_, titled);
}

void AlertBox::show(std::string_view message) {
    message_.setText(message);
    box_.show();
}

void AlertBox::hide() {
    // Clearing the text makes `message` return an empty string while the box is hidden.
    message_.setText("");
    box_.hide();
}

RoutineHandle AlertBox::hideAfter(double seconds, std::function<void()> then) {
    return after(seconds, [this, then = std::move(then)] {
        // Hiding comes first, so a message that `then` shows stays up.
        hide();
        if (then) then();
    });
}

AlertBox& addAlertBox(Node& parent, const Rect& rect, std::string title, const AlertLook& look) {
    return parent.add("alerts", rect).attach<AlertBox>(std::move(title), look);
}

}  // namespace casino
