/*
 * Runs a blackjack round as a chain of phases. `deal` and `act` check the player's wish and fill
 * in a request; `apply` sends a reply to the `on` overload for its type, which drops it unless the
 * phase expects it. The returned `Step` says what to show and may carry the next request. The
 * caller reports back through `dealShown`, `cardShown`, `dealerShown` and `finishRound`, and the
 * round stands still until it does. Stakes live in `ledger_`, while `currentTurn_` and `inPlay_`
 * decide which hand comes next.
 */
#include "games/cards/blackjack/rules/table.h"

#include <algorithm>
#include <utility>

namespace casino::cards::blackjack {
namespace {

/// The hidden card, until "FINAL" tells it.
constexpr std::string_view kHoleCard = "emptyrb";

/// A chip above the balance is refused, and then one onto a full spot or past its maximum. A chip keeps to no minimum:
/// the deal looks at those.
const ChipRules kChipRules{.order = {Reason::ChipAboveBalance, Reason::AboveSpotMaximum}};

}  // namespace

// A record's index in `hands_` is its position, and the lookups by position rely on that.
BlackjackTable::BlackjackTable(double balance, StakeLimits limits) : limits_(limits), ledger_(balance) {
    for (int position = 0; position < deck::kPlaces; ++position) hands_[position].deckPos = position;
}

double BlackjackTable::sumOn(int position, bool insurance) const {
    // A collected hand counts as bare even while the ledger still holds its records, so its chips
    // do not show again before the round is closed.
    if (!isPlace(position) || hands_[position].collected) return 0;
    double sum = 0;
    for (const auto& [spot, amount] : ledger_.records()) {
        // Anything that is not insurance counts as the hand's stake, so a double's raise is
        // included: 20 doubled gives 40 here, with 10 of insurance summed apart.
        if (spot.position == position && (spot.kind == HandStake::Kind::Insurance) == insurance) sum += amount;
    }
    return sum;
}

double BlackjackTable::stakeOn(int position) const {
    return sumOn(position, false);
}

double BlackjackTable::insuranceOn(int position) const {
    return sumOn(position, true);
}

// Nothing until a chip is laid or taken off, and nothing again after the round's end. Taking off
// the last chip leaves a written 0, which is not the same as nothing.
std::optional<double> BlackjackTable::playAmount() const {
    if (!playWritten_) return std::nullopt;
    return totalBetPlaced();
}

std::vector<double> BlackjackTable::stakesOn(int position) const {
    std::vector<double> stakes;
    if (!isPlace(position) || hands_[position].collected) return stakes;
    for (const auto& [spot, amount] : ledger_.records()) {
        if (spot.position == position && spot.kind != HandStake::Kind::Insurance) stakes.push_back(amount);
    }
    return stakes;
}

std::vector<int> BlackjackTable::betsPlaced() const {
    std::vector<int> places;
    for (const auto& [spot, amount] : ledger_.records()) {
        // Raises and insurance name no new place, and a spot with several chips is listed once, at
        // its first chip.
        if (spot.kind == HandStake::Kind::Chip && std::ranges::find(places, spot.position) == places.end())
            places.push_back(spot.position);
    }
    return places;
}

TableAudit BlackjackTable::audit() const {
    TableAudit audit = auditOf(ledger_, TableStatus{});
    // While the player has a choice to make, the table is not held up by the server, so the audit
    // must not say it awaits a result.
    audit.awaitsResult = audit.awaitsResult && !waitsForPlayer();
    return audit;
}

// Any other place is ignored, and the earlier selection stands.
void BlackjackTable::select(int position) {
    if (std::ranges::find(kLiveSpots, position) != kLiveSpots.end()) selected_ = position;
}

std::optional<Refusal> BlackjackTable::placeChip(double chip) {
    auto refusal = place(selected_, chip);
    // Reached after a refused chip too: earlier chips can still be cleared, unless the refusal was
    // for want of balance.
    if (!gameInProgress() && !rebetWaits_ && !insufficientWarning_ && !ledger_.empty()) buttons_.clear = true;
    return refusal;
}

// Nothing is paid until the round, a waiting top-up, a waiting rebet and the chip rules have let
// the chip through, in that order. Of several broken rules the first is told, following the order
// in `kChipRules`.
std::optional<Refusal> BlackjackTable::place(int position, double chip) {
    if (gameInProgress()) return Refusal{Reason::RoundRunning};
    if (topUpWaits()) return Refusal{Reason::TopUpWaits};
    if (rebetWaits_) return Refusal{Reason::RebetWaiting};
    const ChipVerdict verdict = checkChip(stakeOn(position), chip, totalBetPlaced(), balance(), limits_, kChipRules);
    if (!verdict.refusals.empty()) {
        const Refusal first = verdict.refusals.front();
        if (first.reason == Reason::ChipAboveBalance) insufficientWarning_ = true;
        return first;
    }
    // The running number gives each payment its own key, so two equal chips on one spot stay two
    // records; `removeLast` and `stakesOn` need them apart.
    ledger_.pay({position, stakesLaid_++}, verdict.staked);
    insufficientWarning_ = false;
    playWritten_ = true;
    // During a rebet the button waits until the remembered chips are down; `rebet` then sets it
    // itself.
    if (!rebetReplays_) buttons_.deal = true;
    return std::nullopt;
}

// Adds money in the middle of a round, for a double, a split or insurance, where `place` would
// refuse. It checks no balance: the server has already agreed to the amount.
void BlackjackTable::raise(int position, double amount, HandStake::Kind kind) {
    ledger_.raiseOn({position, stakesLaid_++, kind}, amount);
}

std::optional<Refusal> BlackjackTable::removeLast(int position) {
    if (gameInProgress()) return Refusal{Reason::RoundRunning};
    if (topUpWaits()) return Refusal{Reason::TopUpWaits};
    const auto& records = ledger_.records();
    // Searched from the newest record back, so chips come off in the reverse of the order they
    // were laid.
    const auto latest = std::ranges::find_if(records.rbegin(), records.rend(), [&](const HandLedger::Entry& entry) {
        return entry.spot.position == position && entry.spot.kind != HandStake::Kind::Insurance;
    });
    if (latest != records.rend()) {
        const HandStake last = latest->spot;
        ledger_.remove(last);
        insufficientWarning_ = false;
        playWritten_ = true;
        if (totalBetPlaced() <= 0) buttons_.deal = false;
    }
    if (ledger_.empty()) buttons_.clear = false;
    return std::nullopt;
}

std::optional<Refusal> BlackjackTable::removeLatest() {
    // These cases go to `removeLast` for its refusal or its tidying of the buttons. An empty
    // ledger must not get past this line, as `back()` has no record to give.
    if (ledger_.empty() || gameInProgress() || topUpWaits()) return removeLast(selected_);
    return removeLast(ledger_.records().back().spot.position);
}

// The checks come before any change, so a deal turned away here leaves the chips, the buttons and
// the rebet memory as they were.
std::optional<Refusal> BlackjackTable::deal(Request& request) {
    if (phase_ != Phase::Betting) return Refusal{Reason::RoundRunning};
    if (topUpWaits()) return Refusal{Reason::TopUpWaits};
    if (totalBetPlaced() < limits_.tableMinimum) return Refusal{Reason::BelowMinimumTotal, limits_.tableMinimum};
    for (const int spot : kLiveSpots) {
        const double stake = stakeOn(spot);
        // An empty spot is not held to the minimum, so one staked spot is enough to deal.
        if (stake > 0 && stake < limits_.spotMinimum) return Refusal{Reason::BelowSpotMinimum, limits_.spotMinimum};
    }
    // The memory is this deal's alone, even if an earlier deal was refused.
    std::vector<DealBet> bets;
    // The chips are remembered singly while the request carries sums: 5, 5 and 10 on a spot are
    // sent as 20 but come back on a rebet as three chips.
    for (const int spot : kLiveSpots) hands_[spot].rebet = stakesOn(spot);
    for (const int position : betsPlaced()) bets.push_back({position, stakeOn(position)});
    ledger_.handOver();
    phase_ = Phase::DealSent;
    currentTurn_ = deck::kNone;
    finalData_.reset();
    buttons_ = {};
    request = {command::kDeal, encodeDeal(bets)};
    return std::nullopt;
}

void BlackjackTable::rebet() {
    if (!rebetWaits_) return;
    // Has to be lowered before the loop, since `place` refuses chips while a rebet waits.
    rebetWaits_ = false;
    inPlay_.clear();
    for (const int spot : kLiveSpots) {
        if (hands_[spot].rebet.empty()) continue;
        // The memory is emptied as it is read, so it can be replayed only once.
        const std::vector<double> stakes = std::exchange(hands_[spot].rebet, {});
        select(spot);
        for (const double stake : stakes) place(spot, stake);
    }
    rebetReplays_ = false;
    buttons_.rebet = false;
    buttons_.clear = !ledger_.empty();
    buttons_.deal = !ledger_.empty();
}

bool BlackjackTable::offerTopUp(double amount) {
    if (gameInProgress()) return false;
    ledger_.topUp.offer(amount);
    insufficientWarning_ = false;
    return true;
}

void BlackjackTable::acceptTopUp() {
    if (topUpWaits()) ledger_.acceptTopUp();
}

bool BlackjackTable::isInPlay(int position) const {
    return std::ranges::find(inPlay_, position) != inPlay_.end();
}

// The phase and the hands stay as they were; only the reason is kept, for the caller to read.
Step BlackjackTable::drop(std::string why) {
    dropped_ = std::move(why);
    return {};
}

Step BlackjackTable::apply(const Reply& reply) {
    // Cleared first, so `dropped_` speaks of the latest reply alone.
    dropped_.clear();
    return std::visit([this](const auto& read) { return on(read); }, reply);
}

Step BlackjackTable::on(const Refused& refused) {
    return applyRefused(refused);
}

Step BlackjackTable::on(const DealReply& deal) {
    if (phase_ != Phase::DealSent) return drop("a deal that was not asked for");
    return applyDeal(deal);
}

Step BlackjackTable::on(const CardReply& card) {
    const BJAction asked = card.doubled ? BJAction::DOUBLEDOWN : BJAction::HIT;
    // The phase alone is not enough: a double's card in answer to a hit would raise a stake the
    // player never agreed to.
    if (phase_ != Phase::ActionSent || sent_ != asked) return drop("a card out of turn");
    return applyCard(card);
}

Step BlackjackTable::on(const StandReply&) {
    if (phase_ != Phase::ActionSent || sent_ != BJAction::STAND) return drop("a stand out of turn");
    lastAction_ = BJAction::STAND;
    // With no actions left and the turn over, `checkStatus` cannot give the hand its buttons back
    // and moves on.
    hands_[currentTurn_].actions.clear();
    hands_[currentTurn_].currentStatus = DeckStatus::TURN_OVER;
    return checkStatus();
}

Step BlackjackTable::on(const SurrenderReply&) {
    if (phase_ != Phase::ActionSent || sent_ != BJAction::SURRENDER) return drop("a surrender out of turn");
    lastAction_ = BJAction::SURRENDER;
    hands_[currentTurn_].actions.clear();
    hands_[currentTurn_].currentStatus = DeckStatus::TURN_OVER;
    // The next word is the server's: "NOBJ" goes on to a later hand through `startPlaying`, and
    // "FINAL" ends the round.
    phase_ = Phase::AwaitingPlay;
    return {};
}

Step BlackjackTable::on(const NoBlackjack&) {
    if (phase_ != Phase::AwaitingPlay) return drop("\"NOBJ\" out of turn");
    return startPlaying();
}

Step BlackjackTable::on(const SplitReply& split) {
    if (phase_ != Phase::ActionSent || sent_ != BJAction::SPLIT) return drop("a split out of turn");
    return applySplit(split);
}

Step BlackjackTable::on(const InsuranceReply& insured) {
    if (phase_ != Phase::Insuring) return drop("insurance out of turn");
    lastAction_ = BJAction::INSURANCE;
    // An amount of 0 lays no insurance, and the search simply goes on to the next hand.
    if (insured.amount > 0) raise(currentTurn_, insured.amount, HandStake::Kind::Insurance);
    return checkInsurance();
}

Step BlackjackTable::on(const ActionsReply& actions) {
    if (phase_ != Phase::AwaitingActions || currentTurn_ == deck::kNone) return drop("actions with no hand on turn");
    hands_[currentTurn_].actions = actions.actions;
    if (actions.actions.empty()) return checkStatus();
    return onTurn();
}

Step BlackjackTable::on(const FinalReply& final) {
    switch (phase_) {
        case Phase::Dealing:
        case Phase::ShowingCard:
            // Handled once the cards are shown.
            finalData_ = final;
            return {};
        case Phase::Betting:
        case Phase::DealSent:
        case Phase::DealerDraws:
        case Phase::Settling: return drop("a result out of turn");
        // A result is also taken in the middle of a turn or an insurance offer, and cuts it short.
        default: return applyFinal(final);
    }
}

Step BlackjackTable::applyRefused(const Refused& refused) {
    dropped_ = refused.cmd + " refused: " + refused.comment;
    if (refused.cmd == reply::kDeal && phase_ == Phase::DealSent) {
        // The server has not dealt: the stakes are still on the table, paid, and the player's to change.
        ledger_.takeBack();
        phase_ = Phase::Betting;
        for (const int spot : kLiveSpots) hands_[spot].rebet.clear();
        buttons_.deal = !ledger_.empty();
        buttons_.clear = !ledger_.empty();
        return {Step::Show::Reopen};
    }
    // `act` changed only `sent_` and the phase, so the same hand can be offered its actions again.
    if (phase_ == Phase::ActionSent) return onTurn();
    if (phase_ == Phase::Insuring && refused.cmd == reply::kInsurance) {
        phase_ = Phase::InsuranceOffered;
        return {Step::Show::Insurance, currentTurn_};
    }
    return {};
}

// `currentStatus` is left alone: after a split the first hand is still at play, and the second
// waits until `checkStatus` reaches it.
void BlackjackTable::take(const HandDeal& dealt) {
    HandRecord& hand = hands_[dealt.position];
    hand.cardsTotal = dealt.total;
    hand.result = dealt.result;
    hand.cards = dealt.cards;
    hand.actions = dealt.actions;
}

Step BlackjackTable::applyDeal(const DealReply& deal) {
    lastAction_ = BJAction::DEAL;
    handId_ = deal.handId;
    HandRecord& dealer = hands_[deck::kDealer];
    dealer.cards = {deal.dealerCard, std::string(kHoleCard)};
    dealer.cardsTotal = deal.dealerSumText;
    dealerTotal_.start(deal.dealerSum, deal.dealerCard);
    for (const HandDeal& dealt : deal.hands) {
        // Only a staked spot is dealt a hand.
        if (stakeOn(dealt.position) <= 0 || dealt.cards.empty()) continue;
        take(dealt);
    }
    insurance_ = deal.insurance;
    // Rebuilt from the hands that truly got cards, so a later reply naming another place can be
    // told apart by `isInPlay`.
    inPlay_ = {deck::kDealer};
    for (int position = 0; position < deck::kDealer; ++position) {
        if (!hands_[position].cards.empty()) inPlay_.push_back(position);
    }
    phase_ = Phase::Dealing;
    return {Step::Show::Deal};
}

std::optional<FinalReply> BlackjackTable::takeHeldFinal() {
    return std::exchange(finalData_, std::nullopt);
}

Step BlackjackTable::dealShown() {
    if (phase_ != Phase::Dealing) return {};
    // A held result goes first: the round is decided, and neither insurance nor a turn is offered.
    if (auto held = takeHeldFinal()) return applyFinal(*held);
    return insurance_ ? checkInsurance() : startPlaying();
}

// Walks the hands upwards, one offer at a time, from `currentTurn_`. When none is left
// `currentTurn_` is back at -1, so play later starts from the first hand again.
Step BlackjackTable::checkInsurance() {
    currentTurn_ = nextInsurance();
    if (currentTurn_ == deck::kNone) {
        phase_ = Phase::AwaitingPlay;
        return {};
    }
    // Insurance costs half the stake. With 20 on the hand, a balance of 10 brings the offer; a
    // balance of 8 does not, and the refusal is sent without asking the player.
    if (balance() >= stakeOn(currentTurn_) / 2) {
        phase_ = Phase::InsuranceOffered;
        return {Step::Show::Insurance, currentTurn_};
    }
    phase_ = Phase::Insuring;
    return {Step::Show::Nothing, currentTurn_, Request{command::kInsurance, encodeInsurance(currentTurn_, false)}};
}

Request BlackjackTable::insure(bool insured) {
    if (phase_ == Phase::InsuranceOffered) phase_ = Phase::Insuring;
    return {command::kInsurance, encodeInsurance(currentTurn_, insured)};
}

Step BlackjackTable::startPlaying() {
    // The search goes on from `currentTurn_`, so after a surrender it picks up behind the
    // surrendered hand rather than starting over.
    currentTurn_ = nextDeck();
    if (currentTurn_ != deck::kNone) {
        hands_[currentTurn_].currentStatus = DeckStatus::PLAY;
        return onTurn();
    }
    phase_ = Phase::AwaitingFinal;
    return {};
}

Step BlackjackTable::onTurn() {
    phase_ = Phase::OnTurn;
    return {Step::Show::Buttons, currentTurn_};
}

int BlackjackTable::nextDeck() const {
    // -1 starts the search at place 0. Going by number puts a split hand right after its first: 3,
    // then 4, then 9. A hand with no actions is passed over.
    for (int position = currentTurn_ + 1; position < deck::kPlaces; ++position) {
        if (isInPlay(position) && !hands_[position].actions.empty()) return position;
    }
    return deck::kNone;
}

int BlackjackTable::nextInsurance() const {
    for (int position = currentTurn_ + 1; position < deck::kPlaces; ++position) {
        if (isInPlay(position) && hands_[position].has(BJAction::INSURANCE)) return position;
    }
    return deck::kNone;
}

std::optional<Refusal> BlackjackTable::act(BJAction action, Request& request) {
    if (phase_ != Phase::OnTurn || currentTurn_ == deck::kNone) return Refusal{Reason::RoundRunning};
    const auto cmd = actionCommand(action);
    if (!cmd) return Refusal{Reason::RoundRunning};
    const bool raises = action == BJAction::DOUBLEDOWN || action == BJAction::SPLIT;
    const double stake = stakeOn(currentTurn_);
    // A double and a split both lay the stake a second time: with 20 on the hand, a balance of 15
    // is too short. No money moves yet; that waits for the reply.
    if (raises && doubleRunsInto(Reason::ShortOfBalance, stake, stake, balance(), limits_))
        return Refusal{Reason::ShortOfBalance};
    sent_ = action;
    phase_ = Phase::ActionSent;
    request = {*cmd, encodePosition(currentTurn_)};
    return std::nullopt;
}

Step BlackjackTable::applyCard(const CardReply& card) {
    if (!isInPlay(card.position)) return drop("a card for a hand not in play");
    if (card.position != currentTurn_) dropped_ = "current position not correct";
    lastAction_ = card.doubled ? BJAction::DOUBLEDOWN : BJAction::HIT;
    HandRecord& hand = hands_[card.position];
    if (card.doubled) {
        // Raises by what lies there now, so 20 becomes 40. This must happen once for each doubled
        // card.
        raise(card.position, stakeOn(card.position));
        insufficientWarning_ = false;
    }
    hand.cards.push_back(card.card);
    hand.cardsTotal = card.total;
    hand.result = card.result;
    // A 21 stands by itself.
    hand.actions = card.total == "21" ? std::vector<BJAction>{} : card.actions;
    phase_ = Phase::ShowingCard;
    return {Step::Show::Card, card.position};
}

Step BlackjackTable::applySplit(const SplitReply& split) {
    const int first = currentTurn_;
    // The split hand's place is the next number, 3 to 4 or 9 to 10.
    const int second = currentTurn_ + 1;
    const auto names = [&](int position) {
        return std::ranges::any_of(split.hands, [&](const HandDeal& hand) { return hand.position == position; });
    };
    // Both hands, and nothing else, or the cards would go where no hand is.
    if (!names(first) || !names(second) || split.hands.size() != 2 || isInPlay(second) ||
        hands_[first].cards.size() != 2) {
        return drop("a split that names other hands");
    }
    lastAction_ = BJAction::SPLIT;
    // The new stake goes on the second place, leaving the first hand's as it was. `currentTurn_`
    // stays on the first hand, and `nextDeck` finds the second later.
    raise(second, split.betAmount);
    inPlay_.push_back(second);
    for (const HandDeal& hand : split.hands) take(hand);
    phase_ = Phase::ShowingCard;
    return {Step::Show::Split, first};
}

Step BlackjackTable::cardShown() {
    if (phase_ != Phase::ShowingCard) return {};
    if (auto held = takeHeldFinal()) return applyFinal(*held);
    return checkStatus();
}

Step BlackjackTable::checkStatus() {
    HandRecord& hand = hands_[currentTurn_];
    // A hand plays on only while it has actions and its turn is not over. Otherwise it is closed
    // and the next hand's actions are asked for afresh, and its buttons wait for that reply.
    if (!hand.actions.empty() && hand.currentStatus == DeckStatus::PLAY) return onTurn();
    hand.currentStatus = DeckStatus::TURN_OVER;
    currentTurn_ = nextDeck();
    Step step{Step::Show::Nothing, currentTurn_, Request{command::kGetActions, encodePosition(currentTurn_)}};
    if (currentTurn_ == deck::kNone) {
        phase_ = Phase::AwaitingFinal;
    } else {
        hands_[currentTurn_].currentStatus = DeckStatus::PLAY;
        phase_ = Phase::AwaitingActions;
    }
    return step;
}

Step BlackjackTable::applyFinal(const FinalReply& final) {
    resultBalance_ = final.balance;
    HandRecord& dealer = hands_[deck::kDealer];
    dealer.cardsTotal = final.dealerSum;
    dealer.result = final.dealerResult;
    // The hidden card is last, so it goes, and the server's cards follow from the second on: an up
    // card and a back, with three cards told, become those three.
    if (!dealer.cards.empty()) dealer.cards.pop_back();
    if (dealer.cards.empty()) dealer.cards.push_back(final.dealerCards.front());
    dealer.cards.insert(dealer.cards.end(), final.dealerCards.begin() + 1, final.dealerCards.end());
    for (const HandSettlement& settled : final.hands) {
        if (!isInPlay(settled.position) || settled.position == deck::kDealer) {
            dropped_ = "a result for a hand not in play";
            // One stray entry is skipped, and the other hands are still settled.
            continue;
        }
        hands_[settled.position].winAmount = settled.win;
        hands_[settled.position].result = settled.result;
        hands_[settled.position].actions.clear();
    }
    currentTurn_ = deck::kNone;
    phase_ = Phase::DealerDraws;
    return {Step::Show::Dealer};
}

RoundEnd BlackjackTable::dealerShown() {
    if (phase_ != Phase::DealerDraws) return {};
    // From here `resetHand` may collect the hands one by one, and a second call of this method
    // returns an empty end.
    phase_ = Phase::Settling;
    ledger_.settle(resultBalance_);
    RoundEnd end{.staked = totalBetPlaced()};
    // The dealer is among the places but adds nothing, since `applyFinal` writes no win there.
    for (const int position : inPlay_) end.win += hands_[position].winAmount;
    return end;
}

void BlackjackTable::resetHand(int position) {
    // A reset that ends once the table has opened again finds its hand reset by the round's end.
    if (!isPlace(position) || phase_ != Phase::Settling) return;
    hands_[position].reset();
    // Has to follow `reset`, which lowers the flag. Raised, it makes the place's stakes read as 0
    // until the round is closed.
    hands_[position].collected = true;
    lastAction_ = BJAction::NONE;
}

std::optional<Refusal> BlackjackTable::finishRound() {
    if (phase_ != Phase::Settling) return std::nullopt;
    // Hands already collected are reset again, which lowers their flag so that the places can take
    // chips in the next round.
    for (const int position : inPlay_) hands_[position].reset();
    // The stakes leave the ledger before the balance is weighed against the rebet memory.
    ledger_.keep(AfterRound::LeavesTable);
    finalData_.reset();
    handId_.clear();
    currentTurn_ = deck::kNone;
    phase_ = Phase::Betting;
    playWritten_ = false;
    dealerTotal_.clear();
    double remembered = 0;
    for (const int spot : kLiveSpots) {
        for (const double stake : hands_[spot].rebet) remembered += stake;
    }
    // The memory is offered as a whole or not at all, and must be strictly below the balance: 40
    // remembered against 50 is offered. Until `rebet` is called, `place` then refuses new chips.
    if (remembered < balance()) {
        rebetWaits_ = true;
        rebetReplays_ = true;
        insufficientWarning_ = false;
        buttons_.rebet = true;
        return std::nullopt;
    }
    insufficientWarning_ = true;
    inPlay_.clear();
    // Forgotten for good, so the next rebet can only come from a new deal.
    for (const int spot : kLiveSpots) hands_[spot].rebet.clear();
    return Refusal{Reason::ShortOfRebet};
}

}  // namespace casino::cards::blackjack
