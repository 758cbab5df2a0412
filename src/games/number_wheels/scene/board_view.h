// The betting board: a spot for each result, and the odd and even shortcuts.
#pragma once

#include <array>

#include "games/number_wheels/rules/wheel_table.h"
#include "games/number_wheels/scene/bet_region.h"

namespace casino::number_wheels {

class WheelBoardView : public Component {
public:
    /// `node` is `kBoardSize` large. The spots' chips show the pictures of the room's `chipValues`.
    WheelBoardView(Node& node, const GameArt& art, SpotInput input, std::span<const double> chipValues);

    // The first three tell the spot's result.
    Signal<int, bool> placed;
    Signal<int> rightClicked;
    Signal<int> entered;
    Signal<> exited;
    Signal<Parity> shortcutClicked;

    NumberWheelBetRegion& spot(int result) const { return *betRegions_.at(result); }
    Button& shortcut(Parity parity) const { return *shortcuts_.at(parity == Parity::Odd ? 0 : 1); }
    /// The result whose key went down in this frame.
    std::optional<int> keyedSpot() const;
    void show(const WheelTable& table);
    void stopBlinkResult();

private:
    void addSpot(Node& group, int result, SpotInput input, std::span<const double> chipValues);
    void addShortcut(Node& group, Parity parity);
    void OnHover(Parity parity, bool lit);

    const GameArt& art_;
    std::vector<NumberWheelBetRegion*> betRegions_;
    std::array<Button*, 2> shortcuts_{};  ///< odd, even
};

}  // namespace casino::number_wheels
