/*
 * Draws a sprite over the node's bounds, whole or in part: straight fills clip the drawing, while
 * a radial fill draws a second sprite, cut to a sector and kept until the sprite or the amount
 * changes.
 */
#include "platform/widgets/image.h"

namespace casino {

void Image::onDraw(const DrawContext& context) {
    if (!sprite || fillAmount <= 0) return;
    const Rect box = node().bounds();
    const bool whole = fillAmount >= 1;
    DrawContext part = context;
    if (!whole && fillMethod == FillMethod::LeftToRight) part = context.clipped({0, 0, box.w * fillAmount, box.h});
    if (!whole && fillMethod == FillMethod::BottomToTop) {
        // Filled to 0.25, a box 80 high shows its lowest 20, from y = 60.
        part = context.clipped({0, box.h * (1 - fillAmount), box.w, box.h * fillAmount});
    }
    const Sprite& shown = !whole && fillMethod == FillMethod::Radial ? slice() : sprite;
    part.draw(shown, box, color);
    if (highlight > 0) part.draw(shown, box, color.withAlpha(color.a * highlight), Blend::Add);
}

const Sprite& Image::slice() {
    // The kept amount starts at 0, which onDraw() turns away, so the first radial draw paints.
    if (slice_.of != sprite || slice_.amount != fillAmount) {
        const auto paint = [whole = sprite, degrees = 360 * fillAmount](Canvas& canvas) {
            // The radius is at least the full diagonal, so the sector reaches past the corners;
            // 0.25 gives 90 degrees.
            canvas.clip(Path::sector(whole->size / 2, 0, whole->size.length() + whole->margin, 0, degrees));
            canvas.draw(whole, Rect::ofSize(whole->size));
        };
        slice_ = {sprite, fillAmount, makeSprite(sprite->size, paint, sprite->margin)};
    }
    return slice_.sprite;
}

Image& addImage(Node& parent, std::string name, const Rect& rect, Sprite sprite) {
    return parent.add(std::move(name), rect).attach<Image>(std::move(sprite));
}

Image& addArt(Node& parent, std::string name, const Rect& rect, Painter paint, double margin) {
    return addImage(parent, std::move(name), rect, makeSprite(rect.size(), std::move(paint), margin));
}

}  // namespace casino
