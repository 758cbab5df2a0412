#include "games/cards/blackjack/rules/table.h"

#include <algorithm>

namespace casino::cards::blackjack {
namespace {

/// The hidden card, until "FINAL" tells it.
constexpr std::string_view kHoleCard = "emptyrb";

}  // namespace

BlackjackTable::BlackjackTable(Player& player, StakeLimits limits) : player_(player), limits_(limits) {
    for (int position = 0; position < deck::kPlaces; ++position) hands_[position].deckPos = position;
}

void BlackjackTable::select(int position) {
    if (std::ranges::find(kLiveSpots, position) != kLiveSpots.end()) selected_ = position;
}

std::optional<Refusal> BlackjackTable::placeChip(double chip) {
    auto refusal = place(selected_, chip);
    if (!gameInProgress() && !rebetWaits_ && !insufficientWarning_ && !betsPlaced_.empty()) buttons_.clear = true;
    return refusal;
}

std::optional<Refusal> BlackjackTable::place(int position, double chip) {
    if (gameInProgress()) return Refusal{Reason::RoundRunning};
    if (topUpWaits_) return Refusal{Reason::TopUpWaits};
    if (rebetWaits_) return Refusal{Reason::RebetWaiting};
    if (chip > balance()) {
        insufficientWarning_ = true;
        return Refusal{Reason::ChipAboveBalance};
    }
    const double onSpot = hands_[position].stake.total();
    if (onSpot >= limits_.spotMaximum) return Refusal{Reason::SpotFull, limits_.spotMaximum};
    if (onSpot + chip > limits_.spotMaximum) return Refusal{Reason::RaisePassesSpotMaximum, limits_.spotMaximum};
    if (std::ranges::find(betsPlaced_, position) == betsPlaced_.end()) betsPlaced_.push_back(position);
    placingOrder_.push_back(position);
    addBetOnDeck(position, chip);
    if (!rebetReplays_) buttons_.deal = true;
    return std::nullopt;
}

void BlackjackTable::addBetOnDeck(int position, double amount) {
    totalBetPlaced_ += amount;
    insufficientWarning_ = false;
    player_.SetBalance(amount, false);
    hands_[position].stake.push(amount);
}

std::optional<Refusal> BlackjackTable::removeLast(int position) {
    if (gameInProgress()) return Refusal{Reason::RoundRunning};
    if (topUpWaits_) return Refusal{Reason::TopUpWaits};
    if (std::ranges::find(betsPlaced_, position) != betsPlaced_.end()) {
        const auto amount = hands_[position].stake.pop();
        insufficientWarning_ = false;
        if (amount) {
            totalBetPlaced_ -= *amount;
            player_.SetBalance(*amount, true);
            const auto latest = std::ranges::find(placingOrder_.rbegin(), placingOrder_.rend(), position);
            if (latest != placingOrder_.rend()) placingOrder_.erase(std::next(latest).base());
        }
        if (totalBetPlaced_ <= 0) buttons_.deal = false;
        if (hands_[position].stake.total() <= 0) std::erase(betsPlaced_, position);
    }
    if (betsPlaced_.empty()) buttons_.clear = false;
    return std::nullopt;
}

std::optional<Refusal> BlackjackTable::removeLatest() {
    if (placingOrder_.empty() || gameInProgress() || topUpWaits_) return removeLast(selected_);
    return removeLast(placingOrder_.back());
}

std::optional<Refusal> BlackjackTable::deal(Request& request) {
    if (phase_ != Phase::Betting) return Refusal{Reason::RoundRunning};
    if (topUpWaits_) return Refusal{Reason::TopUpWaits};
    if (totalBetPlaced_ < limits_.tableMinimum) return Refusal{Reason::BelowMinimumTotal, limits_.tableMinimum};
    for (const int spot : kLiveSpots) {
        const double stake = hands_[spot].stake.total();
        if (stake > 0 && stake < limits_.spotMinimum) return Refusal{Reason::BelowSpotMinimum, limits_.spotMinimum};
    }
    // The memory is this deal's alone, even if an earlier deal was refused.
    std::vector<DealBet> bets;
    for (const int spot : kLiveSpots) hands_[spot].rebet = hands_[spot].stake.stakes();
    for (const int position : betsPlaced_) bets.push_back({position, hands_[position].stake.total()});
    phase_ = Phase::DealSent;
    currentTurn_ = deck::kNone;
    finalData_.reset();
    buttons_ = {};
    request = {command::kDeal, encodeDeal(bets)};
    return std::nullopt;
}

void BlackjackTable::rebet() {
    if (!rebetWaits_) return;
    rebetWaits_ = false;
    inPlay_.clear();
    for (const int spot : kLiveSpots) {
        if (hands_[spot].rebet.empty()) continue;
        const std::vector<double> stakes = std::exchange(hands_[spot].rebet, {});
        select(spot);
        for (const double stake : stakes) place(spot, stake);
    }
    rebetReplays_ = false;
    buttons_.rebet = false;
    buttons_.clear = !betsPlaced_.empty();
    buttons_.deal = !betsPlaced_.empty();
}

bool BlackjackTable::offerTopUp(double amount) {
    if (gameInProgress()) return false;
    topUp_ += amount;
    topUpWaits_ = true;
    insufficientWarning_ = false;
    return true;
}

void BlackjackTable::acceptTopUp() {
    if (!topUpWaits_) return;
    topUpWaits_ = false;
    player_.SetBalance(std::exchange(topUp_, 0), true);
}

bool BlackjackTable::isInPlay(int position) const {
    return std::ranges::find(inPlay_, position) != inPlay_.end();
}

Step BlackjackTable::drop(std::string why) {
    dropped_ = std::move(why);
    return {};
}

Step BlackjackTable::apply(const Reply& reply) {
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
    if (phase_ != Phase::ActionSent || sent_ != asked) return drop("a card out of turn");
    return applyCard(card);
}

Step BlackjackTable::on(const StandReply&) {
    if (phase_ != Phase::ActionSent || sent_ != BJAction::STAND) return drop("a stand out of turn");
    lastAction_ = BJAction::STAND;
    hands_[currentTurn_].actions.clear();
    hands_[currentTurn_].currentStatus = DeckStatus::TURN_OVER;
    return checkStatus();
}

Step BlackjackTable::on(const SurrenderReply&) {
    if (phase_ != Phase::ActionSent || sent_ != BJAction::SURRENDER) return drop("a surrender out of turn");
    lastAction_ = BJAction::SURRENDER;
    hands_[currentTurn_].actions.clear();
    hands_[currentTurn_].currentStatus = DeckStatus::TURN_OVER;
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
    hands_[currentTurn_].insuranceAmount = insured.amount;
    if (insured.amount > 0) {
        player_.SetBalance(insured.amount, false);
        totalBetPlaced_ += insured.amount;
    }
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
        default: return applyFinal(final);
    }
}

Step BlackjackTable::applyRefused(const Refused& refused) {
    dropped_ = refused.cmd + " refused: " + refused.comment;
    if (refused.cmd == reply::kDeal && phase_ == Phase::DealSent) {
        // The server has not dealt: the stakes are still on the table, paid, and the player's to change.
        phase_ = Phase::Betting;
        for (const int spot : kLiveSpots) hands_[spot].rebet.clear();
        buttons_.deal = !betsPlaced_.empty();
        buttons_.clear = !betsPlaced_.empty();
        return {Step::Show::Reopen};
    }
    if (phase_ == Phase::ActionSent) return onTurn();
    if (phase_ == Phase::Insuring && refused.cmd == reply::kInsurance) {
        phase_ = Phase::InsuranceOffered;
        return {Step::Show::Insurance, currentTurn_};
    }
    return {};
}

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
        if (std::ranges::find(betsPlaced_, dealt.position) == betsPlaced_.end() || dealt.cards.empty()) continue;
        take(dealt);
    }
    insurance_ = deal.insurance;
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
    if (auto held = takeHeldFinal()) return applyFinal(*held);
    return insurance_ ? checkInsurance() : startPlaying();
}

Step BlackjackTable::checkInsurance() {
    currentTurn_ = nextInsurance();
    if (currentTurn_ == deck::kNone) {
        phase_ = Phase::AwaitingPlay;
        return {};
    }
    if (balance() >= hands_[currentTurn_].stake.total() / 2) {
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
    if (raises && hands_[currentTurn_].stake.total() > balance()) return Refusal{Reason::ShortOfBalance};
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
    if (card.doubled) addBetOnDeck(card.position, hand.stake.total());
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
    totalBetPlaced_ += split.betAmount;
    player_.SetBalance(split.betAmount, false);
    inPlay_.push_back(second);
    hands_[second].stake.push(split.betAmount);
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
    player_.SetBalance(final.balance);
    HandRecord& dealer = hands_[deck::kDealer];
    dealer.cardsTotal = final.dealerSum;
    dealer.result = final.dealerResult;
    if (!dealer.cards.empty()) dealer.cards.pop_back();
    if (dealer.cards.empty()) dealer.cards.push_back(final.dealerCards.front());
    dealer.cards.insert(dealer.cards.end(), final.dealerCards.begin() + 1, final.dealerCards.end());
    for (const HandSettlement& settled : final.hands) {
        if (!isInPlay(settled.position) || settled.position == deck::kDealer) {
            dropped_ = "a result for a hand not in play";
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
    phase_ = Phase::Settling;
    RoundEnd end{.staked = totalBetPlaced_};
    for (const int position : inPlay_) end.win += hands_[position].winAmount;
    return end;
}

void BlackjackTable::resetHand(int position) {
    if (!isPlace(position)) return;
    hands_[position].reset();
    lastAction_ = BJAction::NONE;
}

std::optional<Refusal> BlackjackTable::finishRound() {
    if (phase_ != Phase::Settling) return std::nullopt;
    for (const int position : inPlay_) hands_[position].reset();
    totalBetPlaced_ = 0;
    finalData_.reset();
    betsPlaced_.clear();
    placingOrder_.clear();
    handId_.clear();
    currentTurn_ = deck::kNone;
    phase_ = Phase::Betting;
    dealerTotal_.clear();
    double remembered = 0;
    for (const int spot : kLiveSpots) {
        for (const double stake : hands_[spot].rebet) remembered += stake;
    }
    if (remembered < balance()) {
        rebetWaits_ = true;
        rebetReplays_ = true;
        insufficientWarning_ = false;
        buttons_.rebet = true;
        return std::nullopt;
    }
    insufficientWarning_ = true;
    inPlay_.clear();
    for (const int spot : kLiveSpots) hands_[spot].rebet.clear();
    return Refusal{Reason::ShortOfRebet};
}

}  // namespace casino::cards::blackjack
