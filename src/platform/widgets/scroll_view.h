// A clipped window onto taller content, moved by dragging or the mouse wheel.
#pragma once

#include "platform/scene/component.h"

namespace casino {

class ScrollView : public Component {
public:
    explicit ScrollView(Node& node);

    /// Put the children here and set its height, or attach a layout to it.
    Node& content() const { return content_; }

    /// As on a vertical scroll bar: 1 is the top, 0 the bottom.
    void setValue(double value) { scrollTo((1 - value) * range()); }

private:
    void onUpdate(double) override { scrollTo(-content_.rect.y); }
    void scrollTo(double offset);
    double range() const { return std::max(0.0, content_.rect.h - node().rect.h); }

    Node& content_;
    Node& thumb_;
};

}  // namespace casino
