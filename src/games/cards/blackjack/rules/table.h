// The blackjack table as the player sits at it: the seat's ledger (the stakes on the hands, the balance and the
// top-up), the rebet memory, and the turn machine that walks the hands of a round as the server's replies come. No
// nodes and no clock: the controller shows what a `Step` asks, and says when it has been shown.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "games/cards/blackjack/rules/hands.h"
#include "games/cards/blackjack/rules/messages.h"
#include "games/cards/blackjack/rules/running_total.h"
#include "shared/seat/refusals.h"
#include "shared/seat/stake_ledger.h"
#include "shared/seat/table_audit.h"

namespace casino::cards::blackjack {

/// The least a deal must stake, and on each live spot that has a stake; the most a hand place may carry. The table
/// has no maximum of its own.
inline constexpr StakeLimits kLimits{.spotMinimum = 10,
                                     .spotMaximum = 10000,
                                     .tableMaximum = std::numeric_limits<double>::infinity(),
                                     .tableMinimum = 10};

/// One stake on the table, as the ledger holds it: the hand place it lies on, which of the table's stakes it is (a
/// hand's stakes come off one at a time, the last first), and how it came there.
struct HandStake {
    enum class Kind {
        Chip,       ///< the player's, before the deal
        Raise,      ///< a double or a split
        Insurance,  ///< beside its hand
    };
    int position = deck::kNone;
    int serial = 0;
    Kind kind = Kind::Chip;

    bool operator==(const HandStake&) const = default;
};

using HandLedger = StakeLedger<HandStake>;

/// Where the round stands.
enum class Phase {
    Betting,
    DealSent,
    Dealing,           ///< the first cards are being shown
    InsuranceOffered,  ///< the insurance window asks the player
    Insuring,          ///< a hand's insurance has been answered, and the server's reply is awaited
    AwaitingPlay,      ///< no hand is left to insure, or a hand surrendered: "NOBJ" or "FINAL" comes next
    OnTurn,            ///< the hand on turn shows its buttons
    ActionSent,
    ShowingCard,      ///< a card of a hit, double or split is being shown
    AwaitingActions,  ///< "GETACTIONS" for the next hand
    AwaitingFinal,
    DealerDraws,  ///< "FINAL" has come; the dealer's cards are being shown
    Settling,
};

struct Request {
    std::string_view cmd;
    ParamObject params;
};

/// What the controller does next.
struct Step {
    enum class Show {
        Nothing,
        Deal,       ///< the first cards of every hand in play; then `dealShown`
        Card,       ///< the last card of `position`; then `cardShown`
        Split,      ///< `position`'s second card moves to the next place and both get a card; then `cardShown`
        Dealer,     ///< the hole card and the dealer's draws; then `dealerShown`
        Buttons,    ///< the actions of the hand on turn, at `position`
        Insurance,  ///< the insurance window for `position`
        Reopen,     ///< the table takes chips again
    };
    Show show = Show::Nothing;
    int position = deck::kNone;
    std::optional<Request> send;
};

/// How a round ended, for the win panel and the history.
struct RoundEnd {
    double win = 0;
    double staked = 0;
};

class BlackjackTable {
public:
    explicit BlackjackTable(double balance, StakeLimits limits = kLimits);

    // Betting.

    void select(int position);
    int selected() const { return selected_; }
    /// A chip on the selected spot.
    std::optional<Refusal> placeChip(double chip);
    std::optional<Refusal> place(int position, double chip);
    /// The spot's last stake back into the balance.
    std::optional<Refusal> removeLast(int position);
    /// Clear: the last stake on the table, whichever spot holds it.
    std::optional<Refusal> removeLatest();
    /// The stake check, then "DEAL"; the stakes are remembered for Rebet.
    std::optional<Refusal> deal(Request& request);
    /// The last round's stakes again, chip by chip.
    void rebet();

    // The top-up: offered between rounds, taken in by Refresh.
    bool offerTopUp(double amount);
    void acceptTopUp();
    bool topUpWaits() const { return ledger_.topUp.waits(); }

    // The round.

    /// A reply of the table. One that is not due now is dropped, and so named in `dropped`.
    Step apply(const Reply& reply);
    /// The reason the last reply was dropped, for the log.
    const std::string& dropped() const { return dropped_; }
    Step dealShown();
    Step cardShown();
    /// The hand on turn asks for this action.
    std::optional<Refusal> act(BJAction action, Request& request);
    /// The player's answer to the insurance window.
    Request insure(bool insured);
    /// The round's balance, from "FINAL", is taken now that the dealer's cards have been shown.
    RoundEnd dealerShown();
    /// One hand place's reset at the end of the round, as its cards and chips leave.
    void resetHand(int position);
    /// The table opens again; a rebet is offered when the balance covers the last stakes, or else they are forgotten
    /// with `ShortOfRebet`.
    std::optional<Refusal> finishRound();

    // What the table shows.

    Phase phase() const { return phase_; }
    const HandRecord& hand(int position) const { return hands_[position]; }
    /// The hands of the round, the dealer first, in the order they were dealt; a split hand last.
    const std::vector<int>& inPlay() const { return inPlay_; }
    bool isInPlay(int position) const;
    int currentTurn() const { return currentTurn_; }
    BJAction lastAction() const { return lastAction_; }
    const std::string& handId() const { return handId_; }
    RunningTotal& dealerTotal() { return dealerTotal_; }
    double balance() const { return ledger_.balance().total(); }
    /// Every stake of the round: the hands', their doubles and splits, and the insurances.
    double totalBetPlaced() const { return ledger_.total(); }
    /// The stakes on the hand, the first placed first; none once its chips have left it.
    std::vector<double> stakesOn(int position) const;
    double stakeOn(int position) const;
    double insuranceOn(int position) const;
    /// The play label's amount: the table's stake once a stake has gone on or come off, 0 included, and nothing from
    /// the end of a round to its next chip.
    std::optional<double> playAmount() const;
    bool gameInProgress() const { return phase_ != Phase::Betting; }
    /// The round waits for the player's decision, not for the server or the scene.
    bool waitsForPlayer() const { return phase_ == Phase::OnTurn || phase_ == Phase::InsuranceOffered; }
    bool rebetWaits() const { return rebetWaits_; }
    bool insufficientWarning() const { return insufficientWarning_; }
    /// The places that the player put chips on, in the order of their first chip.
    std::vector<int> betsPlaced() const;
    const StakeLimits& limits() const { return limits_; }
    /// The round counts as at rest while it waits for the player's decision.
    TableAudit audit() const;

    struct Buttons {
        bool deal = false;
        bool clear = false;
        bool rebet = false;
    };
    const Buttons& buttons() const { return buttons_; }

private:
    Step drop(std::string why);
    /// A stake that the server has taken with a move of the round.
    void raise(int position, double amount, HandStake::Kind kind = HandStake::Kind::Raise);
    double sumOn(int position, bool insurance) const;
    void take(const HandDeal& hand);
    Step on(const Refused& refused);
    Step on(const DealReply& deal);
    Step on(const CardReply& card);
    Step on(const StandReply&);
    Step on(const SurrenderReply&);
    Step on(const NoBlackjack&);
    Step on(const SplitReply& split);
    Step on(const InsuranceReply& insured);
    Step on(const ActionsReply& actions);
    Step on(const FinalReply& final);
    Step applyDeal(const DealReply& deal);
    Step applyCard(const CardReply& card);
    Step applySplit(const SplitReply& split);
    Step applyFinal(const FinalReply& final);
    Step applyRefused(const Refused& refused);
    std::optional<FinalReply> takeHeldFinal();
    Step startPlaying();
    Step checkInsurance();
    Step checkStatus();
    int nextDeck() const;
    int nextInsurance() const;
    Step onTurn();

    StakeLimits limits_;
    HandLedger ledger_;
    int stakesLaid_ = 0;  ///< the serial of the next stake
    std::array<HandRecord, deck::kPlaces> hands_;
    std::vector<int> inPlay_;
    int selected_ = deck::kSpot1;
    int currentTurn_ = deck::kNone;
    Phase phase_ = Phase::Betting;
    BJAction lastAction_ = BJAction::NONE;
    BJAction sent_ = BJAction::NONE;
    std::optional<FinalReply> finalData_;
    double resultBalance_ = 0;  ///< from "FINAL", taken once the dealer's cards have been shown
    RunningTotal dealerTotal_;
    std::string handId_;
    std::string dropped_;
    bool insurance_ = false;
    bool rebetWaits_ = false;    ///< IsRebet: only Rebet opens the table
    bool rebetReplays_ = false;  ///< IsRebetDone
    bool insufficientWarning_ = false;
    bool playWritten_ = false;  ///< the play label shows the stake
    Buttons buttons_;
};

}  // namespace casino::cards::blackjack
