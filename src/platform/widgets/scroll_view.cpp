/*
 * Slides a tall content node inside a clipping one. Drags, the wheel, setValue and the frame
 * update all end in scrollTo, which stores the offset as the content's negated y and places the
 * thumb from it.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/widgets/image.h"

namespace casino {
namespace {

constexpr double kUnitsPerNotch = 48;
constexpr double kThumbWidth = 3;

}  // namespace

ScrollView::ScrollView(Node& node)
    : Component(node),
      content_(node.add("content")),
      thumb_(node.add("thumb", {node.rect.w - kThumbWidth, 0, kThumbWidth, 0})) {
    node.clips = true;
    thumb_.attach<Fill>(kWhite.withAlpha(0.3));
    listen(node.pointer().dragged, [this](const PointerEvent& event) { scrollTo(-content_.rect.y - event.delta.y); });
    listen(node.pointer().scrolled,
           [this](const PointerEvent& event) { scrollTo(-content_.rect.y - event.delta.y * kUnitsPerNotch); });
}

void ScrollView::scrollTo(double offset) {
    offset = std::clamp(offset, 0.0, range());
    content_.rect.y = -offset;
    thumb_.setActive(range() > 0);
    if (range() > 0) {
        const double height = node().rect.h;
        // A view 300 high over 1200 of content gets a thumb 75 high; at offset 450 of 900 it
        // starts at 112.5.
        thumb_.rect.h = std::max(24.0, height * height / content_.rect.h);
        thumb_.rect.y = (height - thumb_.rect.h) * offset / range();
    }
}

}  // namespace casino
