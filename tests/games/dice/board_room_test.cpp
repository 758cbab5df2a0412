// The board's controller in the real app, against a server that says only what the test pushes, with a screen that
// writes down what it is told in place of the view.
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "games/dice/board/board_controller.h"
#include "games/dice/board/board_wire.h"
#include "games/dice/board/timed/bet_region_game_logic_timer.h"
#include "games/dice/board_fixture.h"
#include "platform/net/game_server_client.h"

namespace casino::dice {
namespace {

using testing::ElementsAre;

/// Reads its "MR" whole, as a game does: three faces, a hand and a win, or a refusal.
class ScriptedGame : public PlainGame {
public:
    // Answers three kinds of reply: "BETDETAILS" sets limits, "MR" settles or refuses the round,
    // and anything else, "PAYOUTDETAILS" included, falls through without effect.
    void OnGameMoveResponse(BoardController& room, const CommandResponse& reply) override {
        if (reply.cmd == "BETDETAILS") {
            // The limits are fixed here and the reply's own parameters go unread, which is why the
            // fixture can push "BETDETAILS" with none.
            room.board().setTableLimits(1, 1000);
            for (int type = 1; type <= 2; ++type) room.board().SetBetDetails(type, 1, 100);
            return;
        }
        if (reply.cmd != "MR") return;
        const auto comment = reply.params.findString("comment");
        const auto win = reply.params.findDouble("winamount");
        const auto hand = reply.params.findString("handid");
        // A comment of "0" means the round was accepted; any other text is the refusal itself and
        // goes to the board as it came, before the win or the hand is looked at.
        if (comment && *comment != "0") return room.board().RoundRefused(*comment);
        // Without both a win and a hand nothing starts: no dice roll and no result is taken.
        if (!win || !hand) return;
        room.board().StartDice({4, 4, 6});
        room.board().TakeResult({.lit = {{{1, 4}, SpotLight::Green}}, .handId = *hand, .win = *win});
    }
};

constexpr const char* kRoom = "DiceBoardTest";

// Seats a player in a scene that holds nothing but the controller, with the recording screen as
// its view. Tests act through `screen.input`, speak as the server through `driver.push`, and read
// the outcome from the screen's fields and the controller's audit.
class BoardRoom : public testing::Test {
protected:
    // `maker` chooses the board's logic and stays empty for the plain room; `joinState` is what
    // the "LR" reply will carry, by default a balance of 1000.
    explicit BoardRoom(BoardController::LogicMaker maker = {}, ParamObject joinState = {{"realchips", 1000.0}})
        : driver({.server = "silent"}) {
        driver.login();
        // Taking the sent messages empties the record, so the login's traffic is not counted among
        // the room's.
        driver.sent();
        // The alert box lives on a stage of its own that the engine does not run; without this its
        // alerts would get no time and never change.
        driver.afterStep = [this] { screen.frame(); };
        // The builder is kept by the engine beyond this constructor, so it holds its own copy of
        // `maker`; `this` stays good because the fixture owns the driver.
        driver.engine().addScene({kRoom, [this, maker](Node& root) {
                                      root.add("GameController")
                                          .attach<BoardController>(screen, std::make_unique<ScriptedGame>(),
                                                                   kGenericBoard, maker);
                                  }});
        driver.join(kRoom);
        driver.push("LR", std::move(joinState));
        driver.push("BETDETAILS");
        driver.push("PAYOUTDETAILS");
    }

    // Looked up anew at each call, since the component belongs to the scene; call it only while
    // the room's scene is the current one.
    BoardController& room() { return *driver.engine().root().findComponent<BoardController>(); }
    // Names of the commands sent since the last look, which this call uses up. Messages without a
    // "cmd", such as "leave" and "join", are passed over.
    std::vector<std::string> commands() {
        std::vector<std::string> names;
        for (const ParamObject& message : driver.sent()) {
            if (const auto cmd = message.findString("cmd")) names.push_back(*cmd);
        }
        return names;
    }

    // Declared before the driver so that it is destroyed after it: the controller in the driver's
    // scene refers to this screen.
    RecordingScreen screen;
    Driver driver;
};

// The money in full: two chips of 10 stay on one spot, so 1000 falls to 980; the win of 60 makes
// 1040; staking the same 20 again leaves 1020.
TEST_F(BoardRoom, PlaysARoundAgainstItsReplyAndAsksForLimitsFirst) {
    EXPECT_THAT(commands(), ElementsAre("BETDETAILS_REQ", "PAYOUTDETAILS_REQ"));
    EXPECT_EQ(screen.balance, "1000");
    EXPECT_EQ(screen.playerName, "ann");
    screen.input->chipPicked(10);
    screen.input->spotClicked({1, 4}, false);
    screen.input->spotClicked({1, 4}, false);
    screen.input->spotClicked({2, 0}, false);
    screen.input->spotClicked({2, 0}, true);  // a held touch takes it off
    driver.key("Return");
    const std::vector<ParamObject> md = driver.sent("MD");
    ASSERT_EQ(md.size(), 1U);
    EXPECT_EQ(md[0], encodeBetSubmission(std::vector<Stake<BetSpot>>{{{1, 4}, 20}}));
    EXPECT_TRUE(room().audit().awaitsResult);

    driver.push("MR", {{"comment", "0"}, {"handid", "77"}, {"winamount", 60.0}});
    EXPECT_EQ(screen.dice, (std::array{4, 4, 6}));
    // The win is credited only when all three dice have come to rest, so each one has to be
    // reported.
    for (int die = 0; die < 3; ++die) screen.input->diceRested();
    EXPECT_EQ(screen.balance, "1040");
    EXPECT_EQ(room().audit().balance, 1040);
    EXPECT_FALSE(room().audit().awaitsResult);
    EXPECT_THAT(screen.lit, ElementsAre(LitSpot{{1, 4}, SpotLight::Green}));
    driver.wait(1.7);
    EXPECT_TRUE(screen.on(BoardButton::Rebet));
    screen.input->OnButtonClicked("btn_rebet");  // element names are compared ignoring case
    screen.input->OnButtonClicked("Btn_PlayGame");
    // One and not two, because the earlier look at "MD" already took the first submission.
    ASSERT_EQ(driver.sent("MD").size(), 1U);
    EXPECT_EQ(screen.balance, "1020");
}

// At 1e308 the 990 left after the stake is far below a double's precision, so balance and win come
// out as the same number and the same text.
TEST_F(BoardRoom, AWinOfAnyAmountTheWireAllowsIsWrittenByItsSize) {
    screen.input->chipPicked(10);
    screen.input->spotClicked({1, 4}, false);
    driver.key("Return");
    driver.push("MR", {{"comment", "0"}, {"handid", "77"}, {"winamount", 1e308}});
    for (int die = 0; die < 3; ++die) screen.input->diceRested();
    EXPECT_EQ(screen.balance, "1 × 10³⁰⁸");
    EXPECT_EQ(screen.winScreen, std::optional<std::string>("1 × 10³⁰⁸"));
    ASSERT_FALSE(screen.history.empty());
    EXPECT_EQ(screen.history.back().back(), "1 × 10³⁰⁸");
    EXPECT_EQ(screen.history.back().at(3), "10");  // an ordinary amount as ever
}

TEST_F(BoardRoom, ARefusedRoundLeavesTheStakesOnTheTable) {
    screen.input->chipPicked(10);
    screen.input->spotClicked({1, 4}, false);
    screen.input->OnButtonClicked("Btn_PlayGame");
    driver.push("MR", {{"comment", "Try later"}});
    EXPECT_EQ(screen.alert(), "Try later");
    // The refused 10 counts as unsent again yet stays off the balance, 1000 - 10 = 990.
    EXPECT_EQ(room().audit().unsentStakes, 10);
    EXPECT_EQ(screen.balance, "990");
}

// Each row opens the menu, does something else, and then expects a single press to close it. That
// press also leaves the menu folded for the next row to open.
TEST_F(BoardRoom, OnePressFoldsTheOpenMenuWhateverCameBetween) {
    const std::pair<const char*, std::function<void()>> between[] = {
        {"a stake",
         [&] {
             screen.input->chipPicked(10);
             screen.input->spotClicked({1, 4}, false);
         }},
        {"a window",
         [&] {
             screen.input->historyPressed();
             driver.wait(1);
             screen.input->windowClosed();
         }},
    };
    for (const auto& [what, step] : between) {
        screen.input->menuPressed();
        ASSERT_TRUE(screen.menuOpen) << what;
        step();
        driver.wait(1);
        screen.input->menuPressed();
        EXPECT_FALSE(screen.menuOpen) << "after " << what;
    }
}

TEST_F(BoardRoom, TheLeaveTabIsOnExactlyWhileLeavingWouldGo) {
    // Short waits like this one let frames pass, so that the tab is read after the board has had
    // steps in which to update it.
    driver.wait(0.1);
    EXPECT_TRUE(screen.on(BoardButton::Leave));
    screen.input->chipPicked(10);
    screen.input->spotClicked({1, 4}, false);
    screen.input->OnButtonClicked("Btn_PlayGame");
    driver.wait(0.1);
    ASSERT_FALSE(room().mayLeave());
    EXPECT_FALSE(screen.on(BoardButton::Leave)) << "awaiting the result";
    driver.push("MR", {{"comment", "0"}, {"handid", "77"}, {"winamount", 0.0}});
    for (int die = 0; die < 3; ++die) screen.input->diceRested();
    driver.wait(0.1);
    ASSERT_TRUE(room().mayLeave());
    EXPECT_TRUE(screen.on(BoardButton::Leave)) << "the round is over";

    screen.input->OnButtonClicked("Btn_Rebet");
    screen.input->OnButtonClicked("Btn_PlayGame");
    // Two, since nothing has taken the first round's submission from the record yet.
    ASSERT_EQ(driver.sent("MD").size(), 2U);
    driver.wait(0.1);
    EXPECT_FALSE(screen.on(BoardButton::Leave));
    // No "MR" is pushed for this round. The 60 seconds only cap the wait, which ends as soon as
    // the result counts as overdue.
    ASSERT_TRUE(driver.waitUntil([&] { return room().overdue(); }, 60));
    driver.wait(0.1);
    EXPECT_TRUE(screen.on(BoardButton::Leave)) << "the result is overdue";
}

TEST_F(BoardRoom, ALostConnectionEndsAtTheLoginScreen) {
    driver.drop();
    driver.wait(0.1);
    EXPECT_EQ(screen.alert(), "Please Wait Network is not Responding");
    driver.wait(2.1);
    EXPECT_NE(driver.scene(), kRoom);
}

}  // namespace
}  // namespace casino::dice

namespace casino::dice {
namespace {

/// The same room on the house's clock, joined at second 15 of 45 + 15.
class TimedBoardRoom : public BoardRoom {
protected:
    // A round lasts 45 + 15 = 60 seconds, so joining at 15 leaves 25 seconds until bets close at
    // 40.
    TimedBoardRoom()
        : BoardRoom([](const BoardParts& parts) { return std::make_unique<BetRegionGameLogicTimer>(parts); },
                    {{"realchips", 1000.0}, {"timer", 15}, {"gametime", 45}, {"effectstime", 15}}) {}
};

TEST_F(TimedBoardRoom, TheAppComingBackWithoutAFocusEventResumesTheSeat) {
    driver.wait(1);
    screen.input->chipPicked(10);
    screen.input->spotClicked({1, 4}, false);
    ASSERT_TRUE(screen.on(BoardButton::Clear));
    // Drops the requests made on joining, so that the next look shows only what the pause and the
    // resume send.
    commands();
    driver.engine().setPaused(true);
    EXPECT_FALSE(screen.on(BoardButton::Clear));
    driver.engine().setPaused(false);
    EXPECT_THAT(commands(), ElementsAre("sitidle", "sitactive"));
    EXPECT_TRUE(room().board().canAcceptBet());
    EXPECT_TRUE(screen.on(BoardButton::Clear));
    // The focus goes and comes back only after the resume has been answered, so a second
    // "sitactive" would show up here.
    driver.engine().setFocused(false);
    driver.engine().setFocused(true);
    EXPECT_THAT(commands(), ElementsAre()) << "focus after the resume resumes nothing twice";
}

TEST_F(TimedBoardRoom, PausedWithItsStakesOutItLeavesTheRoomAwaitingNothingAndJoinsItAgain) {
    screen.input->chipPicked(10);
    screen.input->spotClicked({1, 4}, false);
    // 15 + 25.5 = 40.5, just past the close, so the stakes are out and their result is still
    // awaited.
    driver.wait(25.5);  // the close at 40 sends
    ASSERT_EQ(driver.sent("MD").size(), 1U);
    ASSERT_TRUE(room().awaiting());
    EXPECT_FALSE(room().mayLeave());
    driver.engine().setPaused(true);
    EXPECT_FALSE(room().awaiting()) << "the room was left";
    driver.engine().setPaused(false);
    std::vector<std::string> wire;
    for (const ParamObject& message : driver.sent()) {
        // "leave" and "join" carry their name under "type" instead of "cmd", so `commands()` would
        // miss them and the order could not be checked.
        wire.push_back(message.findString("cmd").value_or(message.getString("type")));
    }
    EXPECT_THAT(wire, ElementsAre("sitidle", "leave", "sitactive", "join"));
    EXPECT_EQ(screen.alert(), "Please wait\nrefreshing the screen");
    EXPECT_TRUE(room().mayLeave()) << "a table that waits for its join state holds no one";
    EXPECT_FALSE(screen.menuLocked) << "and its menu leads out";
    // No join state is ever pushed after the second "join", so this long wait shows that the
    // missing reply does not send the player to the login screen.
    driver.wait(30);
    EXPECT_EQ(driver.scene(), kRoom) << "and takes no network road";
}

}  // namespace
}  // namespace casino::dice
