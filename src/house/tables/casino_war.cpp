/*
 * Plays casino war, where the player's card is set against the dealer's and a tie leaves a choice
 * between war and fold. A deal that does not tie is settled within its request. A tie pays the tie
 * bet at once and stores the hand, and the next move, or leaving the table, takes it out again and
 * settles it. The game class draws and compares the cards and pays the first deal, while the table
 * reckons war and fold itself.
 */
#include "house/tables/casino_war.h"

#include <map>

#include "games/cards/casino_war/practice_returns.h"
#include "games/cards/casino_war/war_messages.h"
#include "games/cards/casino_war/war_table.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

namespace war = cards::casino_war;

// The positions of the stakes of a hand, as the books list them.
constexpr std::string_view kPlay = "0";
constexpr std::string_view kTie = "1";
// Listed only once a hand goes to war. The game's accepts lets it pass without counting it towards
// the limits.
constexpr std::string_view kRaise = "war";

struct Cards {
    CardCode player;
    CardCode dealer;
};

/// The draw wrote both, so both read.
std::optional<Cards> cardsOf(const Outcome& outcome) {
    const auto grave = outcome.result.find(war::kGrave);
    if (grave == std::string::npos) return std::nullopt;
    const auto player = CardCode::read(outcome.result.substr(0, grave));
    const auto dealer = CardCode::read(outcome.result.substr(grave + 1));
    if (!player || !dealer) return std::nullopt;
    return Cards{*player, *dealer};
}

/// Above 0 where the player's card is the higher.
int compare(const Outcome& outcome) {
    const auto cards = cardsOf(outcome);
    return cards ? war::warRank(cards->player) - war::warRank(cards->dealer) : -1;
}

/// One deal: the play wins on the higher card, the tie bet on equal ones. War and fold are the table's.
class WarGame final : public Game {
public:
    /// The play and the tie.
    std::size_t spots() const override { return 2; }

    // A tie bet cannot stand alone, since the play must reach its minimum. The tie bet has its own
    // maximum, and the two together share the upper limit.
    bool accepts(std::span<const Stake> stakes) const override {
        double play = 0;
        double tie = 0;
        for (const Stake& stake : stakes) {
            if (stake.type != 0) return false;
            if (stake.position == kPlay) {
                play += stake.amount;
            } else if (stake.position == kTie) {
                tie += stake.amount;
            } else if (stake.position != kRaise) {
                return false;
            }
        }
        return play >= war::kPracticeMinBet && tie <= war::kTieMaximum && play + tie <= war::kPracticeMaxBet;
    }

    /// "HK`S7": the player's card, then the dealer's.
    Outcome draw(Random& random) const override {
        const auto card = [&] { return allFaces().at(static_cast<std::size_t>(random.below(52))).text(); };
        // Drawn in a statement of its own because the order in which the operands of + are
        // evaluated is not fixed, and the player's card must come first. Both cards come from a
        // full deck, so they can be the same.
        std::string player = card();
        return {player + war::kGrave + card()};
    }

    // The raise pays 0 here: a tie wins a war but not a first deal, so goToWar reckons that win
    // itself.
    double payout(const Stake& stake, const Outcome& outcome) const override {
        const int order = compare(outcome);
        if (stake.position == kPlay && order > 0) return stake.amount * war::kPlayWinReturns;
        if (stake.position == kTie && order == 0) return stake.amount * war::kTieBetReturns;
        return 0;
    }

    void describe(const Settlement& settlement, ParamObject& result) const override {
        if (const auto cards = cardsOf(settlement.outcome))
            result.put("playerCards", cards->player.text()).put("dealerCards", cards->dealer.text());
    }
};

/// A hand that is open while the player chooses between war and fold.
struct Hand {
    std::int64_t handId = 0;
    int play = 0;
    Outcome outcome;
    std::vector<Stake> stakes;
    // All that the hand has paid so far: the tie bet first, then what war or fold adds.
    Money win;
};

class WarTable final : public Table {
public:
    using Table::Table;

    void leave(Account& account) override {
        // A hand walked away from at the choice is folded.
        if (hands_.contains(&account)) fold(account, false);
    }

    /// A tie that awaits war or fold.
    bool owes(const Account& account) const override { return hands_.contains(&account); }

    void command(Account& account, const std::string& cmd, const ParamObject& params) override {
        if (cmd == "BETDETAILS_REQ") {
            account.send("betdetails", {{"maxbet", std::to_string(war::kPracticeMaxBet)},
                                        {"minbet", std::to_string(war::kPracticeMinBet)}});
            return;
        }
        if (cmd != "MD") return;
        const auto move = war::decodeMove(params);
        const bool open = hands_.contains(&account);
        // A deal needs no open hand, and war or fold needs one. An open hand with a deal gives
        // true == true, and no hand with a fold gives false == false; both are refused. War and
        // fold must also name the play of the open hand, which is looked up only when there is
        // one.
        if (!move || open == (move->action == war::WarAction::Deal) || (open && move->play != hands_[&account].play)) {
            return refuse(account);
        }
        if (move->action == war::WarAction::Deal) return deal(account, *move);
        if (move->action == war::WarAction::Fold) return fold(account, true);
        goToWar(account);
    }

private:
    void deal(Account& account, const war::WarMove& move) {
        std::vector<Stake> stakes{{0, std::string(kPlay), static_cast<double>(move.play)}};
        // A tie bet of zero is left out, so the books list only stakes that carry money.
        if (move.tie && *move.tie > 0) stakes.push_back({0, std::string(kTie), static_cast<double>(*move.tie)});
        Money staked;
        for (const Stake& stake : stakes) staked += stake.amount;
        if (staked > account.balance || !takes(stakes)) return refuse(account);
        charge(account, staked);

        Hand hand{.handId = ++floor.lastHandId, .play = move.play, .outcome = game->draw(floor.random)};
        Money win;
        for (const Stake& stake : stakes) win += centsDown(game->payout(stake, hand.outcome));
        hand.stakes = std::move(stakes);
        hand.win = win;
        account.balance += win;
        // The cards differ, so the tie bet has lost and any win is the play's.
        if (compare(hand.outcome) != 0) return close(account, hand, win, 0);
        // A tie: the tie bet is paid now, and the play waits for the choice.
        account.inPlay += move.play;
        // On a tie the play pays nothing yet, so the whole win is the tie bet's. The reply must go
        // out before the hand is moved into the map.
        send(account, hand, win, win, false);
        hands_[&account] = std::move(hand);
    }

    void goToWar(Account& account) {
        Hand hand = hands_[&account];
        // Refused before anything changes, so a player who cannot cover the raise still has the
        // hand and can fold it.
        if (hand.play > account.balance) return refuse(account);
        hands_.erase(&account);
        // The first play stops waiting here, and the raise is never counted as in play because it
        // is decided within this request.
        account.inPlay -= hand.play;
        charge(account, hand.play);
        hand.stakes.push_back({0, std::string(kRaise), static_cast<double>(hand.play)});
        hand.outcome = game->draw(floor.random);
        // A second tie wins as well. The return is taken on the play alone, not on the play and
        // the raise together: for a play of 10, it is 10 times the factor.
        const Money win = compare(hand.outcome) >= 0 ? centsDown(hand.play * war::kWarReturns) : 0;
        account.balance += win;
        hand.win += win;
        close(account, hand, win, 0);
    }

    // Gives back a part of the play, rounded down to the cent. When the player has left, the hand
    // is only reported as settled and no answer is sent.
    void fold(Account& account, bool answers) {
        Hand hand = hands_[&account];
        hands_.erase(&account);
        account.inPlay -= hand.play;
        const Money win = centsDown(hand.play * war::kFoldReturns);
        account.balance += win;
        hand.win += win;
        if (answers) return close(account, hand, win, 0);
        settle(hand);
    }

    // The win passed in is that of the last step only, while the settlement takes the hand's whole
    // win. A tie bet paid earlier is thus not told to the client twice.
    void close(const Account& account, const Hand& hand, double win, double tieWin) {
        settle(hand);
        send(account, hand, win, tieWin, true);
    }

    void settle(const Hand& hand) {
        Settlement settlement{hand.outcome, hand.stakes};
        // Adds up all that was staked: a play of 10 with a tie bet of 2 that goes to war gives 22.
        // The outcome is the last deal's, so after a war it holds the war's cards.
        for (const Stake& stake : hand.stakes) settlement.staked += stake.amount;
        settlement.win = centsDown(hand.win);
        settlement.handId = hand.handId;
        floor.settled.emit(room, settlement);
    }

    // The game-over mark is "0" only for a tie that waits for the choice.
    void send(const Account& account, const Hand& hand, double win, double tieWin, bool over) const {
        ParamObject result;
        game->describe({.outcome = hand.outcome}, result);
        result.put("handid", std::to_string(hand.handId))
            .put("gameOver", over ? "1" : "0")
            .put("winamount", formatPlain(win))
            .put("tiewin", tieWin > 0 ? formatPlain(tieWin) : std::string(war::kNoTieWin))
            .put("realchips", formatPlain(account.balance));
        account.send("MR", std::move(result));
    }

    /// A move that the table cannot take. It tells no cards and names hand "0", which a client takes as a refusal.
    static void refuse(const Account& account) {
        account.send("MR", {{"comment", "Invalid Bet"},
                            {"winamount", "0"},
                            {"handid", "0"},
                            {"realchips", formatPlain(account.balance)}});
    }

    // An entry is itself the sign of an open hand. It is added on a tie and erased by war or fold,
    // before the hand is settled.
    std::map<const Account*, Hand> hands_;
};

}  // namespace

// The choice after a tie needs a table that remembers the hand, so the plan supplies a WarTable.
TablePlan casinoWar() {
    return {.game = std::make_unique<WarGame>(),
            .ownTable = [](std::string room, std::unique_ptr<Game> game, Floor& floor) -> std::unique_ptr<Table> {
                return std::make_unique<WarTable>(std::move(room), std::move(game), floor);
            }};
}

}  // namespace casino::house
