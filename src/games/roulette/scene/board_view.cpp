/*
 * Draws the betting board and keeps its chips and winning marker in step with what the table
 * passes to show(). layOut() rebuilds the cloth and its spots for a new size, then redraws the
 * remembered bets and marker; show() rebuilds only what differs from them. Chips, marker and hover
 * lights have nodes of their own, so each can change without reprinting the cloth.
 */
#include "games/roulette/scene/board_view.h"

#include "games/roulette/scene/button_script.h"
#include "games/roulette/scene/cloth_art.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "shared/board/board_print.h"
#include "shared/table/chip_stack.h"

namespace casino::roulette {
namespace {

/// Within the gap that the prints of two rows leave on the line between them.
constexpr Vec2 kStackSize{28, 28};
constexpr Vec2 kAmountChipSize{32, 32};

}  // namespace

RouletteBoardView::RouletteBoardView(Node& node, const RouletteRoom& room, SpotEvents& events)
    : Component(node),
      room_(room),
      events_(events),
      geometry_(*room.layout, node.rect.size()),
      cloth_(node.add("cloth")),
      lights_(node.add("lights")),
      markers_(node.add("markers")),
      chips_(node.add("BetRegion")) {
    if (room.furniture.lightsOutsideBets) lights_.attach<ButtonScript>(geometry_, events);
}

void RouletteBoardView::layOut(const Rect& rect) {
    node().rect = rect;
    // Assigned in place because ButtonScript holds a reference to this member and so sees the new
    // size too.
    geometry_ = BoardGeometry(*room_.layout, rect.size());
    cloth_.destroyChildren();
    // The geometry is captured by value, so this print keeps the size it was made for. The same
    // painter also supplies the texts for markSpotPrints.
    const Painter print = [geometry = geometry_, layout = room_.layout](Canvas& canvas) {
        paintBoard(canvas, geometry, *layout);
    };
    addArt(cloth_, "print", node().bounds(), print, 2);
    for (Spot spot : geometry_.spots()) {
        addBetSpot(cloth_, spot, Path::rect(geometry_.areaOf(spot)), room_.furniture.spotInput, events_);
    }
    markSpotPrints(cloth_, printedTexts(print, engine().device().fonts));
    // The bets haven't changed, but their places have, so show() would not redraw them by itself.
    showChips(shownBets_);
    showMarker(shownMarker_);
}

void RouletteBoardView::show(const std::vector<BetRecord>& bets, bool chipsVisible, std::optional<int> marker) {
    // Emitted only on the step from some bets to none, and tested before showChips overwrites the
    // old list.
    if (bets.empty() && !shownBets_.empty()) events_.cleared.emit();
    if (bets != shownBets_) showChips(bets);
    if (marker != shownMarker_) showMarker(marker);
    chips_.setActive(chipsVisible);
}

void RouletteBoardView::onUpdate(double) {
    // The marker's opacity swings between 0.6 and 1.0, once in about 1.05 units of game time (2π /
    // 6).
    markers_.tint.a = 0.8 + 0.2 * std::sin(6 * engine().clock().gameTime);
}

void RouletteBoardView::showChips(const std::vector<BetRecord>& bets) {
    // layOut passes shownBets_ itself; assigning a vector to itself leaves it intact, and the loop
    // below reads the member.
    shownBets_ = bets;
    chips_.destroyChildren();
    for (const BetRecord& bet : shownBets_) {
        const Vec2 centre = geometry_.chipPlaceOf(bet.spot);
        if (room_.furniture.chips == ChipDisplay::Stack) {
            auto& pile = chips_.add("chip", Rect::around(centre, kStackSize)).attach<ChipStack>();
            pile.mostRise = geometry_.pileRiseOf(bet.spot);
            pile.setChips(FindChips(bet.amount, kChipValues));
        } else {
            chips_.add("chip", Rect::around(centre, kAmountChipSize * geometry_.scale()))
                .attach<AmountChip>(kChipValues)
                .setAmount(bet.amount);
        }
    }
}

void RouletteBoardView::showMarker(std::optional<int> number) {
    shownMarker_ = number;
    markers_.destroyChildren();
    if (!number) return;
    const Rect cell = geometry_.cellOf(*number);
    addImage(markers_, "marker", cell, markerSprite(cell.size()));
}

}  // namespace casino::roulette
