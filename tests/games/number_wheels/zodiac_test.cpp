// The zodiac rooms: their rounds against the house, and where they part from the other number wheels.
#include <fmt/format.h>

#include "games/number_wheels/rooms/cricket.h"
#include "games/number_wheels/rooms/zodiac.h"
#include "games/number_wheels/rules/refusals.h"
#include "games/number_wheels/rules/zodiac.h"
#include "games/number_wheels/wheel_seat.h"
#include "platform/scene/camera.h"

namespace casino::number_wheels {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The parameter is the name of a scene, so the same rounds are played in the player-spun room and
// in the timed one.
class ZodiacRooms : public testing::TestWithParam<const char*> {};

// The two spots "2/0" and "2/1" spread into twelve bets of 10, one for each sign, so every round
// wins and costs 120. The winning sign pays 11 times its stake, times the bonus plus one: 110 with
// bonus 0, 330 with bonus 2.
TEST_P(ZodiacRooms, PlayRoundAfterRoundAtTheHousesBalance) {
    WheelSeat seat(GetParam());
    std::vector<house::Settlement> rounds;
    const Handle watch = seat.house().floor().settled.connect(
        [&](const std::string&, const house::Settlement& round) { rounds.push_back(round); });
    seat.wait(1);
    seat.bet(10, {"2/0", "2/1"});
    for (std::size_t round = 0; round < 3; ++round) {
        // The timed room sends its bets by itself when betting closes, so the click is made only
        // where there is a Spin button.
        if (seat.shows("spinButton")) seat.click("spinButton");
        ASSERT_TRUE(seat.awaitCommand("MD"));
        // Reading the sent bets also empties the record. Without that, awaitCommand("MD") in the
        // next round would be met at once by this round's message.
        EXPECT_EQ(seat.sentBets().at(0).size(), 12u);
        seat.awaitStop();
        const house::Settlement& played = rounds.at(round);
        EXPECT_EQ(played.win, 10 * 11 * (played.outcome.bonus + 1));
        EXPECT_EQ(seat.audit().restingOn, played.outcome.result);
        EXPECT_EQ(seat.text("lastWin"), formatPlain(played.win));
        ASSERT_TRUE(seat.waitUntil([&] { return seat.shows("rebetButton"); }, 15));
        // The label must agree with the house's own account, not with a sum that the test keeps.
        EXPECT_EQ(seat.balance(), formatMoney(seat.account().balance));
        seat.click("rebetButton");
        EXPECT_EQ(seat.text("1/3/BetPos"), "10");
        // The repeated bets come off the shown balance at once, while the house charges them only
        // when they are sent. Until then the screen stands 120 below the account.
        EXPECT_EQ(seat.balance(), formatPaddedMoney(seat.account().balance - 120));
    }
    EXPECT_EQ(seat.history().size(), 3u);
}

// The scene name becomes the test's suffix, which works because it holds only letters; a test name
// may not contain spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(In, ZodiacRooms, testing::Values("RezevOduza", "RezevOduzaTimer"),
                         [](const auto& info) { return info.param; });

// What a scene's own controls may call in the zodiac and cricket rooms: Clear and Double together, until the round
// itself next shows or hides them; the zoom; a message aside from the box's turn, or the network's, which leads to
// login.
template <typename Logic>
void playSceneControls(const std::string& room) {
    SCOPED_TRACE(room);
    auto seat = WheelSeat::scripted(room);
    seat.wait(0.5);
    auto& logic = *seat.engine().root().findComponent<Logic>();
    const auto clearAndDouble = [&](bool shown) {
        // The rooms' logic classes name this control differently. The requires test picks the one
        // that Logic has, and since the other branch is discarded in the template, a class needs
        // only one of the two methods.
        if constexpr (requires { logic.EnableWoRWheel(shown); }) {
            logic.EnableWoRWheel(shown);
        } else {
            logic.EnableWoZCheel(shown);
        }
        // One step lets the scene take up the change before the buttons are looked at.
        seat.step();
    };
    ASSERT_FALSE(seat.shows("clearButton"));
    clearAndDouble(true);
    EXPECT_TRUE(seat.shows("clearButton") && seat.shows("doubleButton"));
    seat.click("clearButton");
    EXPECT_FALSE(seat.shows("clearButton") || seat.shows("doubleButton"));
    seat.bet(10, {"1/3"});
    // The chip on 1/3 has brought both buttons back, so hiding them here leaves a staked table
    // without them. That is the state in which the next chip is tested.
    clearAndDouble(false);
    EXPECT_FALSE(seat.shows("clearButton") || seat.shows("doubleButton"));
    seat.click("spots/1/3");
    EXPECT_EQ(seat.text("1/3/BetPos"), "20");
    EXPECT_FALSE(seat.shows("clearButton")) << "a second chip changes neither";
    // The right click takes the whole 20 off 1/3 and empties the table, so the chip on 1/4 counts
    // as a first chip again.
    seat.rclick("spots/1/3");
    seat.click("spots/1/4");
    EXPECT_TRUE(seat.shows("clearButton") && seat.shows("doubleButton")) << "the table's first chip shows them again";

    Camera& camera = *seat.view().frame.zoom.node().component<Camera>();
    // A size other than 1 has to be set first, or the reset would have nothing to undo.
    camera.setOrthographicSize(0.6);
    logic.ResetZoomPositions();
    EXPECT_EQ(camera.orthographicSize(), 1);

    // The second argument picks the kind of message: with 1 it stays until another replaces it,
    // with 2 it leads to the login scene about three seconds later.
    logic.showAlertBoxNW("Aside", 1);
    seat.step();
    EXPECT_EQ(seat.alert(), "Aside");
    seat.wait(3);
    EXPECT_EQ(seat.alert(), "Aside") << "it has no time of its own";
    // The new message replaces "Aside" at once instead of queueing behind it, which would never
    // end since "Aside" does not time out.
    seat.view().alerts.ShowAlert("Next");
    EXPECT_EQ(seat.alert(), "Next");
    logic.showAlertBoxNW("Gone", 2);
    // The two waits bracket the change of scene: at 2.9 s the room still stands, at 3.1 s it is
    // gone.
    seat.wait(2.9);
    EXPECT_EQ(seat.alert(), "Gone");
    EXPECT_EQ(seat.scene(), room);
    seat.wait(0.2);
    EXPECT_EQ(seat.scene(), "Login");
}

TEST(ZodiacAndCricketRooms, AScenesControlsSetClearAndDoubleResetTheZoomAndShowMessages) {
    playSceneControls<RWLogic>("RezevOduza");
    playSceneControls<RWTimerLogic>("RezevOduzaTimer");
    playSceneControls<ZCLogic>("ZivraCricket");
    playSceneControls<ZCTimerLogic>("ZivraCricketTimer");
}

// The player-spun room

/// Stakes 10 on Pisces and spins, `rounds` times in all.
void spin(WheelSeat& seat, int rounds = 1) {
    // `rounds` must be a value that the increase button reaches from the one shown, because the
    // loop below ends only when the label reads exactly that. The closing check also takes the
    // message out of the record, so a caller's next sentBets() holds only what came later.
    seat.bet(10, {"1/3"});
    while (seat.text("autospinvalue") != std::to_string(rounds)) seat.click("autoIncreaseButton");
    seat.click("spinButton");
    ASSERT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
}

// Sign 4 is not the one that spin() stakes on, and the win is 0. The balance is the caller's to
// choose, as the scripted server does no sums: 990 is what a lost stake of 10 leaves of 1000.
void lose(WheelSeat& seat, double balance) {
    seat.pushResult(4, 0, balance);
    seat.awaitStop();
}

// The chips go as the wheel starts, and Rebet brings them back with its click.
TEST(RezevOduza, TheChipsGoAsTheWheelStartsAndComeBackWithRebet) {
    auto seat = WheelSeat::scripted("RezevOduza");
    spin(seat);
    // Sending alone does not take the chips away; they stay until the result starts the wheel.
    EXPECT_TRUE(seat.shows("1/3/BetPos"));
    seat.pushResult(4, 0, 990);
    seat.wait(0.5);
    EXPECT_FALSE(seat.shows("1/3/BetPos"));
    seat.awaitStop();
    EXPECT_FALSE(seat.shows("1/3/BetPos"));
    ASSERT_TRUE(seat.waitUntil([&] { return seat.shows("rebetButton"); }, 3));
    // Counted just before the click, so that the sounds of the first staking stay out of the
    // comparison.
    const auto before = seat.chipSounds();
    seat.click("rebetButton");
    EXPECT_TRUE(seat.shows("1/3/BetPos"));
    EXPECT_EQ(seat.chipSounds(), before + 1);
}

// Bonus 2 is shown as "3X", one more than the number sent. The bonus win is the sum of both bonus
// amounts, 200 + 40 = 240, and the game win is the rest, 360 - 240 = 120. The history calls the
// hand 101 because pushResult() counts up from 100, and the balance is 1000 - 10 + 360 = 1350.
TEST(RezevOduza, ASignWithAMultiplierShowsWhatTheMultiplierAddedAndNamesItInTheHistory) {
    auto seat = WheelSeat::scripted("RezevOduza");
    spin(seat);
    seat.pushResult(8, 360, 1350, {{"bonus", "2"}, {"bonusamount", "200"}, {"bonuscomboamount", "40"}});
    seat.awaitStop();
    EXPECT_EQ(seat.text("txtBonus"), "3X");
    EXPECT_TRUE(seat.says("Total Win: 360") && seat.says("Game Win: 120") && seat.says("Bonus Win: 240"));
    EXPECT_EQ(seat.history(), (Rows{{"1", "101", "Leo (3X)", "10", "360"}}));
    EXPECT_EQ(seat.balance(), "1350.00");
}

// In each case 10 was staked and lost, and the next chip is a 5. With 10 left, the old bets take
// all of it and the new chip is refused, with a text that depends on the spot. With 8 left the old
// bets cannot be paid for, so only the 5 is staked and 3 remains.
TEST(RezevOduza, WithoutMoreThanTheLastBetsTheFirstChipPaysForThemAgainOrDropsThem) {
    const struct {
        double balance;
        std::string_view click;
        std::string alert;
        std::string shown;
        Messages sent;
    } cases[] = {
        // Paid for again to the last chip, the bets show with Spin, though the new chip finds nothing left.
        {10, "spots/1/6", "Insufficient balance to play", "0.00", {{"1/3:10"}}},
        {10, "spots/2/1", "Insufficient balance to Double", "0.00", {{"1/3:10"}}},
        // Beyond the balance they are dropped, without a refund, and the chip goes down alone.
        {8, "spots/1/6", "", "3.00", {{"1/6:5"}}},
    };
    for (const auto& [balance, click, alert, shown, sent] : cases) {
        SCOPED_TRACE(click);
        auto seat = WheelSeat::scripted("RezevOduza");
        spin(seat);
        lose(seat, balance);
        ASSERT_TRUE(seat.awaitAlert("Please Place a Bet!", 2.3));
        // Rebet is not offered even at a balance of exactly 10: this room wants more than the last
        // bets, whereas the zone-timed rooms offer it when the balance just covers them.
        EXPECT_FALSE(seat.shows("rebetButton") || seat.shows("spinButton") || seat.shows("1/3/BetPos"));
        // The lost chips are hidden but still kept, so this checks that a right click on their
        // spot gives no money back.
        seat.rclick("spots/1/3");
        EXPECT_EQ(seat.balance(), formatMoney(balance));
        seat.wait(2);
        seat.click("chips/5");
        seat.click(click);
        EXPECT_EQ(seat.alert(), alert);
        EXPECT_EQ(seat.balance(), shown);
        // The old chip returns only where it was paid for again, which is the case with 10 and not
        // with 8.
        EXPECT_EQ(seat.shows("1/3/BetPos"), balance == 10);
        EXPECT_TRUE(seat.isLit("clearButton") && seat.isLit("doubleButton"));
        seat.click("spinButton");
        EXPECT_EQ(seat.sentBets(), sent);
    }
}

// The stop falls after the first result and before the second round is sent. An unstopped run
// sends again within 4 s of the wheel's stop, as the next test relies on, so silence for 2.5 + 3 s
// shows that the round was cancelled and not just late.
TEST(RezevOduza, AStopInTheWaitBeforeAnAutomaticRoundCancelsItAndOffersRebet) {
    auto seat = WheelSeat::scripted("RezevOduza");
    spin(seat, 5);
    lose(seat, 990);
    seat.wait(2.5);
    seat.click("stopAutoSpinButton");
    seat.wait(3);
    EXPECT_THAT(seat.sentBets(), IsEmpty());
    EXPECT_EQ(seat.balance(), "990.00");
    EXPECT_EQ(seat.text("autospinvalue"), "1");
    EXPECT_TRUE(seat.isLit("rebetButton"));
    // While Rebet is on offer a chip is turned away with a hint, so the kept bets are neither paid
    // for nor dropped by accident.
    seat.click("spots/1/5");
    EXPECT_EQ(seat.alert(), "Please click on Rebet button");
}

// Both endings must give the keys back. After the stop, Rebet stakes 10 on 1/3, the right click
// removes it, and key 1 puts the 10 chip on 1/1. With 9 left the kept 10 cannot be paid for, so it
// is dropped and key 1 stakes the 5 chip alone.
TEST(RezevOduza, KeysAndRightClicksWorkAgainWhicheverWayARunEnds) {
    // Stopped while a round is out, or short of the balance for the next.
    for (const bool stopped : {true, false}) {
        SCOPED_TRACE(stopped);
        auto seat = WheelSeat::scripted("RezevOduza");
        spin(seat, 5);
        lose(seat, stopped ? 990 : 9);
        if (stopped) {
            ASSERT_TRUE(seat.awaitCommand("MD", 4));
            // Throws away the automatic round's message, so that the final check sees only the
            // last spin.
            seat.sent();
            seat.click("stopAutoSpinButton");
            lose(seat, 980);
            seat.wait(2.5);
            seat.click("rebetButton");
            seat.rclick("spots/1/3");
        } else {
            ASSERT_TRUE(seat.awaitAlert("Not Enough Balance!", 2.3));
            seat.click("chips/5");
            seat.wait(2);
        }
        seat.key("1");
        seat.click("spinButton");
        EXPECT_EQ(seat.sentBets(), Messages{{stopped ? "1/1:10" : "1/1:5"}});
    }
}

// A refused stake stays on the table, neither lost nor refunded: the balance reads 1000 - 10 = 990
// and the chip still shows 10. The single message at the end also shows that the run of 3 did not
// go on by itself during the 8 s.
TEST(RezevOduza, ARefusalReturnsToBettingWithTheStakes) {
    auto seat = WheelSeat::scripted("RezevOduza");
    spin(seat, 3);
    seat.push("MR", {{"handid", "0"}, {"comment", "Invalid Bet"}});
    EXPECT_EQ(seat.alert(), "ERROR - Server response: Invalid Bet");
    seat.wait(8);
    EXPECT_EQ(seat.scene(), "RezevOduza");
    EXPECT_EQ(seat.balance(), "990.00");
    EXPECT_EQ(seat.text("1/3/BetPos"), "10");
    seat.click("spinButton");
    EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
}

TEST(RezevOduza, AReplyWithoutASignStopsWhereTheLastDidAndOneWithAnUnreadableMultiplierHasNone) {
    for (const bool signed_ : {true, false}) {
        SCOPED_TRACE(signed_);
        auto seat = WheelSeat::scripted("RezevOduza");
        spin(seat);
        // Read before the reply arrives, since this is where the wheel must stop when no sign is
        // given.
        const std::string before = std::to_string(seat.view().wheel.spin.NumberToStop());
        // The reply is written out here because pushResult() always puts in a result. Its bonus
        // "x" is no number, which must show as "N" and not keep the round from being played.
        ParamObject reply{
            {"handid", "101"}, {"comment", "0"}, {"bonus", "x"}, {"winamount", "0"}, {"realchips", "990"}};
        if (signed_) reply.put("innerwheelresult", "3");
        seat.push("MR", reply);
        seat.awaitStop();
        EXPECT_EQ(seat.audit().restingOn, signed_ ? "3" : before);
        EXPECT_EQ(seat.text("txtBonus"), "N");
        EXPECT_EQ(seat.balance(), "990.00");
        EXPECT_EQ(seat.history().size(), 1u);
        seat.wait(2.5);
        EXPECT_TRUE(seat.isLit("rebetButton"));
    }
}

// The server's balance stands, and the stake it shows the server kept is not handed back; the table waits for a
// readable reply until its limit, and then takes the network road.
TEST(RezevOduza, AnUnreadableResultHandsNothingBackAndEndsAtLoginAfterItsLimit) {
    // Each reply spoils one field: a sign of 12, a bonus of 7, or a balance that is not a number.
    // In the last case 990 is the table's own figure, 1000 less the stake of 10.
    const ParamObject replies[] = {
        {{"handid", "101"}, {"innerwheelresult", "12"}, {"winamount", "0"}, {"realchips", "990"}},
        {{"handid", "101"}, {"innerwheelresult", "3"}, {"bonus", "7"}, {"winamount", "0"}, {"realchips", "990"}},
        {{"handid", "101"}, {"innerwheelresult", "3"}, {"winamount", "0"}, {"realchips", "lots"}},
    };
    for (const ParamObject& reply : replies) {
        SCOPED_TRACE(toJson(reply));
        auto seat = WheelSeat::scripted("RezevOduza");
        spin(seat, 3);
        seat.push("MR", reply);
        EXPECT_THAT(seat.alert(), Not(StartsWith("ERROR")));
        EXPECT_EQ(seat.balance(), "990.00");
        EXPECT_TRUE(seat.audit().awaitsResult);
        // The deadline is read after the bad reply, which shows that such a reply does not end the
        // wait. The waits then look 0.1 s before the limit and 0.1 s after it.
        seat.wait(seat.secondsToDeadline() - 0.1);
        EXPECT_EQ(seat.scene(), "RezevOduza");
        EXPECT_FALSE(seat.shows("clearButton"));
        seat.wait(0.2);
        EXPECT_EQ(seat.alert(), kNetworkAlert);
        seat.wait(3.1);
        EXPECT_EQ(seat.scene(), "Login");
    }
}

TEST(ZodiacTable, AChipCutsToTheBalanceLeftAfterTheLastStakesArePaidForAgain) {
    // 100 to begin with; `kept` on sign 3 played and lost, so that the next chip pays for it again first.
    struct Case {
        double kept;
        int sign;
        double chip;
        double staked;  ///< 0: refused
    };
    // Keeping 40 and paying for it again leaves 100 - 80 = 20, so a chip of 50 is cut to 20.
    // Keeping 49 leaves 2, which is refused on the empty sign 5 but may be added to the 49 on sign
    // 3. Keeping 30 leaves 40, and the chip of 20 fits uncut.
    for (const auto& [kept, sign, chip, staked] :
         {Case{40, 5, 50, 20}, Case{49, 5, 10, 0}, Case{49, 3, 10, 2}, Case{30, 5, 20, 20}}) {
        const std::string label = fmt::format("kept {} chip {} on {}", kept, chip, sign);
        WheelTable table(kZodiac, kZodiacLimits, 100);
        table.status.bettingOpen = true;
        table.betAmt = kept;
        table.PlaceBet(3, false);
        // Sending and then playing takes the stakes through a whole round, after which the board
        // holds them as kept bets that can be paid for again.
        table.board().send();
        table.board().play();
        table.betAmt = chip;
        const Verdict verdict = table.PlaceBet(sign, false);
        EXPECT_EQ(verdict.done, staked > 0) << label;
        // The old stakes are paid for before the new chip is judged, so they count as paid even
        // when the chip is refused.
        EXPECT_EQ(table.board().stakes(), Stakes::Paid) << label;
        EXPECT_EQ(table.board().totalBet(), kept + staked) << label;
        EXPECT_EQ(table.balance().dBalance, 100 - 2 * kept - staked) << label;
        if (staked > 0) continue;
        ASSERT_EQ(verdict.notices.size(), 1u) << label;
        EXPECT_EQ(refusalText({}, verdict.notices[0].step, verdict.notices[0].refusal), "Insufficient balance to play")
            << label;
    }
}

// A refused Rebet must change nothing: the balance stays at 100 - 10 = 90, the stakes stay kept,
// and the offer stays open. The same call then works once the wheel is still, and takes another
// 10.
TEST(ZodiacTable, RebetDoesNothingWhileTheWheelTurns) {
    WheelTable table(kZodiac, kZodiacLimits, 100);
    table.status.bettingOpen = true;
    table.betAmt = 10;
    table.PlaceBet(3, false);
    table.board().send();
    table.board().play();
    table.status.rebetWaiting = table.status.wheelTurns = true;
    EXPECT_FALSE(table.Rebet().done);
    EXPECT_EQ(table.balance().dBalance, 90);
    EXPECT_EQ(table.board().stakes(), Stakes::Kept);
    EXPECT_TRUE(table.status.rebetWaiting);
    table.status.wheelTurns = false;
    EXPECT_TRUE(table.Rebet().done);
    EXPECT_EQ(table.balance().dBalance, 80);
}

// The timed room

WheelSeat sitAtTimer(int second) {
    // `second` is how far the round has run when the player sits down: 25 still leaves time to
    // bet, 35 is already inside the red zone.
    return WheelSeat::scripted("RezevOduzaTimer", {{"timer", second}});
}

// No button sends the bets here; the room does it after betting closes. The last check also
// empties the record for the next wait.
void stakeAndSend(WheelSeat& seat) {
    seat.bet(10, {"1/3"});
    ASSERT_TRUE(seat.awaitCommand("MD"));
    ASSERT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
}

/// Answers the next "GET_TIME" as the house would, and runs until the prompt has come.
void startNextRound(WheelSeat& seat, std::string_view name = " rezevOduzaTimer") {
    ASSERT_TRUE(seat.awaitCommand("GET_TIME", 9.1));
    seat.sent();
    // The default name has a leading space and a small first letter and is still accepted, so the
    // room compares names without regard to outer spaces and case.
    seat.push("TIME", {{"game_name", std::string(name)}, {"timer", 0}});
    seat.wait(1.5);
}

// The round goes on to its next prompt although the result was refused. The stake was never
// settled, so Clear gives it back: 990 + 10 = 1000.
TEST(RezevOduzaTimer, ARefusedResultStillEndsTheRoundAndLeavesTheStakeThePlayers) {
    auto seat = sitAtTimer(25);
    stakeAndSend(seat);
    seat.push("MR", {{"handid", "0"}, {"comment", "Closed"}});
    EXPECT_EQ(seat.alert(), "ERROR - Server response: Closed");
    startNextRound(seat);
    EXPECT_EQ(seat.text("1/3/BetPos"), "10");
    seat.click("clearButton");
    EXPECT_EQ(seat.balance(), "1000.00");
}

// A reply without its sign is played where the wheel stands; one whose sign is off the wheel hands nothing back, and
// the server's balance stands.
TEST(RezevOduzaTimer, AResultWithoutItsSignIsPlayedAndOneOffTheWheelKeepsTheServersBalance) {
    for (const bool hasSign : {false, true}) {
        SCOPED_TRACE(hasSign);
        auto seat = sitAtTimer(25);
        stakeAndSend(seat);
        ParamObject reply{{"handid", "101"}, {"comment", "0"}, {"winamount", "0"}, {"realchips", "990"}};
        if (hasSign) reply.put("wheelresult", "-1");
        seat.push("MR", reply);
        EXPECT_THAT(seat.alert(), Not(StartsWith("ERROR")));
        EXPECT_EQ(seat.balance(), "990.00");
        if (!hasSign) {
            seat.awaitStop();
            EXPECT_EQ(seat.history().size(), 1u);
            startNextRound(seat);
            EXPECT_EQ(seat.alert(), "Please click on Rebet button");
            seat.click("rebetButton");
            // Rebet takes 10 from 990, and Clear returns it because the repeated bet has not been
            // sent yet. The stake already played is not returned with it.
            EXPECT_EQ(seat.balance(), "980.00");
            seat.click("clearButton");
        } else {
            seat.wait(seat.secondsToDeadline() + 0.1);
            EXPECT_EQ(seat.alert(), kNetworkAlert);
            EXPECT_FALSE(seat.shows("clearButton"));
        }
        EXPECT_EQ(seat.balance(), "990.00");
        EXPECT_EQ(seat.audit().balance, 990);
    }
}

// The top-up is never accepted by a click. The result's balance already contains it, 1000 - 10 +
// 50 + 120 = 1160, so the offer must vanish or the 50 would be credited twice.
TEST(RezevOduzaTimer, ATopUpLeftWaitingInBettingTimeGivesWayToTheResultsBalance) {
    auto seat = sitAtTimer(25);
    seat.bet(10, {"1/3"});
    seat.pushTopUp(50, 1040);
    EXPECT_TRUE(seat.shows("RefreshButton"));
    ASSERT_TRUE(seat.awaitCommand("MD"));
    seat.pushResult(3, 120, 1160);
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1160.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));
    EXPECT_EQ(seat.audit().offeredCredit, 0);
}

// "Please Wait!!" goes with the message that closed betting, 0.46 s after it came; a player who joins inside the red
// zone is told that betting time is over too.
TEST(RezevOduzaTimer, TheWaitNoticeGoesWithTheRedZonesMessageWhichALateJoinerSees) {
    auto seat = sitAtTimer(25);
    ASSERT_TRUE(seat.awaitAlert("Betting Time is over Now!"));
    // The notice comes 1.54 s after the closing message, which itself lasts 2 s. At 1.6 s both are
    // there, and at 2.05 s both are gone.
    seat.wait(1.6);
    EXPECT_EQ(seat.text("waitNotice"), "Please Wait!!");
    EXPECT_TRUE(seat.shows("waitNotice"));
    seat.wait(0.45);
    EXPECT_FALSE(seat.shows("waitNotice"));
    EXPECT_FALSE(seat.shows("AlertMsg"));

    auto late = sitAtTimer(35);
    EXPECT_EQ(late.alert(), "Betting Time is over Now!");
}

// Bets that the balance cannot pay for again are dropped at the prompt, and the total and the last win stay written
// until the next stake; Clear empties them.
TEST(RezevOduzaTimer, ThePromptThatDropsTheKeptBetsLeavesTheLabelsAndClearEmptiesThem) {
    auto seat = sitAtTimer(25);
    stakeAndSend(seat);
    // A balance of 5 cannot pay for the kept 10 again, which is what makes the prompt drop the
    // bets.
    seat.pushResult(3, 0, 5);
    seat.awaitStop();
    startNextRound(seat);
    EXPECT_EQ(seat.alert(), "Please Place The Bet");
    EXPECT_FALSE(seat.shows("1/3/BetPos"));
    EXPECT_FALSE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.text("totalBetLabel"), "10");
    EXPECT_EQ(seat.text("lastWin"), "0");
    EXPECT_EQ(seat.balance(), "5.00");
    seat.bet(2, {"1/4"});
    EXPECT_EQ(seat.text("totalBetLabel"), "2");
    seat.click("clearButton");
    EXPECT_EQ(seat.text("totalBetLabel"), "");
    EXPECT_EQ(seat.text("lastWin"), "");
}

// Use this only for a seat in "RezevOduzaTimer": the component found is dereferenced without a
// check.
RWTimerLogic& timerLogic(WheelSeat& seat) {
    return *seat.engine().root().findComponent<RWTimerLogic>();
}

// The end of the win display frees the history and the rules, which the red zone locked, before the next count; a
// scene's EnableWindows holds until the round locks or frees them itself.
TEST(RezevOduzaTimer, TheWindowsAreFreeOnceTheWinDisplayEnds) {
    auto seat = sitAtTimer(25);
    stakeAndSend(seat);
    seat.click("menuButton");
    seat.wait(1.1);
    EXPECT_FALSE(seat.isLit("historybtn"));
    timerLogic(seat).EnableWindows(true);
    seat.step();
    EXPECT_TRUE(seat.isLit("historybtn"));
    // Locks the windows again, so that their opening after the wheel stops can only be the round's
    // own doing.
    timerLogic(seat).EnableWindows(false);
    seat.pushResult(3, 0, 990);
    seat.awaitStop();
    seat.click("menuButton");
    seat.wait(1.1);
    EXPECT_FALSE(seat.isLit("historybtn"));
    // At 1.1 s after the stop the win display still holds the lock; by 1.45 s it has ended, with
    // no new time asked for or given.
    seat.wait(0.35);
    EXPECT_TRUE(seat.isLit("historybtn"));
    EXPECT_FALSE(seat.audit().awaitsResult);
    timerLogic(seat).EnableWindows(false);
    seat.step();
    EXPECT_FALSE(seat.isLit("historybtn"));
    startNextRound(seat);
    EXPECT_TRUE(seat.isLit("historybtn")) << "the new count frees them";
}

// TempRebet shows Rebet before the prompt, where kept bets wait for it, and betting is still closed; a scene's check of
// the kept bets takes the mark of the round shown, so the next prompt waits until the round counts as shown again.
TEST(RezevOduzaTimer, AScenesRebetAndItsChecksOfTheRoundShown) {
    auto seat = sitAtTimer(25);
    timerLogic(seat).TempRebetFunction();
    seat.step();
    EXPECT_FALSE(seat.shows("rebetButton")) << "nothing is kept";
    stakeAndSend(seat);
    seat.pushResult(3, 0, 5);
    // Rebet appears here although 5 cannot cover the kept 10: the scene's call shows the button
    // without weighing the balance.
    timerLogic(seat).TempRebet();
    seat.step();
    EXPECT_TRUE(seat.shows("rebetButton"));
    // This uses up the mark that the round was shown. The bets and labels go only after the wheel
    // has stopped, so Rebet can still be pressed in between and is refused because betting is
    // closed.
    timerLogic(seat).CheckNClearRebet();
    seat.awaitStop();
    seat.click("rebetButton");
    EXPECT_EQ(seat.alert(), "No More Play Please");
    EXPECT_EQ(seat.text("lastWin"), "0");
    seat.wait(1.5);
    EXPECT_FALSE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.text("totalBetLabel"), "") << "dropped with the labels, unlike the prompt's own drop";
    EXPECT_EQ(seat.text("lastWin"), "");
    startNextRound(seat);
    seat.wait(2);
    EXPECT_EQ(seat.alert(), "");
    // Sets the mark again, and the withheld prompt comes at the next step.
    timerLogic(seat).EvaluationResultSet();
    seat.step();
    EXPECT_EQ(seat.alert(), "Please Place The Bet");
    seat.wait(2.1);
    timerLogic(seat).ShowNextRoundAlert();
    EXPECT_EQ(seat.alert(), "Please Wait!");
}

TEST(RezevOduzaTimer, StaysAtSecondOneAndTakesOnlyItsOwnTime) {
    auto seat = sitAtTimer(1);
    seat.wait(1);
    EXPECT_EQ(seat.scene(), "RezevOduzaTimer");
    stakeAndSend(seat);
    seat.pushResult(5, 0, 990);
    // The request is left in the record on purpose: the time for "RezevOduza" is ignored, and
    // startNextRound() below finds this same request and answers it with the right name.
    ASSERT_TRUE(seat.awaitCommand("GET_TIME", 9.1));
    seat.push("TIME", {{"game_name", "RezevOduza"}, {"timer", 0}});
    seat.wait(1.5);
    EXPECT_FALSE(seat.shows("rebetButton"));
    startNextRound(seat);
    EXPECT_EQ(seat.alert(), "Please click on Rebet button");
    EXPECT_TRUE(seat.isLit("rebetButton"));
}

}  // namespace
}  // namespace casino::number_wheels
