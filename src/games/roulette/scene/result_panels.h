// The panels that show this round's result and those before it.
#pragma once

#include "games/roulette/room.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino::roulette {

/// Each result is a disc of its colour, in reading order; the newest has a gold ring.
class RouletteResultsStrip : public Component {
public:
    RouletteResultsStrip(Node& panel, std::size_t length);

    void show(const std::vector<Scoreboard::StripEntry>& entries);

private:
    Node& discs_;
    std::vector<Rect> places_;
    std::vector<Scoreboard::StripEntry> shown_;
};

struct ResultPanel {
    Node& node;
    Image& glow;        ///< round the number; clear unless a room lights it
    Image& plate;       ///< behind the number
    Node& placeholder;  ///< stands where the number will be
    Label& resultsLabel;
    Label& winLabel;
    Label& winCaption;

    /// Gives the plate the pocket's colour, or brings the placeholder back.
    void showColour(std::optional<int> pocket, const Layout& layout) const;
    /// For a room whose win label holds the bare amount.
    void captionWin() const;
    /// A win is written in gold, a loss muted; a room's own colours in the text go before either.
    void showWin(std::string_view text, bool won) const;
};

ResultPanel addResultPanel(Node& parent, const Rect& rect, const BetLimits& limits);

}  // namespace casino::roulette
