// The bingo table without its nodes: the six tickets' stakes on the seat's ledger, with the balance and its top-ups;
// the round state and the requests of every state, and what each reply does to them once its display has reached that
// point. What is to be heard, sent or started goes out through `BingoEvents`; the labels and buttons are read off the
// model and the ledger.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/bingo_slot/bingo/rules/messages.h"
#include "shared/seat/refusals.h"
#include "shared/seat/stake_ledger.h"

namespace casino::bingo_slot::bingo {

/// The table's limits and steps.
inline constexpr double kMaxTotalBet = 2000;
inline constexpr int kInitialBet = 2;  ///< the first step on a ticket below it, and the least typed on one
inline constexpr int kMinBet = 1;      ///< every later step, and what a right click takes off

/// The tickets' stakes, each on its ticket's index (0 to 5). After a request in state 0 they lie kept, unpaid: the
/// next Start or press pays for them again, and Clear or a whole ticket taken off them gives nothing back.
using TicketLedger = StakeLedger<int>;

/// What the table tells its controller.
class BingoEvents {
public:
    virtual ~BingoEvents() = default;
    /// The table says no; `refusalText` words it.
    virtual void refused(Action action, Refusal refusal) = 0;
    /// "MD" with these parameters.
    virtual void send(const ParamObject& params) = 0;
    virtual void staked() {}
    /// The last draw's marks come off and its winning cells stop blinking.
    virtual void unmark() {}
    /// The double-up card shows its back again.
    virtual void cardToBack() {}
    /// Take or Take Jackpot: the bonus reel's highlight goes out.
    virtual void stopBonusHighlight() {}
    /// The six amount fields are emptied.
    virtual void clearFields() {}
    virtual void historyRow(const std::vector<std::string>& /*cells*/) {}
    virtual void trySound() {}
    virtual void winSound() {}
};

/// The table as the scene shows it.
struct BingoModel {
    std::array<std::string, kTickets> stakeLabels;  ///< "" once cleared
    std::array<std::string, kTickets> winLabels;
    std::string paidAmt;  ///< the stakes' total, shortest form; it keeps its text where the stakes are dropped
    std::string winLabel;
    std::string doubleLabel;  ///< the jackpot amount
    std::string handidText;

    int state = 0;
    int jackpot = 0;  ///< red stars
    bool isgameover = true;

    bool startShown = false;  ///< Start and Clear
    bool winButtonsShown = false;
    bool jackpotShown = false;
    bool ticketsEnabled = true;
};

class BingoTable {
public:
    BingoTable(BingoEvents& events, double balance);

    const BingoModel& model() const { return model_; }
    const TicketLedger& ledger() const { return ledger_; }
    /// The stake on ticket `index` (0 to 5).
    double stake(int index) const { return ledger_.on(index); }
    double totalBet() const { return ledger_.total(); }
    /// What the balance label shows, and what the stakes are held to.
    double balance() const { return ledger_.balance().total(); }
    /// The stakes lie kept from the last request, not yet taken from the balance again.
    bool stakesKept() const { return ledger_.stakes() == Stakes::Kept; }
    /// A top-up waits for Refresh.
    bool topUpWaits() const { return ledger_.topUp.waits(); }

    /// The session's balance, which the table takes a moment after it opens. It holds any top-up so far, and one that
    /// came meanwhile waits for Refresh: it stays out until then.
    void takeBalance(double chips) { showBalance(chips - ledger_.topUp.offered.value_or(0)); }
    /// A press on ticket `n` (1 to 6): a click, a digit key, or the press that follows a typed amount.
    void press(int n);
    /// A touch held on ticket `n`: its whole stake comes off.
    void removeWhole(int n);
    /// While a touch has been held half a second and has not ended, a press on a ticket takes its whole stake off.
    void setRemoveMode(bool on) { removeMode_ = on; }
    bool removeMode() const { return removeMode_; }
    /// A right click on ticket `n`: one step comes off, and the click's own press is the one that it swallows.
    void removeOne(int n);
    /// The end of editing in ticket `n`'s amount field; false when the field keeps its text.
    bool typed(int n, std::string_view text);
    void clearAll();
    void start();
    void take() { takeAs(1, model_.winButtonsShown); }
    void big() { doubleUp(11, "Big"); }
    void small() { doubleUp(10, "Small"); }
    void takeJackpot() { takeAs(3, model_.jackpotShown); }
    void jockpotMoney();
    /// "refreshChips". Dropped outside state 0, and while a request awaits its reply, whose balance holds it already.
    void onTopUp(double amount);
    /// The Refresh button.
    void acceptTopUp();
    /// Refuses while a top-up waits, and says so.
    bool mayOpenWindow();
    /// Leave: only between rounds, with nothing to take.
    bool mayLeave() const { return model_.state == 0 && model_.isgameover; }

    /// Step one of every "MR": returns the reply's state, by which its display goes on.
    int onReply(const BingoReply& reply);
    /// An "MR" that cannot be read whole: nothing is paid, handed back or lit from it, and the round still awaits its
    /// reply; only the server's balance, where it can be read, stands.
    void onUnreadableReply(std::optional<double> realchips);
    /// The draw's fifth number has been marked.
    void drawEnded(const BingoReply& reply);
    void takeShown(const BingoReply& reply);
    /// The double-up card has turned to its face.
    void cardShown(const BingoReply& reply);
    void jackpotTakeShown(const BingoReply& reply);

    /// From a request until its reply.
    bool awaitsReply() const { return awaiting_; }
    /// Paid for and not yet sent.
    double paidNotSent() const { return ledger_.paidNotSent(); }
    /// The drawn numbers of the last draw (0 as they came), and its "winon".
    const std::string& winOn() const { return winOn_; }
    void setWinOn(std::string winOn) { winOn_ = std::move(winOn); }
    /// Whether Start and Clear are to unmark the tickets, and what they now do so.
    bool marksStand() const { return !stopShowResult_; }
    void drawMarked() { stopShowResult_ = false; }

private:
    void refuse(Action action, Refusal refusal) { events_.refused(action, refusal); }
    bool refusesForTopUp(Action action);
    void place(int index);
    void ClearBetField(int index);
    /// Every check of a typed amount that fails is told, in order; true when none did.
    bool validateBets(double onTicket, double amount);
    bool validateRemoveBet(double value);
    /// The balance becomes this one, and a top-up offered still waits for Refresh.
    void showBalance(double balance);
    void addBetRecord(int betType, double amount);
    void sendBetDetails();
    void doubleUp(int bettype, std::string action);
    /// Take (1) or Take Jackpot (3), whose button goes.
    void takeAs(int state, bool& button);
    /// The tickets take stakes again; kept stakes that exceed the balance are dropped.
    void reopen(bool keptExceedBalance);
    void balanceLess();
    void unmarkOnce();
    void applyBalance(double realchips);
    void writeHistory();
    std::string ticketList() const;

    BingoEvents& events_;
    BingoModel model_;
    TicketLedger ledger_;
    ParamArray allBets_;
    bool isValid_ = true;
    bool isinputBet_ = false;
    double inputBet_ = 0;
    bool test_ = false;
    bool removeMode_ = false;
    int btype_ = 0;
    bool awaiting_ = false;
    /// Top-ups accepted while a reply's balance waits for its display: that balance does not hold them.
    double acceptedSinceReply_ = 0;
    bool replyBalancePending_ = false;
    bool stopShowResult_ = false;
    std::string winOn_;

    // The last reply, and the history.
    int prevstate_ = 0;
    double winAmount_ = 0;
    std::string handid_;
    double takeTemp_ = 0;
    double devtemp_ = 0;
    std::string action_;
    std::string histResult_;
    int countNo_ = 0;
};

}  // namespace casino::bingo_slot::bingo
