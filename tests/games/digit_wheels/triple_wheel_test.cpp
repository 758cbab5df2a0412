// The player-spun triple wheel, played by clicks in the real app against a server that says only what the test
// pushes.
#include <gmock/gmock.h>

#include <set>

#include "drive/seated_player.h"
#include "games/digit_wheels/round/digit_game_manager.h"
#include "games/digit_wheels/scene/table_view.h"
#include "shared/art/theme.h"

namespace casino::digit_wheels {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Hands are numbered from 101, since handId_ starts at 100 and goes up before it is written; the
// history row in the full round below counts on that first 101.
class TripleWheelSeat : public SeatedPlayer {
public:
    explicit TripleWheelSeat(double balance = 1000)
        : SeatedPlayer("TripleWheel", {{"resultToCome", "1"}}, {{"realchips", balance}}) {}

    /// An "MR" of this result with a new hand id, but for `changes`.
    void pushResult(int number, double win, double balance, const ParamObject& changes = {}) {
        // The number goes out as three separate digits, so it has to lie in 0 to 999. 305 becomes
        // 3, 0, 5, and 41 becomes 0, 4, 1, which is how leading zeros reach the rings.
        ParamObject params{{"comment", "0"},
                           {"handid", std::to_string(++handId_)},
                           {"wheel1result", number / 100},
                           {"wheel2result", number / 10 % 10},
                           {"wheel3result", number % 10},
                           {"bonus", "0"},
                           {"winamount", formatPlain(win)},
                           {"realchips", formatPlain(balance)}};
        // The changes are put after the defaults, so that an entry such as {"bonus", "1"} takes
        // the place of the "0" above.
        for (const ParamEntry& entry : changes.entries()) params.put(entry.key, entry.value);
        push("MR", params);
    }
    DigitTableView& view() { return *engine().root().findComponent<DigitTableView>(); }
    Rows history() { return view().chrome.history.rows(); }
    int hundred() { return view().board.hundred(); }

private:
    int handId_ = 100;
};

TEST(TripleWheel, TheHundredsTabsAndPicksTakeAFingerAndTheCornerNamesTheHundredShown) {
    TripleWheelSeat seat;
    // Layout sizes are reckoned against a root 800 units wide, so this is the number of pixels in
    // one unit, and the minimum of 44 holds whatever the window's size.
    const double unit = seat.pixelsOf(seat.engine().root()).w / 800;
    std::vector<std::string> small;
    // The lambda gets itself as `self` because a lambda cannot call itself by name. It walks the
    // whole tree below a group and notes the path of a button that is too small in either
    // direction, so a failure lists them all at once.
    const auto check = [&](const Node& node, const auto& self) -> void {
        if (node.component<Button>()) {
            const Rect place = seat.pixelsOf(node);
            if (place.w < 44 * unit || place.h < 44 * unit) small.push_back(node.path());
        }
        for (const auto& child : node.children()) self(*child, self);
    };
    for (const char* group : {"tabs", "randomSets"}) check(*seat.find(group), check);
    EXPECT_THAT(small, testing::IsEmpty());
    EXPECT_EQ(seat.text("hundredCaption"), "0xx");
    seat.click("tabs/300");
    EXPECT_EQ(seat.text("hundredCaption"), "3xx");
    // Nothing is expected after this click: being able to reach cell 305 once its tab is open is
    // the check itself.
    seat.click("spots/6/305");
}

TEST(TripleWheel, ARoundFromTheClicksToTheBalanceWithItsHundredAndHistory) {
    TripleWheelSeat seat;
    seat.bet(2, {"2/7"});
    seat.bet(10, {"3/23"});
    // The spot 4/3 is no record of its own. It goes out as the ten pairs 3/30 to 3/39 with 5 on
    // each, so this one click costs 50.
    seat.bet(5, {"4/3"});
    seat.click("tabs/100");
    seat.bet(5, {"6/123"});
    seat.click("spinButton");
    const std::vector<Bets> expected{{"2/7:2", "3/23:10", "3/30:5", "3/31:5", "3/32:5", "3/33:5", "3/34:5", "3/35:5",
                                      "3/36:5", "3/37:5", "3/38:5", "3/39:5", "6/123:5"}};
    EXPECT_EQ(seat.sentBets(), expected);
    // The stakes are 2 + 10 + 50 + 5 = 67, and 1000 - 67 leaves 933.
    EXPECT_EQ(seat.balance(), "933.00");
    seat.wait(1);
    EXPECT_FALSE(seat.view().wheels.isTurning()) << "the rings wait for the result";

    const auto menuUsable = [&] { return seat.find("menuButton")->component<Button>()->interactable(); };
    EXPECT_TRUE(menuUsable()) << "until the result comes";
    seat.pushResult(305, 0, 933, {{"bonus", "1"}});
    seat.wait(0.1);
    EXPECT_TRUE(seat.view().wheels.isTurning());
    EXPECT_FALSE(menuUsable()) << "no way out while the rings turn";
    seat.awaitStop();
    EXPECT_TRUE(menuUsable());
    // A strip row holds the last digit, the last two, all three and the multiplier; a bonus of 1
    // is shown as 2X.
    EXPECT_EQ(seat.view().strip.rows().back(), (std::vector<std::string>{"5  ", "05 ", "305", "2X"}));
    EXPECT_EQ(seat.audit().restingOn, "305");
    // The row reads round, result, stake, win and hand id: 67 was staked, nothing won, and 101 is
    // the first pushed hand.
    EXPECT_EQ(seat.history(), (Rows{{"1", "305-05-5 (2X)", "67", "0", "101"}}));
    EXPECT_EQ(seat.text("resultlabel"), "305");
    EXPECT_EQ(seat.hundred(), 300) << "the triples page to the result's hundred";
    EXPECT_TRUE(seat.shows("rebetButton")) << "offered at once";

    // While Rebet is on offer a click on a cell stakes nothing and names the button to press
    // instead.
    seat.click("spots/2/5");
    EXPECT_EQ(seat.alert(), "Please Click on Rebet button");
    seat.click("rebetButton");
    // Rebet pays the same 67 again: 933 - 67 = 866.
    EXPECT_EQ(seat.balance(), "866.00");
    EXPECT_EQ(seat.hundred(), 100) << "back to the hundred of the triple staked again";
    seat.click("spinButton");
    // sentBets gives what went out since it was last asked, so a single message here means that
    // the second spin sent the stakes once.
    EXPECT_EQ(seat.sentBets(), expected) << "paid once, sent once";
}

TEST(TripleWheel, TheRandomPictureTellsWhyTheBoardWaitsAndDoesNothingElse) {
    TripleWheelSeat seat;
    seat.click("randomImage/6");
    EXPECT_EQ(seat.alert(), "") << "nothing to wait for";
    seat.bet(10, {"2/7"});
    seat.click("spinButton");
    seat.click("randomImage/3");
    EXPECT_EQ(seat.alert(), "Please wait for wheel to stop!") << "before the result";
    seat.pushResult(41, 0, 990);
    // The next click should bring the same words as the last one, so the old message needs time to
    // go; otherwise the check could pass on what was left of it.
    seat.wait(1.6);
    seat.click("randomImage/6");
    EXPECT_EQ(seat.alert(), "Please wait for wheel to stop!") << "while the rings turn";
    seat.awaitStop();
    EXPECT_EQ(seat.view().strip.rows().back(), (std::vector<std::string>{"1  ", "41 ", "041", ""}));
    seat.wait(1.6);
    seat.click("randomImage/3");
    EXPECT_EQ(seat.alert(), "Please click on Rebet Button!");
    // The 10 staked before the spin is still the whole cost: the clicks on the picture neither
    // paid for a rebet nor sent a second round.
    EXPECT_EQ(seat.balance(), "990.00");
    EXPECT_TRUE(seat.sentBets().size() == 1);
}

TEST(TripleWheel, AskedToLogInAgainItGoesToTheLoginScreenAtOnce) {
    TripleWheelSeat seat;
    // The manager is called directly, with no server message, and a single step has to be enough
    // to leave the scene.
    seat.engine().root().findComponent<DigitGameManager>()->reLoadLoginScreen();
    seat.step();
    EXPECT_NE(seat.scene(), "TripleWheel");
}

TEST(TripleWheel, AWinLightsTheResultPanelAndNothingWonDoesNot) {
    for (const double win : {0.0, 90.0}) {
        SCOPED_TRACE(win);
        TripleWheelSeat seat;
        seat.bet(10, {"2/5"});
        seat.click("spinButton");
        // The stake of 10 left 990, so the pushed balance is 990 without a win and 1080 with the
        // win of 90.
        seat.pushResult(305, win, 990 + win);
        seat.awaitStop();
        EXPECT_EQ(seat.text("winLabel"), formatPlain(win));
        EXPECT_EQ(seat.shows("winGlow"), win > 0);
        EXPECT_EQ(seat.find("winLabel")->component<Label>()->style().color == theme::kGoldLight, win > 0);
        seat.click("rebetButton");
        seat.bet(10, {"2/6"});
        // The glow has to be gone once the next round is being staked, or an old win would seem to
        // belong to it.
        EXPECT_FALSE(seat.shows("winGlow"));
    }
}

TEST(TripleWheel, OffersRebetWhileTheBalanceCoversTheStakesAndElseOpensTheBoardWithoutThem) {
    for (const double balance : {20.0, 19.0}) {
        SCOPED_TRACE(balance);
        // From 40, two stakes of 10 leave 20. The server then reports either 20, which just covers
        // the same stakes, or 19, which misses by one.
        TripleWheelSeat seat(40);
        seat.bet(10, {"2/7", "3/42"});
        seat.click("spinButton");
        // Reading the sent bets here empties them, so that the last check in this test sees the
        // second spin alone.
        seat.sentBets();
        seat.pushResult(0, 0, balance);
        seat.awaitStop();
        if (balance == 20) {
            EXPECT_TRUE(seat.shows("rebetButton")) << "the balance equals the stakes";
            seat.click("rebetButton");
            EXPECT_EQ(seat.balance(), "00.00");
            continue;
        }
        EXPECT_EQ(seat.alert(), "Please Place the Bet!");
        EXPECT_FALSE(seat.shows("rebetButton"));
        seat.bet(5, {"2/1"});
        // 19 - 5 = 14. Had the two old stakes been handed back when the board opened, this would
        // read 34.
        EXPECT_EQ(seat.balance(), "14.00") << "the played stakes are not refunded";
        seat.rclick("spots/2/7");
        EXPECT_EQ(seat.balance(), "14.00");
        seat.click("spinButton");
        EXPECT_EQ(seat.sentBets(), std::vector<Bets>{{"2/1:5"}});
    }
}

TEST(TripleWheel, ARandomSetStakesDistinctCellsOfItsGridAndItsRightClickTakesThemOff) {
    TripleWheelSeat seat(10000);
    seat.click("tabs/500");
    seat.bet(10, {"6/512"});
    seat.click("randomSets/6/10");
    // The 10 on 512 comes back before ten new chips of 10 go down: 10000 - 100 = 9900. Leaving it
    // on the table would give 9890.
    EXPECT_EQ(seat.balance(), "9900.00") << "the hundred's own stakes came off first";
    seat.click("randomSets/3/5");
    seat.click("spinButton");
    const std::vector<Bets> sent = seat.sentBets();
    ASSERT_EQ(sent.size(), 1U);
    std::set<std::string> triples;
    int pairs = 0;
    for (const std::string& bet : sent[0]) {
        // stoi stops at the first character that is no digit, so "6/512:10" gives 6 here. The type
        // is one digit wide, which is why the position can be read from index 2.
        const int type = std::stoi(bet);
        const int position = std::stoi(bet.substr(2));
        EXPECT_THAT(bet, testing::EndsWith(":10"));
        if (type == 6) {
            EXPECT_TRUE(position >= 500 && position < 600) << bet;
            triples.insert(bet);
        } else {
            EXPECT_EQ(type, 3) << bet;
            ++pairs;
        }
    }
    // The set drops repeats, so ten entries prove ten different triples.
    EXPECT_EQ(triples.size(), 10U);
    EXPECT_EQ(pairs, 5);

    seat.pushResult(0, 0, 9850);
    seat.awaitStop();
    // The random stakes were 100 on triples and 50 on pairs, so Rebet takes 9850 down to 9700.
    seat.click("rebetButton");
    seat.click("tabs/500");
    // Ten triples lie on the table, so a right click on the set of five takes nothing off. The set
    // of ten then returns its 100 and leaves the pairs alone.
    seat.rclick("randomSets/6/5");
    EXPECT_EQ(seat.balance(), "9700.00") << "not the count of records on the table";
    seat.rclick("randomSets/6/10");
    EXPECT_EQ(seat.balance(), "9800.00");
}

TEST(TripleWheel, AnAutomaticRunRebetsAndSpinsByItselfUntilStopped) {
    TripleWheelSeat seat;
    seat.bet(10, {"2/7"});
    seat.click("Toggle");
    seat.click("spinButton");
    EXPECT_EQ(seat.sentBets(), std::vector<Bets>{{"2/7:10"}});
    seat.pushResult(12, 0, 990);
    seat.awaitStop();
    EXPECT_FALSE(seat.shows("rebetButton"));
    // Nothing is clicked in this wait: the run puts the stakes back, pays 10 from 990 and sends
    // them by itself.
    seat.wait(4.2);
    EXPECT_EQ(seat.sentBets(), std::vector<Bets>{{"2/7:10"}});
    EXPECT_EQ(seat.balance(), "980.00");
    seat.pushResult(7, 90, 1070);
    seat.awaitStop();
    // The stop comes after the rings rest but before the next automatic spin, and the five seconds
    // that follow must stay without a send.
    seat.click("stopButton");
    seat.wait(5);
    EXPECT_TRUE(seat.sentBets().empty());
    EXPECT_TRUE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.text("autospinvalue"), "8");
    seat.click("rebetButton");
    seat.wait(2);
    EXPECT_TRUE(seat.sentBets().empty()) << "Rebet puts the stakes back, and does not spin";
    seat.click("spots/2/5");
    // Rebet and the new chip take 10 each from the 1070 that the win left.
    EXPECT_EQ(seat.balance(), "1050.00") << "the cells take chips again";
}

}  // namespace
}  // namespace casino::digit_wheels
