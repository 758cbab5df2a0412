// The dice colour table without its nodes: the stakes on the colour spots and the balance, every check of a chip, a
// removal, Double, Clear and Spin, the round from Spin until its result is shown, and the top-up. It stakes in its own
// way: after a round the stakes stay on the table unpaid, and the first operation that changes them pays for them or
// drops them. What the player is to hear or read in the alert box goes out through `ColourEvents`; what stands on the
// table is read off it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/dice/colour/colour_messages.h"
#include "shared/seat/stake_ledger.h"
#include "shared/seat/table_audit.h"

namespace casino::dice::colour {

/// `showAlertBox`'s types: the first hides after 2 s, the second stays.
enum class AlertType { Brief = 1, Stays = 2 };

class ColourEvents {
public:
    virtual ~ColourEvents() = default;

    virtual void showAlertBox(std::string_view message, AlertType type) = 0;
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

/// Where the round stands: Waiting from Spin until "MR", Rolling until the dice rest and the result is shown.
enum class Phase { Betting, Waiting, Rolling };

class DiceColorManager {
public:
    DiceColorManager(ColourEvents& events, std::vector<ColourSpot> spots, double balance);

    const StakeLedger<ColourSpot>& ledger() const { return ledger_; }
    const std::vector<ColourSpot>& spots() const { return spots_; }
    Phase phase() const { return phase_; }
    /// From Spin until the result is shown: placing does nothing, removing says "Please wait".
    bool BIsDiceRotating() const { return phase_ != Phase::Betting; }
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
    const ColourResult* rolled() const { return phase_ == Phase::Rolling ? &result_ : nullptr; }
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
    /// Spin: pays for carried-over stakes and sends them all.
    void StartDiceRotation();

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
    std::optional<std::string_view> windowRefusal() const;
    /// Leaving is ignored from Spin until the result is shown.
    bool mayLeave() const { return !BIsDiceRotating(); }

private:
    void AddBetRecord(const ColourSpot& spot);
    void RemoveBet(const ColourSpot& spot);
    bool checkValidness(const ColourSpot& spot);
    bool isStraightMaxCountReached(const ColourSpot& spot) const;
    bool CheckForOverrideBet(const ColourSpot& spot, double amt);
    /// Pays for the carried-over stakes; false, with the table cleared, when the balance cannot.
    bool payCarriedOver();
    void ResetTotalResult();
    void resetHighlightsIfUp();
    void alert(std::string_view message) { events_.showAlertBox(message, AlertType::Brief); }
    void showBalance();
    void showTotal();
    void showButtons(bool shown) { buttons_ = {shown, shown, shown}; }

    ColourEvents& events_;
    std::vector<ColourSpot> spots_;
    StakeLedger<ColourSpot> ledger_;
    Phase phase_ = Phase::Betting;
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
