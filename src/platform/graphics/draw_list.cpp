#include "platform/graphics/draw_list.h"

namespace casino {

void DrawContext::draw(const Sprite& sprite, const Rect& rect, Color color, Blend blend) const {
    color = color * tint;
    if (color.a <= 0 || rect.empty()) return;
    const double margin = sprite ? sprite->margin : 0;
    const Rect area =
        margin > 0 ? rect.inset(-margin * rect.w / sprite->size.x, -margin * rect.h / sprite->size.y) : rect;
    const Rect bounds = toScreen.bounds(area);
    if (bounds.intersection(clip).empty()) return;

    if (toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 && toScreen.yAxis.y > 0) {
        list->push_back({sprite, bounds, 0, color, clip, blend, settle});
        return;
    }
    const Vec2 size{area.w * toScreen.xAxis.length(), area.h * toScreen.yAxis.length()};
    const double rotation = std::atan2(toScreen.xAxis.y, toScreen.xAxis.x) / radians(1);
    list->push_back({sprite, Rect::around(bounds.center(), size), rotation, color, clip, blend, settle});
}

}  // namespace casino
