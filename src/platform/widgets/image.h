// A picture stretched over its node.
#pragma once

#include "platform/scene/component.h"

namespace casino {

enum class FillMethod { Radial, LeftToRight, BottomToTop };

class Image : public Component {
public:
    Image(Node& node, Sprite sprite) : Component(node), sprite(std::move(sprite)) {}

    Sprite sprite;  ///< None shows nothing.
    Color color = kWhite;
    double highlight = 0;  ///< Brightens the picture by this share of itself.
    double fillAmount = 1;
    FillMethod fillMethod = FillMethod::Radial;  ///< Clockwise from the top; each new amount repaints the sprite.

private:
    void onDraw(const DrawContext& context) override;
    const Sprite& slice();

    struct {
        Sprite of;
        double amount = 0;
        Sprite sprite;
    } slice_;
};

/// A plain rectangle of one colour.
class Fill : public Component {
public:
    Fill(Node& node, Color color) : Component(node), color(color) {}

    Color color;

private:
    void onDraw(const DrawContext& context) override { context.fill(node().bounds(), color); }
};

Image& addImage(Node& parent, std::string name, const Rect& rect, Sprite sprite);

/// An image painted in its own units, from 0,0 to the size of `rect`.
Image& addArt(Node& parent, std::string name, const Rect& rect, Painter paint, double margin = 0);

}  // namespace casino
