#include "games/number_wheels/scene/board_view.h"

#include "platform/scene/engine.h"
#include "shared/ui/controls.h"

namespace casino::number_wheels {

WheelBoardView::WheelBoardView(Node& node, const GameArt& art, SpotInput input, std::span<const double> chipValues)
    : Component(node), art_(art) {
    Node& spots = node.add("spots");
    Node& straight = spots.add(std::to_string(kStraightBet));
    for (int result = 0; result < art.game.resultCount(); ++result) addSpot(straight, result, input, chipValues);
    Node& other = spots.add(std::to_string(art.game.otherBetType));
    for (const Parity parity : {Parity::Odd, Parity::Even}) addShortcut(other, parity);
}

std::optional<int> WheelBoardView::keyedSpot() const {
    for (int result = 0; result < art_.game.resultCount(); ++result) {
        for (const Key key : art_.spotKeys(result)) {
            if (engine().input().keyDown(key)) return result;
        }
    }
    return std::nullopt;
}

void WheelBoardView::show(const WheelTable& table) {
    for (int result = 0; result < art_.game.resultCount(); ++result)
        spot(result).showStake(table.showsChips() ? table.stakeOn(result) : 0);
}

void WheelBoardView::stopBlinkResult() {
    for (NumberWheelBetRegion* region : betRegions_) region->stopBlinkResult();
}

void WheelBoardView::addSpot(Node& group, int result, SpotInput input, std::span<const double> chipValues) {
    const Rect place = art_.spotRect(result);
    const auto paint = [paintSpot = art_.paintSpot, result, area = Rect::ofSize(place.size())](Canvas& canvas) {
        canvas.shadow(Path::roundRect(area, kSpotCorner), 4, kBlack.withAlpha(0.5), {0, 2});
        paintSpot(canvas, result, area);
    };
    Node& picture = addArt(group, std::to_string(result), place, paint, 7).node();
    auto& region = picture.attach<NumberWheelBetRegion>(input, art_.chipPlace, chipValues);
    betRegions_.push_back(&region);
    listen(region.placed, [this, result](bool held) { placed.emit(result, held); });
    listen(region.rightClicked, [this, result] { rightClicked.emit(result); });
    listen(picture.pointer().entered, [this, result] { entered.emit(result); });
    listen(picture.pointer().exited, [this] { exited.emit(); });
}

void WheelBoardView::addShortcut(Node& group, Parity parity) {
    Button& button = addButton(group, std::to_string(static_cast<int>(parity)), art_.parityRect(parity),
                               parity == Parity::Odd ? "ODD" : "EVEN");
    shortcuts_.at(parity == Parity::Odd ? 0 : 1) = &button;
    listen(button.clicked, [this, parity] { shortcutClicked.emit(parity); });
    listen(button.node().pointer().entered, [this, parity] { OnHover(parity, true); });
    listen(button.node().pointer().exited, [this, parity] { OnHover(parity, false); });
}

/// 0 stays dark, although the even shortcut stakes it.
void WheelBoardView::OnHover(Parity parity, bool lit) {
    for (int result = parity == Parity::Odd ? 1 : 2; result < art_.game.resultCount(); result += 2)
        spot(result).OnMouseHover(lit);
}

}  // namespace casino::number_wheels
