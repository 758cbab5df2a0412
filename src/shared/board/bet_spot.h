// A place on the cloth that takes bets.
#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "shared/board/number_grid.h"
#include "shared/table/spot_input.h"

namespace casino {

/// What the spots of a table report.
struct SpotEvents {
    Signal<Spot, bool> clicked;  ///< with whether a held touch asks to take the bet off
    Signal<Spot> rightClicked;
    Signal<Spot> entered;
    Signal<> exited;
    Signal<> cleared;  ///< told to the spots: the last bet has left the board
};

class GridBetSpot : public Component {
public:
    GridBetSpot(Node& node, Spot spot, SpotInput input, SpotEvents& events);

    Spot spot() const { return spot_; }
    /// Writes the spot's name on it: an aid for laying out a board.
    void ChangeLabel();
    /// A second later the spot stops taking clicks, until the board is next cleared. For a scene to bind.
    void TurnOffCollider();

private:
    TimedRoutine PlaceTheBetContinously(bool isTouch);

    Spot spot_;
    SpotEvents& events_;
    Node& glow_;
    Handle turningOn_;
};

/// Adds "spots/<bettype>/<betpos>" below `parent`. `outline`, in the parent's units, takes the clicks.
void addBetSpot(Node& parent, Spot spot, const Path& outline, SpotInput input, SpotEvents& events);

/// Gives each spot below `parent` its `SpotPrint`: of `texts` (in the parent's units, as `printedTexts` finds them on
/// the cloth) those whose middle lies in the spot. A spot on a line prints nothing; any other without a text (a
/// diamond) is print all over.
void markSpotPrints(Node& parent, const std::vector<Rect>& texts);

}  // namespace casino
