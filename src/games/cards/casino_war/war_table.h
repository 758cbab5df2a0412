// The casino war table without its nodes: the model of the hand (balance, limits, play and tie stakes, cards, flags)
// and what the table's buttons and the server's replies do to it. What the player is to see or hear goes out through
// `WarEvents`, in the order the table decides it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "games/cards/casino_war/war_messages.h"

namespace casino::cards::casino_war {

/// The chips of this table, also the names of their pictures.
inline constexpr std::array<double, 7> kChipValues{10, 20, 50, 100, 500, 1000, 3000};
/// The most that the tie may hold.
inline constexpr int kTieMaximum = 1000;

/// The table's state, as the view and the history read it.
struct CasinoWarPlayerModel {
    double dbalance = 0;                ///< the balance shown: the session's at entry, less stakes, plus wins
    double winAmountInOneHand = 0;      ///< "winamount" of the last "MR"
    double tieWinAmountInOneHand = 0;   ///< "tiewin" of the last "MR"; 0 when it was "0.0"
    double totalWinAmounInOneHand = 0;  ///< the hand's win so far, for its history row
    std::string maxBet;                 ///< as "betdetails" told it
    std::string minBet;                 ///< kept, never enforced
    int MaxBetInt = 0;                  ///< the most that play and tie may reach together
    std::string handID;
    int selectedChips = 0;    ///< the chip picked; 0: none
    int selectedChipAmt = 0;  ///< the play
    int selectedTieAmt = 0;   ///< the tie
    int totalBet = 0;         ///< play and tie, and the war's raise while a war runs
    std::string playerCard;
    std::string dealerCard;
    bool canPlaceBet = false;        ///< the spots take chips: from the start, and from a hand's end to Deal
    bool isNormalBetPlaced = false;  ///< a play stands
    bool isTieBetPlaced = false;     ///< a tie stands
    bool isGameOn = false;           ///< the last "MR" left war or fold to the player
    bool isAllowedToRebet = false;   ///< the last Rebet put the stakes down again
    bool isAllowedToGoWar = false;   ///< the player went to war in this hand
    bool folded = false;             ///< the player folded in this hand

    /// `selectedChipAmt` grows by the chip; `totalBet` follows.
    void SetSelectedChips();
    /// After the play has been doubled.
    void SetSelectedDoubleChips();
    void SetSelectedTieChips();
    /// Adds to the hand's win.
    void SetTotalWinAmt(double value) { totalWinAmounInOneHand += value; }
};

enum class WarSound { BetPlaced, ButtonClick };

/// What the table tells its view and its link to the server.
class WarEvents {
public:
    virtual ~WarEvents() = default;

    /// One alert at a time: the view drops what comes while one is up. Without `autoClose` it stays until hidden.
    virtual void ShowAlertBox(std::string_view title, std::string_view message, double seconds, bool autoClose) = 0;
    virtual void HideALertBox() = 0;
    virtual void play(WarSound sound) = 0;
    /// "MD" with this move.
    virtual void sendMove(const std::string& move) = 0;

    virtual void onselectedChipSub(int /*play*/) {}
    virtual void onTieselectedChipSub(int /*tie*/) {}
    /// The flags of the hand as they stood when the reply came, before the hand's end cleared them.
    virtual void distributionForCards(const std::string& /*player*/, const std::string& /*dealer*/, bool /*wentToWar*/,
                                      bool /*folded*/) {}
    virtual void onClearPressed() {}
    virtual void onDealPressed() {}
    virtual void onWarOrFoldPressed() {}
    /// `warInsufficiency`: refused for want of a second play amount.
    virtual void onRebet(bool /*warInsufficiency*/) {}
    /// A hand is over: its row, from the model as it stands.
    virtual void HistoryContent() {}
    /// The server played none of the last move: the deal's stakes lie on the table again, or the choice is open again.
    virtual void onRefused(bool /*choiceOpen*/, const std::string& /*comment*/) {}
};

class CasinoWarTable {
public:
    CasinoWarTable(WarEvents& events, double balance);

    const CasinoWarPlayerModel& model() const { return model_; }

    void SelectChips(int chipsValue) { model_.selectedChips = chipsValue; }
    /// A chip on the play spot.
    void PlaceChips();
    /// A chip on the tie spot.
    void PlaceTieBet();
    void DoubleBtnPressed();
    void ClearPressed();
    void DealPressed();
    void WarPressed();
    void FoldPressed();
    void Rebet();
    /// Leaving: the stakes go with the table, and the lobby takes the server's balance.
    void Close();

    void onBetLimits(const BetLimits& limits);
    /// An "MR" that came unasked is dropped, and says so.
    bool onResult(const WarResult& result);
    /// The server refused the last move and took nothing for it: what the move paid comes back, and the table stands
    /// as before it. One that came unasked is dropped.
    bool onRefused(const WarRefusal& refusal);

    /// Paid for and not yet sent.
    double paidNotSent() const;
    /// From Deal, War or Fold until its "MR".
    bool awaitsReply() const { return awaiting_; }
    /// The hand is over and its stakes lie there for Rebet.
    bool offersRebet() const { return kept_; }

private:
    void AddBetObject();
    bool CheckBetValidness(int selectedChip, bool isfromTieBet, bool isFromDouble);
    void UpdatePlayerDetails(const WarResult& result);
    void Reset();
    void dropStakes();
    void send(const std::string& move);

    WarEvents& events_;
    CasinoWarPlayerModel model_;
    int selectedAmtcache_ = 0;     ///< the validated play
    int selectedTieAmtcache_ = 0;  ///< the validated tie
    bool awaiting_ = false;
    bool kept_ = false;
    /// `isAllowedToGoWar` and `folded` as they stood before the last choice, for a refusal of it.
    bool wentToWarBefore_ = false;
    bool foldedBefore_ = false;
};

}  // namespace casino::cards::casino_war
