// The casino war table without its nodes: the hand's play and tie on the seat's ledger with the balance, the limits,
// the cards and the war's own flags, and what the table's buttons and the server's replies do to them. What the player
// is to see or hear goes out through `WarEvents`, in the order the table decides it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "games/cards/casino_war/war_messages.h"
#include "shared/seat/refusals.h"
#include "shared/seat/stake_ledger.h"

namespace casino::cards::casino_war {

/// The chips of this table, also the names of their pictures.
inline constexpr std::array<double, 7> kChipValues{10, 20, 50, 100, 500, 1000, 3000};
/// The most that the tie may hold.
inline constexpr int kTieMaximum = 1000;

/// The two spots, by the digits that a deal writes for them.
enum class WarSpot { Play = 0, Tie = 1 };

/// The hand as the view and the history read it, its money aside: that is on the table's ledger.
struct CasinoWarPlayerModel {
    double winAmountInOneHand = 0;      ///< "winamount" of the last "MR"
    double tieWinAmountInOneHand = 0;   ///< "tiewin" of the last "MR"; 0 when it was "0.0"
    double totalWinAmounInOneHand = 0;  ///< the hand's win so far, for its history row
    std::string maxBet;                 ///< as "betdetails" told it
    std::string minBet;                 ///< kept, never enforced
    int MaxBetInt = 0;                  ///< the most that play and tie may reach together
    std::string handID;
    int selectedChips = 0;  ///< the chip picked; 0: none
    std::string playerCard;
    std::string dealerCard;
    bool isGameOn = false;          ///< the last "MR" left war or fold to the player
    bool isAllowedToGoWar = false;  ///< the player went to war in this hand
    bool folded = false;            ///< the player folded in this hand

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
    /// Hides the alert box now, whatever its time (its name's capital L as the scene has it).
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
    /// `restaked`: the last stakes lie on the table again, paid; or else Rebet was refused and took them off.
    virtual void onRebet(bool /*restaked*/) {}
    /// A hand is over: its row, from the model as it stands.
    virtual void HistoryContent() {}
    /// The server played none of the last move: the deal's stakes lie on the table again, or the choice is open again.
    virtual void onRefused(bool /*choiceOpen*/, const std::string& /*comment*/) {}
};

class CasinoWarTable {
public:
    CasinoWarTable(WarEvents& events, double balance);

    const CasinoWarPlayerModel& model() const { return model_; }
    const StakeLedger<WarSpot>& ledger() const { return ledger_; }
    /// As the balance label shows it.
    double balance() const { return ledger_.balance().total(); }
    double play() const { return ledger_.on(WarSpot::Play); }
    double tie() const { return ledger_.on(WarSpot::Tie); }
    /// Play and tie, and the war's raises while the hand runs.
    double totalBet() const { return ledger_.total() + ledger_.raised(); }

    void SelectChips(int chipsValue) { model_.selectedChips = chipsValue; }
    /// A chip on the play spot.
    void PlaceChips() { placeChip(WarSpot::Play); }
    /// A chip on the tie spot.
    void PlaceTieBet() { placeChip(WarSpot::Tie); }
    void DoubleBtnPressed();
    void ClearPressed();
    void DealPressed();
    void WarPressed();
    void FoldPressed();
    void Rebet();

    void onBetLimits(const BetLimits& limits);
    /// An "MR" that came unasked is dropped, and says so.
    bool onResult(const WarResult& result);
    /// The server refused the last move and took nothing for it: what the move paid comes back, and the table stands
    /// as before it. One that came unasked is dropped.
    bool onRefused(const WarRefusal& refusal);

    /// Paid for and not yet sent.
    double paidNotSent() const { return ledger_.paidNotSent(); }
    /// From Deal, War or Fold until its "MR".
    bool awaitsReply() const { return awaiting_; }
    /// From Deal until the hand is over: its stakes are with the server.
    bool handRuns() const { return ledger_.stakes() == Stakes::Sent; }
    /// The hand is over and its stakes lie there for Rebet.
    bool offersRebet() const { return ledger_.stakes() == Stakes::Kept; }

private:
    void placeChip(WarSpot spot);
    /// The first check that `amount` more on the spot fails, in the table's order: the layer's checks of the balance
    /// and the maximums by `rules`, then the war's own on what the balance would keep.
    std::optional<Refusal> refusalOf(WarSpot spot, double amount, const ChipRules& rules) const;
    StakeLimits limitsOf(WarSpot spot) const;
    void refuse(Action action, Refusal refusal);
    void UpdatePlayerDetails(const WarResult& result);
    void Reset();
    void send(const std::string& move);

    WarEvents& events_;
    CasinoWarPlayerModel model_;
    StakeLedger<WarSpot> ledger_;
    bool awaiting_ = false;
    /// `isAllowedToGoWar` and `folded` as they stood before the last choice, for a refusal of it.
    bool wentToWarBefore_ = false;
    bool foldedBefore_ = false;
};

}  // namespace casino::cards::casino_war
