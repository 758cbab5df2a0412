/*
 * Lays out the racetrack's clickable spots and, in rooms that show amounts, a chip for each wheel
 * number. RacetrackView compares bets with those last shown and passes changes to
 * NeighboursTableBetRegion, which finds the chips by bet type and index. Chips are created once
 * per layout and then only hidden or shown, so layOut() must be followed by show() to bring the
 * amounts back.
 */
#include "games/roulette/scene/racetrack_view.h"

#include "games/roulette/scene/cloth_art.h"

namespace casino::roulette {
namespace {

constexpr Vec2 kChipSize{27, 27};

std::vector<AmountChip*> addNumberChips(Node& parent, const RacetrackGeometry& track) {
    std::vector<AmountChip*> chips;
    // Counts up from 0 until a number has no pocket, which makes 37 chips. A chip's index equals
    // its number, and chipsOf depends on that.
    for (int number = 0; SingleZero().hasPocket(number); ++number) {
        Node& chip = parent.add(std::to_string(number), Rect::around(track.centreOf(number), kChipSize));
        chips.push_back(&chip.attach<AmountChip>());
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
    // The index in this list is the chip's index: 2 gives 0, 3 gives 1, 5 gives 2 and 9 gives 5.
    constexpr std::array kPositions{2, 3, 5, 6, 8, 9};
    const auto* found = std::ranges::find(kPositions, pos);
    return found == kPositions.end() ? 0 : static_cast<int>(found - kPositions.begin());
}

std::vector<AmountChip*> NeighboursTableBetRegion::chipsOf(Spot spot) const {
    const auto index = static_cast<std::size_t>(spot.type == BetType::ZERO ? ChangeBetPos(spot.pos) : spot.pos);
    std::vector<AmountChip*> chips;
    for (const BetClass& group : betRegions) {
        // A bet type without a region, or an index past its chips, yields nothing, so setting or
        // clearing such a spot has no effect. A negative position becomes a huge unsigned index
        // and is dropped here too.
        if (group.betType == spot.type && index < group.allBets.size()) chips.push_back(group.allBets[index]);
    }
    return chips;
}

void RacetrackView::layOut(const Rect& rect) {
    node().rect = rect;
    node().destroyChildren();
    const RacetrackGeometry track(rect.size());
    addArt(
        node(), "print", node().bounds(), [track](Canvas& canvas) { paintRacetrack(canvas, track); }, 2);
    for (int key = 0; key < RacetrackGeometry::kKeys; ++key) {
        addBetSpot(node(), {BetType::NEIGHBOUR, key}, track.outlineOf(key), room_.furniture.spotInput, events_);
    }
    if (room_.furniture.racetrack != Racetrack::WithAmounts) return;
    // destroyChildren above has removed the earlier chips, so the stored pointers are replaced
    // before ClearChips follows them.
    amounts_.betRegions = {{BetType::STRAIGHT, addNumberChips(node().add("NeighbourbetTable"), track)}};
    amounts_.ClearChips();
    // Otherwise show() would find the same bets as before, return early and leave the new chips
    // hidden.
    shownBets_.clear();
}

void RacetrackView::show(const std::vector<BetRecord>& bets) {
    if (bets == shownBets_) return;
    // Old chips are hidden first; in the reverse order a spot present in both lists would end up
    // hidden.
    for (const BetRecord& bet : shownBets_) amounts_.ClearChipsOnRightClick(bet.spot);
    for (const BetRecord& bet : bets) amounts_.SetChips(bet.spot, bet.amount);
    shownBets_ = bets;
}

}  // namespace casino::roulette
