// A second, enlarged view of other nodes, clipped to its own node.
#pragma once

#include "platform/scene/component.h"

namespace casino {

class Magnifier : public Component {
public:
    /// This node must not lie below `source`.
    Magnifier(Node& node, Node& source, double zoom)
        : Component(node), zoom(zoom), focus(source.center()), source_(&source) {}

    double zoom;
    Vec2 focus;           ///< What lies in the middle of the view, in the units of the source's parent.
    double rotation = 0;  ///< Of the picture about its focus, in degrees.

private:
    void onDraw(const DrawContext& context) override {
        DrawContext view = context.clipped(node().bounds());
        view.toScreen = view.toScreen * Transform::translation(node().bounds().center()) *
                        Transform::rotation(rotation) * Transform::scaling({zoom, zoom}) *
                        Transform::translation(focus * -1);
        if (source_) source_->draw(view);
    }

    Ref<Node> source_;
};

}  // namespace casino
