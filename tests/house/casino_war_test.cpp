// The practice house's casino war: its limits, the hand with war and fold, and what it pays.
#include <gmock/gmock.h>

#include "games/cards/casino_war/practice_returns.h"
#include "games/cards/casino_war/war_messages.h"
#include "house/tables/casino_war.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

namespace war = cards::casino_war;

struct Sent {
    std::string cmd;
    ParamObject params;
};

// Seats one player with 100000 at the war table and records messages and settlements. Hands cannot
// be dealt to order, so the tests call dealUntil to play on until the wanted kind of hand comes,
// and then check the reply, the balance and the settlement against it.
class WarHouse : public testing::Test {
protected:
    WarHouse() : table(makeTable("CasinoWar", casinoWar(), floor)) {
        account.balance = 100000;
        account.line = [this](const ParamObject& message) {
            sent.push_back({message.getString("cmd"), message.getObject("params")});
        };
        table->join(account);
        settled = floor.settled.connect(
            [this](const std::string&, const Settlement& settlement) { settlements.push_back(settlement); });
    }

    // The reference points into `sent` and may dangle after the next move. Tests that need a reply
    // beyond that copy it, as the tie's reply is copied below.
    const ParamObject& move(const std::string& md) {
        table->command(account, "MD", war::encodeMove(md));
        return sent.back().params;
    }
    /// Deals until the cards tie, or until they do not.
    const ParamObject& dealUntil(bool tie, const std::string& md) {
        // A "gameOver" of "0" marks a tie that still waits for war or fold, so comparing that with
        // `tie` picks the wanted kind. The count of hands is bounded so that a table which never
        // deals it fails with an exception and does not hang the run.
        for (int hand = 0; hand < 500; ++hand) {
            // Read anew before each deal, so that it holds the balance before the returned hand's
            // stake and leaves out the hands played on the way.
            beforeDeal = account.balance;
            const ParamObject& result = move(md);
            if ((result.getString("gameOver") == "0") == tie) return result;
            // An unwanted tie has to be folded, since the table takes no new deal while the choice
            // is open. The fold repeats the play's amount, cut from after the four characters
            // "0,0`": "0,0`100-1`20" gives "3,100". Without a "-" the length is huge and substr
            // stops at the end of the text, so "0,0`100" gives "3,100" too.
            if (result.getString("gameOver") == "0") move("3," + md.substr(4, md.find('-') - 4));
        }
        throw std::runtime_error("no such hand in 500");
    }
    // Above zero when the player's card ranks higher, zero on a tie, below zero when the dealer's
    // does. The result must show both cards: a refusal has none, and reading it would dereference
    // an empty value.
    static int order(const ParamObject& result) {
        return war::warRank(*CardCode::read(result.getString("playerCards"))) -
               war::warRank(*CardCode::read(result.getString("dealerCards")));
    }
    static double win(const ParamObject& result) { return *parseDouble(result.getString("winamount")); }

    Floor floor{Random(11)};
    Account account;
    std::unique_ptr<Table> table;
    std::vector<Sent> sent;
    std::vector<Settlement> settlements;
    Handle settled;
    double beforeDeal = 0;
};

TEST_F(WarHouse, TellsItsLimitsWhenAsked) {
    table->command(account, "BETDETAILS_REQ", {});
    EXPECT_EQ(sent.back().cmd, "betdetails");
    EXPECT_EQ(sent.back().params, ParamObject({{"maxbet", "10000"}, {"minbet", "10"}}));
}

TEST_F(WarHouse, PaysThePlayTwiceOnTheHigherCardAndSettlesTheHand) {
    for (int hand = 0; hand < 40; ++hand) {
        // The move puts 100 on the play and 20 on the tie, so 120 leaves the balance. The win
        // includes the stake: a higher card returns 200 and leaves the player 80 up, a lower one
        // returns nothing. The tie bet is lost either way, as dealUntil skips the ties.
        const ParamObject& result = dealUntil(false, "0,0`100-1`20");
        EXPECT_EQ(result.getString("tiewin"), "0.0");
        EXPECT_EQ(win(result), order(result) > 0 ? 200 : 0);
        EXPECT_EQ(account.balance, beforeDeal - 120 + win(result));
        EXPECT_EQ(result.getString("realchips"), formatPlain(account.balance));
        EXPECT_EQ(settlements.back().staked, 120);
        EXPECT_EQ(settlements.back().win, win(result));
        EXPECT_EQ(settlements.back().handId, std::stoll(result.getString("handid")));
    }
}

TEST_F(WarHouse, ATiePaysTheTieBetAndWaitsForWarOrFold) {
    // Copied and not bound by reference, because the moves below add to `sent` while this reply is
    // still being read.
    const ParamObject tied = dealUntil(true, "0,0`100-1`20");
    const double before = account.balance;
    // This local count hides the fixture's handle of the same name for the rest of the test. It is
    // taken after the tie, so the war below must add exactly one settlement.
    const std::size_t settled = settlements.size();
    // The 20 on the tie returns twelve times itself, stake included.
    EXPECT_EQ(tied.getString("tiewin"), "240");
    EXPECT_EQ(win(tied), 240) << "winamount holds the tie's win";
    // The first character is left out: the cards need to agree only in the rest of their code.
    EXPECT_EQ(tied.getString("playerCards").substr(1), tied.getString("dealerCards").substr(1));

    const ParamObject warred = move("4,100");
    EXPECT_EQ(warred.getString("gameOver"), "1");
    EXPECT_EQ(warred.getString("handid"), tied.getString("handid"));
    // Going to war stakes another 100 on the play. A second tie wins as a higher card does, hence
    // `>= 0`, and returns 300.
    EXPECT_EQ(win(warred), order(warred) >= 0 ? 300 : 0);
    ASSERT_EQ(settlements.size(), settled + 1);
    EXPECT_EQ(settlements.back().staked, 220);
    // The settlement covers the whole hand: 100 + 20 + 100 staked, and the tie's 240 added to the
    // war's win, so 540 or 240. The balance in `before` already holds the 240, so the war alone
    // moves it, by +200 or -100.
    EXPECT_EQ(settlements.back().win, 240 + win(warred));
    EXPECT_EQ(account.balance, before - 100 + win(warred));

    const ParamObject again = dealUntil(true, "0,0`100");
    EXPECT_EQ(again.getString("tiewin"), "0.0");
    const ParamObject folded = move("3,100");
    // Folding gives back half of the play's 100.
    EXPECT_EQ(win(folded), 50);
    EXPECT_EQ(folded.getString("playerCards"), again.getString("playerCards")) << "the cards of the tie";
    EXPECT_EQ(folded.getString("dealerCards"), again.getString("dealerCards"));
}

TEST_F(WarHouse, RefusesMovesOutOfTurnAndStakesPastItsLimits) {
    // The first two moves answer a tie that is not open. The others stake nothing, go past 10000
    // with play and tie together (9000 + 1001 and 9500 + 600), stake more than the balance, or use
    // numbers before the amount that the table does not take.
    for (const std::string md : {"4,100", "3,100", "0,0`0", "0,0`9000-1`1001", "0,0`9500-1`600", "0,0`200000",
                                 "0,1`100", "1,0`100", "0,0`100-2`20"}) {
        const double before = account.balance;
        EXPECT_EQ(move(md).findString("comment"), "Invalid Bet") << md;
        EXPECT_FALSE(sent.back().params.contains("playerCards")) << md;
        EXPECT_EQ(account.balance, before) << md;
    }
    // With the tie left open, a new deal is refused, and so is a war of 50, which has to match the
    // play's 100.
    dealUntil(true, "0,0`100");
    EXPECT_EQ(move("0,0`100").findString("comment"), "Invalid Bet") << "no deal while the choice is open";
    EXPECT_EQ(move("4,50").findString("comment"), "Invalid Bet") << "war raises the play itself";
}

TEST_F(WarHouse, FoldsAHandThatThePlayerWalksAwayFrom) {
    dealUntil(true, "0,0`100");
    // Read after the stake has been taken, so leaving must add just the fold's half, 50, while the
    // settlement still names the full 100.
    const double before = account.balance;
    table->leave(account);
    EXPECT_EQ(account.balance, before + 50);
    EXPECT_EQ(settlements.back().staked, 100);
}

}  // namespace
}  // namespace casino::house
