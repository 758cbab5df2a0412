// The room ThreeReelSlots in the real app, against a server that says only what the test pushes.
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/bingo_slot/slot/three_reel_slots.h"
#include "support/log_capture.h"

namespace casino::bingo_slot::slot {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// From "MR" until the reels rest, the result is shown and a win's effects are over.
constexpr double kWholeRound = 9.5;

// The slots string holds three cards parted by backticks, each with its suit before its rank:
// "CA`D5`HT" is the ace of clubs, the five of diamonds and the ten of hearts. winamt goes in as a
// double, because a win sent as text makes the whole result unreadable.
ParamObject result(const std::string& slots, double win, const std::string& highlight = "",
                   const std::string& handId = "4101") {
    return {{"slots", slots}, {"handid", handId}, {"highlight", highlight}, {"winamt", win}};
}

/// The answer to the table's "PAYOUTDETAILS_REQ" at entry, which it awaits: a table of no hands.
void answerPayouts(SeatedPlayer& seat) {
    seat.push("PAYOUTDETAILS", {});
}

// Each test gets a freshly seated player in the slot scene. A round has to go in order: a stake
// set with +, a spin, an "MR" reply, then enough waited time for the reels and the win.
class SlotRoom : public testing::Test {
protected:
    // Without this answer the payout table's limit would run out during the longer tests and take
    // the player to the login. The last call empties the record of sent messages, so that later
    // checks see only what the test itself caused.
    explicit SlotRoom(double balance = 1000) : seat("ThreeReelSlots", {}, {{"realchips", balance}}) {
        answerPayouts(seat);
        seat.sent();
    }

    /// Types the step and presses + or - once.
    void press(const char* button, const std::string& step) {
        seat.type("inputChipAmount", step);
        seat.click(button);
    }
    /// Spin, and the server's answer, played to the end.
    void play(const ParamObject& reply, double seconds = kWholeRound) {
        // A stake must already be set, or be kept from the last round, for Spin to send anything.
        // The record of sent messages is emptied at the end, so a following spins() reports later
        // spins only.
        seat.click("spinBtn");
        seat.push("MR", reply);
        seat.wait(seconds);
        seat.sent();
    }
    /// Opens the menu and presses its leave tab; the lobby loads once the server has told the balance.
    void leaveByMenu() {
        seat.click("menuButton");
        seat.wait(1.1);
        seat.click("closebtn");
        seat.wait(0.5);
    }
    std::string step() { return seat.find("inputChipAmount")->component<TextInput>()->text(); }
    // The stakes of the "MD" messages sent since the last look, oldest first. Reading takes them
    // out of the record, which is why a test can expect 25, then nothing, then 25 again.
    std::vector<double> spins() {
        std::vector<double> stakes;
        for (const ParamObject& params : seat.sent("MD"))
            stakes.push_back(params.getObject("MDOS").getDouble("totalbet"));
        return stakes;
    }
    bool on(const char* button) { return seat.find(button)->component<Button>()->interactable(); }
    // Looked up anew at each call and dereferenced unchecked, so this and reels() are for use only
    // while the slot scene is loaded.
    ThreeReelSlotManager& room() { return *seat.engine().root().findComponent<ThreeReelSlotManager>(); }
    ReelAnimationController& reels() { return *seat.engine().root().findComponent<ReelAnimationController>(); }

    SeatedPlayer seat;
};

TEST_F(SlotRoom, ARoundTakesTheStakeSpinsToTheServersCardsAndAddsTheWinAtTheStop) {
    // Steps add up, and each is taken from the balance as it is pressed: 10 + 15 = 25, and 1000 -
    // 25 = 975. Sending the spin does not charge the stake a second time.
    press("plusBtn", "10");
    press("plusBtn", "15");
    EXPECT_EQ(seat.balance(), "975.00");
    EXPECT_EQ(seat.text("totalBetLabel"), "25");
    seat.click("spinBtn");
    EXPECT_THAT(spins(), ElementsAre(25));
    EXPECT_FALSE(on("plusBtn") || on("minusBtn") || on("spinBtn") || on("clearBtn"));
    seat.push("MR", result("CA`CK`CQ", 1500, "0-1-2"));
    seat.wait(3);
    EXPECT_EQ(seat.balance(), "975.00");  // the win waits for the last reel
    // Now 6.5 s after the result: the win is in, 975 + 1500 = 2475, but its effects run on. The 3
    // s waited further down complete the 9.5 s of kWholeRound.
    seat.wait(3.5);
    EXPECT_EQ(seat.balance(), "2475.00");
    EXPECT_EQ(seat.text("winAmtText"), "1500");
    EXPECT_EQ(seat.text("handIdLabel"), "4101");
    // Row 1 of each reel is where the server's card comes to rest.
    for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(reels().face(reel, 1), (std::array{"CA", "CK", "CQ"})[reel]);
    EXPECT_TRUE(on("spinBtn"));

    // Within the win's effects Spin waits; once they are over it plays the same stake again, paid now.
    seat.click("spinBtn");
    // The button is already enabled here, so it is the room that turns the spin down, with an
    // alert and without sending an "MD".
    EXPECT_EQ(seat.alert(), "Please Wait To Spin Again!");
    EXPECT_TRUE(spins().empty());
    seat.wait(3);
    EXPECT_TRUE(reels().bordered(0) && reels().bordered(2));
    seat.click("spinBtn");
    EXPECT_THAT(spins(), ElementsAre(25));
    EXPECT_EQ(seat.balance(), "2450.00");
}

// Adding 1e308 to the 990 left after the stake gives 1e308 again, since 990 is far below the
// precision of a double that large. Both labels must then switch to the short power form instead
// of writing some three hundred digits.
TEST_F(SlotRoom, AWinOfAnyAmountTheWireAllowsFitsTheWinAndTheBalance) {
    press("plusBtn", "10");
    play(result("CA`CK`CQ", 1e308, "0-1-2"));
    EXPECT_EQ(seat.text("winAmtText"), "1 × 10³⁰⁸");
    EXPECT_EQ(seat.balance(), "1 × 10³⁰⁸");
    EXPECT_EQ(seat.text("totalBetLabel"), "10");
}

// Both rounds run in one room, so the second starts from the first one's balance: 990 after the
// loss, 980 once 10 is staked anew, 1000 with the win of 20. Pressing - by 1 drops the whole kept
// stake of 10, not one unit of it, and the balance does not move.
TEST_F(SlotRoom, MinusOnTheLastRoundsStakeZeroesItWithoutARefundAfterAWinAsAfterALoss) {
    for (const double win : {0.0, 20.0}) {
        SCOPED_TRACE(win);
        press("plusBtn", "10");
        // Read after +, so the stake is already taken off and only the win may be added to it.
        const double before = room().stake().shownBalance();
        play(result("CA`HA`S7", win, "0-1"));
        EXPECT_EQ(room().stake().shownBalance(), before + win);
        press("minusBtn", "1");
        EXPECT_EQ(room().stake().shownBalance(), before + win);
        EXPECT_EQ(seat.text("totalBetLabel"), "0");
        EXPECT_FALSE(on("spinBtn"));
    }
}

TEST_F(SlotRoom, AnIdleMinusLeavesTheRepeatedStakeToBeCheckedAndCharged) {
    press("plusBtn", "5");
    play(result("C2`H9`SK", 0));
    // 5 - 10 would fall below the least stake, so the press is refused and the stake stays a kept
    // one. Spin must therefore charge it again: 1000 - 5 - 5 = 990.
    press("minusBtn", "10");
    EXPECT_EQ(seat.alert(), "Will reach less than Min Bet!");
    seat.click("spinBtn");
    EXPECT_THAT(spins(), ElementsAre(5));
    EXPECT_EQ(seat.balance(), "990.00");
    // The repeated spin has to be answered and played out before + works again. Its record is then
    // emptied, so that the check for no spin below is not upset by this one.
    seat.push("MR", result("C2`H9`SK", 0));
    seat.wait(kWholeRound);
    seat.sent();

    // The first + after a round starts a new stake, so this is 600 and not 605, and 990 - 600 =
    // 390 remains. Repeating 600 from 390 is then refused, and nothing is sent or charged.
    press("plusBtn", "600");
    play(result("C2`H9`SK", 0));
    EXPECT_EQ(seat.balance(), "390.00");
    press("minusBtn", "700");
    seat.click("spinBtn");
    EXPECT_EQ(seat.alert(), "Having Low Balance,Please Change Bet Amount!!");
    EXPECT_TRUE(spins().empty());
    EXPECT_EQ(seat.balance(), "390.00");
}

TEST_F(SlotRoom, APlayerToppedUpAtZeroCanStakeAgain) {
    press("plusBtn", "1000");
    // The stake took the whole balance and the round lost, so less than the least stake is left
    // and all four buttons go off. The balance is written with at least two whole digits, hence
    // "00.00".
    play(result("C2`H9`SK", 0), 5.5);
    EXPECT_EQ(seat.balance(), "00.00");
    EXPECT_EQ(seat.alert(), "Insufficient balance to Play Further!!");
    EXPECT_FALSE(on("plusBtn") || on("minusBtn") || on("spinBtn") || on("clearBtn"));

    // The arguments are the amount added and the balance after it. Two top-ups that come before
    // the player accepts add up, so one press of the button brings 300 + 200 = 500 and hides it.
    seat.pushTopUp(300, 300);
    seat.pushTopUp(200, 500);
    seat.click("RefreshButton");
    EXPECT_EQ(seat.balance(), "500.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));
    ASSERT_TRUE(on("plusBtn"));
    press("plusBtn", "100");
    seat.click("spinBtn");
    EXPECT_THAT(spins(), ElementsAre(100));
    EXPECT_EQ(seat.balance(), "400.00");
}

TEST_F(SlotRoom, ATopUpDuringTheSpinIsOfferedOnceTheWinIsIn) {
    press("plusBtn", "10");
    seat.click("spinBtn");
    // 1000 - 10 + 100 = 1090. The credit is held back while the reels turn and is offered when the
    // round is over; the balance changes only when the player presses the button.
    seat.pushTopUp(100, 1090);
    EXPECT_FALSE(seat.shows("RefreshButton"));
    seat.push("MR", result("C2`H9`SK", 0));
    seat.wait(kWholeRound);
    EXPECT_EQ(room().audit().offeredCredit, 100);
    seat.click("RefreshButton");
    EXPECT_EQ(seat.balance(), "1090.00");
}

// The first 40 is unplayed and comes back, 1000 again. The second was paid with its round, so
// Clear sets the stake to 0 and leaves 960.
TEST_F(SlotRoom, ClearGivesBackAStakeSetWithPlusAndNotTheLastRoundsOne) {
    press("plusBtn", "40");
    seat.click("clearBtn");
    EXPECT_EQ(seat.balance(), "1000.00");
    press("plusBtn", "40");
    play(result("C2`H9`SK", 0));
    seat.click("clearBtn");
    EXPECT_EQ(seat.balance(), "960.00");
    EXPECT_EQ(seat.text("totalBetLabel"), "0");
}

TEST_F(SlotRoom, TheStakeInputTakesDigitsOnlyAndNoLeadingZero) {
    seat.type("inputChipAmount", "0");
    EXPECT_EQ(seat.alert(), "In start zero is not allowed!!");
    EXPECT_EQ(step(), "");
    seat.type("inputChipAmount", "nan");
    seat.click("plusBtn");  // an empty step is 1
    EXPECT_EQ(seat.text("totalBetLabel"), "1");
    // The sign and the letter are dropped, which leaves "21"; with the 1 already staked the total
    // is 22, and 1000 - 22 = 978.
    seat.type("inputChipAmount", "-2e1");
    seat.click("plusBtn");
    EXPECT_EQ(seat.text("totalBetLabel"), "22");
    EXPECT_EQ(seat.balance(), "978.00");
}

TEST_F(SlotRoom, TheCoinPanelTakesOneCoinEachTimeItOpens) {
    seat.click("topButton");
    seat.wait(1.1);
    seat.click("coins/50");
    // The second coin is ignored, since one was taken since the panel opened. Closing and opening
    // it again allows another, which replaces the step: 10, not 60.
    seat.click("coins/10");
    EXPECT_EQ(step(), "50");
    EXPECT_EQ(seat.text("topButtonText"), "50");
    seat.click("topButton");  // closes it
    seat.wait(0.5);
    EXPECT_FALSE(seat.shows("coins/10"));
    seat.click("topButton");
    seat.wait(1.1);
    seat.click("coins/10");
    seat.click("plusBtn");
    EXPECT_EQ(seat.text("totalBetLabel"), "10");
}

TEST_F(SlotRoom, TheHistoryWritesEachStakedRoundWithItsCards) {
    press("plusBtn", "5");
    play(result("CA`D5`HT", 10, "0-1"));
    // Spin repeats the kept stake of 5, but the reply carries the hand id "0", and such a round
    // adds no row.
    play(result("S2`S3`H4", 0, "", "0"));
    const auto& rows = seat.engine().root().findComponent<RoundHistory>()->rows();
    // The columns are the row's number, the hand id, the cards, the stake and the win. Cards are
    // written rank first with T as 10, and diamonds and hearts are coloured.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_THAT(rows[0],
                ElementsAre("1", "4101", "AC  <color=#FF8080>5D</color>  <color=#FF8080>10H</color>", "5", "10"));
}

TEST_F(SlotRoom, ThePayoutPanelShowsTheServersValues) {
    seat.push("PAYOUTDETAILS", {{"Trio-ACES", 300}, {"Trio-KINGS", 250}});
    EXPECT_EQ(seat.text("payout1"), "300");
    EXPECT_EQ(seat.text("payout2"), "250");
    EXPECT_EQ(seat.text("payout3"), "-");
    // Two keys mean that the first two hands of the table are looked up, aces and kings.
    // "Trio-KINGS" is absent, so the whole reply is dropped and the earlier 300 stays instead of
    // 9.
    seat.push("PAYOUTDETAILS", {{"Trio-ACES", 9}, {"Pair", 1}});
    EXPECT_EQ(seat.text("payout1"), "300");
    seat.click("payoutBtn");
    EXPECT_EQ(seat.text("windowpayout1"), "300");
    EXPECT_EQ(seat.text("windowpayout3"), "-");
}

/// Held back, or unreadable: the spin waits for a result it can read until its limit, then the network alert, and the
/// login 1.5 s later; the stake stays paid, since the server has it.
TEST_F(SlotRoom, AResultHeldBackOrThatCannotBeReadPaysNothingAndLeavesForTheLoginAtItsLimit) {
    // No reply at all, two cards instead of three, a suit that does not exist, a rank written
    // before its suit, and a win sent as text.
    const std::optional<ParamObject> replies[] = {
        std::nullopt, result("CA`D5", 50, "0-1"), result("CA`D5`Z9", 50, "0-1"), result("1S`D5`HT", 50, "0-1"),
        ParamObject{{"slots", "CA`D5`HT"}, {"handid", "1"}, {"highlight", "0-1"}, {"winamt", "50"}}};
    for (const std::optional<ParamObject>& reply : replies) {
        SCOPED_TRACE(reply ? reply->getString("slots") : "held back");
        // Every case ends at the login, so each needs a player of its own; the fixture's seat is
        // not used.
        SeatedPlayer other("ThreeReelSlots", {}, {});
        answerPayouts(other);
        other.type("inputChipAmount", "10");
        other.click("plusBtn");
        other.click("spinBtn");
        // Capturing starts after the spin, so the log can only hold what the reply causes.
        LogCapture log;
        if (reply) other.push("MR", *reply);
        EXPECT_EQ(log.contains("cannot be read"), reply.has_value());
        other.wait(kSpinReply.seconds - 0.5);
        EXPECT_EQ(other.scene(), "ThreeReelSlots");
        EXPECT_FALSE(other.shows("AlertBox"));
        // 0.1 s past the limit the alert is up. The 1.5 s waited next carry the room past the
        // moment when it goes to the login.
        other.wait(0.6);
        EXPECT_EQ(other.alert(), "Please Wait Network Is Not Responding");
        EXPECT_EQ(other.balance(), "990.00");
        other.wait(1.5);
        EXPECT_EQ(other.scene(), "Login");
    }
}

/// Leave is off only while a spin awaits its result or its win, and never once that result is overdue.
TEST_F(SlotRoom, LeaveGoesToTheLobbyBetweenSpinsAndOnceASpinsResultIsOverdue) {
    press("plusBtn", "10");
    play(result("C2`H9`SK", 0));
    EXPECT_TRUE(room().mayLeave());
    seat.click("spinBtn");
    EXPECT_FALSE(room().mayLeave());
    EXPECT_FALSE(on("menuButton"));
    EXPECT_FALSE(room().leave());
    // At the limit the result is overdue, and the alert's way to the login starts as well.
    // leaveByMenu presses the leave tab 1.1 s later, before that way's 1.5 s are over.
    seat.wait(kSpinReply.seconds);
    EXPECT_TRUE(room().mayLeave());
    ASSERT_TRUE(on("menuButton"));
    leaveByMenu();
    EXPECT_EQ(seat.scene(), kLobbyScene);
    // Long enough for the login to have come if leaving had not ended the overdue spin's way
    // there.
    seat.wait(2);
    EXPECT_EQ(seat.scene(), kLobbyScene);
}

TEST_F(SlotRoom, LeaveAtRestGoesToTheLobby) {
    leaveByMenu();
    EXPECT_EQ(seat.scene(), kLobbyScene);
}

/// The payout table is awaited from entry: one that does not come takes the network road; one that comes, readable
/// or not, ends the wait (an unreadable one is logged and shows nothing).
TEST(SlotEntry, ThePayoutTableIsAwaitedUntilItsLimitAndOneThatComesEndsTheWaitReadableOrNot) {
    struct Case {
        std::optional<ParamObject> reply;
        const char* scene;
    };
    ParamObject tooMany;
    // 0 to 20 makes 21 keys, the case of a table that comes but cannot be read.
    for (int key = 0; key <= 20; ++key) tooMany.put("hand" + std::to_string(key), 1);
    for (const Case& c : {Case{std::nullopt, "Login"}, Case{ParamObject{{"Trio-ACES", 300}}, "ThreeReelSlots"},
                          Case{tooMany, "ThreeReelSlots"}}) {
        SCOPED_TRACE(c.scene);
        // Seated directly and not through the fixture, whose constructor would answer the request
        // and end the wait.
        SeatedPlayer seat("ThreeReelSlots", {}, {});
        EXPECT_THAT(seat.sent("PAYOUTDETAILS_REQ"), testing::SizeIs(1));
        if (c.reply) seat.push("PAYOUTDETAILS", *c.reply);
        seat.wait(kPayoutReply.seconds - 0.5);
        EXPECT_EQ(seat.scene(), "ThreeReelSlots");
        seat.wait(0.6);
        // True on both sides or false on both: the alert must show exactly when no reply came.
        EXPECT_EQ(seat.alert() == "Please Wait Network Is Not Responding", !c.reply);
        seat.wait(1.5);
        EXPECT_EQ(seat.scene(), c.scene);
    }
}

TEST_F(SlotRoom, OnlyTheNetworkAlertCarriesTheTitleAlert) {
    seat.type("inputChipAmount", "0");
    EXPECT_EQ(seat.alert(), "In start zero is not allowed!!");
    // A game alert uses the same box with its title hidden. The lost connection then replaces the
    // text and shows the title.
    EXPECT_FALSE(seat.shows("AlertBox/alert"));
    seat.drop();
    seat.wait(0.5);
    EXPECT_EQ(seat.alert(), "Please Wait Network Is Not Responding");
    ASSERT_TRUE(seat.shows("AlertBox/alert"));
    EXPECT_EQ(seat.text("AlertBox/alert"), "Alert");
    seat.wait(1.5);
    EXPECT_EQ(seat.scene(), "Login");
}

TEST_F(SlotRoom, ThePayoutAndHistoryWindowsOpenAndCloseWithAClickOnlyWhileTheReelsRest) {
    struct Case {
        std::vector<const char*> opens;
        const char* window;
    };
    for (const Case& c : {Case{{"payoutBtn"}, "payoutPanel"}, Case{{"menuButton", "historybtn"}, "HistoryWindow"}}) {
        SCOPED_TRACE(c.window);
        auto& played = seat.device().audio.played;
        for (const char* button : c.opens) {
            seat.click(button);
            seat.wait(1);
        }
        EXPECT_TRUE(seat.shows(c.window));
        // Emptied after opening, so that the one "click" found below belongs to the close button.
        played.clear();
        seat.click(std::string(c.window) + "/card/closeButton");
        EXPECT_FALSE(seat.shows(c.window));
        EXPECT_THAT(played, ElementsAre("click"));
    }
    press("plusBtn", "5");
    seat.click("spinBtn");
    auto& played = seat.device().audio.played;
    played.clear();
    // With the reels turning, neither opening nor closing may respond; the missing click sound
    // shows that both presses were ignored.
    seat.click("payoutBtn");
    seat.click("payoutPanel/card/closeButton");
    EXPECT_THAT(played, testing::Not(Contains("click")));
}

TEST_F(SlotRoom, TheSidePayoutPanelSlidesInByItsTabAndOpensOnlyFromWhereItStarted) {
    Node& panel = *seat.find("sidePayoutPanel");
    const Rect strip = seat.find("payoutStrip")->bounds();
    // These two are not opposites: while the panel slides across the strip's edge neither holds.
    // Each position is therefore checked by its own test being true, not by the other being false.
    const auto inView = [&] { return panel.rect.x >= strip.x && panel.rect.right() <= strip.right(); };
    const auto outOfView = [&] { return panel.rect.x >= strip.right(); };
    EXPECT_TRUE(outOfView());
    EXPECT_FALSE(seat.shows("androidIcon"));

    seat.click("payoutTab");
    seat.wait(1.6);
    ASSERT_TRUE(inView());
    // Both are taken in pixels so that they can be compared; the open panel must lie wholly to the
    // right of the cabinet.
    const Rect open = seat.pixelsOf(panel);
    const Rect cabinet = seat.pixelsOf(*seat.find("cabinet"));
    EXPECT_GT(open.x, cabinet.right());

    // Halfway home it does not open again, by the tab or otherwise.
    seat.click("payoutTab");
    // The slide home is under way after 0.7 s. The direct call must be ignored, or the panel would
    // not be out of view 1 s later.
    seat.wait(0.7);
    room().OpenPayoutPanel();
    seat.wait(1);
    EXPECT_TRUE(outOfView());
    seat.click("payoutTab");
    seat.wait(1.6);
    EXPECT_TRUE(inView());
}

TEST_F(SlotRoom, TypingANewStepEmptiesTheWinAndLeavesTheHand) {
    press("plusBtn", "5");
    play(result("CA`CK`CQ", 300, "0-1-2"));
    EXPECT_EQ(seat.text("winAmtText"), "300");
    // Typing alone does it, before + or - is pressed.
    seat.type("inputChipAmount", "7");
    EXPECT_EQ(seat.text("winAmtText"), "");
    EXPECT_EQ(seat.text("handIdLabel"), "4101");
}

TEST_F(SlotRoom, EachBorderFramesItsCardInColumnsSpacedAlike) {
    std::vector<Rect> cards;
    for (int reel = 0; reel < 3; ++reel) {
        SCOPED_TRACE(reel);
        const Rect card = seat.pixelsOf(reels().card(reel, 1));
        // The border nodes are numbered from 1 and the reels from 0.
        const Rect border = seat.pixelsOf(*seat.engine().root().find("BorderEffect" + std::to_string(reel + 1)));
        EXPECT_TRUE(border.x < card.x && border.y < card.y && border.right() > card.right() &&
                    border.bottom() > card.bottom());
        // The frame must enclose the card on all four sides, yet add less than a quarter of its
        // height.
        EXPECT_LT(border.h - card.h, 0.25 * card.h);
        cards.push_back(card);
    }
    EXPECT_GT(cards[1].x - cards[0].right(), 0);
    EXPECT_NEAR(cards[1].x - cards[0].x, cards[2].x - cards[1].x, 0.01);
}

TEST_F(SlotRoom, TheBonusTextPlaysItsAnimationOnceWhenAskedAndHidesAgain) {
    auto& bonus = *seat.engine().root().findComponent<playBonusTextAnim>();
    EXPECT_FALSE(bonus.node().isShown());
    bonus.onPlay();
    seat.wait(0.1);
    EXPECT_EQ(bonus.state(), "bonusTextAnimation");
    EXPECT_TRUE(bonus.node().isShown());
    // A scale below 1 shows that the text is still growing 0.1 s into the animation.
    EXPECT_LT(bonus.node().scale.x, 1);
    seat.wait(kBonusTextSeconds);
    EXPECT_EQ(bonus.state(), "");
    EXPECT_FALSE(bonus.node().isShown());
}

class SlotRoomWithAFraction : public SlotRoom {
protected:
    SlotRoomWithAFraction() : SlotRoom(12.75) {}
};

// 12.75 - 3 = 9.75, shown as "09.75". A further 10 is more than that, so it is refused and + goes
// off; giving back 1 makes 10.75 and turns + on again.
TEST_F(SlotRoomWithAFraction, TheFractionIsOnlyShownAndTheBalanceHasTwoWholeDigits) {
    EXPECT_EQ(seat.balance(), "12.75");
    press("plusBtn", "3");
    EXPECT_EQ(seat.balance(), "09.75");
    press("plusBtn", "10");
    EXPECT_EQ(seat.alert(), "Insufficient Balance!");
    EXPECT_FALSE(on("plusBtn"));
    press("minusBtn", "1");
    EXPECT_TRUE(on("plusBtn"));
    EXPECT_EQ(seat.balance(), "10.75");
}

}  // namespace
}  // namespace casino::bingo_slot::slot
