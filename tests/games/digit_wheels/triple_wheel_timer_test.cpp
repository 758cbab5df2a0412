// The timed triple wheel against a server that says only what the test pushes.
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/digit_wheels/rooms/triple_wheel_results.h"
#include "games/digit_wheels/rooms/triple_wheel_timer.h"
#include "games/digit_wheels/scene/table_view.h"

namespace casino::digit_wheels {
namespace {

using testing::IsEmpty;
using Messages = std::vector<Bets>;

// This name serves both as the scene to join and as the "game_name" of a "TIME" message, and the
// scene checks compare against it.
constexpr std::string_view kRoom = "TripleWheelTimer";

// Unlike the player-spun seat, this one leaves the hand id to the test, because the room treats
// ids differently: "0" marks a round without accepted stakes, and a repeat of any other id seen
// here ends at the login.
class TimedSeat : public SeatedPlayer {
public:
    /// Joins at `second` of a running round, with a balance of 1000.
    explicit TimedSeat(int second, std::string pastResults = "")
        : SeatedPlayer(std::string(kRoom), {{"resultToCome", "1"}, {"timer", second}, {"pastresults", pastResults}},
                       {}) {}

    void pushResult(int number, double win, double balance, std::string handId) {
        push("MR", {{"comment", "0"},
                    {"handid", std::move(handId)},
                    {"wheel1result", number / 100},
                    {"wheel2result", number / 10 % 10},
                    {"wheel3result", number % 10},
                    {"bonus", "0"},
                    {"winamount", formatPlain(win)},
                    {"realchips", formatPlain(balance)}});
    }
    bool awaitAlert(std::string_view message, double seconds) {
        return waitUntil([&] { return alert() == message; }, seconds);
    }
    // This looks through the recorded messages without emptying them. A command left over from an
    // earlier round would satisfy it at once, so the helpers below call sent() before a new round
    // is awaited.
    bool awaitCommand(std::string_view cmd, double seconds) {
        const auto isIt = [&](const ParamObject& message) { return message.findString("cmd") == cmd; };
        return waitUntil([&] { return std::ranges::any_of(wiretap().sent, isIt); }, seconds);
    }
    /// A chip of 10 on `spot`, sent at the red zone, and the round's result.
    void playRound(std::string_view spot, int number, double balance, std::string handId) {
        // The wait of 12 seconds is enough only for a seat that joined shortly before the red
        // zone, such as at second 70. A failed ASSERT here leaves this helper, not the test that
        // called it.
        bet(10, {spot});
        ASSERT_TRUE(awaitCommand("MD", 12));
        sent();
        pushResult(number, 0, balance, std::move(handId));
        awaitStop();
    }
    /// Answers the "GET_TIME" that follows a result, and runs into the new count at `second`.
    void startNextRound(int second = 0) {
        // The room has to ask for the time before it is answered. Emptying the record afterwards
        // makes the next "MD" that is found belong to the new round.
        ASSERT_TRUE(awaitCommand("GET_TIME", 12));
        sent();
        push("TIME", {{"game_name", std::string(kRoom)}, {"timer", second}});
    }
    DigitTableView& view() { return *engine().root().findComponent<DigitTableView>(); }
};

TEST(TripleWheelTimer, ATopUpIsOfferedHeldOrLeftByTheSecondsOfTheRound) {
    // Several cases differ in one input alone. 10 against 95 is offered while 86 and 90 are
    // ignored; 95 against 90 is offered when settled but held when pending; at 40 against 40 the
    // pending flag decides between Hold and Ignore.
    struct Case {
        double time, session;
        bool pending, settled;
        TopUpRoute route;
    };
    for (const Case& c : std::vector<Case>{{90, 95, false, false, TopUpRoute::Ignore},
                                           {10, 95, false, false, TopUpRoute::Offer},
                                           {86, 95, false, false, TopUpRoute::Ignore},
                                           {95, 90, false, true, TopUpRoute::Offer},
                                           {95, 90, true, false, TopUpRoute::Hold},
                                           {40, 40, true, false, TopUpRoute::Hold},
                                           {40, 40, false, false, TopUpRoute::Ignore}}) {
        EXPECT_EQ(topUpRoute(c.time, c.session, c.pending, c.settled), c.route) << c.time << " " << c.session;
    }
}

TEST(TripleWheelTimer, ATopUpLeftUnpressedIsInTheResultsBalanceAndIsNotAddedAgain) {
    TimedSeat seat(70);
    seat.bet(10, {"6/5"});
    // The stake left 990, and the top-up of 500 makes 1490. The result brings that same 1490, so
    // adding the offer once more would show 1990.
    seat.pushTopUp(500, 1490);
    seat.step();
    EXPECT_TRUE(seat.shows("RefreshButton"));
    ASSERT_TRUE(seat.awaitCommand("MD", 12));
    seat.pushResult(537, 0, 1490, "h1");
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1490.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));
}

TEST(TripleWheelTimer, ATopUpOfferedInTheLastSecondsBeforeTheResultTakesItselfIn) {
    // The time message moves the round to 85 or back to 40. At 85 the credit is taken in within a
    // second and no button stays; at 40 the balance waits at 1000 for the press.
    for (const auto& [time, taken] : std::vector<std::pair<int, bool>>{{85, true}, {40, false}}) {
        TimedSeat seat(95);
        seat.push("TIME", {{"game_name", std::string(kRoom)}, {"timer", time}});
        seat.pushTopUp(500, 1500);
        seat.wait(1);
        EXPECT_EQ(seat.balance(), taken ? "1500.00" : "1000.00") << time;
        EXPECT_EQ(seat.shows("RefreshButton"), !taken) << time;
    }
}

TEST(TripleWheelTimer, TheRedZoneSendsOnceAndTheResultTurnsTheRingsToIt) {
    TimedSeat seat(70);
    // The chips go down on type 6 first, yet the message lists type 2 first: the order sent is not
    // the order of the clicks.
    seat.bet(10, {"6/5", "2/7"});
    ASSERT_TRUE(seat.awaitAlert("Betting Time is over, Please wait!", 12));
    // The closing message comes well before the stakes leave, so nothing may have been sent yet.
    EXPECT_THAT(seat.sentBets(), IsEmpty());
    seat.wait(1.5);
    seat.key("D");
    EXPECT_EQ(seat.alert(), "No More Play Please") << "D asks for Double, though its button is gone";
    ASSERT_TRUE(seat.awaitCommand("MD", 1));
    EXPECT_EQ(seat.sentBets(), (Messages{{"2/7:10", "6/5:10"}}));
    seat.pushResult(537, 0, 980, "h1");
    seat.awaitStop();
    EXPECT_EQ(seat.view().wheels.digitsAtPointer(), (std::vector{5, 3, 7}));
    EXPECT_EQ(seat.balance(), "980.00");
    // The chip lay on triple 5, so a mark on 537 can come only from the result. The lambda looks
    // the node up afresh on each call.
    const auto lit = [&] { return seat.view().board.cellNode({tw::kTriple, 537})->find("mark")->isShown(); };
    EXPECT_TRUE(lit()) << "the grid turns to the result's hundred and lights it";
    // Waiting on past the stop would bring out a second send of the same round.
    seat.wait(12);
    EXPECT_THAT(seat.sentBets(), IsEmpty());
}

TEST(TripleWheelTimer, RebetBeforeThePromptIsNotOfferedAgainAndThoseStakesGoOut) {
    TimedSeat seat(70);
    seat.playRound("6/5", 537, 990, "h1");
    // A count that starts a second in shows the offer at once, before the prompt that follows it.
    seat.startNextRound(1);
    ASSERT_TRUE(seat.waitUntil([&] { return seat.shows("rebetButton"); }, 0.5));
    seat.click("rebetButton");
    EXPECT_EQ(seat.balance(), "980.00");
    // The wait runs past the moment of the prompt, which must not bring the offer back for stakes
    // already paid.
    seat.wait(1.5);
    EXPECT_FALSE(seat.shows("rebetButton")) << "the stakes that Rebet paid for are not offered again";
    seat.bet(10, {"2/3"});
    EXPECT_NE(seat.alert(), "Please Click on Rebet button");
    ASSERT_TRUE(seat.awaitCommand("MD", 85));
    EXPECT_EQ(seat.sentBets(), (Messages{{"2/3:10", "6/5:10"}}));
    // One chip in the first round, one through Rebet and one on 2/3 make 30, so 970 is left.
    EXPECT_EQ(seat.balance(), "970.00");
}

TEST(TripleWheelTimer, AnOfferNotTakenLapsesAndThatRoundGoesOutEmpty) {
    TimedSeat seat(70);
    seat.playRound("6/5", 537, 990, "h1");
    seat.startNextRound();
    ASSERT_TRUE(seat.awaitAlert("Please click on Rebet button", 3));
    seat.step();
    EXPECT_TRUE(seat.shows("rebetButton"));
    ASSERT_TRUE(seat.awaitCommand("MD", 85));
    // Messages{{}} is one message without bets, not an absence of messages: the round still
    // reports to the server, with nothing staked.
    EXPECT_EQ(seat.sentBets(), (Messages{{}}));
    EXPECT_EQ(seat.balance(), "990.00") << "the lapsed stakes were played";
    EXPECT_FALSE(seat.shows("rebetButton"));
}

TEST(TripleWheelTimer, AnUnstakedRoundWritesNoHistoryAndARepeatedHandLeadsToLogin) {
    TimedSeat seat(85);
    ASSERT_TRUE(seat.awaitCommand("MD", 3));
    // A round without stakes comes back with the hand id "0", which is shown as dashes and writes
    // no history row.
    seat.pushResult(42, 0, 1000, "0");
    seat.awaitStop();
    EXPECT_EQ(seat.text("handIdLabel"), "-----");
    EXPECT_THAT(seat.view().chrome.history.rows(), IsEmpty());
    seat.startNextRound();
    const auto lit = [&] { return seat.view().board.cellNode({tw::kPair, 42})->find("mark")->isShown(); };
    ASSERT_TRUE(seat.waitUntil([&] { return seat.text("TimerLabel") == "88"; }, 3));
    EXPECT_TRUE(lit());
    seat.bet(10, {"2/0"});
    EXPECT_FALSE(lit()) << "a chip puts the last result's cells out";
    ASSERT_TRUE(seat.awaitCommand("MD", 95));
    // This time 10 was staked, but the server answers with hand "0" and the full 1000, so it did
    // not take the stake.
    seat.pushResult(42, 0, 1000, "0");
    seat.awaitStop();
    EXPECT_EQ(seat.scene(), kRoom) << "unstaked rounds all come as 0";

    seat.startNextRound();
    ASSERT_TRUE(seat.awaitCommand("MD", 95));
    EXPECT_EQ(seat.sentBets(), (Messages{{}})) << "stakes the server did not take left the table";
    seat.pushResult(1, 0, 1000, "h9");
    seat.awaitStop();
    seat.startNextRound();
    ASSERT_TRUE(seat.awaitCommand("MD", 95));
    seat.pushResult(2, 0, 1000, "h9");
    // The second "h9" leaves the room with no frame stepped in between.
    EXPECT_NE(seat.scene(), kRoom) << "at once";
}

TEST(TripleWheelTimer, TheRandomPictureTellsWhyTheBoardWaitsAndDoesNothingElse) {
    TimedSeat seat(85);
    seat.wait(1.6);
    seat.click("randomImage/6");
    EXPECT_EQ(seat.alert(), "No More Play Please") << "betting is closed, over the board's cover";
    ASSERT_TRUE(seat.awaitCommand("MD", 3));
    seat.pushResult(42, 0, 1000, "0");
    seat.awaitStop();
    seat.startNextRound();
    // Betting is open again at this count, so the same picture that explained the wait before must
    // now stay silent.
    ASSERT_TRUE(seat.waitUntil([&] { return seat.text("TimerLabel") == "86"; }, 6));
    seat.click("randomImage/3");
    EXPECT_EQ(seat.alert(), "") << "nothing to wait for while betting is open";

    seat.bet(10, {"2/7"});
    ASSERT_TRUE(seat.awaitCommand("MD", 85));
    seat.pushResult(3, 0, 990, "h1");
    seat.awaitStop();
    seat.startNextRound();
    ASSERT_TRUE(seat.awaitAlert("Please click on Rebet button", 3));
    // The prompt and the picture's answer differ only in a capital letter and an exclamation mark,
    // so the prompt is given time to go before the click.
    seat.wait(1.6);
    seat.click("randomImage/6");
    EXPECT_EQ(seat.alert(), "Please click on Rebet Button!");
    EXPECT_EQ(seat.balance(), "990.00");
}

TEST(TripleWheelTimer, PausingTheAppLeavesTheRoom) {
    TimedSeat seat(30);
    // What joining sent is thrown away, so the one "getchips" counted below comes from the pause.
    seat.sent();
    seat.pause();
    EXPECT_EQ(seat.sent("getchips").size(), 1U);
    seat.resume();
    EXPECT_TRUE(seat.waitUntil([&] { return seat.scene() != kRoom; }, 3));
}

TEST(TripleWheelTimer, ThePastResultsFillTheStripNewestOnTop) {
    // Entries are split by a backtick and hold number and bonus. The first one lands on top, 7 is
    // padded to 007, and a bonus of 1 reads 2X while 0 shows nothing.
    TimedSeat seat(10, "7-1`123-0");
    const auto rows = seat.view().strip.rows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"7  ", "07 ", "007", "2X"}));
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"3  ", "23 ", "123", ""})) << "no multiplier, nothing shown";
    EXPECT_EQ(tripleWheelHistory(537, 1), "537-37-7 (2X)");
    EXPECT_EQ(tripleWheelHistory(7, 0), "007-07-7");
}

}  // namespace
}  // namespace casino::digit_wheels
