// The dice colour table without its nodes: the stakes on the colour spots and the balance, every check of a chip, a
// removal, Double, Clear and Spin, the round's steps from Spin until its result is shown, and the top-up. It stakes in
// its own way: after a round the stakes stay on the table unpaid, and the first operation that changes them pays for
// them or drops them. Refusals go out through `ColourEvents` as codes, for the room to word (`colour_refusals.h`); what
// stands on the table is read off it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/dice/colour/colour_messages.h"
#include "shared/seat/refusals.h"
#include "shared/seat/stake_ledger.h"
#include "shared/seat/table_audit.h"
#include "shared/seat/table_status.h"

namespace casino::dice::colour {

class ColourEvents {
public:
    virtual ~ColourEvents() = default;

    /// What the player asked of the table, and why it was not done or not wholly: the room words it.
    virtual void refused(Action action, Refusal refusal) = 0;
    virtual void playChip() {}
    /// "MD" to the room.
    virtual void sendBets(const ParamObject& bets) = 0;
    /// Spin puts the camera's zoom back.
    virtual void resetZoom() {}
};

/// Spin, Clear and Double come and go together, except where `Replay` shows two of them.
struct ColourButtons {
    bool spin = false;
    bool clear = false;
    bool doubling = false;
};

enum class OutcomeImage { None, TryAgain, YouWin };

/// What the last result lit, until the next bet operation, Spin or Clear takes it away.
struct Highlights {
    std::vector<std::string> objects;  ///< named in "facesflag"
    OutcomeImage image = OutcomeImage::None;
};

/// A row of the history window: result, play, won, number and hand id.
struct ColourHistoryRow {
    std::string result;
    std::string play;
    std::string won;
    std::string number;
    std::string handId;
};

class DiceColorManager {
public:
    DiceColorManager(ColourEvents& events, std::vector<ColourSpot> spots, double balance);

    /// Where the round stands, as the table's own steps write it: `waitsForResult` from Spin until "MR", and
    /// `wheelTurns` until the dice rest and the result is shown. The room's round driver shares it.
    TableStatus status;

    const StakeLedger<ColourSpot>& ledger() const { return ledger_; }
    const std::vector<ColourSpot>& spots() const { return spots_; }
    /// From Spin until the result is shown: placing does nothing, removing says "Please wait".
    bool BIsDiceRotating() const { return status.roundRunning(); }
    double BetAmt() const { return betAmt_; }
    double totalBet() const { return ledger_.total(); }
    /// The last round's stakes lie on the table unpaid.
    bool carriedOver() const { return ledger_.stakes() == Stakes::Kept; }
    /// A top-up waits to be accepted, or for the roll to end: most operations answer "Accept Refresh Amount".
    bool isRefreshChips() const { return ledger_.topUp.waits(); }
    /// The Refresh button is up.
    bool isRefreshTaken() const { return ledger_.topUp.offered.has_value(); }
    const ColourButtons& buttons() const { return buttons_; }
    const Highlights& highlights() const { return highlights_; }
    bool highlightClear() const { return highlightClear_; }
    /// The round being rolled; null outside a roll.
    const ColourResult* rolled() const { return status.wheelTurns ? &result_ : nullptr; }
    TableAudit audit() const;

    const std::string& balanceText() const { return balanceText_; }
    const std::string& totalText() const { return totalText_; }
    /// The win label, `paidAmt`: the last "winamount" as it came.
    const std::string& paidText() const { return paidText_; }
    const std::string& handIdText() const { return handIdText_; }

    /// `AddChip1` to `AddChip3k`.
    void SelectChip(double value) { betAmt_ = value; }
    /// A click on a spot: it stakes the chip, or in remove mode takes the spot's stake off. Nothing while the session
    /// has no connection.
    void OnClick(const ColourSpot& spot, bool connected, bool removeMode);
    /// The secondary click: takes the spot's stake off, connected or not.
    void RCRemoveBet(const ColourSpot& spot);
    void DoubleBet();
    void ClearAllBet();
    /// Shows Clear and Spin.
    void Replay();
    /// Spin: pays for carried-over stakes and sends them all. False when nothing went out.
    bool StartDiceRotation();

    /// A readable "MR" starts the roll. False, and nothing changes, when no round awaits one.
    bool OnGameMoveResponse(const ColourResult& result);
    /// An "MR" that cannot be shown told the server's balance: it stands, and the stakes stay with the server.
    void takeServerBalance(double balance);
    /// The dice rest: the result is shown, the balance is the server's, and the stakes stay on the table carried
    /// over. Returns the round's history row.
    ColourHistoryRow showDicesResult();

    void onChipTopUp(const ChipTopUp& push);
    /// The Refresh button.
    void RefreshChips();
    /// Why the history or rules window may not open now.
    std::optional<Reason> windowRefusal() const { return firstHolding(Action::OpenWindow); }
    /// Leaving is ignored from Spin until the result is shown.
    bool mayLeave() const { return !BIsDiceRotating(); }

private:
    /// The first of the action's checks (`checksOf`) that holds.
    std::optional<Reason> firstHolding(Action action) const;
    /// False, with the refusal told, when one of the action's checks holds.
    bool admits(Action action);
    void refuse(Action action, Refusal refusal) { events_.refused(action, refusal); }

    void AddBetRecord(const ColourSpot& spot);
    void RemoveBet(const ColourSpot& spot);
    bool checkValidness(const ColourSpot& spot);
    bool isStraightMaxCountReached(const ColourSpot& spot) const;
    /// What of the chip may go down on the spot, once the carried-over stakes are paid for.
    ChipVerdict fitChip(const ColourSpot& spot, double chip) const;
    /// Pays for the carried-over stakes; false, with the table cleared, when the balance cannot.
    bool payCarriedOver(Action action);
    void ResetTotalResult();
    void resetHighlightsIfUp();
    void showBalance();
    void showTotal();
    void showButtons(bool shown) { buttons_ = {shown, shown, shown}; }

    ColourEvents& events_;
    std::vector<ColourSpot> spots_;
    StakeLedger<ColourSpot> ledger_;
    double betAmt_ = 0;
    ColourButtons buttons_;
    Highlights highlights_;
    bool highlightClear_ = false;
    ColourResult result_;
    std::string handId_;                    ///< `m_sHandID`, kept when a result's cannot be read
    std::optional<std::string> restingOn_;  ///< the faces last shown, as the house writes a result
    int countNo_ = 0;
    std::string balanceText_;
    std::string totalText_;
    std::string paidText_;
    std::string handIdText_ = "---";
};

}  // namespace casino::dice::colour
