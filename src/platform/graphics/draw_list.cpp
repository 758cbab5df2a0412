/*
 * Turns one node's sprite or rectangle into draw commands in screen pixels, leaving out what
 * cannot be seen. With `ready` set, a sprite gets a second command for its coming size.
 */
#include "platform/graphics/draw_list.h"

namespace casino {

void DrawContext::draw(const Sprite& sprite, const Rect& rect, Color color, Blend blend) const {
    color = color * tint;
    if (color.a <= 0 || rect.empty()) return;
    const double margin = sprite ? sprite->margin : 0;
    // The margin grows with the sprite: a margin of 5 on a sprite 100 wide, drawn 200 wide, adds
    // 10 at each side.
    const Rect area =
        margin > 0 ? rect.inset(-margin * rect.w / sprite->size.x, -margin * rect.h / sprite->size.y) : rect;
    const Rect bounds = toScreen.bounds(area);
    if (bounds.intersection(clip).empty()) return;

    const bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 && toScreen.yAxis.y > 0;
    const Vec2 size =
        upright ? bounds.size() : Vec2{area.w * toScreen.xAxis.length(), area.h * toScreen.yAxis.length()};
    const double rotation = upright ? 0 : std::atan2(toScreen.xAxis.y, toScreen.xAxis.x) / radians(1);
    list->push_back(
        {sprite, upright ? bounds : Rect::around(bounds.center(), size), rotation, color, clip, blend, settle});
    if (sprite && ready) {
        // Reached after the clip test, so a sprite outside the clip is not kept ready either.
        const Vec2 readySize{size.x * ready->x, size.y * ready->y};
        list->push_back({.sprite = sprite,
                         .rect = Rect::around(bounds.center(), readySize),
                         .rotation = rotation,
                         .tint = color,
                         .blend = blend,
                         .onlyReady = true});
    }
}

}  // namespace casino
