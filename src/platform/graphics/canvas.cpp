/*
 * Builds sprites and lets one be painted inside another.
 */
#include "platform/graphics/canvas.h"

namespace casino {

void Canvas::draw(const Sprite& sprite, const Rect& into) {
    if (!sprite || !sprite->paint || into.empty()) return;
    save();
    translate(into.origin());
    // A 100 by 50 sprite drawn into 200 by 50 is scaled by 2 and 1, so its painter can keep to its
    // own coordinates. An empty `into` has already returned.
    transform(Transform::scaling({into.w / sprite->size.x, into.h / sprite->size.y}));
    sprite->paint(*this);
    restore();
}

Sprite makeSprite(Vec2 size, Painter paint, double margin) {
    return std::make_shared<const Picture>(Picture{size, std::move(paint), margin});
}

Sprite makeSprite(Bitmap bitmap) {
    const Vec2 size{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    return std::make_shared<const Picture>(Picture{.size = size, .bitmap = std::move(bitmap)});
}

}  // namespace casino
