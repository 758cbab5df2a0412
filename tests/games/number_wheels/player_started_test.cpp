/*
 * Plays whole rounds through a scripted seat: a stake goes down, Spin sends it, the test pushes
 * the server's reply, and the wheel stops some time later. The tests follow what the player may do
 * in each of these phases, in single rounds and in automatic runs. The balance starts at 1000,
 * drops by the stake at once and takes the reply's figure when the wheel stops. The waits matter,
 * because an automatic round goes out between 2.3 and 2.9 seconds after the stop.
 */
#include "games/number_wheels/rooms/single_chance.h"
#include "games/number_wheels/wheel_seat.h"

namespace casino::number_wheels {
namespace {

using testing::IsEmpty;

/// Stakes 10 on the 3 and spins, `rounds` times in all.
void spin(WheelSeat& seat, int rounds = 1) {
    // The loop ends only when the label shows exactly this count, so `rounds` must be one that the
    // plus button reaches, such as 1, 3 or 5.
    seat.bet(10, {"1/3"});
    while (seat.text("autospinvalue") != std::to_string(rounds)) seat.click("autoIncreaseButton");
    seat.click("spinButton");
    // Reading the sent bets also empties the list, so a later check in the same test sees only
    // what was sent after this.
    EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
    EXPECT_FALSE(seat.isLit("spinButton"));
}

// The wheel lands on 4 while the stake lies on 3, so nothing is won. `balance` is what the server
// reports and must already be without the stake.
void lose(WheelSeat& seat, double balance) {
    seat.pushResult(4, 0, balance);
    seat.awaitStop();
}

class PlayerSpun : public testing::TestWithParam<const char*> {
protected:
    WheelSeat seat = WheelSeat::scripted(GetParam());
    // Compared as a string_view, because two const char pointers would be compared by address and
    // not by text.
    const bool cards = GetParam() == std::string_view("CardRoulette");
};

TEST_P(PlayerSpun, AWinWithAMultiplierGoesToTheBonusScreenAndTheHistory) {
    spin(seat);
    // The win is shown as the reply states it, though the stake lies on 3 and the wheel lands on
    // 7. The bonus win is 10 + 5 = 15, which leaves 45 - 15 = 30 for the game win.
    seat.pushResult(7, 45, 1035, {{"bonus", "2"}, {"bonusamount", "10"}, {"bonuscomboamount", "5"}});
    std::set<std::string> cycled;
    // The condition is false at each check, so this runs for the full second and collects every
    // label it sees on the way.
    seat.waitUntil([&] { return cycled.insert(seat.text("txtBonus")), false; }, 1);
    EXPECT_EQ(cycled, (std::set<std::string>{"N", "2X", "3X"}));
    seat.wait(3);
    EXPECT_EQ(seat.text("txtBonus"), "3X");
    // The reply has arrived, but the 45 is held back until the wheel stops, so that the balance
    // does not give the result away.
    EXPECT_EQ(seat.balance(), "990.00");

    seat.awaitStop();
    EXPECT_EQ(seat.text("bonusWinScreen/winLabel"), cards ? "Total Win: 45" : "45");
    EXPECT_TRUE(seat.says("Game Win: 30") && seat.says("Bonus Win: 15"));
    EXPECT_EQ(seat.balance(), "1035.00");
    EXPECT_EQ(seat.history(), (Rows{{"1", "101", cards ? "Heart Q (3X)" : "7 (3X)", "10", "45"}}));
    seat.wait(2.3);
    EXPECT_FALSE(seat.shows("bonusWinScreen"));
    EXPECT_EQ(seat.alert(), cards ? "" : "Please Click on Repeat Button");
}

TEST_P(PlayerSpun, AfterARoundNothingWorksButRebet) {
    spin(seat);
    lose(seat, 15);
    ASSERT_TRUE(seat.awaitAlert(cards ? "Please Click on Rebet Button!" : "Please Click on Repeat Button", 2.3));
    seat.click("spots/1/5");
    EXPECT_EQ(seat.alert(), "Please click on Rebet button");
    // The card room answers both clicks with the same words, so the pause keeps the first alert
    // from passing for the second.
    seat.wait(10);
    seat.rclick("spots/1/3");
    EXPECT_EQ(seat.alert(), cards ? "Please click on Rebet button" : "Please click on Repeat button");
    seat.key("C");
    seat.key("Keypad .");
    // A second Rebet must not charge again: 15 - 10 leaves 5, and one message of 10 goes out.
    seat.key("Keypad .");
    EXPECT_EQ(seat.balance(), "05.00");
    seat.key("Return");
    EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
}

// The old stake of 10 cannot be paid from 8, so Rebet removes it and leaves the balance alone. The
// next message holds only the new 5 on 1, which proves that the table was cleared.
TEST_P(PlayerSpun, ARebetBeyondTheBalanceClearsTheTableWithoutARefund) {
    spin(seat);
    lose(seat, 8);
    seat.wait(2.3);
    seat.click("rebetButton");
    EXPECT_EQ(seat.alert(), cards ? "Insufficient Balance" : "Please Place the Bet!");
    EXPECT_EQ(seat.balance(), "8.00");
    seat.bet(5, {"1/1"});
    seat.click("spinButton");
    EXPECT_EQ(seat.sentBets(), Messages{{"1/1:5"}});
}

// The balance stays at 990 because the refused stake is still on the table. One more chip on the
// same spot therefore makes 10 + 10 = 20.
TEST_P(PlayerSpun, ARefusalReturnsToBettingWithTheStakes) {
    spin(seat, 3);
    seat.push("MR", {{"handid", "0"}, {"comment", "Too late"}});
    EXPECT_EQ(seat.alert(), "ERROR - Server response: Too late");
    EXPECT_TRUE(seat.isLit("menuButton"));
    EXPECT_EQ(seat.balance(), "990.00");
    seat.click("spots/1/3");
    seat.click("spinButton");
    EXPECT_EQ(seat.sentBets(), Messages{{"1/3:20"}});
}

TEST_P(PlayerSpun, ACountOfThreePlaysThreeRoundsAndPaysForEachOnce) {
    spin(seat, 3);
    for (const auto& [balance, left] : {std::pair{990, "2"}, {980, "1"}}) {
        lose(seat, balance);
        seat.wait(2.3);
        // The keys come in the gap before the next automatic round. If one of them worked, a
        // message would go out early or the stake would be charged twice.
        for (const char* key : {"D", "Keypad .", "Return"}) seat.key(key);
        EXPECT_THAT(seat.sentBets(), IsEmpty());
        seat.wait(0.6);
        EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
        EXPECT_EQ(seat.audit().balance, balance - 10);
        EXPECT_EQ(seat.text("autospinvalue"), left);
    }
    // With one round left there is nothing to stop, so the button is gone before that round ends.
    EXPECT_FALSE(seat.shows("stopAutoSpinButton"));
    lose(seat, 970);
    seat.wait(5);
    EXPECT_THAT(seat.sentBets(), IsEmpty());
    EXPECT_TRUE(seat.isLit("rebetButton"));
}

TEST_P(PlayerSpun, KeysAndRightClicksWorkAgainAfterAStoppedRun) {
    spin(seat, 5);
    lose(seat, 990);
    ASSERT_TRUE(seat.awaitCommand("MD"));
    // Drops the messages of the second round, so that the last check sees only the bet made by
    // hand.
    seat.sent();
    if (cards) {
        seat.click("stopAutoSpinButton");
        EXPECT_EQ(seat.alert(), "Please wait for wheel to stop!");
    }
    // Stopping right after the wheel halts prevents the next round. A single message at the end
    // shows that none went out during the five seconds.
    lose(seat, 980);
    seat.click("stopAutoSpinButton");
    seat.wait(5);
    seat.click("rebetButton");
    // Takes the 10 that Rebet put back off the 3 again, which leaves the stake placed by the key
    // as the only one.
    seat.rclick("spots/1/3");
    seat.key("1");
    seat.click("spinButton");
    EXPECT_EQ(seat.sentBets(), Messages{{cards ? "1/0:10" : "1/1:10"}});
}

// A balance of 9 cannot pay the next 10. The count falls back to 1 and betting opens without
// Rebet: 9 - 5 = 4, so the old stake is neither charged nor refunded.
TEST_P(PlayerSpun, ARunEndsWithTheBalance) {
    spin(seat, 3);
    lose(seat, 9);
    EXPECT_TRUE(seat.awaitAlert(cards ? "Not Enough Balance!" : "Not Enough Balance To Repeat!", 2.3));
    EXPECT_EQ(seat.text("autospinvalue"), "1");
    seat.bet(5, {"1/1"});
    EXPECT_EQ(seat.balance(), "4.00");
}

// The top-up falls in the gap between two rounds, and the run does not resume by itself. Rebet
// then charges the old stake to the new balance: 1090 - 10 = 1080.
TEST_P(PlayerSpun, ATopUpBetweenTwoRoundsEndsTheRunAndLeavesTheBetsForRebet) {
    spin(seat, 3);
    lose(seat, 990);
    seat.pushTopUp(100, 1090);
    seat.wait(5);
    EXPECT_THAT(seat.sentBets(), IsEmpty());
    seat.click("RefreshButton");
    seat.click("rebetButton");
    EXPECT_EQ(seat.balance(), "1080.00");
}

INSTANTIATE_TEST_SUITE_P(In, PlayerSpun, testing::Values("CardRoulette", "SingleChance"),
                         [](const auto& info) { return info.param; });

// Where the count is locked, Spin locks it until Rebet puts the bets back; where it is not, it stays free, and says
// why it waits while a round runs.
TEST(CountedRooms, TheCountIsLockedFromSpinUntilRebetWhereTheRoomSaysSo) {
    const struct {
        const char* room;
        const char* resultKey;
        const char* bonus;
        bool locks;
    } rooms[] = {
        {"CardRoulette", "innerwheelresult", "0", true},
        {"RezevOduza", "innerwheelresult", "0", true},
        {"ZivraCricket", "result", "1", true},
        {"SingleChance", "innerwheelresult", "0", false},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.room);
        auto seat = WheelSeat::scripted(room.room);
        const auto countIsFree = [&](const char* moment) {
            SCOPED_TRACE(moment);
            const bool free = Driver::isClickable(*seat.find("autoIncreaseButton"));
            // A locked button is pressed all the same, to prove that the lock holds and is not
            // just a look. A free one is left alone, so the count stays at 1 and no second round
            // starts.
            if (!free) {
                seat.click("autoIncreaseButton");
                EXPECT_EQ(seat.text("autospinvalue"), "1");
            }
            return free;
        };
        seat.bet(10, {"1/3"});
        EXPECT_TRUE(countIsFree("staked"));
        seat.click("spinButton");
        EXPECT_EQ(countIsFree("sent"), !room.locks);
        seat.push("MR", {{"comment", "0"},
                         {"handid", "101"},
                         {room.resultKey, "4"},
                         {"bonus", room.bonus},
                         {"winamount", "0"},
                         {"realchips", "990"}});
        EXPECT_EQ(countIsFree("spinning"), !room.locks);
        seat.awaitStop();
        seat.wait(2.3);
        ASSERT_TRUE(seat.shows("rebetButton"));
        EXPECT_EQ(countIsFree("rebet offered"), !room.locks);
        seat.click("rebetButton");
        EXPECT_TRUE(countIsFree("rebet"));
        // Where the count locks, plus goes out at the last count; elsewhere it stays and changes nothing.
        for (int press = 0; press < 10; ++press) {
            if (Driver::isClickable(*seat.find("autoIncreaseButton"))) seat.click("autoIncreaseButton");
        }
        EXPECT_EQ(seat.text("autospinvalue"), "200");
        EXPECT_EQ(Driver::isClickable(*seat.find("autoIncreaseButton")), !room.locks);
    }
}

// Before the result Clear does nothing; after it Clear empties the table. A refund would show 1000
// and not 990, and the history still records the stake of 10 because the round was played with it.
TEST(SingleChance, ClearDuringTheSpinRefundsNothingAndTheHistoryKeepsTheStake) {
    auto seat = WheelSeat::scripted("SingleChance");
    spin(seat);
    seat.key("C");
    EXPECT_EQ(seat.text("totalBetLabel"), "10");
    seat.pushResult(4, 0, 990);
    seat.key("C");
    EXPECT_EQ(seat.text("totalBetLabel"), "");
    EXPECT_EQ(seat.balance(), "990.00");
    seat.awaitStop();
    EXPECT_EQ(seat.text("finalResultnum"), "4");
    EXPECT_EQ(seat.history(), (Rows{{"1", "101", "4", "10", "0"}}));
}

// At 2.3 seconds the next round can no longer be held back, unlike a stop pressed as soon as the
// wheel halts. It is still played and charged, but the count drops straight to 1, so none follows.
TEST(SingleChance, AStopBeforeAnAutomaticRoundMakesItTheLast) {
    auto seat = WheelSeat::scripted("SingleChance");
    spin(seat, 5);
    lose(seat, 990);
    seat.wait(2.3);
    seat.click("stopAutoSpinButton");
    ASSERT_TRUE(seat.awaitCommand("MD", 1));
    EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
    EXPECT_EQ(seat.text("autospinvalue"), "1");
    EXPECT_FALSE(seat.shows("stopAutoSpinButton"));
    lose(seat, 980);
    EXPECT_TRUE(seat.awaitAlert("Please Click on Repeat Button", 2.3));
    seat.wait(3);
    EXPECT_THAT(seat.sentBets(), IsEmpty());
    EXPECT_EQ(seat.balance(), "980.00");
}

TEST(SingleChance, AHeldMouseButtonPlacesAChipEveryHalfSecond) {
    auto seat = WheelSeat::scripted("SingleChance");
    seat.click("spinButton");
    EXPECT_EQ(seat.alert(), "Minimum bet amount is: 5");
    seat.click("chips/5");
    const Vec2 pixel = *seat.reach(*seat.find("spots/1/8"));
    // Press and release are posted separately so that time passes between them. In 1.2 seconds
    // chips fall at 0, 0.5 and 1.0, which makes 3 × 5 = 15, and the second after the release adds
    // none.
    seat.engine().input().post(PointerAction{PointerAction::Kind::Down, pixel});
    seat.wait(1.2);
    seat.engine().input().post(PointerAction{PointerAction::Kind::Up, pixel});
    seat.wait(1);
    EXPECT_EQ(seat.text("1/8/BetPos"), "15");
}

TEST(SingleChance, OffersPayoutLabelsAndAHighlightToItsScene) {
    auto seat = WheelSeat::scripted("SingleChance");
    auto& room = *seat.engine().root().findComponent<SingleChanceLogic>();
    room.UpdatePayoutWithLabels(std::array{0.95, 1.9, 2.85, 9.0});
    EXPECT_EQ(seat.view().chrome.rules.payoutLabels.back()->text(), "28.50");
    room.ShowHighlightOnResult(4);
    // The highlight does not fade with time: it is still there after five seconds, and the next
    // stake takes it away.
    seat.wait(5);
    EXPECT_TRUE(seat.shows("1/4/resultGlow"));
    seat.bet(5, {"1/1"});
    EXPECT_FALSE(seat.shows("1/4/resultGlow"));
}

}  // namespace
}  // namespace casino::number_wheels
