/*
 * Keeps the stakes of the practice table. A click on a place selects it, a click on a chip adds
 * that chip's value there, and a right-click or hold takes the last one back. The logic holds the
 * selection and the table's total, while each CWDeckRegion holds its own place's stack and total
 * and redraws the pile. CWBetRegion and CWDeckRegion sit on the same node and are matched by
 * position number. AddBet and RemoveLastBet change both totals together, so the table's total
 * stays the sum of the places'.
 */
#include "games/cards/offline_war/war_logic.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/table/hold_to_remove.h"

namespace casino::cards::offline_war {
namespace {

// Positions run from 0 to 15; OnDeckRegionCreated throws for one outside that range.
constexpr int kDeckRegionSlots = 16;

CasinoWarLogic& logicOf(Engine& engine) {
    Node* controller = engine.findWithTag("GameController");
    CasinoWarLogic* logic = controller ? controller->component<CasinoWarLogic>() : nullptr;
    if (!logic) throw std::logic_error("The table has no GameController");
    return *logic;
}

// Empty when no node has the tag. The order is that of the visit, so callers sort where order
// matters, and the pointers are borrowed from the scene.
template <class T>
std::vector<T*> componentsUnder(Engine& engine, std::string_view tag) {
    std::vector<T*> found;
    if (Node* holder = engine.findWithTag(tag)) {
        holder->visit([&](Node& node) {
            if (T* component = node.component<T>()) found.push_back(component);
        });
    }
    return found;
}

}  // namespace

// The selection is an index into betRegions, not a position number; -1 means none.
CWBetRegion* CasinoWarLogic::BetRegionSelected() const {
    return iBetRegionSelected < 0 ? nullptr : betRegions.at(iBetRegionSelected);
}

// With places 9 and 10, position 10 selects index 1. An unknown position leaves nothing selected,
// and chips then do nothing.
void CasinoWarLogic::SelectBetRegion(int betPos) {
    if (CWBetRegion* selected = BetRegionSelected()) selected->showHighlight(false);
    const auto found = std::ranges::find(betRegions, betPos, &CWBetRegion::BetPos);
    iBetRegionSelected = found == betRegions.end() ? -1 : static_cast<int>(found - betRegions.begin());
    if (CWBetRegion* selected = BetRegionSelected()) selected->showHighlight(true);
}

void CasinoWarLogic::OnChipClicked(double chipValue) {
    if (CWBetRegion* selected = BetRegionSelected()) AddBet(*selected, chipValue);
}

// A negative position turns into a huge slot in the cast, so it yields null like one past the end.
CWDeckRegion* CasinoWarLogic::regionOf(const CWBetRegion& bet) const {
    const auto slot = static_cast<std::size_t>(bet.BetPos);
    return slot < DeckRegions.size() ? DeckRegions[slot] : nullptr;
}

void CasinoWarLogic::AddBet(CWBetRegion& bet, double betAmt) {
    CWDeckRegion* region = regionOf(bet);
    // Leaves before either total changes, so a place without a deck region takes no stake.
    if (!region) return;
    // A place is listed once, however many chips it holds.
    if (std::ranges::find(betsPlaced, &bet) == betsPlaced.end()) betsPlaced.push_back(&bet);
    totalBetPlaced += betAmt;
    region->OnBetAdded(betAmt);
}

// With 10 and then 50 staked, the first call takes off 50 and keeps the place listed; the second
// takes off 10 and drops it. On an empty stack nothing changes.
void CasinoWarLogic::RemoveLastBet(CWBetRegion& bet) {
    CWDeckRegion* region = regionOf(bet);
    const auto removed = region ? region->OnBetRemoved() : std::nullopt;
    if (!removed) return;
    totalBetPlaced -= *removed;
    // OnBetRemoved has already lowered this total, so it shows what is left.
    if (region->DeckInfo().totalBetPlaced <= 0) std::erase(betsPlaced, &bet);
}

std::vector<double> CasinoWarLogic::GetChipsValue() const {
    std::vector<double> values;
    for (const CWChip* chip : chips) values.push_back(chip->ChipValue);
    return values;
}

void CWGameLogic::onStart() {
    betRegions = componentsUnder<CWBetRegion>(engine(), "BetRegion");
    // Must precede the selection, which stores an index into this order.
    std::ranges::sort(betRegions, {}, &CWBetRegion::BetPos);
    SelectBetRegion(9);
    chips = componentsUnder<CWChip>(engine(), "Chips");
    std::ranges::sort(chips, {}, &CWChip::ChipValue);
}

void CWGameLogic::OnDeckRegionCreated(CWDeckRegion& deck) {
    // Sized by whichever region reports first, so regions may start before or after the logic;
    // unfilled slots stay null.
    if (DeckRegions.empty()) DeckRegions.resize(kDeckRegionSlots);
    DeckRegions.at(static_cast<std::size_t>(deck.DeckInfo().deckPos)) = &deck;
    logDebug("DeckRegions init of position " + std::to_string(deck.DeckInfo().deckPos));
}

CWBetRegion::CWBetRegion(Node& node, int betPos)
    : Component(node), BetPos(betPos), betInfo_{betPos, node.name}, button_(node.attach<Button>()) {
    // Off until onStart.
    button_.setInteractable(false);
    // The clicks come from this input and not from the button, so both handlers test bEnabled_
    // themselves.
    auto& input = node.attach<HoldToRemove>();
    listen(input.selected, [this] { OnClicked(); });
    listen(input.removeLast, [this] { OnRightClicked(); });
}

void CWBetRegion::onStart() {
    setEnabled(true);
}

void CWBetRegion::setEnabled(bool enabled) {
    bEnabled_ = enabled;
    button_.setInteractable(enabled);
}

void CWBetRegion::showHighlight(bool shown) {
    if (Node* highlight = node().find("highlight")) highlight->setActive(shown);
}

CasinoWarLogic& CWBetRegion::logic() const {
    return logicOf(engine());
}

void CWBetRegion::OnClicked() {
    if (!bEnabled_) return;
    logDebug("pos is : " + std::to_string(BetPos));
    logic().SelectBetRegion(BetPos);
}

// Takes the chip from this place, whichever one is selected, and leaves the selection as it is.
void CWBetRegion::OnRightClicked() {
    if (!bEnabled_) return;
    logDebug("On right clicked " + std::to_string(BetPos) + "this is " + betInfo_.betName);
    logic().RemoveLastBet(*this);
}

CWChip::CWChip(Node& node, double value) : Component(node), ChipValue(value) {
    // The logic is looked up at the click, which lets the scene build its chips before the
    // controller.
    listen(node.component<Button>()->clicked, [this] { logicOf(engine()).OnChipClicked(ChipValue); });
}

// The position comes from the node's name: "9" gives 9, and a name that is no number gives 0. The
// node must already hold a StakePile.
CWDeckRegion::CWDeckRegion(Node& node)
    : Component(node), deckInfo_{.deckPos = parseInt(node.name).value_or(0)}, pile_(*node.findComponent<StakePile>()) {}

void CWDeckRegion::onStart() {
    logic().OnDeckRegionCreated(*this);
}

CasinoWarLogic& CWDeckRegion::logic() const {
    return logicOf(engine());
}

// The stack keeps each chip's amount, so chips come off in reverse order with their exact values.
void CWDeckRegion::OnBetAdded(double amount) {
    deckInfo_.betsStack.push(amount);
    deckInfo_.totalBetPlaced += amount;
    UpdateChips(deckInfo_.totalBetPlaced);
}

std::optional<double> CWDeckRegion::OnBetRemoved() {
    const auto amount = deckInfo_.betsStack.pop();
    if (!amount) return std::nullopt;
    deckInfo_.totalBetPlaced -= *amount;
    UpdateChips(deckInfo_.totalBetPlaced);
    return amount;
}

void CWDeckRegion::UpdateChips(double total) {
    if (total <= 0) return pile_.show(0, {});
    const CasinoWarLogic& table = logic();
    if (!table.MultipleChipsOnBetRegion) {
        // One chip alone, the same whatever the stake.
        return pile_.show(total, {0});
    }
    // In ascending order once CWGameLogic::onStart has sorted the chips.
    const std::vector<double> values = table.GetChipsValue();
    pile_.show(total, casino::FindChips(total, values));
}

}  // namespace casino::cards::offline_war
