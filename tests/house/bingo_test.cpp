// The practice house's bingo: its limits, the draw and its pay, the win that waits for Take or a guess, the jackpot,
// and replies that the bingo table reads whole.
#include <gmock/gmock.h>

#include <algorithm>

#include "games/bingo_slot/bingo/rules/messages.h"
#include "games/bingo_slot/bingo/rules/practice_returns.h"
#include "house/tables/bingo.h"
#include "house_seat.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

namespace bg = bingo_slot::bingo;

// A seat at the bingo table with every settlement recorded. A request starts with a state: 0
// draws, 1 takes the waiting win, 2 guesses on it and 3 collects the jackpot. A win stays in the
// account's inPlay until one of these or leaving settles it, and a new draw is refused until then.
struct BingoHouse : testing::Test {
    BingoHouse() {
        keep = seat.floor.settled.connect([this](const std::string&, const Settlement& s) { settled.push_back(s); });
    }

    // The result refers to the last message in the seat's list. Read it before the next request,
    // or copy it as drawUntilAWin does.
    const ParamObject& request(ParamArray elements) {
        seat.table->command(seat.account, "MD", bg::encodeRequest(std::move(elements)));
        return seat.sent.back().params;
    }
    const ParamObject& draw(std::vector<std::pair<int, double>> stakes) {
        ParamArray elements{bg::stateElement(0)};
        for (const auto& [ticket, amount] : stakes) elements.push_back(bg::stakeElement(ticket, amount));
        return request(std::move(elements));
    }
    /// Draws on every ticket until a draw wins, with or without the jackpot, and returns it.
    ParamObject drawUntilAWin(bool jackpot = false) {
        // A win of the wrong kind is taken at once, because the next draw would be refused while
        // it waits. The win that is returned is left waiting, for the caller to settle.
        for (int round = 0; round < 5000; ++round) {
            ParamObject reply = draw({{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}});
            if (!reply.getBool("gameover") && (reply.getDouble("jackpotwinamount") > 0) == jackpot) return reply;
            if (!reply.getBool("gameover")) request({bg::stateElement(1)});
        }
        throw std::runtime_error("no such draw in 5000");
    }
    // A waiting win counts here too, so taking it moves money between the two parts without
    // changing the sum.
    double books() const { return seat.account.balance + seat.account.inPlay; }

    HouseSeat seat{bingo(), "Bingo"};
    std::vector<Settlement> settled;
    // Declared last and so destroyed first, before the list that its listener writes to.
    Handle keep;
};

TEST_F(BingoHouse, TakesStakesOfOneAndATotalOfTwoThousandAndOneAndRefusesAnythingElse) {
    const ParamObject& small = draw({{0, 1}});
    EXPECT_FALSE(small.contains("comment"));
    // Whether a draw wins is chance, so any win is taken here to keep the next draw from being
    // refused for the wrong reason.
    if (!small.getBool("gameover")) request({bg::stateElement(1)});
    const ParamObject& most = draw({{0, 1000}, {1, 1000}, {2, 1}});
    EXPECT_FALSE(most.contains("comment"));
    // Each draw settles once, as it is made. The count is still two at the end, so neither a Take
    // nor a refusal adds a settlement.
    EXPECT_EQ(settled.size(), 2u);
    EXPECT_EQ(settled.back().staked, 2001);
    if (!most.getBool("gameover")) request({bg::stateElement(1)});
    const double balance = seat.account.balance;
    // One stake set passes the total by one, at 2002, one is below the smallest stake, and one is
    // far too large.
    for (const auto& stakes :
         {std::vector<std::pair<int, double>>{{0, 1000}, {1, 1000}, {2, 2}}, {{0, 0.5}}, {{0, 20000}}}) {
        const ParamObject& refused = draw(stakes);
        EXPECT_EQ(refused.getString("comment"), "Invalid Bet");
        EXPECT_TRUE(bg::readBingoReply(refused, 0).has_value()) << "a refusal is read whole, and pays nothing";
        EXPECT_EQ(seat.account.balance, balance);
    }
    EXPECT_EQ(settled.size(), 2u);
}

TEST_F(BingoHouse, ADrawPaysEachTicketByItsLinesAndLightsOnlyWhatWon) {
    for (int round = 0; round < 300; ++round) {
        const double before = books();
        const ParamObject& reply = draw({{0, 10}, {3, 4}});
        const bg::BingoReply read = bg::readBingoReply(reply, 0).value();
        ASSERT_TRUE(bg::isDraw(read.numbers));
        double expected = 0;
        // Reckons the pay anew from the drawn numbers: each winning line gives its return times
        // the ticket's stake, so a line that returned 5 would add 50 on ticket 0 and 20 on ticket
        // 3.
        for (const auto& [ticket, stake] : {std::pair{0, 10.0}, {3, 4.0}}) {
            double lines = 0;
            for (const bg::WinningLine& line : bg::winningLines(ticket, read.numbers)) lines += line.returns;
            expected += lines * stake;
            EXPECT_EQ(read.ticketWins.at(static_cast<std::size_t>(ticket)), formatPlain(lines * stake));
        }
        EXPECT_EQ(read.winamount, expected);
        // The round stays open only when there is at least 1 to take, counting the jackpot.
        EXPECT_EQ(read.gameover, expected + read.jackpotWin < 1);
        // The 14 are the two stakes of 10 and 4. The win is already in the books although it still
        // waits.
        EXPECT_EQ(books(), before - 14 + expected + read.jackpotWin);
        // Tickets without a stake may have complete lines too, but those must not light up.
        for (const bg::LitCells& lit : bg::readWinOn(read.winon)) {
            EXPECT_TRUE(lit.ticket == 0 || lit.ticket == 3);
            EXPECT_TRUE(lit.cells.size() == 3 || lit.cells.size() == 4);
        }
        if (!read.gameover) request({bg::stateElement(1)});
    }
}

TEST_F(BingoHouse, AWinWaitsAndTakeOrAGuessSettlesItWithTheBalanceAndTheGameOverToMatch) {
    drawUntilAWin();
    const double waiting = seat.account.inPlay;
    ASSERT_GT(waiting, 0);
    // A draw while a win waits is refused.
    EXPECT_EQ(draw({{0, 2}}).getString("comment"), "Invalid Bet");
    int won = 0;
    int lost = 0;
    // Guesses until one has won and one has lost, since the two answers differ. The 11 stands for
    // Big, as the check with guessWins shows.
    for (int guesses = 0; guesses < 200 && (won == 0 || lost == 0); ++guesses) {
        const ParamObject& guess = request({bg::stateElement(2), bg::guessElement(11)});
        const bg::BingoReply read = bg::readBingoReply(guess, 2).value();
        const bool wins = bg::guessWins(bg::Guess::Big, read.card->rank());
        EXPECT_EQ(read.gameover, !wins);
        if (wins) {
            ++won;
            // A guess that wins is not paid out: the new amount goes on waiting, and the balance
            // stays without it.
            EXPECT_EQ(read.winamount, seat.account.inPlay);
            EXPECT_EQ(read.realchips, seat.account.balance);
        } else {
            ++lost;
            EXPECT_EQ(read.winamount, 0);
            EXPECT_EQ(seat.account.inPlay, 0);
            // A lost guess leaves nothing to guess on. Another win is needed only if no guess has
            // won yet; otherwise the loop ends here.
            if (won == 0) drawUntilAWin();
        }
    }
    ASSERT_TRUE(won > 0 && lost > 0);
    // The loop may have ended on a lost guess, and Take needs a win that waits.
    if (seat.account.inPlay == 0) drawUntilAWin();
    const double left = seat.account.inPlay;
    const double before = seat.account.balance;
    const ParamObject& taken = request({bg::stateElement(1)});
    EXPECT_TRUE(taken.getBool("gameover"));
    EXPECT_EQ(taken.getDouble("winamount"), 0);
    EXPECT_EQ(seat.account.balance, before + left);
    EXPECT_EQ(taken.getDouble("realchips"), seat.account.balance);
    // Nothing waits now: Take and a guess are refused.
    EXPECT_EQ(request({bg::stateElement(1)}).getString("comment"), "Invalid Bet");
    EXPECT_EQ(request({bg::stateElement(2), bg::guessElement(10)}).getString("comment"), "Invalid Bet");
}

TEST_F(BingoHouse, ABonusDrawThatWinsPaysWhatItsStarsStakedAsTheJackpotAndTheWinStillWaits) {
    // The stakes change from draw to draw: the jackpot holds what each bonus draw staked, so that staking more once
    // the stars are lit buys no more than its share. One ticket wins seldom enough to light several.
    double pot = 0;
    int bonuses = 0;
    ParamObject reply;
    for (int round = 0; round < 5000; ++round) {
        // The stake goes through 1, 11, 21 and so on up to 61, then starts again at 1.
        const double each = 1 + round % 7 * 10;
        reply = draw({{0, each}});
        if (reply.getBool("bonusimage")) {
            // Added before the checks, because a bonus draw that wins pays its own share as well.
            // Bonus draws at 1 and 11 make a pot of 12 times the factor.
            pot += each * bg::kJackpotPerBonusStake;
            ++bonuses;
        }
        // The stars stop at kStars, while the pot goes on growing with each further bonus.
        EXPECT_EQ(reply.getInt("jackpot"), std::min(bonuses, bg::kStars));
        EXPECT_EQ(reply.getDouble("jackpotamt"), pot);
        // Leaves before the Take below, so that both the jackpot and the win are still waiting for
        // the requests that follow.
        if (reply.getDouble("jackpotwinamount") > 0) break;
        if (!reply.getBool("gameover")) request({bg::stateElement(1)});
    }
    ASSERT_GT(reply.getDouble("jackpotwinamount"), 0) << "no bonus draw won in 5000";
    ASSERT_GE(bonuses, 2) << "a jackpot of one star shows nothing of how it grows";
    EXPECT_EQ(reply.getDouble("jackpotwinamount"), pot);
    const double win = reply.getDouble("winamount");
    const double before = seat.account.balance;
    // Collecting the jackpot pays the pot alone and clears the stars; the draw's win stays and
    // keeps the round open.
    const ParamObject& jackpot = request({bg::stateElement(3)});
    EXPECT_EQ(jackpot.getInt("jackpot"), 0);
    EXPECT_EQ(jackpot.getDouble("jackpotamt"), 0);
    EXPECT_EQ(jackpot.getInt("prevstate"), 3);
    EXPECT_EQ(jackpot.getDouble("winamount"), win);
    EXPECT_FALSE(jackpot.getBool("gameover"));
    EXPECT_EQ(seat.account.balance, before + pot);
    // The win left waits for Take, and a walk-away takes it.
    seat.table->leave(seat.account);
    EXPECT_EQ(seat.account.inPlay, 0);
    EXPECT_EQ(seat.account.balance, before + pot + win);
}

TEST_F(BingoHouse, AJackpotPaidByTakeOrByLeavingPutsItsStarsOut) {
    // Both passes share one house, so the second also starts from whatever stars the first has
    // left.
    for (const bool byLeaving : {false, true}) {
        SCOPED_TRACE(byLeaving ? "leaving" : "Take");
        const ParamObject reply = drawUntilAWin(true);
        const double jackpot = reply.getDouble("jackpotwinamount");
        const double before = books();
        if (byLeaving) {
            seat.table->leave(seat.account);
        } else {
            EXPECT_EQ(request({bg::stateElement(1)}).getInt("jackpot"), 0);
        }
        // The jackpot and the win were already in play, so paying them leaves the sum as it was.
        // That nothing remains in play shows that they reached the balance.
        EXPECT_EQ(books(), before);
        EXPECT_EQ(seat.account.inPlay, 0);
        // The next draw starts from no stars: a bonus lights one, or none stays lit.
        const ParamObject next = draw({{0, 10}});
        EXPECT_EQ(next.getInt("jackpot"), next.getBool("bonusimage") ? 1 : 0)
            << "the jackpot of " << jackpot << " left its stars lit";
        // A win left waiting would make the next pass's draws be refused.
        if (!next.getBool("gameover")) request({bg::stateElement(1)});
    }
}

}  // namespace
}  // namespace casino::house
