/*
 * Builds the racetrack's print, its bet spots and its amount chips, and builds them again whenever
 * it is laid out. Showing bets creates nothing: it sets, shows or hides chips that are already
 * there. The bets last shown are remembered, so that an unchanged list is skipped and an old one
 * can be taken off. Hovering goes its own way and touches only the light.
 */
#include "games/roulette/racetrack/racetrack_view.h"

#include "games/roulette/racetrack/racetrack_art.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "shared/board/board_print.h"

namespace casino::roulette {
namespace {

constexpr Vec2 kChipSize{25, 25};
constexpr Color kKeptTint{0.58, 0.58, 0.58, 1};

std::vector<AmountChip*> addNumberChips(Node& parent, const RacetrackGeometry& track) {
    std::vector<AmountChip*> chips;
    // Counting from 0 without gaps makes each number the index of its own chip, which the lookup
    // by position relies on.
    for (int number = 0; SingleZero().hasPocket(number); ++number) {
        Node& chip = parent.add(std::to_string(number), Rect::around(track.pocketOf(number), kChipSize));
        chips.push_back(&chip.attach<AmountChip>(kChipValues));
    }
    return chips;
}

}  // namespace

void NeighboursTableBetRegion::SetChips(Spot spot, double betAmt) {
    for (AmountChip* chip : chipsOf(spot)) {
        chip->setAmount(betAmt);
        chip->node().show();
    }
}

void NeighboursTableBetRegion::ClearChipsOnRightClick(Spot spot) {
    for (AmountChip* chip : chipsOf(spot)) chip->node().hide();
}

void NeighboursTableBetRegion::ClearChips() {
    for (const BetClass& group : betRegions) {
        for (AmountChip* chip : group.allBets) chip->node().hide();
    }
}

int NeighboursTableBetRegion::ChangeBetPos(int pos) {
    // A chip's index is the place of its position in this list: position 5 stands third and gives
    // 2.
    constexpr std::array kPositions{2, 3, 5, 6, 8, 9};
    const auto* found = std::ranges::find(kPositions, pos);
    return found == kPositions.end() ? 0 : static_cast<int>(found - kPositions.begin());
}

std::vector<AmountChip*> NeighboursTableBetRegion::chipsOf(Spot spot) const {
    // A negative position turns into a huge index here and then fails the bounds check.
    const auto index = static_cast<std::size_t>(spot.type == BetType::ZERO ? ChangeBetPos(spot.pos) : spot.pos);
    std::vector<AmountChip*> chips;
    for (const BetClass& group : betRegions) {
        if (group.betType == spot.type && index < group.allBets.size()) chips.push_back(group.allBets[index]);
    }
    return chips;
}

RacetrackView::RacetrackView(Node& node, const RouletteRoom& room, SpotEvents& events)
    : Component(node),
      room_(room),
      events_(events),
      cloth_(node.add("cloth")),
      light_(node.add("light")),
      chips_(node.add("NeighbourbetTable")) {
    listen(events.entered, [this](Spot spot) { lightGroup(spot); });
    listen(events.exited, [this] { light_.destroyChildren(); });
}

void RacetrackView::layOut(const Rect& rect) {
    node().rect = rect;
    // This also destroys the amount chips, so the pointers in `amounts_` must not be used again
    // before they are replaced below.
    for (Node* layer : {&cloth_, &light_, &chips_}) layer->destroyChildren();
    const RacetrackGeometry track(rect.size());
    // The track is copied in, since the local one ends with this call.
    const auto print = [track, felt = room_.furniture.felt](Canvas& canvas) { paintRacetrack(canvas, track, felt); };
    addArt(cloth_, "print", node().bounds(), print, kRacetrackShadow);
    for (int key = 0; key < RacetrackGeometry::kKeys; ++key) {
        addBetSpot(cloth_, {BetType::NEIGHBOUR, key}, track.outlineOf(key), room_.furniture.spotInput, events_);
    }
    markSpotPrints(cloth_, printedTexts(print, engine().device().fonts));
    if (room_.furniture.racetrack != Racetrack::WithAmounts) return;
    // Only straight bets have chips here; a bet of another type finds none and is passed over.
    amounts_.betRegions = {{BetType::STRAIGHT, addNumberChips(chips_, track)}};
    amounts_.ClearChips();
    // The new chips are all hidden. Without this, the next call with the same bets would return
    // early and leave them so.
    shownBets_.clear();
}

void RacetrackView::show(const std::vector<BetRecord>& bets, bool inPlay) {
    // Set before the comparison, because the same bets can go from waiting to being in play.
    chips_.tint = inPlay ? kWhite : kKeptTint;
    if (bets == shownBets_) return;
    // Old chips are hidden first. The other way round, a spot that is in both lists would end up
    // without its chip.
    for (const BetRecord& bet : shownBets_) amounts_.ClearChipsOnRightClick(bet.spot);
    for (const BetRecord& bet : bets) amounts_.SetChips(bet.spot, bet.amount);
    shownBets_ = bets;
}

void RacetrackView::lightGroup(Spot hovered) {
    // The light stays until the exit event empties its layer.
    if (hovered.type != BetType::NEIGHBOUR) return;
    const auto paint = [track = RacetrackGeometry(node().rect.size()), key = hovered.pos](Canvas& canvas) {
        paintGroupLight(canvas, track, key);
    };
    addArt(light_, "group", node().bounds(), paint, 1);
}

}  // namespace casino::roulette
