// The room Bingo in the real app: against a server that says only what the test pushes, and against the house.
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/bingo_slot/bingo/round/bingo_game_logic.h"
#include "games/bingo_slot/bingo/scene/start_triggering.h"
#include "support/log_capture.h"

namespace casino::bingo_slot::bingo {
namespace {

ParamObject drawReply(ParamObject changes = {}) {
    ParamObject reply{{"prevstate", 0},
                      {"jackpot", 2},
                      {"gameover", false},
                      {"winamount", 6.0},
                      {"jackpotamt", 4.0},
                      {"realchips", 998.0},
                      {"oncorners", "0"},
                      {"handid", "55"},
                      {"result1", 1},
                      {"result2", 0},
                      {"result3", 11},
                      {"result4", 18},
                      {"result5", 24},
                      {"bonusimage", false},
                      {"winon", "0:1'6'11"},
                      {"jackpotwinamount", 0.0},
                      {"winontickets", "1:6'2:0'3:0'4:0'5:0'6:0"}};
    for (const ParamEntry& entry : changes.entries()) reply.put(entry.key, entry.value);
    return reply;
}

BingoGameLogic& roomOf(SeatedPlayer& seat) {
    return *seat.engine().root().findComponent<BingoGameLogic>();
}

BingoView& viewOf(SeatedPlayer& seat) {
    return *seat.engine().root().findComponent<BingoView>();
}

bool leaveClickable(SeatedPlayer& seat) {
    Node* tab = seat.find("closebtn");
    return tab && Driver::isClickable(*tab);
}

/// Opens the menu and presses its leave tab, which takes a click only while the room lets the player go; the lobby
/// loads once the server has told the balance.
void leaveByMenu(SeatedPlayer& seat) {
    seat.click("menuButton");
    seat.wait(1.1);
    EXPECT_EQ(leaveClickable(seat), roomOf(seat).mayLeave());
    seat.click("closebtn");
    seat.wait(0.5);
}

class BingoRoom : public testing::Test {
protected:
    BingoRoom() : seat("Bingo", {}, {}) {
        // The table takes its balance a moment after it opens.
        seat.wait(0.3);
        seat.sent();
    }

    double stake(int ticket) { return seat.engine().root().findComponent<BingoGameLogic>()->table().stake(ticket); }

    BingoGameLogic& room() { return roomOf(seat); }
    BingoView& view() { return *seat.engine().root().findComponent<BingoView>(); }
    bool marked(int ticket, int cell) {
        return view().tickets.at(static_cast<std::size_t>(ticket)).cells.at(cell).mark->node().isActive();
    }

    SeatedPlayer seat;
};

TEST_F(BingoRoom, ADrawLandsTheReelsThenMarksItsNumbersInTurnAndBlinksTheWinningCells) {
    seat.click("tickets/1");
    seat.click("startButton");
    seat.push("MR", drawReply());
    // The reel of a column without a number lands on its letter, before the free cell stands for it.
    seat.wait(1.5);
    EXPECT_FALSE(marked(0, 1));
    seat.wait(0.2);
    EXPECT_TRUE(marked(0, 1));
    EXPECT_FALSE(marked(0, kFreeCell));
    seat.wait(0.3);
    EXPECT_TRUE(marked(0, kFreeCell));
    EXPECT_TRUE(room().audit().awaitsResult);
    seat.wait(0.7);
    EXPECT_FALSE(view().reels.anyFalling());
    EXPECT_EQ(view().reels.reels()[1]->shown(), "I");
    EXPECT_EQ(view().reels.reels()[0]->shown(), "1");
    EXPECT_EQ(view().reels.reels()[5]->shown(), "NORMAL");
    seat.wait(0.3);
    // The fifth mark at 2.8 s ends the draw: the win waits, and the balance is the reply's.
    EXPECT_TRUE(marked(0, 24));
    // Each ticket's win text, as "winontickets" gives it.
    EXPECT_EQ(seat.text("WinAmtLable1"), "6");
    EXPECT_EQ(seat.text("WinAmtLable2"), "0");
    EXPECT_TRUE(seat.shows("takeButton"));
    EXPECT_EQ(seat.balance(), "998.00");
    EXPECT_EQ(view().blinking(), 0);
    seat.wait(1.1);
    EXPECT_EQ(view().blinking(), 3);
    seat.click("takeButton");
    EXPECT_EQ(view().blinking(), 0);
    const auto sent = seat.sent("MD");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back().getArray("MDOS").size(), 1u);
    seat.wait(0.1);
    EXPECT_FALSE(marked(0, 1));
}

TEST_F(BingoRoom, AmountsOfAnySizeTheWireAllowsFitTheirLabels) {
    seat.click("tickets/1");
    seat.click("startButton");
    seat.push("MR", drawReply({{"winamount", 1e308},
                               {"jackpotamt", 1e308},
                               {"realchips", 1e308},
                               {"winontickets", "1:1e308'2:0'3:0'4:0'5:0'6:0"}}));
    seat.wait(3);
    EXPECT_EQ(seat.balance(), "1 × 10³⁰⁸");
    EXPECT_EQ(seat.text("WinAmtLable1"), "1 × 10³⁰⁸");
    EXPECT_EQ(seat.text("WinAmtLable2"), "0");  // as it came
    EXPECT_EQ(seat.text("winLabel"), "1 × 10³⁰⁸");
    EXPECT_EQ(seat.text("DoubleLable"), "1 × 10³⁰⁸");
}

TEST_F(BingoRoom, ABonusDrawLandsOnBonusBlinksItsHighlightUntilTakeAndRestsThePlaneOnItsBonusFace) {
    seat.click("tickets/1");
    seat.click("startButton");
    seat.push("MR", drawReply({{"bonusimage", true}}));
    seat.wait(3.0);
    const ResultReel& bonus = *view().reels.reels()[5];
    EXPECT_EQ(bonus.shown(), "BONUS");
    EXPECT_TRUE(view().plane.scrolling());
    bool lit = false;
    bool dark = false;
    for (int step = 0; step < 10; ++step) {
        seat.wait(0.1);
        (bonus.highlighted() ? lit : dark) = true;
    }
    EXPECT_TRUE(lit && dark);
    EXPECT_FALSE(view().plane.scrolling());
    EXPECT_TRUE(view().plane.showsBonus());
    seat.click("takeButton");
    EXPECT_FALSE(bonus.highlighted());
    seat.wait(1);
    EXPECT_FALSE(bonus.highlighted());
}

TEST_F(BingoRoom, TakingTheWinBeforeItsCellsBlinkLeavesThemStill) {
    seat.click("tickets/1");
    seat.click("startButton");
    seat.push("MR", drawReply());
    seat.wait(3.2);
    seat.click("takeButton");
    seat.wait(1.5);
    EXPECT_EQ(view().blinking(), 0);
}

TEST_F(BingoRoom, TheDoubleUpCardTurnsEdgeOnAndShowsTheReversedCode) {
    seat.click("tickets/1");
    seat.click("startButton");
    seat.push("MR", drawReply());
    seat.wait(3.2);
    seat.click("smallButton");
    EXPECT_THAT(seat.sent("MD").back().getArray("MDOS"),
                testing::ElementsAre(ParamValue(ParamObject{{"state", 2}}), ParamValue(ParamObject{{"bettype", 10}})));
    seat.push("MR", {{"prevstate", 2},
                     {"jackpot", 2},
                     {"gameover", true},
                     {"winamount", 0.0},
                     {"jackpotamt", 4.0},
                     {"realchips", 998.0},
                     {"oncorners", "0"},
                     {"handid", "55"},
                     {"doubleupcard", "KH"},
                     {"jackpotwinamount", 0.0}});
    seat.wait(0.5);
    EXPECT_EQ(view().Card.code(), CardCode::back(CardBack::Seat));
    seat.wait(0.4);
    EXPECT_EQ(view().Card.code(), CardCode::face(Suit::Heart, Rank::King));
    EXPECT_EQ(view().Card.node().scale.x, 1);
    EXPECT_TRUE(seat.shows("startButton"));
    EXPECT_EQ(view().chrome.history.rows().back().at(2), "KH");
    EXPECT_EQ(view().chrome.history.rows().back().at(3), "Small");
}

TEST_F(BingoRoom, TheRulesTabDoesNothingOverAnOpenWindowAndTheHistoryTabOpensOverTheRules) {
    // The tabs lie under an open window, so they are pressed through their signals.
    const auto open = [this] {
        return std::pair{view().chrome.history.window.node.isActive(), view().chrome.rules.node.isActive()};
    };
    view().chrome.menu.historybtn.clicked.emit();
    EXPECT_EQ(open(), std::pair(true, false));
    view().chrome.menu.rulesbtn.clicked.emit();
    EXPECT_EQ(open(), std::pair(true, false));
    view().chrome.windows.close();
    view().chrome.menu.rulesbtn.clicked.emit();
    EXPECT_EQ(open(), std::pair(false, true));
    view().chrome.menu.historybtn.clicked.emit();
    EXPECT_EQ(open(), std::pair(true, false));
}

TEST_F(BingoRoom, DisableClickTakesTheClicksOfTheRoundsButtonsAndEnableClickGivesThemBack) {
    seat.click("tickets/1");
    Node& start = *seat.find("startButton");
    room().DisableClick();
    EXPECT_FALSE(Driver::isClickable(start));
    EXPECT_FALSE(Driver::isClickable(*seat.find("clearButton")));
    room().EnableClick();
    EXPECT_TRUE(Driver::isClickable(start));
    seat.click("startButton");
    EXPECT_EQ(seat.sent("MD").size(), 1u);
}

TEST_F(BingoRoom, ARightClickTakesAStepOffAndTheNextClickStakesAgain) {
    for (int click = 0; click < 3; ++click) seat.click("tickets/2");
    seat.rclick("tickets/2");
    EXPECT_EQ(room().table().stake(1), 3);
    seat.click("tickets/2");
    EXPECT_EQ(room().table().stake(1), 4);
    EXPECT_EQ(seat.balance(), "996.00");
}

TEST_F(BingoRoom, AReplyThatCannotBeReadIsDroppedWithNothingPaidOrLit) {
    seat.click("tickets/1");
    seat.click("startButton");
    seat.push("MR", drawReply({{"result3", 25}}));
    seat.wait(4);
    EXPECT_FALSE(marked(0, 1));
    EXPECT_EQ(seat.balance(), "998.00");
    EXPECT_FALSE(seat.shows("takeButton"));
    // It ends no wait: the round waits on for a reply it can read, and at its limit takes the network road.
    EXPECT_TRUE(room().awaiting());
    seat.wait(kMoveReply.seconds - 4);
    EXPECT_EQ(seat.alert(), kNetworkAlert);
    seat.wait(3);
    EXPECT_EQ(seat.scene(), "Login");
}

/// A reply that comes again (readable or not), while its draw is shown or once the player has staked on: the copy
/// plays nothing and sets no balance, and the next round awaits its own reply, whatever that turns out to be.
TEST(BingoReplies, ACopyOfAReplyAlreadyPlayedIsDroppedAndTheNextRoundAwaitsItsOwn) {
    struct Case {
        const char* name;
        double after;  ///< seconds from the reply to its copy
        ParamObject copy;
    };
    const ParamObject draw = drawReply({{"gameover", true}, {"winamount", 0.0}, {"jackpot", 0}});
    const std::array cases{
        Case{"while its draw is shown", 1, draw}, Case{"once the player has staked on", 3.5, draw},
        Case{"unreadable, once the player has staked on", 3.5, ParamObject{{"prevstate", 0}, {"realchips", 1500.0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatedPlayer seat("Bingo", {}, {});
        seat.wait(0.3);
        seat.click("tickets/1");
        seat.click("startButton");
        seat.push("MR", draw);
        seat.wait(c.after);
        if (c.after > 3) seat.click("tickets/2");
        const std::string before = seat.balance();
        seat.push("MR", c.copy);
        EXPECT_EQ(seat.balance(), before);
        seat.wait(3.5 - c.after);
        ASSERT_TRUE(seat.shows("startButton"));
        EXPECT_EQ(viewOf(seat).chrome.history.rows().size(), 1u);
        seat.sent();
        seat.click("startButton");
        ASSERT_EQ(seat.sent("MD").size(), 1u);
        // The next round's reply cannot be read: only its balance stands, and the tickets stay locked to its limit.
        seat.push("MR", {{"prevstate", 0}, {"realchips", 990.0}});
        seat.wait(kMoveReply.seconds - 1);
        EXPECT_EQ(seat.balance(), "990.00");
        EXPECT_FALSE(seat.shows("startButton") || roomOf(seat).table().model().ticketsEnabled);
        EXPECT_TRUE(seat.audit().awaitsResult);
        EXPECT_EQ(viewOf(seat).chrome.history.rows().size(), 1u);
        seat.click("tickets/3");
        seat.key("Return");
        EXPECT_THAT(seat.sent("MD"), testing::IsEmpty());
    }
}

/// Each of the four requests: up to the point where its "MR" is awaited.
struct Request {
    const char* name;
    const char* button;  ///< pressed once a winning draw has been shown, or nothing for the draw itself
    double jackpotWin = 0;
    int state = 0;  ///< the request's own
};

constexpr std::array kRequests{Request{"Start", nullptr}, Request{"Take", "takeButton", 0, 1},
                               Request{"Big", "bigButton", 0, 2}, Request{"Small", "smallButton", 0, 2},
                               Request{"Take Jackpot", "jackpotButton", 50, 3}};

/// Stakes on ticket 1 and starts, and for a request after the draw, plays a winning draw and presses its button.
void sendRequest(SeatedPlayer& seat, const Request& request) {
    seat.wait(0.3);
    seat.click("tickets/1");
    seat.click("startButton");
    if (!request.button) return;
    seat.push("MR", drawReply({{"jackpotwinamount", request.jackpotWin}}));
    seat.wait(3.2);
    seat.click(request.button);
}

/// Take, Big, Small and Take Jackpot lock Leave until their reply has ended the round; then it goes to the lobby.
TEST(BingoRequests, LeaveWaitsForTheReplyThatEndsTheRoundAndThenGoesToTheLobby) {
    for (const Request& request : kRequests) {
        if (request.state == 0) continue;
        SCOPED_TRACE(request.name);
        SeatedPlayer seat("Bingo", {}, {});
        sendRequest(seat, request);
        EXPECT_FALSE(roomOf(seat).leave());
        seat.click("menuButton");
        seat.wait(1.1);
        EXPECT_FALSE(leaveClickable(seat));
        seat.click("closebtn");
        EXPECT_EQ(seat.scene(), "Bingo");
        seat.push("MR", {{"prevstate", request.state},
                         {"jackpot", 2},
                         {"gameover", true},
                         {"winamount", 0.0},
                         {"jackpotamt", 4.0},
                         {"realchips", 1004.0},
                         {"oncorners", "0"},
                         {"handid", "55"},
                         {"doubleupcard", "KH"},
                         {"jackpotwinamount", 0.0}});
        // The double-up card turns before its reply has been shown.
        seat.wait(1);
        EXPECT_TRUE(seat.shows("startButton"));
        EXPECT_EQ(seat.balance(), "1004.00");
        EXPECT_FALSE(roomOf(seat).awaiting());
        ASSERT_TRUE(roomOf(seat).mayLeave());
        EXPECT_TRUE(leaveClickable(seat));
        seat.click("closebtn");
        seat.wait(0.5);
        EXPECT_EQ(seat.scene(), kLobbyScene);
    }
}

/// Between rounds Leave goes, also while a draw without a win is shown; while a win waits for Take, Big or Small, the
/// leave tab does nothing.
TEST(BingoLeave, GoesBetweenRoundsAndWhileADrawWithoutAWinIsShownButNotWhileAWinWaits) {
    struct Case {
        const char* name;
        std::optional<ParamObject> draw;
        bool leaves;
    };
    const std::array cases{Case{"at rest", std::nullopt, true},
                           Case{"a draw without a win", drawReply({{"gameover", true}, {"winamount", 0.0}}), true},
                           Case{"a win waits", drawReply(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatedPlayer seat("Bingo", {}, {});
        seat.wait(0.3);
        if (c.draw) {
            seat.click("tickets/1");
            seat.click("startButton");
            seat.push("MR", *c.draw);
            // Leave goes while the draw is shown, or waits for the end of its round.
            seat.wait(1);
            EXPECT_EQ(roomOf(seat).mayLeave(), c.leaves);
            seat.wait(2.5);
        }
        leaveByMenu(seat);
        EXPECT_EQ(seat.scene(), c.leaves ? kLobbyScene : "Bingo");
    }
}

/// A reply that never comes, or comes unreadable (with the server's balance in it or without), leaves the round
/// waiting until its limit and no longer; then the network alert, Leave open, and the login 3 s later. Nothing is paid,
/// handed back or lit meanwhile, and the server's balance stands where it was in the reply.
TEST(BingoRequests, AReplyHeldBackOrUnreadableEndsAtItsLimitOnTheNetworkRoadWithLeaveOpen) {
    struct Reply {
        const char* name;
        std::optional<ParamObject> params;
        const char* balance;
    };
    const std::array replies{Reply{"held back", std::nullopt, "998.00"},
                             Reply{"unreadable", ParamObject{{"prevstate", 0}, {"realchips", 1004.0}}, "1004.00"},
                             Reply{"without its balance", ParamObject{{"gameover", "yes"}}, "998.00"}};
    for (const Request& request : kRequests) {
        for (const Reply& reply : replies) {
            for (const bool leaves : {true, false}) {
                SCOPED_TRACE(std::string(request.name) + ", " + reply.name + (leaves ? ", leaving" : ""));
                SeatedPlayer seat("Bingo", {}, {});
                sendRequest(seat, request);
                seat.sent();
                // Leave stays open while the draw is awaited, and waits for the end of a round with a win in it.
                EXPECT_EQ(roomOf(seat).mayLeave(), request.state == 0);
                if (reply.params) seat.push("MR", *reply.params);
                seat.wait(kMoveReply.seconds - 0.5);
                EXPECT_EQ(roomOf(seat).mayLeave(), request.state == 0);
                EXPECT_TRUE(seat.audit().awaitsResult);
                EXPECT_FALSE(seat.shows("startButton") || seat.shows("takeButton") || seat.shows("jackpotButton"));
                EXPECT_NE(seat.alert(), kNetworkAlert);
                EXPECT_EQ(seat.balance(), reply.balance);
                seat.wait(0.6);
                EXPECT_EQ(seat.alert(), kNetworkAlert);
                EXPECT_TRUE(roomOf(seat).mayLeave());
                EXPECT_THAT(seat.sent("MD"), testing::IsEmpty());
                if (leaves) {
                    leaveByMenu(seat);
                    EXPECT_EQ(seat.scene(), kLobbyScene);
                } else {
                    seat.wait(3);
                    EXPECT_EQ(seat.scene(), "Login");
                }
            }
        }
    }
}

TEST(BingoOpening, TakesTheSessionsBalanceAMomentAfterItOpensAndRefusesStakesTillThen) {
    SeatedPlayer seat("Bingo", {}, {});
    EXPECT_EQ(seat.balance(), "0.00");
    // No tap reaches a scene in its first moment, so the ticket is told of a click as its button would tell it.
    seat.find("tickets/1")->pointer().clicked.emit({});
    seat.wait(0.1);
    EXPECT_EQ(seat.alert(), "Insufficient Balance");
    seat.wait(0.2);
    EXPECT_EQ(seat.balance(), "1000.00");
    seat.click("tickets/1");
    EXPECT_EQ(seat.balance(), "998.00");
}

TEST(BingoOpening, ATopUpThatComesBeforeTheBalanceIsTakenIsCreditedOnceByRefresh) {
    SeatedPlayer seat("Bingo");
    seat.topUp(500);
    seat.wait(0.5);
    seat.click("RefreshButton");
    seat.wait(0.5);
    EXPECT_EQ(seat.balance(), formatPaddedMoney(seat.account().balance));
}

/// A held digit stakes at its press, again 0.2 s later, then in every frame more than 0.05 s after the last repeat.
TEST(BingoKeys, AHeldDigitRepeatsAfterItsDelayAtMostEveryTwentiethOfASecondUntilItComesUp) {
    for (const int fps : {10, 60}) {
        SeatedPlayer seat("Bingo", {.fps = fps});
        seat.wait(0.5);
        const BingoTable& table = seat.engine().root().findComponent<BingoGameLogic>()->table();
        std::vector<double> stakedAt;
        double last = 0;
        seat.afterStep = [&] {
            if (table.stake(1) != last) stakedAt.push_back(seat.engine().clock().gameTime);
            last = table.stake(1);
        };
        seat.engine().input().post(KeyPress{Key::Digit2});
        seat.wait(1);
        seat.engine().input().post(KeyRelease{Key::Digit2});
        seat.step();
        const double releasedAt = seat.engine().clock().gameTime;
        seat.wait(0.5);
        seat.afterStep = {};
        const double frame = 1.0 / fps + 1e-6;
        ASSERT_GE(stakedAt.size(), 5U) << fps;
        EXPECT_NEAR(stakedAt[1] - stakedAt[0], 0.2, frame) << fps;
        for (std::size_t i = 2; i < stakedAt.size(); ++i) {
            const double gap = stakedAt[i] - stakedAt[i - 1];
            EXPECT_GT(gap, 0.05) << fps << " repeat " << i;
            EXPECT_LE(gap, 0.05 + frame) << fps << " repeat " << i;
        }
        EXPECT_LE(stakedAt.back(), releasedAt) << fps;
        EXPECT_EQ(table.stake(1), 2 + static_cast<double>(stakedAt.size() - 1)) << fps;
    }
}

TEST(BingoKeys, TwoShortPressesStakeTwiceWhateverTheGapBetweenThem) {
    SeatedPlayer seat("Bingo");
    seat.wait(0.5);
    const BingoTable& table = seat.engine().root().findComponent<BingoGameLogic>()->table();
    const auto tap = [&] {
        seat.engine().input().post(KeyPress{Key::Digit3});
        seat.wait(0.05);
        seat.engine().input().post(KeyRelease{Key::Digit3});
        seat.step();
    };
    // Whichever frame the second press comes in, the delay of the first must not make it repeat at once.
    for (int gapFrames = 1; gapFrames <= 15; ++gapFrames) {
        tap();
        for (int frame = 0; frame < gapFrames; ++frame) seat.step();
        tap();
        seat.wait(0.3);
        EXPECT_EQ(table.stake(2), 3) << gapFrames;
        seat.click("clearButton");
    }
}

/// With an amount field focused the digits press no ticket, but B, S, Delete and C do what their buttons do.
TEST(BingoKeys, WithAFieldFocusedTheDigitsPressNoTicketButTheButtonsKeysStillAct) {
    struct Case {
        const char* key;
        BingoRequest sent;
    };
    for (const Case& c : {Case{"B", {.state = 2, .bettype = 11}}, Case{"S", {.state = 2, .bettype = 10}},
                          Case{"Delete", {.state = 1}}}) {
        SCOPED_TRACE(c.key);
        SeatedPlayer seat("Bingo", {}, {});
        sendRequest(seat, kRequests[0]);
        seat.push("MR", drawReply());
        seat.wait(3.2);
        seat.click("input2");
        ASSERT_TRUE(seat.shows("takeButton"));
        seat.key(c.key);
        const auto sent = seat.sent("MD");
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(decodeRequest(sent.back()), c.sent);
    }
    SeatedPlayer seat("Bingo", {}, {});
    seat.wait(0.3);
    seat.click("tickets/1");
    seat.click("input2");
    seat.key("1");
    EXPECT_EQ(roomOf(seat).table().stake(0), 2);
    seat.key("C");
    EXPECT_EQ(roomOf(seat).table().stake(0), 0);
    EXPECT_FALSE(seat.shows("startButton"));
}

TEST_F(BingoRoom, ATouchHeldHalfASecondTurnsATicketPressIntoTakingItsWholeStakeOff) {
    struct Case {
        double heldSeconds;
        double stakeAfterPress;
        std::string balance;
    };
    for (const Case& c : {Case{0.3, 5, "995.00"}, Case{0.6, 0, "1000.00"}}) {
        for (int press = 0; press < 3; ++press) seat.click("tickets/1");
        // On the note under the card, away from every ticket.
        const Vec2 finger{700, 410};
        seat.engine().input().post(PointerAction{PointerAction::Kind::Down, finger, 7});
        seat.wait(c.heldSeconds);
        seat.click("tickets/1");
        EXPECT_EQ(stake(0), c.stakeAfterPress) << c.heldSeconds;
        EXPECT_EQ(seat.balance(), c.balance) << c.heldSeconds;
        seat.engine().input().post(PointerAction{PointerAction::Kind::Up, finger, 7});
        seat.wait(0.1);
        // Once the touch has ended, a press stakes again.
        seat.click("tickets/1");
        EXPECT_EQ(stake(0), c.stakeAfterPress == 0 ? 2 : c.stakeAfterPress + 1) << c.heldSeconds;
        seat.click("clearButton");
    }
}

TEST_F(BingoRoom, TheDownloadIconStartsHiddenAndShowsItsTooltipWhileThePointerIsOnIt) {
    const auto tooltipShown = [this] { return std::ranges::count(seat.texts(), "Get the app") == 1; };
    EXPECT_FALSE(seat.shows("androidIcon"));
    view().androidIcon.show();
    EXPECT_FALSE(tooltipShown());
    seat.hover("androidIcon");
    EXPECT_TRUE(tooltipShown());
    seat.hover("tickets/1");
    EXPECT_FALSE(tooltipShown());
}

TEST_F(BingoRoom, TheFivePlaneReelRestsEachPlaneOnItsNumberOrItsColumnsLetterAfterItsOwnTime) {
    AnimateTexture& planes = view().animateTexture;
    planes.node().show();
    planes.Play({3, 0, 17, 22, 9});
    seat.wait(1.55);
    EXPECT_TRUE(planes.running());
    EXPECT_EQ(planes.offset(0), 0);
    seat.wait(0.1);
    EXPECT_EQ(planes.face(0), 2);
    EXPECT_EQ(planes.offset(0), 3);
    EXPECT_EQ(planes.offset(1), 0);
    seat.wait(1.2);
    EXPECT_FALSE(planes.running());
    const std::array faces{planes.face(0), planes.face(1), planes.face(2), planes.face(3), planes.face(4)};
    EXPECT_EQ(faces, (std::array{2, 26, 16, 21, 8}));
    EXPECT_EQ(planes.offset(1), 27);
    // One offset for all five, each adding its step in every frame it runs.
    EXPECT_NEAR(planes.uvoffset().x, (1.6 + 1.9 + 2.2 + 2.5 + 2.8) * AnimateTexture::kSpeed, 5 * 2);
    // With a vertical part in the rate the faces pass by while they scroll.
    planes.uvAnimationRate = {0, 0.01};
    planes.Play({0, 0, 0, 0, 0});
    seat.wait(0.5);
    const int passing = static_cast<int>(planes.uvoffset().y);
    EXPECT_GE(passing, 1);
    EXPECT_EQ(planes.face(4), passing);
}

TEST_F(BingoRoom, AllReelsLandAtOnceOnTheirTargetsAndTheSnapshotSaysSoOnlyWhenTaken) {
    ResultReels& reels = view().reels;
    ASSERT_TRUE(reels.PlayButton({7, 0, 12, 20, 24}, true));
    seat.wait(0.3);
    reels.InitSlotGravity();
    EXPECT_FALSE(reels.isSlotPlayable());
    reels.ResetAllSlots();
    EXPECT_FALSE(reels.anyFalling());
    EXPECT_FALSE(reels.isSlotPlayable());
    reels.InitSlotGravity();
    EXPECT_TRUE(reels.isSlotPlayable());
    EXPECT_EQ(reels.reels()[0]->shown(), "7");
    EXPECT_EQ(reels.reels()[1]->shown(), "I");
    EXPECT_EQ(reels.reels()[5]->shown(), "BONUS");
    EXPECT_TRUE(reels.reels()[5]->highlighted());
    reels.stopBonusImageAnim();
    EXPECT_FALSE(reels.reels()[5]->highlighted());
    reels.reels()[5]->StartAnimatingBonusSlot();
    EXPECT_TRUE(reels.reels()[5]->highlighted());
}

TEST_F(BingoRoom, EveryReelShowsItsWidestTargetsAtTheirFullSize) {
    // Two-digit numbers on the five number reels, and both words of the bonus reel: none shrunk to fit its cell.
    ResultReels& reels = view().reels;
    for (const bool bonus : {false, true}) {
        ASSERT_TRUE(reels.PlayButton({25, 24, 23, 22, 21}, bonus));
        reels.ResetAllSlots();
        for (int reel = 1; reel <= 6; ++reel) {
            Node* window = view().node().find("reel" + std::to_string(reel));
            ASSERT_NE(window, nullptr);
            Label& cell = *window->find("cell11")->component<Label>();
            EXPECT_EQ(cell.layout().font.size, cell.style().size) << cell.text();
        }
    }
}

TEST_F(BingoRoom, TheTriggerHoldsATicketAtItsOriginAndPutsBackTheLastToEnter) {
    Node& trigger = view().node().add("trigger");
    StartTriggering& triggering = trigger.attach<StartTriggering>();
    Node& ticket = view().node().add("Ticket1", {30, 40, 10, 10});
    ticket.tag = "Ticket";
    ticket.rotation = 15;
    Node& other = view().node().add("ball", {5, 6, 10, 10});
    LogCapture log;
    triggering.OnTriggerEnter(other);
    EXPECT_EQ(other.rect.origin(), (Vec2{5, 6}));
    triggering.OnTriggerEnter(ticket);
    EXPECT_EQ(ticket.rect, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(ticket.rotation, 0);
    EXPECT_TRUE(log.contains("I scored : Ticket1"));
    triggering.OnTriggerExit(ticket);
    EXPECT_EQ(ticket.rect, (Rect{30, 40, 10, 10}));
    EXPECT_EQ(ticket.rotation, 15);
    EXPECT_TRUE(log.contains("Let it go : Ticket1"));
}

/// By clicks and typed stakes, round after round against the practice house, through a double-up won and one lost, a
/// Take and a jackpot; whenever the table rests, its balance is the house's.
TEST(BingoAtTheHouse, PlaysRoundAfterRoundThroughTheDoubleUpTakeAndJackpotAndKeepsTheHousesBalance) {
    SeatedPlayer seat("Bingo");
    seat.wait(1);
    for (int ticket = 1; ticket <= kTickets; ++ticket) seat.type("input" + std::to_string(ticket), "10");
    int takes = 0;
    int guessesWon = 0;
    int guessesLost = 0;
    int jackpots = 0;
    const auto rests = [&] { return !seat.audit().awaitsResult; };
    for (int round = 0; round < 300 && (takes < 1 || guessesWon < 1 || guessesLost < 1 || jackpots < 1); ++round) {
        const BingoTable& table = seat.engine().root().findComponent<BingoGameLogic>()->table();
        const BingoModel& model = table.model();
        ASSERT_TRUE(seat.shows("startButton"))
            << "round " << round << " state " << model.state << " start " << model.startShown << " win "
            << model.winButtonsShown << " jackpot " << model.jackpotShown << " " << seat.alert() << " total "
            << table.totalBet() << " balance " << table.balance();
        seat.click("startButton");
        ASSERT_TRUE(seat.waitUntil(rests, 10));
        seat.wait(0.1);
        while (seat.shows("jackpotButton") || seat.shows("takeButton")) {
            if (seat.shows("jackpotButton")) {
                seat.click("jackpotButton");
                ++jackpots;
            } else if (guessesWon + guessesLost < 3 * (takes + 1)) {
                const double before = seat.account().inPlay;
                seat.click("bigButton");
                ++(seat.account().inPlay > before ? guessesWon : guessesLost);
            } else {
                seat.click("takeButton");
                ++takes;
            }
            ASSERT_TRUE(seat.waitUntil(rests, 10));
            seat.wait(0.1);
            ASSERT_EQ(seat.balance(), formatMoney(seat.account().balance)) << "round " << round;
        }
        EXPECT_EQ(seat.audit().unsentStakes, 0);
    }
    EXPECT_GE(takes, 1);
    EXPECT_GE(guessesWon, 1);
    EXPECT_GE(guessesLost, 1);
    EXPECT_GE(jackpots, 1);
    EXPECT_GT(seat.engine().root().findComponent<RoundHistory>()->rows().size(), 4U);
}

}  // namespace
}  // namespace casino::bingo_slot::bingo
