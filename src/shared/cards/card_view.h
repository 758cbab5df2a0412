// A card on the table: shows a code, flies to a place and turns over.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/node_tweens.h"
#include "platform/widgets/image.h"
#include "shared/cards/card_code.h"

namespace casino {

struct CardFlight {
    double seconds = 0.5;
    Ease ease = Ease::Linear;
    std::function<void()> onArrive;  ///< Once, on arrival; not for a flight that another replaced.
};

struct CardTurn {
    double seconds = 0.5;
    /// The card's width over the turn's time from 0 to 1, as a share of its width when the turn began. None: the
    /// width of a card turning half round about its upright axis, which is nothing halfway.
    std::function<double(double)> scaleCurve;
    std::function<void()> onEnd;  ///< Once, when the turn is over; not for a turn that another replaced.
};

/// Paints its code over its node, at the node's size, through the node's `Image`. Moves take game time; a card whose
/// node goes stops moving, and calls nothing.
class CardView : public Component {
public:
    /// Adds an `Image` to the node unless it has one.
    CardView(Node& node, CardCode code);

    /// At once, and ends a turn that is under way.
    void setCode(CardCode code);
    /// What the card shows, or will show once a turn under way has passed its half.
    const CardCode& code() const { return code_; }
    /// What it shows at this moment.
    const CardCode& shown() const { return shown_; }

    /// Moves the card's centre to `to`, in its parent's units, from where it stands. A new flight replaces the last.
    void flyTo(Vec2 to, CardFlight flight = {});
    /// To the centre of another node, wherever it sits in the scene.
    void flyTo(const Node& target, CardFlight flight = {});
    bool isFlying() const { return flying_; }

    /// Turns the card over to `to`: it narrows, shows `to` from halfway (by the time the turn has run), and widens.
    /// The steps are physics steps, and the turn ends at the first step past its time. A new turn replaces the last,
    /// and starts from the width that one had begun with. A card out of view turns at once, and one that goes out of
    /// view while it turns shows the end of its turn, without the callback.
    void flip(CardCode to, CardTurn turn = {});
    bool isFlipping() const { return turn_.running(); }

    /// Multiplies the picture, as a highlight: `kWhite` is none.
    void setTint(Color tint);

private:
    void onDisable() override;
    void paint(const CardCode& code);

    Image& image_;
    CardCode code_;
    CardCode shown_;
    ValueTween flight_;
    bool flying_ = false;
    RoutineHandle turn_;
    double turnWidth_ = 1;
    /// Where the turn under way ends, if one is.
    std::optional<double> endWidth_;
};

/// A node with a card on it, `rect` in the parent's units.
CardView& addPlayingCard(Node& parent, std::string name, const Rect& rect, CardCode code);

}  // namespace casino
