// The room DiceColor in the real app: rounds played by clicks against the house, and what a server that says only what
// the test pushes makes of its balance and its way out.
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/dice/colour/dice_color.h"
#include "games/dice/colour/show_results.h"
#include "shared/table/slide_menu.h"

namespace casino::dice::colour {
namespace {

using testing::ElementsAre;

// Both amounts are passed as text, so a test can send one that does not read as an amount, such as
// "lots" or "-30". The rest is one fixed hand: dice 2, 5 and 6, whose total is 13.
ParamObject result(const std::string& win, const std::string& balance) {
    return {{"comment", "0"},       {"winamount", win},   {"handid", "4101"},
            {"realchips", balance}, {"dice1result", "2"}, {"dice2result", "5"},
            {"dice3result", "6"},   {"dicestotal", "13"}, {"facesflag", "face2"}};
}

// The component is dereferenced without a check, so call this while the room's scene is still up,
// not after the way back to Login.
DiceColorLogic& roomOf(SeatedPlayer& seat) {
    return *seat.engine().root().findComponent<DiceColorLogic>();
}

TEST(DiceColorRoom, PlaysRoundAfterRoundAgainstTheHouseWithTheStakesCarriedOver) {
    SeatedPlayer seat("DiceColor");
    // Spot 1/2 gets 10 + 25 = 35 and 1/5 gets 10. Doubling makes them 70 and 20, which is the 90
    // on the label.
    seat.bet(10, {"1/2", "1/5"});
    seat.bet(25, {"1/2"});
    seat.click("doubleButton");
    EXPECT_EQ(seat.text("totalBetLabel"), "90");
    seat.click("spinButton");
    // One set of bets is expected here and again after each later spin, so sentBets must hand over
    // just what went out since it was last read.
    EXPECT_THAT(seat.sentBets(), ElementsAre(Bets{"1/2:70", "1/5:20"}));
    EXPECT_FALSE(seat.shows("spinButton"));
    seat.awaitStop();
    // The house's dice are not fixed by the test, so the balance is compared with the house's own
    // account instead of a number.
    EXPECT_EQ(parseDouble(seat.balance()), seat.account().balance);
    // Comparing the two flags with != demands exactly one of the sprites: both showing, or
    // neither, fails.
    EXPECT_TRUE(seat.shows("tryAgainSprite") != seat.shows("youWinSprite"));
    ASSERT_EQ(roomOf(seat).audit().restingOn.has_value(), true);

    // The stakes lie there unpaid: Spin pays for them and sends them again, and a chip after the next round pays first.
    EXPECT_EQ(seat.text("totalBetLabel"), "90");
    seat.click("spinButton");
    EXPECT_THAT(seat.sentBets(), ElementsAre(Bets{"1/2:70", "1/5:20"}));
    seat.awaitStop();
    EXPECT_EQ(parseDouble(seat.balance()), seat.account().balance);
    seat.bet(1, {"1/6"});
    // The new chip costs 91, not 1: the carried 70 + 20 are charged along with it. The account has
    // not moved yet, because nothing is sent before Spin.
    EXPECT_EQ(parseDouble(seat.balance()), seat.account().balance - 91);
    seat.click("spinButton");
    EXPECT_THAT(seat.sentBets(), ElementsAre(Bets{"1/2:70", "1/5:20", "1/6:1"}));
    seat.awaitStop();
    EXPECT_EQ(parseDouble(seat.balance()), seat.account().balance);
    EXPECT_EQ(seat.engine().root().findComponent<RoundHistory>()->rows().size(), 3U);
}

TEST(DiceColorRoom, TheBalanceReadsAsEveryLaterOneAndAnAmountOfAnySizeFitsItsLabel) {
    SeatedPlayer seat("DiceColor", {}, {});
    // The opening text has a leading space and no decimals. The two-decimal form starts with the
    // first change, here the stake of 10.
    EXPECT_EQ(seat.balance(), " 1000") << "as the room found it, until it first changes";
    seat.bet(10, {"1/1"});
    EXPECT_EQ(seat.balance(), "990.00");
    seat.click("spinButton");
    // 1e308 is close to the largest finite double and would need 309 digits written out, so it
    // forces the short power-of-ten form in the balance, the paid amount and the history's Won
    // column.
    seat.push("MR", result("1e308", "1e308"));
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1 × 10³⁰⁸");
    EXPECT_EQ(seat.text("paidAmt"), "1 × 10³⁰⁸");
    EXPECT_TRUE(seat.shows("youWinSprite"));
    EXPECT_EQ(seat.engine().root().findComponent<RoundHistory>()->rows().back().at(2), "1 × 10³⁰⁸");
}

TEST(DiceColorRoom, ATopUpBeforeTheResultLeavesTheResultsBalanceAndOneDuringTheRollItsOwn) {
    SeatedPlayer seat("DiceColor", {}, {});
    seat.bet(10, {"1/1"});
    seat.click("spinButton");
    // 1000 - 10 + 500 = 1490, and the result's 1520 is that plus the win of 30. Adding the top-up
    // again after the result would show 2020.
    seat.pushTopUp(500, 1490);
    seat.push("MR", result("30", "1520"));
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1520.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));

    // Spin without a new bet stakes the same 10 again, so the server's balance goes from 1520 to
    // 1510.
    seat.click("spinButton");
    seat.push("MR", result("0", "1510"));
    seat.wait(0.5);
    // This top-up is newer than the result already received. When the dice stop, settling the
    // round must not put the older 1510 back over 2010.
    seat.pushTopUp(500, 2010);
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "2010.00");
    // "0" is shown as it came, and wins nothing.
    EXPECT_EQ(seat.text("paidAmt"), "0");
    EXPECT_TRUE(seat.shows("tryAgainSprite"));
    EXPECT_FALSE(seat.shows("youWinSprite"));
}

TEST(DiceColorRoom, ALostLineGoesBackToLoginThreeSecondsLaterAndAResultThatCannotBeReadAtItsLimit) {
    // One way for a round to lose its result. The lambdas capture nothing, so they convert to
    // plain function pointers. An alertAfter of 0 means the alert is due at once and picks the
    // shorter wait below.
    struct Road {
        const char* name;
        void (*road)(SeatedPlayer&);
        double alertAfter;  ///< from Spin
    };
    const std::vector<Road> roads{
        {"the line drops while betting", [](SeatedPlayer& seat) { seat.drop(); }, 0},
        {"a result held back",
         [](SeatedPlayer& seat) {
             seat.click("spinButton");
             seat.wait(0.1);
         },
         kResultSeconds},
        {"a balance that is no number",
         [](SeatedPlayer& seat) {
             seat.click("spinButton");
             seat.push("MR", result("30", "lots"));
         },
         kResultSeconds},
        {"a win that is no amount",
         [](SeatedPlayer& seat) {
             // "-30" parses as a number but cannot be a win, so the reply counts as unread
             // although its balance is fine.
             seat.click("spinButton");
             seat.push("MR", result("-30", "1020"));
         },
         kResultSeconds},
    };
    for (const Road& road : roads) {
        SeatedPlayer seat("DiceColor", {}, {});
        seat.bet(10, {"1/1"});
        road.road(seat);  // 0.2 s
        if (road.alertAfter > 0) {
            // With the 0.2 s already spent, this stops about half a second short of the limit. The
            // further second then ends about half a second past it.
            seat.wait(road.alertAfter - 0.7);
            EXPECT_NE(seat.alert(), "Please Wait Network is not Responding") << road.name << ": within its limit";
            // An unreadable reply must not end the wait: the room still counts itself as awaiting
            // a result, just as if nothing had come.
            EXPECT_TRUE(roomOf(seat).audit().awaitsResult) << road.name;
            seat.wait(1);
        } else {
            seat.wait(0.5);
        }
        EXPECT_EQ(seat.alert(), "Please Wait Network is not Responding") << road.name;
        EXPECT_FALSE(seat.shows("youWinSprite")) << road.name;
        // The alert is about half a second old here, so this reaches roughly 2.7 s and the next
        // wait 3.2 s, one on either side of the three seconds.
        seat.wait(2.2);
        EXPECT_EQ(seat.scene(), "DiceColor") << road.name;
        seat.wait(0.5);
        EXPECT_EQ(seat.scene(), "Login") << road.name;
    }
}

TEST(DiceColorRoom, AResultThatCannotBeReadLeavesTheStakesWithTheServerAtItsBalanceAndOneReadableInTimeIsPlayed) {
    SeatedPlayer seat("DiceColor", {}, {});
    seat.bet(10, {"1/1", "1/4"});
    seat.click("spinButton");
    // Two spots at 10 cost 20, so 1000 - 20 + 500 = 1480.
    seat.pushTopUp(500, 1480);  // held for the result, whose balance holds it
    // The win is unreadable but the balance is not, and the two are judged apart: the balance is
    // taken over while the round stays open.
    seat.push("MR", result("-30", "1480"));
    EXPECT_EQ(seat.balance(), "1480.00") << "the server's balance stands";
    TableAudit audit = roomOf(seat).audit();
    EXPECT_TRUE(audit.awaitsResult);
    EXPECT_EQ(audit.unsentStakes, 0) << "nothing is handed back";
    EXPECT_EQ(audit.offeredCredit, 0);
    EXPECT_FALSE(seat.shows("spinButton"));

    seat.wait(kResultSeconds - 2);
    // The second reply carries the same hand id as the unreadable one and is still accepted, since
    // the round was never played. 1480 + 30 gives 1510.
    seat.push("MR", result("30", "1510"));
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1510.00");
    EXPECT_EQ(seat.text("paidAmt"), "30");
    // A whole further limit passes, so a timer left running from Spin would have raised the alert
    // and changed the scene by now.
    seat.wait(kResultSeconds);
    EXPECT_EQ(seat.scene(), "DiceColor") << "the wait ended with the readable one";
    EXPECT_NE(seat.alert(), "Please Wait Network is not Responding");
}

TEST(DiceColorRoom, AFaceThatIsNoneOfTheSixRestsBlankAndWhiteAndLightsNothing) {
    SeatedPlayer seat("DiceColor", {}, {});
    seat.bet(10, {"1/5"});
    seat.click("spinButton");
    ParamObject odd = result("0.0", "990");
    // The first die and the winning face are replaced with values outside 1 to 6. The other two
    // dice stay valid, to show that one bad die does not spoil them.
    odd.put("dice1result", "9");
    odd.put("facesflag", "face9");
    seat.push("MR", odd);
    seat.awaitStop();
    const DiceColorView& view = *seat.engine().root().findComponent<DiceColorView>();
    // Face 0 is the blank one. The second die still rests on its own 5.
    EXPECT_EQ(view.dice[0]->shownFace(), 0);
    EXPECT_EQ(view.dice[1]->shownFace(), 5);
    EXPECT_EQ(view.colourRows.shown().back()[0], kWhite);
    // The history's columns: Result, Play, Won, No, HandID.
    EXPECT_THAT(view.chrome.history.rows().back(), ElementsAre("9 White Blue", "10", "0.0", "1", "4101"));
    for (int face = 1; face <= 6; ++face) EXPECT_FALSE(seat.shows("face" + std::to_string(face)));
    EXPECT_TRUE(seat.shows("tryAgainSprite"));
}

TEST(DiceColorRoom, AnAlertShowsOverTheLastAndTheFirstOnesTimeHidesTheBox) {
    SeatedPlayer seat("DiceColor", {}, {});
    seat.click("spots/1/1");
    EXPECT_EQ(seat.alert(), "Please select a Chip before placing bets!");
    seat.wait(0.9);
    // The stake is above the 1000 balance, so it is refused with a second alert while the first is
    // still due to be hidden.
    seat.bet(3000, {"1/1"});
    EXPECT_EQ(seat.alert(), "Insufficient Balance To Place Bet!");
    seat.wait(0.9);
    // About 1.8 s have passed since the first alert but 0.9 s since the second. A timer restarted
    // by the second would have to be shorter than that to pass.
    EXPECT_FALSE(seat.shows("AlertMsg"));
}

/// Whether the leave button is lit, so that a player would take it to work.
bool leaveLooksUsable(SeatedPlayer& seat) {
    // This reads the button's own state and not whether the menu is open; leaveInReach covers
    // that.
    return seat.engine().root().findComponent<SlideMenu>()->closebtn.interactable();
}

TEST(DiceColorRoom, LeavingIsIgnoredFromSpinUntilTheResultIsShownButNotPastTheResultsLimit) {
    SeatedPlayer seat("DiceColor", {}, {});
    EXPECT_TRUE(roomOf(seat).mayLeave());
    EXPECT_TRUE(leaveLooksUsable(seat));
    seat.bet(10, {"1/3"});
    seat.click("spinButton");
    // LevelSelect is called directly, past the greyed button, so that the room's own refusal is
    // tested and not just the button's.
    roomOf(seat).LevelSelect();
    EXPECT_FALSE(roomOf(seat).hasExited()) << "waiting for the result";
    EXPECT_FALSE(leaveLooksUsable(seat)) << "waiting for the result";
    seat.push("MR", result("0.0", "990"));
    seat.wait(0.3);
    roomOf(seat).LevelSelect();
    EXPECT_FALSE(roomOf(seat).hasExited()) << "while the dice roll";
    EXPECT_FALSE(leaveLooksUsable(seat)) << "while the dice roll";
    seat.awaitStop();
    EXPECT_TRUE(roomOf(seat).mayLeave());
    EXPECT_TRUE(leaveLooksUsable(seat)) << "after the result";

    seat.click("spinButton");
    // Half a second before the limit leaving is still locked; the next wait ends half a second
    // after it, when the alert is up and the lock is gone.
    seat.wait(kResultSeconds - 0.5);
    EXPECT_FALSE(roomOf(seat).mayLeave());
    EXPECT_FALSE(leaveLooksUsable(seat));
    seat.wait(1);
    ASSERT_EQ(seat.alert(), "Please Wait Network is not Responding");
    EXPECT_TRUE(leaveLooksUsable(seat)) << "the reply is overdue";
    // Leaving now has to come before the alert's own three seconds run out, or the scene would be
    // Login instead of the lobby.
    roomOf(seat).LevelSelect();
    EXPECT_TRUE(roomOf(seat).hasExited()) << "the reply is overdue";
    seat.wait(1);
    EXPECT_EQ(seat.scene(), kLobbyScene);
}

/// Whether the player can press Leave on the screen as it stands.
bool leaveInReach(SeatedPlayer& seat) {
    Node* leave = seat.find("closebtn");
    // The null check must come first, because the other two tests dereference the node.
    return leave && Driver::isClickable(*leave) && seat.reach(*leave);
}

TEST(DiceColorRoom, TheLeaveTabIsInReachWheneverLeavingWouldGoAndShowsItselfLockedOtherwise) {
    SeatedPlayer seat("DiceColor", {}, {});
    seat.click("menuButton");
    seat.wait(1);
    ASSERT_TRUE(leaveInReach(seat));
    // A window opened from the menu and closed again leaves the way out where it was.
    for (const char* window : {"historybtn", "rulesbtn"}) {
        seat.click(window);
        seat.wait(1);
        seat.click("closeButton");
        seat.wait(1);
        EXPECT_TRUE(leaveInReach(seat)) << "after " << window;
    }

    seat.bet(10, {"1/3"});
    seat.click("spinButton");
    seat.wait(0.5);
    EXPECT_FALSE(roomOf(seat).mayLeave());
    EXPECT_FALSE(leaveInReach(seat)) << "awaiting the result";
    seat.push("MR", result("0.0", "990"));
    seat.wait(0.3);
    EXPECT_FALSE(leaveInReach(seat)) << "while the dice roll";
    seat.awaitStop();
    seat.wait(0.1);
    ASSERT_TRUE(roomOf(seat).mayLeave());
    // The menu is not opened again after the round, so the tab has to come back within reach by
    // itself.
    EXPECT_TRUE(leaveInReach(seat));
}

TEST(DiceColorRoom, TheResultMarkersThatNoRoundUsesMarkTheSpotsAndClearAway) {
    SeatedPlayer seat("DiceColor", {}, {});
    ShowResults& results = *seat.engine().root().findComponent<ShowResults>();
    const Node& spots = *seat.find("spots/1");
    // The first argument picks the spot by its index among the children of spots/1. The last picks
    // the label, one lower than the number in its name: 1 writes to resultsLabel2.
    results.ShowNumber(3, 0, 1);
    results.ShowNumber(0, 0, 2);
    // Index 9 matches no spot, so it adds no marker and the count below stays at two.
    results.ShowNumber(9, 0, 5);
    ASSERT_EQ(results.allResults().size(), 2U);
    EXPECT_EQ(results.allResults()[0]->rect.center(), spots.children()[3]->rect.center());
    EXPECT_EQ(results.allResults()[1]->rect.center(), spots.children()[0]->rect.center());
    EXPECT_EQ(seat.find("resultsLabel2")->findComponent<Label>()->text(), "3\n");
    EXPECT_EQ(seat.find("resultsLabel3")->findComponent<Label>()->text(), "0\n");
    results.ClearBet();
    EXPECT_TRUE(results.allResults().empty());
    EXPECT_EQ(seat.find("resultsLabel2")->findComponent<Label>()->text(), "");
}

}  // namespace
}  // namespace casino::dice::colour
