#include "games/cards/casino_war/war_table.h"

#include <limits>

#include "games/cards/casino_war/war_refusals.h"
#include "platform/core/log.h"

namespace casino::cards::casino_war {
namespace {

using enum Reason;

/// A chip: the balance first, and the tie's maximum before the table's.
const ChipRules kChipRules{.order = {ChipAboveBalance}, .spotMaximumFirst = true};
/// Double is a chip of the play's amount on the play, held to the table's maximum alone: what it asks of the balance
/// is the war's own check.
const ChipRules kDoubleRules{};

int whole(double amount) {
    return static_cast<int>(amount);
}

}  // namespace

CasinoWarTable::CasinoWarTable(WarEvents& events, double balance) : events_(events), ledger_(balance) {}

void CasinoWarTable::placeChip(WarSpot spot) {
    // After a hand the spots wait for Rebet (the overlays over them bring their clicks here); from Deal to the hand's
    // end they take none.
    if (offersRebet()) return refuse(Action::Place, {RebetWaiting});
    if (ledger_.stakes() != Stakes::Paid) return;
    const double chip = model_.selectedChips;
    // The tie takes chips beside a play only.
    if (spot == WarSpot::Tie && play() == 0) return refuse(Action::Place, {ClicksNotYetAllowed});
    if (chip == 0) return refuse(Action::Place, {NoChip});
    if (const auto refusal = refusalOf(spot, chip, kChipRules)) return refuse(Action::Place, *refusal);
    ledger_.pay(spot, chip);
    if (spot == WarSpot::Play) {
        events_.onselectedChipSub(whole(play()));
    } else {
        events_.onTieselectedChipSub(whole(tie()));
    }
    events_.play(WarSound::BetPlaced);
}

StakeLimits CasinoWarTable::limitsOf(WarSpot spot) const {
    return {.spotMaximum = spot == WarSpot::Tie ? kTieMaximum : std::numeric_limits<double>::infinity(),
            .tableMaximum = static_cast<double>(model_.MaxBetInt)};
}

std::optional<Refusal> CasinoWarTable::refusalOf(WarSpot spot, double amount, const ChipRules& rules) const {
    const double balance = ledger_.balance().dBalance;
    const ChipVerdict verdict = checkChip(ledger_.on(spot), amount, ledger_.total(), balance, limitsOf(spot), rules);
    if (!verdict.refusals.empty()) return verdict.refusals.front();
    const double left = balance - amount;
    // What is left keeps one more play for a war, and covers the chip picked.
    if (left < play() + (spot == WarSpot::Play ? amount : 0)) return Refusal{ShortOfRaise};
    if (left < model_.selectedChips) return Refusal{ShortOfBalance};
    return std::nullopt;
}

void CasinoWarTable::refuse(Action action, Refusal refusal) {
    if (const auto alert = warAlertOf(action, refusal, play() == kPlayAtMaximum))
        events_.ShowAlertBox(alert->title, alert->message, alert->seconds, true);
}

void CasinoWarTable::DoubleBtnPressed() {
    if (ledger_.stakes() != Stakes::Paid || play() == 0) return;
    // Only the play doubles.
    if (const auto refusal = refusalOf(WarSpot::Play, play(), kDoubleRules)) return refuse(Action::Double, *refusal);
    ledger_.pay(WarSpot::Play, play());
    events_.onselectedChipSub(whole(play()));
    events_.play(WarSound::BetPlaced);
}

void CasinoWarTable::ClearPressed() {
    if (ledger_.stakes() != Stakes::Paid || play() == 0) return;
    events_.play(WarSound::ButtonClick);
    ledger_.clear();
    events_.onClearPressed();
}

void CasinoWarTable::DealPressed() {
    if (ledger_.stakes() != Stakes::Paid || play() == 0) return;
    events_.play(WarSound::ButtonClick);
    ledger_.handOver();
    send(encodeDeal(whole(play()), tie() > 0 ? std::optional(whole(tie())) : std::nullopt));
    events_.onDealPressed();
}

void CasinoWarTable::WarPressed() {
    // Once for each choice: the reply to it decides what comes next.
    if (!model_.isGameOn || awaiting_) return;
    events_.play(WarSound::ButtonClick);
    events_.HideALertBox();
    // The stakes kept one more play for the first war; a tie after a war wants another, which may not be there.
    // The choice stays open, and Fold still ends the hand. The raise goes on the war's spot.
    if (play() > ledger_.balance().dBalance) return refuse(Action::Place, {ChipAboveBalance});
    wentToWarBefore_ = model_.isAllowedToGoWar;
    foldedBefore_ = model_.folded;
    ledger_.raise(play());
    model_.isAllowedToGoWar = true;
    model_.folded = false;
    send(encodeChoice(WarAction::War, whole(play())));
    events_.onWarOrFoldPressed();
}

void CasinoWarTable::FoldPressed() {
    if (!model_.isGameOn || awaiting_) return;
    events_.play(WarSound::ButtonClick);
    wentToWarBefore_ = model_.isAllowedToGoWar;
    foldedBefore_ = model_.folded;
    model_.isAllowedToGoWar = false;
    send(encodeChoice(WarAction::Fold, whole(play())));
    model_.folded = true;
    events_.onWarOrFoldPressed();
    events_.HideALertBox();
}

void CasinoWarTable::Rebet() {
    if (!offersRebet()) return;
    events_.play(WarSound::ButtonClick);
    // Rebet keeps one more play for a war, as a chip does.
    if (ledger_.coversRebet() && ledger_.balance().dBalance < tie() + 2 * play()) {
        refuse(Action::Rebet, {ShortOfRaise});
        ledger_.clear();
        events_.onRebet(false);
        return;
    }
    const bool restaked = ledger_.rebet();
    if (!restaked) ledger_.clear();
    events_.HideALertBox();
    if (!restaked) refuse(Action::Rebet, {ShortOfBalance});
    events_.onRebet(restaked);
}

void CasinoWarTable::onBetLimits(const BetLimits& limits) {
    model_.maxBet = limits.maxBet;
    model_.minBet = limits.minBet;
    model_.MaxBetInt = limits.maxBetInt;
}

bool CasinoWarTable::onResult(const WarResult& result) {
    if (!awaiting_) {
        logError("casino war: an \"MR\" that no move asked for, dropped");
        return false;
    }
    awaiting_ = false;
    model_.playerCard = result.playerCard;
    model_.dealerCard = result.dealerCard;
    model_.handID = result.handId;
    model_.isGameOn = result.gameOn;
    UpdatePlayerDetails(result);
    events_.distributionForCards(model_.playerCard, model_.dealerCard, model_.isAllowedToGoWar, model_.folded);
    Reset();
    return true;
}

bool CasinoWarTable::onRefused(const WarRefusal& refusal) {
    if (!awaiting_) {
        logError("casino war: a refusal that no move asked for, dropped");
        return false;
    }
    awaiting_ = false;
    logError("casino war: the server refused the move: " + refusal.comment);
    if (!model_.isGameOn) {
        // The deal: its stakes were never the server's, so they lie on the table, paid, for Deal or Clear.
        ledger_.takeBack();
    } else {
        // War or fold: a war's raise comes back, and the choice is open again.
        if (model_.isAllowedToGoWar && !model_.folded) ledger_.takeBackRaise(play());
        model_.isAllowedToGoWar = wentToWarBefore_;
        model_.folded = foldedBefore_;
    }
    events_.onRefused(model_.isGameOn, refusal.comment);
    return true;
}

void CasinoWarTable::UpdatePlayerDetails(const WarResult& result) {
    model_.tieWinAmountInOneHand = result.tieWin;
    model_.SetTotalWinAmt(model_.tieWinAmountInOneHand);
    ledger_.credit(result.win);
    model_.winAmountInOneHand = result.win;
    if (result.tieWinText == kNoTieWin) {
        model_.SetTotalWinAmt(result.win);
        model_.tieWinAmountInOneHand = 0;
    }
}

void CasinoWarTable::Reset() {
    if (model_.isGameOn) return;
    events_.HistoryContent();
    // However many wars the hand went through, and whether it ended in a fold, Rebet stakes the play and the tie.
    ledger_.keep();
    model_.isAllowedToGoWar = false;
    model_.folded = false;
    model_.totalWinAmounInOneHand = 0;
}

void CasinoWarTable::send(const std::string& move) {
    awaiting_ = true;
    logDebug("BetString" + move.substr(move.find(',') + 1));
    events_.sendMove(move);
}

}  // namespace casino::cards::casino_war
