// The wheel of riches played by clicks, against a server that says only what the test pushes.
#include <gmock/gmock.h>

#include <functional>

#include "drive/seated_player.h"
#include "games/number_wheels/riches/wheel_of_riches.h"
#include "shared/art/theme.h"

namespace casino::number_wheels::riches {
namespace {

using testing::ElementsAre;

// A seated player at the wheel with 1000 in chips, who hears only what a test pushes. The figures
// in the tests follow from that: a spin of 20 leaves 980 showing until a reply tells another
// balance.
class RichesSeat : public SeatedPlayer {
public:
    RichesSeat() : SeatedPlayer("WheelOfRiches", {}, {{"userinfo", ParamObject{{"realchips", 1000.0}}}}) { wait(0.5); }

    // Looked up in the scene tree at each call, so this and view() hold only while the wheel's
    // scene is up. Once a test expects Login or the lobby, it reads nothing but the scene's name.
    WheelOfRichesLogic& room() { return *engine().root().findComponent<WheelOfRichesLogic>(); }
    RichesView& view() { return *engine().root().findComponent<RichesView>(); }

    // Pushes the reply to a paid spin. The defaults describe a plain number with no extras;
    // `changes` then overrides or adds keys, and `without` is applied last, so a key named in both
    // ends up absent. Each call uses up a hand id, even when the id is changed or removed.
    void pushResult(const std::string& result, double win, double balance, const ParamObject& changes = {},
                    const std::vector<std::string>& without = {}) {
        ParamObject params{{"handid", std::to_string(++handid_)},
                           {"wheelresult", result},
                           {"comment", "0"},
                           {"winamount", formatPlain(win)},
                           {"realchips", formatPlain(balance)},
                           {"freespin", false},
                           {"bonus", false}};
        for (const ParamEntry& entry : changes.entries()) params.put(entry.key, entry.value);
        for (const std::string& key : without) params.remove(key);
        push("MR", params);
    }
    // Pushes the reply to one free spin. It carries no hand id, flag or bonus value, which is why
    // the history rows of free spins have empty round and hand cells, and a free spin on 37 reads
    // "Bonus: x". The result, win and balance go as text, the count as a number.
    void pushFreeSpin(int result, double win, double balance, int remaining) {
        push("MRFS", {{"freespinresult", std::to_string(result)},
                      {"freespinwin", formatPlain(win)},
                      {"realchips", formatPlain(balance)},
                      {"remainingspins", remaining}});
    }
    /// Bets 10 on 17 and on cyan, and spins.
    void spinTwenty() {
        // The chip goes on each spot in turn, so the stake is 2 × 10 = 20, and the balance falls
        // from 1000 to 980.
        bet(10, {"1/17", "0/2"});
        click("spinButton");
    }
    /// Spins, wins that many free spins, and presses the panel's button.
    void winFreeSpins(int count) {
        // The result is 38, the wheel's place for free spins; the flag on a plain number would be
        // refused. The balance of 980 repeats what the stakes left, so that later changes come
        // from the free spins alone.
        spinTwenty();
        pushResult("38", 0, 980, {{"freespin", true}, {"freespincount", count}});
        EXPECT_TRUE(waitUntil([&] { return shows("btnFreeSpin"); }, 30));
        click("btnFreeSpin");
    }
    // Paid spins and free spins both go out as MD, so the requests are told apart by their params.
    // The tests count on each call seeing just what went out since the one before: after a call
    // that returned 1, the next returns 0 until the table asks again.
    int freeSpinRequests() {
        int count = 0;
        for (const ParamObject& params : sent("MD")) count += isFreeSpinRequest(params) ? 1 : 0;
        return count;
    }
    std::vector<std::vector<std::string>> history() { return view().chrome.history.rows(); }
    bool turns() { return view().wheel.spin.isTurning(); }
    /// Until the replies awaited are due.
    double secondsToLimit() { return room().deadline().value_or(0) - engine().clock().gameTime; }
    void useMenu(std::string_view tab) {
        // The menu needs its time to open before a tab in it can be clicked.
        click("menuButton");
        wait(1.1);
        click(tab);
    }

private:
    // Raised before use, so the first result of a seat is hand 4101, the id that the expected
    // history rows carry.
    int handid_ = 4100;
};

// A whole round on a winning number, then Rebet and a second spin with the same stakes. The second
// spin gets no reply: the test ends once its bets have gone out.
TEST(WheelOfRiches, PlaysARoundByClicksAndOffersItsStakesAgain) {
    RichesSeat seat;
    seat.spinTwenty();
    EXPECT_THAT(seat.sentBets(), ElementsAre(Bets{"1/17:10", "0/2:10"}));
    EXPECT_EQ(seat.balance(), "980.00");

    // The 10 on 17 brings 360, and the server's balance is 980 + 360 = 1340.
    seat.pushResult("17", 360, 1340);
    seat.awaitStop();
    EXPECT_EQ(seat.audit().restingOn, "17");
    EXPECT_EQ(seat.balance(), "1340.00");
    EXPECT_EQ(seat.text("handIdLabel"), "4101");
    EXPECT_EQ(seat.text("resultsLabel"), "<color=#FF69B4>17</color>\n");
    // The cells are the round's number, the hand id, the total stake, the win and the result.
    EXPECT_THAT(seat.history(), ElementsAre(ElementsAre("1", "4101", "20", "360", "17")));

    // The prompt comes three seconds after the wheel rests, so 3.5 falls within the two seconds
    // that it stays.
    seat.wait(3.5);
    EXPECT_EQ(seat.alert(), "Please click on Rebet");
    // A chip clicked before Rebet is refused with a message and costs nothing: the balance after
    // Rebet is 1340 - 20 = 1320, with no further 10 taken.
    seat.click("spots/1/20");
    EXPECT_EQ(seat.alert(), "Please click on Rebet button");
    seat.click("rebetButton");
    EXPECT_EQ(seat.balance(), "1320.00");
    seat.click("spinButton");
    // Rebet has already paid for the stakes; the spin sends them again as they were in the first
    // round.
    EXPECT_THAT(seat.sentBets(), ElementsAre(Bets{"1/17:10", "0/2:10"}));
    // The strip keeps its entries as text, and shows them as discs.
    EXPECT_EQ(seat.view().previousResultsLabel.text(), "<color=#FF69B4>17</color>\n");
    EXPECT_EQ(seat.text("lastResults/discs/result/number"), "17");
}

TEST(WheelOfRiches, WritesHugeAmountsByTheirSize) {
    RichesSeat seat;
    seat.spinTwenty();
    // What the wire allows: a win as the text of an exponent, and the largest balance there is.
    seat.pushResult("17", 0, 0, {{"winamount", "1e308"}, {"realchips", "1.7976931348623157e308"}});
    seat.awaitStop();
    // A win all the same: the plate shows it, and the panel writes it lit.
    EXPECT_TRUE(seat.shows("winScreen"));
    EXPECT_EQ(seat.view().lastWin.style().color, theme::kGoldLight);
    EXPECT_EQ(seat.balance(), "1.8 × 10³⁰⁸");
    EXPECT_THAT(seat.text("lastWin"), testing::HasSubstr("1 × 10³⁰⁸"));
    EXPECT_THAT(seat.history(), ElementsAre(ElementsAre("1", "4101", "20", "1 × 10³⁰⁸", "17")));
    // No label on the screen may show the raw exponent, not just those checked above.
    for (const std::string& text : seat.texts()) EXPECT_THAT(text, testing::Not(testing::HasSubstr("e308")));
}

/// Three seconds after the wheel rests, the prompt takes the box from whatever holds it, and leaves it two seconds
/// later. Until then, the win's display holds the box, and a chip's message waits.
TEST(WheelOfRiches, TheRebetPromptTakesTheBoxForTwoSeconds) {
    // Without a win nothing holds the box, so the chip's message shows at once; with 360 it has to
    // wait. From the prompt on, both cases run alike.
    for (const double win : {0.0, 360.0}) {
        SCOPED_TRACE(win);
        RichesSeat seat;
        seat.spinTwenty();
        seat.pushResult("17", win, 980 + win);
        seat.awaitStop();
        // The waits add up from the wheel's rest: 2.4 s is before the prompt, 3.1 s just after it,
        // 4.7 s still within its two seconds, and 5.2 s past them.
        seat.wait(2.4);
        seat.click("spots/1/20");
        EXPECT_EQ(seat.shows("AlertBox"), win == 0);
        seat.wait(0.7);
        EXPECT_TRUE(seat.shows("AlertBox"));
        EXPECT_EQ(seat.alert(), "Please click on Rebet");
        seat.wait(1.6);  // past the time of the chip's message
        EXPECT_TRUE(seat.shows("AlertBox"));
        seat.wait(0.5);
        EXPECT_FALSE(seat.shows("AlertBox"));
        EXPECT_TRUE(seat.shows("rebetButton"));
    }
}

// The balance is 25 after the round. Rebet takes 20 and leaves 5, written "05.00". Taking the 10
// back from 17 makes it 15. The amounts are chosen so that Rebet leaves a single digit, the one
// case where the padding shows.
TEST(WheelOfRiches, OnlyRebetWritesTheBalanceWithTwoWholeDigits) {
    RichesSeat seat;
    seat.spinTwenty();
    seat.pushResult("0", 0, 25);
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "25.00");
    seat.wait(3.5);
    seat.click("rebetButton");
    EXPECT_EQ(seat.balance(), "05.00");
    seat.rclick("spots/1/17");
    EXPECT_EQ(seat.balance(), "15.00");
}

/// A late reply, and whether the table has played it.
struct LateReply {
    // Sends a reply that would have been readable in time.
    std::function<void()> push;
    // Looks for the first visible sign that the table took the reply, which differs between a paid
    // spin and a free spin.
    std::function<bool()> played;
};

/// What a lost reply leaves the player: the network road at its limit; a readable reply that comes after it plays
/// nothing. The balance shown stays `balance`.
void expectTheNetworkRoad(RichesSeat& seat, const LateReply& late, std::string_view balance) {
    // Stops 0.2 s short of the limit: no alert yet, and the player is free to leave for the whole
    // of the wait. The next wait of 0.4 s ends 0.2 s past the limit.
    seat.wait(seat.secondsToLimit() - 0.2);
    EXPECT_EQ(seat.scene(), "WheelOfRiches");
    EXPECT_NE(seat.alert(), "Please Wait Network is not Responding");
    EXPECT_TRUE(seat.room().mayLeave());
    EXPECT_TRUE(seat.isClickable(*seat.find("menuButton")));
    seat.wait(0.4);
    EXPECT_EQ(seat.alert(), "Please Wait Network is not Responding");
    EXPECT_TRUE(seat.room().overdue());
    EXPECT_TRUE(seat.room().mayLeave());
    // Being overdue ends the wait itself, so the late reply below finds nothing that waits for it.
    EXPECT_FALSE(seat.room().awaiting());
    late.push();
    // This ends 2.7 s past the limit, with the alert's scene still up; the last 0.6 s makes it 3.3
    // s, by which time the Login scene has replaced it.
    seat.wait(2.5);
    EXPECT_FALSE(late.played());
    EXPECT_EQ(seat.text("resultsLabel"), "");
    EXPECT_EQ(seat.balance(), balance);
    EXPECT_EQ(seat.scene(), "WheelOfRiches");
    seat.wait(0.6);
    EXPECT_EQ(seat.scene(), "Login");
}

TEST(WheelOfRiches, AResultThatIsLostTurnsNoWheelAndEndsAtItsLimitAtTheLoginScreen) {
    RichesSeat seat;
    seat.spinTwenty();
    // The tolerance covers the little time that the clicks take after the stakes have gone out.
    EXPECT_NEAR(seat.secondsToLimit(), kRichesReplies.round.seconds, 0.2);
    seat.wait(0.5);
    EXPECT_FALSE(seat.turns());
    EXPECT_EQ(seat.balance(), "980.00");
    // In a paid spin the wheel stands still until a result comes, so a turning wheel is proof that
    // the late result was played.
    const LateReply late{[&] { seat.pushResult("17", 360, 1340); }, [&] { return seat.turns(); }};
    expectTheNetworkRoad(seat, late, "980.00");
}

TEST(WheelOfRiches, AResultThatCannotBeReadGoesToTheLoginScreenAtOnce) {
    // The first two results name no place on the wheel. The last two keep the default result of 17
    // but flag it as free spins or as the bonus, which belong to 38 and 37, so the reply
    // contradicts itself.
    const struct {
        const char* what;
        ParamObject changes;
    } cases[] = {
        {"off the wheel", {{"wheelresult", "40"}, {"realchips", "1340"}}},
        {"no number", {{"wheelresult", "seventeen"}, {"realchips", "990"}}},
        {"free spins on a number", {{"freespin", true}, {"freespincount", 3}}},
        {"the bonus on a number", {{"bonus", true}, {"bonusvalue", "10"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RichesSeat seat;
        seat.spinTwenty();
        seat.wait(1);
        seat.pushResult("17", 0, 980, c.changes);
        // Checked with no wait after the push: the table does not sit out the reply's limit, as it
        // does for a lost one.
        EXPECT_EQ(seat.scene(), "Login");
    }
}

/// Beside its result, what a round tells is for the display: what it cannot read, the table leaves out.
TEST(WheelOfRiches, AResultPlaysWithoutTheKeysItCannotRead) {
    // The row of a round whose keys could all be read; cases that lose only the balance or a flag
    // must still give it.
    const std::vector<std::string> row{"1", "4101", "20", "360", "17"};
    // `history`, `win` and `balance` hold what the player should see. A round without a readable
    // hand id gets no history row at all, while an unreadable win still gets one, with the text
    // just as it came, or empty. The bonus flag sent as text counts as no flag; taken as true, it
    // would clash with 17 and end the round at Login.
    const struct {
        const char* what;
        ParamObject changes;
        std::vector<std::string> without;
        const char* hand;
        std::vector<std::vector<std::string>> history;
        const char* win = "360";
        const char* balance = "1340.00";
    } cases[] = {
        {"no hand id", {}, {"handid"}, "-----", {}},
        {"a hand id as a number", {{"handid", 4101}}, {}, "-----", {}},
        {"no win", {}, {"winamount"}, "4101", {{"1", "4101", "20", "", "17"}}, ""},
        {"a win that is no number", {{"winamount", "lots"}}, {}, "4101", {{"1", "4101", "20", "lots", "17"}}, "lots"},
        // The stakes stay paid from the balance shown, until the server next tells one.
        {"no balance", {}, {"realchips"}, "4101", {row}, "360", "980.00"},
        {"a balance that is no number", {{"realchips", "lots"}}, {}, "4101", {row}, "360", "980.00"},
        {"a flag as a text", {{"bonus", "true"}}, {}, "4101", {row}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RichesSeat seat;
        seat.spinTwenty();
        seat.pushResult("17", 360, 1340, c.changes, c.without);
        seat.awaitStop();
        EXPECT_EQ(seat.audit().restingOn, "17");
        EXPECT_EQ(seat.text("handIdLabel"), c.hand);
        EXPECT_EQ(seat.text("lastWin"), c.win);
        EXPECT_EQ(seat.history(), c.history);
        EXPECT_EQ(seat.balance(), c.balance);
        seat.wait(3.5);
        EXPECT_EQ(seat.alert(), "Please click on Rebet");
        seat.click("rebetButton");
        // Rebet pays 20 from whatever balance is shown: 980 - 20 = 960 where the server's balance
        // was lost, otherwise 1340 - 20 = 1320.
        EXPECT_EQ(seat.balance(), c.balance == std::string("980.00") ? "960.00" : "1320.00");
        EXPECT_EQ(seat.scene(), "WheelOfRiches");
    }
}

TEST(WheelOfRiches, FreeSpinsWithoutTheirCountAndTheBonusWithoutItsValueStillEndInTheRebet) {
    // Each reply has its flag but lacks the key that goes with it, `freespincount` or
    // `bonusvalue`. The panel still opens, and its button must lead straight on to the end of the
    // round.
    const struct {
        const char* what;
        const char* result;
        ParamObject flag;
        const char* button;
        const char* row;
    } cases[] = {
        {"free spins", "38", {{"freespin", true}}, "btnFreeSpin", "Free Spins: 0"},
        {"the bonus", "37", {{"bonus", true}}, "btnBonus", "Bonus: x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RichesSeat seat;
        seat.spinTwenty();
        seat.pushResult(c.result, 200, 1180, c.flag);
        ASSERT_TRUE(seat.waitUntil([&] { return seat.shows(c.button); }, 30));
        seat.click(c.button);
        EXPECT_TRUE(seat.waitUntil([&] { return seat.room().extra() == RichesExtra::None; }, 30));
        seat.wait(3.5);
        // A missing count is played as 0, so no free spin is asked for; with no bonus value, the
        // reel stops on no slot. The reply's balance, 980 + 200 = 1180, is taken all the same.
        EXPECT_EQ(seat.freeSpinRequests(), 0);
        EXPECT_EQ(seat.view().BonusLogic.lastSlot(), "");
        EXPECT_EQ(seat.balance(), "1180.00");
        EXPECT_EQ(seat.history().back().back(), c.row);
        EXPECT_TRUE(seat.shows("rebetButton"));
    }
}

TEST(WheelOfRiches, AFreeSpinResultThatIsLostOrCannotBeReadEndsAtItsLimitAtTheLoginScreen) {
    // `reply` is what comes before the limit, if anything. The reply that is off the wheel can
    // still have its balance read, so 1010 shows although the spin is not played. The one without
    // its count leaves 980.
    const struct {
        const char* what;
        std::optional<ParamObject> reply;
        const char* balance = "980.00";
    } cases[] = {
        {"no reply", std::nullopt},
        {"off the wheel",
         ParamObject{{"freespinresult", "39"}, {"freespinwin", "0"}, {"realchips", "1010"}, {"remainingspins", 1}},
         "1010.00"},
        {"no count", ParamObject{{"freespinresult", "5"}, {"freespinwin", "0"}, {"realchips", "980"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RichesSeat seat;
        seat.winFreeSpins(2);
        ASSERT_TRUE(seat.waitUntil([&] { return seat.freeSpinRequests() == 1; }, 30));
        EXPECT_NEAR(seat.secondsToLimit(), kRichesReplies.freeSpin.seconds, 0.2);
        // A reply that cannot be read does not end the wait and uses up no spin: the count stays
        // at 2, and the limit runs on to the network alert.
        if (c.reply) seat.push("MRFS", *c.reply);
        seat.wait(0.5);
        EXPECT_EQ(seat.balance(), c.balance);
        EXPECT_EQ(seat.text("widgetFreeSpinsRemaining"), "Free Spins Remaining: 2");
        // If played, the late reply would change the count from 2 to 1. A turning wheel would
        // prove nothing here, since it already turns while a free spin is awaited.
        const LateReply late{[&] { seat.pushFreeSpin(17, 360, 1340, 1); },
                             [&] { return seat.text("widgetFreeSpinsRemaining") != "Free Spins Remaining: 2"; }};
        expectTheNetworkRoad(seat, late, c.balance);
    }
}

TEST(WheelOfRiches, AReadableFreeSpinBeforeTheLimitIsPlayedAfterOneThatIsNot) {
    RichesSeat seat;
    seat.winFreeSpins(2);
    ASSERT_TRUE(seat.waitUntil([&] { return seat.freeSpinRequests() == 1; }, 30));
    seat.push("MRFS", {{"freespinresult", "40"}, {"freespinwin", "0"}, {"realchips", "980"}, {"remainingspins", 1}});
    // Half the limit is used up before the good reply comes. The full limit waited out after it
    // then reaches well past the first deadline, so a deadline left standing would show as
    // overdue.
    seat.wait(kRichesReplies.freeSpin.seconds / 2);
    seat.pushFreeSpin(17, 360, 1340, 1);
    seat.wait(0.5);
    EXPECT_EQ(seat.text("widgetFreeSpinsRemaining"), "Free Spins Remaining: 1");
    seat.wait(kRichesReplies.freeSpin.seconds);
    EXPECT_EQ(seat.scene(), "WheelOfRiches");
    EXPECT_FALSE(seat.room().overdue());
}

TEST(WheelOfRiches, TheMenuGoesOffOnlyWhileTheWheelMakesForTheResult) {
    RichesSeat seat;
    // Both the button and the room's own rule must agree, so that neither a dead button nor a
    // refused Leave goes unseen.
    const auto menuOn = [&] { return seat.isClickable(*seat.find("menuButton")) && seat.room().mayLeave(); };
    seat.spinTwenty();
    seat.step();
    EXPECT_TRUE(menuOn());
    seat.pushResult("38", 0, 980, {{"freespin", true}, {"freespincount", 1}});
    seat.step();
    EXPECT_FALSE(menuOn());
    // Leave is refused by the room itself, not just by the dimmed button, from the moment the
    // result is in until the wheel has come to rest.
    EXPECT_FALSE(seat.room().leave());
    ASSERT_TRUE(seat.waitUntil([&] { return seat.shows("btnFreeSpin"); }, 30));
    seat.step();
    EXPECT_TRUE(menuOn());
    seat.click("btnFreeSpin");
    ASSERT_TRUE(seat.waitUntil([&] { return seat.freeSpinRequests() == 1; }, 30));
    EXPECT_TRUE(menuOn());  // the free spins put no lock on it
    seat.pushFreeSpin(5, 20, 1000, 0);
    seat.awaitStop();
    EXPECT_TRUE(menuOn());
    EXPECT_EQ(seat.scene(), "WheelOfRiches");
}

TEST(WheelOfRiches, LeaveGoesToTheLobbyWhileAReplyIsAwaitedOrAPanelWaits) {
    // Each setup stops at a point where the round cannot go on by itself: two wait for the server,
    // and the third for a click on the panel.
    const struct {
        const char* what;
        std::function<void(RichesSeat&)> setUp;
    } cases[] = {
        {"a result awaited", [](RichesSeat& seat) { seat.spinTwenty(); }},
        {"a free spin awaited",
         [](RichesSeat& seat) {
             seat.winFreeSpins(3);
             EXPECT_TRUE(seat.waitUntil([&] { return seat.freeSpinRequests() == 1; }, 30));
         }},
        {"the bonus panel",
         [](RichesSeat& seat) {
             seat.spinTwenty();
             seat.pushResult("37", 200, 1180, {{"bonus", true}, {"bonusvalue", "10"}});
             EXPECT_TRUE(seat.waitUntil([&] { return seat.shows("btnBonus"); }, 30));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RichesSeat seat;
        c.setUp(seat);
        // The same way out that a player has: open the menu, then its close button.
        seat.useMenu("closebtn");
        EXPECT_TRUE(seat.waitUntil([&] { return seat.scene() == kLobbyScene; }, 5));
    }
}

TEST(WheelOfRiches, PlaysABonusThroughItsReel) {
    RichesSeat seat;
    seat.spinTwenty();
    // The server's balance of 1180 already holds the win of 200, but the table keeps it back so as
    // not to give the bonus away before the reel has stopped.
    seat.pushResult("37", 200, 1180, {{"bonus", true}, {"bonusvalue", "10"}});
    EXPECT_TRUE(seat.waitUntil([&] { return seat.shows("btnBonus"); }, 30));
    EXPECT_EQ(seat.balance(), "980.00");  // until the reel has stopped
    seat.click("spots/1/20");
    // The two stakes of the spin are still on the table, and a chip clicked while the panel waits
    // adds no third.
    EXPECT_TRUE(seat.room().table().ledger().records().size() == 2);
    seat.click("btnBonus");
    EXPECT_TRUE(seat.waitUntil([&] { return seat.room().extra() == RichesExtra::None; }, 30));
    seat.step();
    EXPECT_EQ(seat.view().BonusLogic.lastSlot(), "10");
    EXPECT_EQ(seat.balance(), "1180.00");
    EXPECT_EQ(seat.history().back().back(), "Bonus: x10");
    seat.wait(3.5);
    EXPECT_TRUE(seat.shows("rebetButton"));
}

TEST(WheelOfRiches, PlaysTheFreeSpinsOneRequestAtATimeAndWaitsForEachResult) {
    RichesSeat seat;
    seat.winFreeSpins(2);
    EXPECT_TRUE(seat.waitUntil([&] { return seat.shows("widgetFreeSpinsRemaining"); }, 30));
    EXPECT_EQ(seat.text("widgetFreeSpinsRemaining"), "Free Spins Remaining: 2");
    EXPECT_TRUE(seat.waitUntil([&] { return seat.turns(); }, 5));
    EXPECT_EQ(seat.freeSpinRequests(), 1);

    // Until the result's limit, the wheel turns on, and asks no more.
    seat.wait(seat.secondsToLimit() - 0.5);
    // Unlike in a paid spin, the wheel starts turning when the free spin is asked for and only
    // makes for a number once the result is known.
    EXPECT_TRUE(seat.turns());
    EXPECT_EQ(seat.freeSpinRequests(), 0);
    seat.pushFreeSpin(17, 360, 1340, 1);
    EXPECT_TRUE(seat.waitUntil([&] { return !seat.turns(); }, 30));
    EXPECT_EQ(seat.audit().restingOn, "17");
    EXPECT_EQ(seat.balance(), "1340.00");

    // The second request follows only when the first result has come to rest; the server's
    // remaining count of 1 is what calls for it.
    EXPECT_TRUE(seat.waitUntil([&] { return seat.freeSpinRequests() == 1; }, 10));
    seat.pushFreeSpin(5, 0, 1340, 0);
    seat.awaitStop();
    EXPECT_EQ(seat.room().extra(), RichesExtra::None);
    EXPECT_FALSE(seat.shows("widgetFreeSpinsRemaining"));
    // The round that won the spins keeps its hand id and stake, with "-" for the win. Each free
    // spin adds a row of its own, with "-" for the stake, as nothing was paid.
    EXPECT_THAT(seat.history(), ElementsAre(ElementsAre("1", "4101", "20", "-", "Free Spins: 2"),
                                            ElementsAre("", "", "-", "360", "17"), ElementsAre("", "", "-", "0", "5")));
    seat.wait(3.5);
    EXPECT_TRUE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.freeSpinRequests(), 0);
}

TEST(WheelOfRiches, AFreeSpinOnTheBonusOrTheFreeSpinsSettlesAsAnyOther) {
    RichesSeat seat;
    seat.winFreeSpins(2);
    ASSERT_TRUE(seat.waitUntil([&] { return seat.freeSpinRequests() == 1; }, 30));
    // Landing on 38 again wins no further spins: the count goes by the server's remaining 1, and
    // just one more request follows.
    seat.pushFreeSpin(38, 0, 980, 1);
    seat.awaitStop();
    EXPECT_EQ(seat.audit().restingOn, "38");
    EXPECT_EQ(seat.text("resultsLabel"), "<color=#FFFFFF>S</color>\n");
    EXPECT_EQ(seat.text("widgetFreeSpinsRemaining"), "Free Spins Remaining: 1");

    ASSERT_TRUE(seat.waitUntil([&] { return seat.freeSpinRequests() == 1; }, 10));
    // The bonus place pays its 40 directly, 980 + 40 = 1020, without the panel or the reel. A
    // remaining count of 0 ends the free spins.
    seat.pushFreeSpin(37, 40, 1020, 0);
    seat.awaitStop();
    EXPECT_EQ(seat.audit().restingOn, "37");
    EXPECT_EQ(seat.text("lastWin"), "40");
    EXPECT_EQ(seat.balance(), "1020.00");
    EXPECT_EQ(seat.room().extra(), RichesExtra::None);
    EXPECT_FALSE(seat.shows("btnBonus"));
    EXPECT_THAT(seat.history(), ElementsAre(ElementsAre("1", "4101", "20", "-", "Free Spins: 2"),
                                            ElementsAre("", "", "-", "0", "Free Spins: 1"),
                                            ElementsAre("", "", "-", "40", "Bonus: x")));
    seat.wait(3.5);
    EXPECT_TRUE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.freeSpinRequests(), 0);
    EXPECT_EQ(seat.scene(), "WheelOfRiches");
}

TEST(WheelOfRiches, TheLandedCountBlinksUntilTheFreeSpinsBegin) {
    RichesSeat seat;
    seat.winFreeSpins(2);
    ASSERT_TRUE(seat.waitUntil([&] { return seat.shows("landed"); }, 30));
    // On for 0.3 s, off for 0.3 s, for 2 s.
    for (const auto& [wait, lit] : {std::pair{0.15, true}, {0.3, false}, {0.3, true}, {1.15, true}}) {
        // The waits add up to 0.15, 0.45, 0.75 and 1.9 s, each inside a lit or dark stretch and
        // clear of its edges. The last falls in the lit stretch that begins at 1.8 s.
        seat.wait(wait);
        EXPECT_EQ(seat.shows("landed"), lit) << "at " << seat.engine().clock().gameTime;
    }
    // Now 2.2 s in: the blinking is over, and the wheel has not begun to turn yet.
    seat.wait(0.3);
    EXPECT_FALSE(seat.view().FreeSpinsLogic.turning());
    EXPECT_FALSE(seat.shows("landed"));
}

TEST(WheelOfRiches, ACountThatTheWheelDoesNotShowStartsTheFreeSpinsAtOnce) {
    RichesSeat seat;
    // With no place on the wheel for a count of 7, nothing can blink, and the first request must
    // come all the same.
    seat.winFreeSpins(7);
    EXPECT_TRUE(seat.waitUntil([&] { return seat.freeSpinRequests() == 1; }, 10));
    EXPECT_EQ(seat.text("widgetFreeSpinsRemaining"), "Free Spins Remaining: 7");
}

TEST(WheelOfRiches, ATopUpIsDroppedWhileAReplyIsAwaitedAndHeldDuringTheSpin) {
    RichesSeat seat;
    seat.spinTwenty();
    seat.pushTopUp(100, 1080);
    seat.step();
    // Dropping it loses no money, since the result on its way tells the balance with the 100 in
    // it: 980 + 100 = 1080.
    EXPECT_FALSE(seat.room().table().ledger().topUp.waits());
    seat.pushResult("4", 0, 1080);
    seat.wait(1);
    // The result is already in and will tell no more, so this one has to be kept. It is added when
    // the wheel rests, without the player's click.
    seat.pushTopUp(50, 1130);
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1130.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));

    // At rest, a top-up waits for the player's click. Two in a row share one button, and the click
    // shows the later total, 1230.
    seat.pushTopUp(70, 1200);
    seat.pushTopUp(30, 1230);
    seat.step();
    EXPECT_TRUE(seat.shows("RefreshButton"));
    seat.click("RefreshButton");
    EXPECT_EQ(seat.balance(), "1230.00");
}

/// Stakes paid for the coming round go back to the balance; those of a round played, or one out, do not.
TEST(WheelOfRiches, AnimateChipClearEmptiesAnOpenTableInTheNextFrame) {
    RichesSeat seat;
    seat.bet(10, {"1/17", "0/2"});
    // The call only asks for the clearing: both stakes are still there right after it and are gone
    // in the next frame, with their 20 returned.
    seat.room().AnimateChipClear();
    EXPECT_EQ(seat.room().table().ledger().records().size(), 2U);
    seat.wait(0.1);
    EXPECT_TRUE(seat.room().table().ledger().empty());
    EXPECT_EQ(seat.balance(), "1000.00");
    EXPECT_FALSE(seat.isClickable(*seat.find("spinButton")));

    seat.spinTwenty();
    // With the spin sent, the stakes belong to the round, so the call changes nothing, and the
    // round plays on to its result.
    seat.room().AnimateChipClear();
    seat.wait(0.1);
    EXPECT_EQ(seat.room().table().ledger().records().size(), 2U);
    seat.pushResult("17", 360, 1340);
    seat.awaitStop();
    seat.wait(3.5);
    ASSERT_TRUE(seat.shows("rebetButton"));
    // These stakes have been played, so they are cleared with no refund, and the balance stays at
    // 1340. The table is then open for new chips without Rebet, as the stake of 10 below shows.
    seat.room().AnimateChipClear();
    seat.wait(0.1);
    EXPECT_TRUE(seat.room().table().ledger().empty());
    EXPECT_EQ(seat.balance(), "1340.00");
    EXPECT_FALSE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.text("resultsLabel"), "");
    // The round's result goes to the last results, as with Clear.
    EXPECT_EQ(seat.text("lastResults/discs/result/number"), "17");
    seat.click("spots/1/20");
    EXPECT_EQ(seat.balance(), "1330.00");
}

TEST(WheelOfRiches, TakesItsMaximumFromTheServerAndShowsItsPayouts) {
    RichesSeat seat;
    ParamObject details;
    // The same 30 under each key, so the test does not depend on which of the limits is reached
    // first.
    for (const char* key : {"minbet", "maxbet", "maxstraightbet", "maxcornerbet", "minrowbet", "maxrowsbet",
                            "maxoddevenbet", "maxdiamondsbet", "maxhalfsbet"}) {
        details.put(key, "30");
    }
    seat.push("betdetails", details);
    seat.push("PAYOUT", {{"straight", "3.5"},
                         {"split", "1.8"},
                         {"onerow", "1.2"},
                         {"tworow", "0.6"},
                         {"corner", "0.9"},
                         {"column", "0.3"},
                         {"evenodd", "0.2"},
                         {"redblack", "0.4"},
                         {"dozen", "0.3"}});
    seat.bet(25, {"1/17"});
    // The chip of 25 is still chosen, and 25 + 25 = 50 would pass the maximum of 30, so the stake
    // is refused with the message.
    seat.click("spots/1/18");
    EXPECT_EQ(seat.alert(), "Will Reach Max Total Bet Limit With This Chip, So Please Choose Another Chip");
    // The panel shows ten times what the server sends: 3.5 becomes 35.00 and 0.2 becomes 2.00. The
    // labels have an order of their own: the ninth shows `evenodd`, though `dozen` is the ninth
    // key sent.
    EXPECT_EQ(seat.view().chrome.rules.payoutLabels.at(0)->text(), "35.00");
    EXPECT_EQ(seat.view().chrome.rules.payoutLabels.at(8)->text(), "2.00");
}

TEST(WheelOfRiches, AWideScreenWidensTheBoardAndSpreadsThePartsAboveIt) {
    // The sizes run from narrower than 3:2 to much wider. The least board width is 720 at 800x636,
    // 972 at 1280x720, and 1458 at both 1080 heights, where the cap of 1620 applies.
    for (const auto& [width, height] : {std::pair{800, 636}, {1280, 720}, {1920, 1080}, {2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        SeatedPlayer seat("WheelOfRiches", {.width = width, .height = height});
        RichesView& view = *seat.engine().root().findComponent<RichesView>();
        const Rect board = seat.pixelsOf(view.board.node());
        // Most of the screen's width, up to 3:2: the cells grow no wider beyond that.
        EXPECT_GE(board.w, 0.9 * std::min(width, height * 3 / 2));
        // With half a pixel for rounding.
        const Rect screen = Rect{0, 0, double(width), double(height)}.inset(-0.5);
        // Listed from left to right, as the loop relies on it: each part must end before the next
        // begins, lie within the screen and stay above the board.
        const Rect above[] = {seat.pixelsOf(view.wheel.node()),
                              seat.pixelsOf(*view.previousResultsLabel.node().parent()), seat.pixelsOf(view.infoPanel)};
        for (std::size_t i = 0; i < std::size(above); ++i) {
            EXPECT_TRUE(screen.contains(above[i].origin()) && screen.contains({above[i].right(), above[i].bottom()}));
            EXPECT_LE(above[i].bottom(), board.y);
            if (i > 0) {
                EXPECT_LE(above[i - 1].right(), above[i].x);
            }
        }
        // The spots follow the cloth: the straight 36 lies at the top right of the grid.
        EXPECT_GT(seat.pixelsOf(*seat.find("spots/1/36")).x, board.x + 0.75 * board.w);
    }
}

TEST(WheelOfRiches, TheWinPlateLeavesTheResultAndTheWinInSight) {
    RichesSeat seat;
    seat.spinTwenty();
    seat.pushResult("17", 360, 1340);
    seat.awaitStop();
    ASSERT_TRUE(seat.shows("winScreen"));
    const Rect plate = seat.pixelsOf(seat.view().winScreen.node());
    // Both labels must be clear of the plate, or the player could not read what was won while the
    // plate is up.
    for (const Label* label : {&seat.view().resultsLabel, &seat.view().lastWin}) {
        EXPECT_TRUE(seat.pixelsOf(label->node()).intersection(plate).empty()) << label->node().name;
    }
    // The plate takes the place of the nameplate, so just one of them shows at a time.
    EXPECT_FALSE(seat.shows("nameplate"));
    seat.wait(3.5);
    EXPECT_FALSE(seat.shows("winScreen"));
    EXPECT_TRUE(seat.shows("nameplate"));
}

TEST(WheelOfRiches, SeesEachKeyPressOnceAtAnyFrameRate) {
    // A frame lasts 50 ms at 20 fps and about 7 ms at 144, so a key press may fall within one
    // frame or span several.
    for (const int fps : {20, 144}) {
        SCOPED_TRACE(fps);
        SeatedPlayer seat("WheelOfRiches", {.fps = fps});
        seat.wait(1.5);
        seat.bet(10, {"1/17"});
        seat.key("D");
        // D doubles the stake of 10 to 20, and 10000 - 20 = 9980. A press that was missed would
        // leave 9990, and one seen twice 9960.
        EXPECT_EQ(seat.balance(), "9980.00");
        seat.key("Return");
        // Return spins; a second sight of the same press must not send the bets again.
        EXPECT_EQ(seat.sentBets().size(), 1U);
    }
}

}  // namespace
}  // namespace casino::number_wheels::riches
