// The player-spun table with the numbers 0 to 12.
#include <cmath>
#include <numbers>
#include <set>

#include "games/roulette/roulette_table.h"
#include "games/roulette/wheel/wheel_art.h"
#include "platform/backend/graphics/cairo_painter.h"
#include "shared/board/bet_spot.h"

namespace casino::roulette {
namespace {

// The numbered room that every test here opens; the last test also compares it with the scene to
// see whether the player is still seated.
constexpr const char* kRoom = "SpecialRoulette12";

TEST(Roulette12, ItsWheelBarsTheSixAndTheNineAndNoOtherNumber) {
    // Painted with and without the bars, the wheels differ only within the pockets of the 6 and the 9.
    constexpr int kPixels = 300;
    // The second layout is the same one with its bars switched off, so the bars alone can make a
    // pixel differ.
    Layout plain = TwelveNumber();
    plain.barsSixAndNine = false;
    const CairoPainter painter(kDefaultFontFolder);
    const Bitmap barred = painter.paint(*rotorSprite(TwelveNumber(), {}, kPixels / 2.0), kPixels, kPixels);
    const Bitmap bare = painter.paint(*rotorSprite(plain, {}, kPixels / 2.0), kPixels, kPixels);
    ASSERT_EQ(barred.pixels.size(), bare.pixels.size());
    std::set<int> changed;
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const auto at = static_cast<std::size_t>(y * kPixels + x);
            if (barred.pixels[at] == bare.pixels[at]) continue;
            // The half moves the point to the middle of its pixel, so no pixel of the even-sized
            // picture lies exactly at the centre, where there is no angle.
            const double dx = x + 0.5 - kPixels / 2.0;
            const double dy = y + 0.5 - kPixels / 2.0;
            // With dx first and dy negated, the angle runs clockwise from the top: a pixel
            // straight to the right gives 90 and one straight below gives 180.
            double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
            // atan2 gives the left half as negative angles, so a pixel straight to the left comes
            // as -90 and is turned into 270.
            if (degrees < 0) degrees += 360;
            changed.insert(plain.pocketAt(degrees));
        }
    }
    // The sets must be equal, so a missing bar on the 6 or the 9 fails just as a change in another
    // pocket does.
    EXPECT_EQ(changed, (std::set<int>{6, 9}));
}

TEST(Roulette12, PlaysRoundAfterRoundAtTheHousesBalance) {
    RouletteTable table(kRoom);
    table.bet(10, {"1/0", "7/2", "4/6", "2/17", "5/9", "8/3"});
    for (int round = 0; round < 6; ++round) {
        table.key("Return");
        // The list must hold one request in every round, so this also catches a spin that is sent
        // twice.
        EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/0:10", "7/2:10", "4/6:10", "2/17:10", "5/9:10", "8/3:10"}}));
        table.awaitStop();
        EXPECT_EQ(table.audit().restingOn, table.text("resultsLabel"));
        EXPECT_EQ(table.balance(), formatPaddedMoney(table.account().balance));

        // Once the ball has stopped, a click on a spot only raises the alert. The rebet below puts
        // the same six stakes back, which the next pass spins.
        table.click("spots/1/1");
        EXPECT_EQ(table.alert(), "Please Click on Rebet button");
        EXPECT_FALSE(table.shows("clearButton"));
        table.click("rebetButton");
    }
}

TEST(Roulette12, KeepsToItsLimits) {
    // With 9000 the balance could pay for doubling the 3000, so the refusals below come from the
    // limit and not from a lack of money.
    auto table = RouletteTable::scripted(kRoom, {{"realchips", 9000.0}});
    table.bet(3000, {"1/7"});
    table.bet(2, {"2/12"});
    EXPECT_EQ(table.alert(), "Max straight bet is 3000");
    table.click("doubleButton");
    EXPECT_EQ(table.alert(), "Some Bets Will Reach MaxBet Limit, While Doing Double");
    // Neither the refused 2 nor the refused doubling may leave a trace in the request: it holds
    // the 3000 on the 7 alone.
    table.click("spinButton");
    EXPECT_EQ(toJson(table.sent("MD").at(0)),
              R"({"MDOS":[{"bettype":1,"betpos":"7","betamount":3000.0,"maxbetlimit":3000}]})");
}

TEST(Roulette12, ARefusedRoundReturnsTheStakeEvenWithATopUpHeld) {
    auto table = RouletteTable::scripted(kRoom);
    table.bet(10, {"1/7"});
    table.click("spinButton");
    // The top-up arrives while the spin is unanswered. After the refusal the player has 1100, and
    // the next 50 leave 1050; a lost stake would show 1040.
    table.pushTopUp(100, 1100);
    table.push("MR", {{"comment", "5"}});
    EXPECT_EQ(table.alert(), "Internal server problem occured please try again");
    table.bet(50, {"1/7"});
    EXPECT_EQ(table.balance(), "1050.00");
}

TEST(Roulette12, ARebetThatTheBalanceDoesNotCoverClearsTheTableWithoutARefund) {
    auto table = RouletteTable::scripted(kRoom);
    // The whole balance is staked and the result leaves 3, so the rebet of 1000 cannot be paid. A
    // refund of the cleared stakes would show 1003 instead of 03.00.
    table.bet(1000, {"1/7"});
    table.click("spinButton");
    table.push("MR", table.result(0, 0, 3).put("winamount", "n/a"));
    table.awaitStop();
    EXPECT_EQ(table.text("winLabel"), "n/a");
    EXPECT_FALSE(table.says("         0\n"));

    table.click("rebetButton");
    EXPECT_EQ(table.alert(), "Insufficient Balance");
    EXPECT_EQ(table.balance(), "03.00");
    EXPECT_FALSE(table.shows("spinButton"));
    EXPECT_TRUE(table.says("         0\n")) << "the result joins the strip with the player's next action";
}

TEST(Roulette12, AWinThatIsANumberButNoMoneyEndsAtTheLogin) {
    // Unlike the "n/a" above, which is shown as it came, these read as numbers: one negative, one
    // infinite and one too large for a double. Each needs a table of its own, because the round
    // ends at the login.
    for (const char* win : {"-5", "inf", "1e999"}) {
        auto table = RouletteTable::scripted(kRoom);
        table.bet(10, {"1/7"});
        table.click("spinButton");
        table.push("MR", table.result(7, 0, 990).put("winamount", win));
        EXPECT_TRUE(table.shows("loginbutton")) << win;
    }
}

TEST(Roulette12, ASpotThatIsTurnedOffComesBackWithClear) {
    auto table = RouletteTable::scripted(kRoom);
    table.find("spots/1/7")->component<GridBetSpot>()->TurnOffCollider();
    table.bet(10, {"1/7", "1/1"});
    table.wait(1);
    EXPECT_FALSE(table.shows("spots/1/7"));
    table.click("clearButton");
    // Clear has returned what was staked, so this one click of the 10 chip brings 1000 to 990. A
    // spot still turned off would leave 1000.
    table.click("spots/1/7");
    EXPECT_EQ(table.balance(), "990.00");
}

TEST(Roulette12, ASecondHandIdOfZeroCountsAsRepeated) {
    auto table = RouletteTable::scripted(kRoom);
    table.bet(10, {"1/7"});
    // Both spins answer with the hand id 0. The first is accepted and its round plays out; the
    // second takes the player out of the room.
    const auto spin = [&] {
        table.click("spinButton");
        table.push("MR", table.result(1, 0, 990).put("handid", "0"));
        table.wait(10);
    };
    spin();
    EXPECT_TRUE(table.says("-----"));
    table.click("rebetButton");
    spin();
    EXPECT_NE(table.scene(), kRoom);
}

}  // namespace
}  // namespace casino::roulette
