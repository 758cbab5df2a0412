#include "games/cards/casino_war/war_table.h"

#include "platform/core/log.h"

namespace casino::cards::casino_war {
namespace {

constexpr std::string_view kInsufficientBalance = "Insufficient Balance!";
constexpr std::string_view kNotEnoughBalance = "You dont have Enough Balance";
constexpr std::string_view kInsufficientFunds = "Insufficient Funds!";
constexpr std::string_view kTwicePlay = "You need to Have twice the Play Amount incase you get cards to go for war!";
/// Only chooses the message of a refusal.
constexpr int kPlayAtMaximum = 10000;

}  // namespace

void CasinoWarPlayerModel::SetSelectedChips() {
    selectedChipAmt += selectedChips;
    totalBet = selectedChipAmt + selectedTieAmt;
}

void CasinoWarPlayerModel::SetSelectedDoubleChips() {
    totalBet = selectedChipAmt + selectedTieAmt;
}

void CasinoWarPlayerModel::SetSelectedTieChips() {
    selectedTieAmt += selectedChips;
    totalBet = selectedChipAmt + selectedTieAmt;
}

CasinoWarTable::CasinoWarTable(WarEvents& events, double balance) : events_(events) {
    model_.dbalance = balance;
    model_.canPlaceBet = true;
}

void CasinoWarTable::PlaceChips() {
    if (model_.canPlaceBet && !kept_) AddBetObject();
}

void CasinoWarTable::AddBetObject() {
    const int chip = model_.selectedChips;
    // The check counts the chip on the play while the flag is up.
    model_.isNormalBetPlaced = true;
    if (chip == 0) {
        events_.ShowAlertBox("SelectChips", "Select a chip first!", 1, true);
        model_.isNormalBetPlaced = false;
        return;
    }
    bool balanceWasDeducted = false;
    if (model_.dbalance < chip) {
        events_.ShowAlertBox(kInsufficientBalance, kNotEnoughBalance, 2, true);
        model_.isNormalBetPlaced = false;
    } else {
        model_.dbalance -= chip;
        balanceWasDeducted = true;
    }
    if (CheckBetValidness(chip, false, false)) {
        model_.SetSelectedChips();
        events_.onselectedChipSub(model_.selectedChipAmt);
        events_.play(WarSound::BetPlaced);
        return;
    }
    if (balanceWasDeducted) model_.dbalance += chip;
    model_.isNormalBetPlaced = model_.selectedChipAmt > 0;
}

bool CasinoWarTable::CheckBetValidness(int selectedChip, bool isfromTieBet, bool isFromDouble) {
    const int playBefore = selectedAmtcache_;
    const int tieBefore = selectedTieAmtcache_;
    if (!isfromTieBet && model_.isNormalBetPlaced) selectedAmtcache_ = model_.selectedChipAmt + selectedChip;
    if (isfromTieBet && model_.isTieBetPlaced) selectedTieAmtcache_ = model_.selectedTieAmt + selectedChip;
    const auto refuse = [&] {
        selectedAmtcache_ = playBefore;
        selectedTieAmtcache_ = tieBefore;
        return false;
    };
    if (selectedAmtcache_ + selectedTieAmtcache_ > model_.MaxBetInt || selectedTieAmtcache_ > kTieMaximum) {
        const std::string_view message = isFromDouble ? "You will reached max bet value on next Double"
                                         : selectedTieAmtcache_ > kTieMaximum       ? "Max Tie Bet Value is 1000"
                                         : model_.selectedChipAmt == kPlayAtMaximum ? "You have reached max bet value"
                                                                                    : "You will reach max bet value";
        events_.ShowAlertBox("Max Bet!", message, 1.5, true);
        return refuse();
    }
    // The stake is off the balance already, so this keeps one more play amount there for a war.
    if (model_.dbalance < selectedAmtcache_) {
        events_.ShowAlertBox(kInsufficientFunds, kTwicePlay, 2, true);
        return refuse();
    }
    if (model_.dbalance < model_.selectedChips) return refuse();
    return true;
}

void CasinoWarTable::PlaceTieBet() {
    if (!model_.canPlaceBet || kept_) return;
    const int chip = model_.selectedChips;
    model_.isTieBetPlaced = true;
    if (!model_.isNormalBetPlaced) {
        events_.ShowAlertBox("PlaceBet", "Place bet first before tie Bet", 1, true);
        model_.isTieBetPlaced = false;
    }
    bool balanceWasDeductedFromTie = false;
    if (model_.dbalance < chip) {
        events_.ShowAlertBox(kInsufficientBalance, kNotEnoughBalance, 2, true);
        if (model_.selectedTieAmt == 0) model_.isTieBetPlaced = false;
    } else {
        model_.dbalance -= chip;
        balanceWasDeductedFromTie = true;
    }
    if (model_.isNormalBetPlaced && CheckBetValidness(chip, true, false)) {
        model_.SetSelectedTieChips();
        events_.onTieselectedChipSub(model_.selectedTieAmt);
        events_.play(WarSound::BetPlaced);
        return;
    }
    if (balanceWasDeductedFromTie) model_.dbalance += chip;
    model_.isTieBetPlaced = model_.selectedTieAmt > 0;
}

void CasinoWarTable::DoubleBtnPressed() {
    if (!model_.canPlaceBet || kept_ || !model_.isNormalBetPlaced) return;
    model_.dbalance -= model_.selectedChipAmt;
    if (CheckBetValidness(model_.selectedChipAmt, false, true)) {
        model_.selectedChipAmt *= 2;
        model_.SetSelectedDoubleChips();
        events_.onselectedChipSub(model_.selectedChipAmt);
        events_.play(WarSound::BetPlaced);
        return;
    }
    if (model_.dbalance < model_.selectedChips) {
        events_.ShowAlertBox(kInsufficientBalance, kNotEnoughBalance, 1.5, true);
    }
    model_.dbalance += model_.selectedChipAmt;
}

void CasinoWarTable::ClearPressed() {
    if (!model_.canPlaceBet || kept_ || !model_.isNormalBetPlaced) return;
    events_.play(WarSound::ButtonClick);
    model_.dbalance += model_.totalBet;
    model_.totalBet = 0;
    events_.onClearPressed();
    dropStakes();
}

void CasinoWarTable::dropStakes() {
    model_.isNormalBetPlaced = false;
    model_.isTieBetPlaced = false;
    model_.selectedChipAmt = 0;
    model_.selectedTieAmt = 0;
    selectedAmtcache_ = 0;
    selectedTieAmtcache_ = 0;
}

void CasinoWarTable::DealPressed() {
    if (!model_.canPlaceBet || kept_ || !model_.isNormalBetPlaced) return;
    events_.play(WarSound::ButtonClick);
    model_.canPlaceBet = false;
    const auto tie = model_.isTieBetPlaced ? std::optional(model_.selectedTieAmt) : std::nullopt;
    send(encodeDeal(model_.selectedChipAmt, tie));
    events_.onDealPressed();
}

void CasinoWarTable::WarPressed() {
    // Once for each choice: the reply to it decides what comes next.
    if (!model_.isGameOn || awaiting_) return;
    events_.play(WarSound::ButtonClick);
    events_.HideALertBox();
    // The stakes kept one more play for the first war; a tie after a war wants another, which may not be there.
    // The choice stays open, and Fold still ends the hand.
    if (model_.dbalance < model_.selectedChipAmt) {
        events_.ShowAlertBox(kInsufficientBalance, kNotEnoughBalance, 2, true);
        return;
    }
    wentToWarBefore_ = model_.isAllowedToGoWar;
    foldedBefore_ = model_.folded;
    model_.dbalance -= model_.selectedChipAmt;
    model_.totalBet += model_.selectedChipAmt;
    model_.isAllowedToGoWar = true;
    model_.folded = false;
    send(encodeChoice(WarAction::War, model_.selectedChipAmt));
    events_.onWarOrFoldPressed();
}

void CasinoWarTable::FoldPressed() {
    if (!model_.isGameOn || awaiting_) return;
    events_.play(WarSound::ButtonClick);
    wentToWarBefore_ = model_.isAllowedToGoWar;
    foldedBefore_ = model_.folded;
    model_.isAllowedToGoWar = false;
    send(encodeChoice(WarAction::Fold, model_.selectedChipAmt));
    model_.folded = true;
    events_.onWarOrFoldPressed();
    events_.HideALertBox();
}

void CasinoWarTable::Rebet() {
    if (!kept_) return;
    events_.play(WarSound::ButtonClick);
    kept_ = false;
    if (model_.dbalance >= model_.totalBet) {
        if (model_.dbalance < model_.selectedTieAmt + 2 * model_.selectedChipAmt) {
            events_.ShowAlertBox(kInsufficientFunds, kTwicePlay, 2, true);
            model_.isAllowedToRebet = false;
            dropStakes();
            events_.onRebet(true);
            return;
        }
        model_.dbalance -= model_.totalBet;
        model_.isAllowedToRebet = true;
        model_.isNormalBetPlaced = true;
        model_.isTieBetPlaced = model_.selectedTieAmt > 0;
    } else {
        model_.isAllowedToRebet = false;
        dropStakes();
    }
    events_.HideALertBox();
    events_.onRebet(false);
}

void CasinoWarTable::Close() {
    model_.totalBet = 0;
    events_.onClearPressed();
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
        model_.canPlaceBet = true;
    } else {
        // War or fold: a war's raise comes back, and the choice is open again.
        if (model_.isAllowedToGoWar && !model_.folded) {
            model_.dbalance += model_.selectedChipAmt;
            model_.totalBet -= model_.selectedChipAmt;
        }
        model_.isAllowedToGoWar = wentToWarBefore_;
        model_.folded = foldedBefore_;
    }
    events_.onRefused(model_.isGameOn, refusal.comment);
    return true;
}

void CasinoWarTable::UpdatePlayerDetails(const WarResult& result) {
    model_.tieWinAmountInOneHand = result.tieWin;
    model_.SetTotalWinAmt(model_.tieWinAmountInOneHand);
    model_.dbalance += result.win;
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
    model_.totalBet = model_.selectedChipAmt + model_.selectedTieAmt;
    model_.isAllowedToGoWar = false;
    model_.isNormalBetPlaced = false;
    model_.isTieBetPlaced = false;
    model_.folded = false;
    model_.totalWinAmounInOneHand = 0;
    model_.canPlaceBet = true;
    kept_ = true;
}

double CasinoWarTable::paidNotSent() const {
    if (!model_.canPlaceBet || kept_ || !model_.isNormalBetPlaced) return 0;
    return model_.selectedChipAmt + model_.selectedTieAmt;
}

void CasinoWarTable::send(const std::string& move) {
    awaiting_ = true;
    logDebug("BetString" + move.substr(move.find(',') + 1));
    events_.sendMove(move);
}

}  // namespace casino::cards::casino_war
