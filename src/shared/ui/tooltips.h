// Tooltips that follow the pointer.
#pragma once

#include <functional>

#include "platform/core/handle.h"
#include "platform/widgets/label.h"

namespace casino {

/// A small bubble with the child "label", which keeps above the pointer and on the screen while it is shown. It starts
/// hidden.
Label& addTooltip(Node& parent, Vec2 size, std::string text = "");

/// Shows `tooltip` while the pointer is over this node.
class PointerTooltip : public Component {
public:
    PointerTooltip(Node& node, Node& tooltip);
};

/// On the node of a label whose text may end in an ellipsis: while the pointer is over it and the text is cut, a
/// bubble over the cut text shows the whole of it, on top of everything in the scene and wholly on the screen.
class WholeTextTooltip : public Component {
public:
    explicit WholeTextTooltip(Node& node);

    /// The bubble, once the pointer has been over a cut text; none before.
    Node* bubble() const { return bubble_.get(); }

private:
    void onDisable() override;
    void onDestroy() override;
    void showIfCut();

    Ref<Node> bubble_;  ///< On the scene's root, so that it lies over what the scene adds after the label.
    std::string bubbleText_;
};

/// What the stake tooltip needs of a bet spot.
class IBetRegion {
public:
    virtual ~IBetRegion() = default;
    virtual double getTotalBetAmount() const = 0;
};

/// The BetTotalTooltip: the stake of the spot under the pointer, in a bubble that follows the pointer, keeps above it
/// (below it at the top of the screen) and on the screen, and grows with a long amount.
class GlobalToolTip : public Component {
public:
    explicit GlobalToolTip(Node& node);

    /// None, and an error line, when the loaded scenes have none.
    static GlobalToolTip* instance(Engine& engine);

    /// A total of 1 or less leaves the tooltip as it is.
    void showToolTip(double total);
    void showToolTip(const IBetRegion& bet) { showToolTip(bet.getTotalBetAmount()); }
    /// As `showToolTip`, and kept true to the stake while shown: it follows a raise or a double, and goes with the
    /// stake when the chips are cleared or taken off.
    void showStake(std::function<double()> stake);
    /// For a table that has decided for itself what the tooltip says.
    void showText(std::string_view text);
    void hideToolTip();
    bool isShown() const { return label_.node().isShown(); }
    /// The bubble, whose child "label" says the stake.
    Node& bubble() const { return *label_.node().parent(); }

private:
    void onUpdate(double frameTime) override;
    void setText(std::string_view text);
    void fitToBubble();

    Label& label_;
    std::function<double()> stake_;
    double shownStake_ = 0;
};

}  // namespace casino
