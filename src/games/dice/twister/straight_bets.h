// The highlight of the face spots: each frame that the pointer is over the table, the room's controller finds the
// picture tagged "straightbets", keeps it (`hilightImg`) and shows it. Nothing hides it again.
#pragma once

#include <string_view>

#include "platform/core/handle.h"
#include "platform/scene/component.h"

namespace casino::dice::twister {

inline constexpr std::string_view kStraightBetsTag = "straightbets";

class StraightBetsHighlight final : public Component {
public:
    /// On the controller's node. `table` is the node the table is drawn on, and `area` the part of it, in its own
    /// units, that counts as over the table.
    StraightBetsHighlight(Node& node, Node& table, const Rect& area);

    /// None until the pointer has first been over the table.
    Node* hilightImg() const { return hilightImg_.get(); }

private:
    void onUpdate(double frameTime) override;
    bool pointerOverTable() const;

    Node& table_;
    Rect area_;
    Ref<Node> hilightImg_;
};

}  // namespace casino::dice::twister
