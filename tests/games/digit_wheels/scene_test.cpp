// The scene's widgets, built on a bare stage and worked through the real hit test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "games/digit_wheels/scene/board_view.h"
#include "games/digit_wheels/scene/coin_flight.h"
#include "games/digit_wheels/scene/digit_wheel_set.h"
#include "games/digit_wheels/scene/multiplier_flicker.h"
#include "games/digit_wheels/scene/prize_wheel.h"
#include "games/digit_wheels/scene/result_display.h"
#include "games/digit_wheels/scene/result_strip.h"
#include "platform/backend/graphics/cairo_painter.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "support/test_stage.h"

namespace casino::digit_wheels {
namespace {

// Fixture for the board tests: it owns the stage and records what the board reports, in order of
// arrival. Tests compare the whole vector, so a missing, extra or misordered report fails as
// surely as a wrong cell.
struct Board : testing::Test {
    // Attaches a board at (20, 70) in the layout's own size, wires both click signals to the
    // vectors, then runs one frame before handing the board back. The reference is good only while
    // the board's node lives.
    DigitBoardView& build(const BoardLayout& layout, SpotInput input = SpotInput::Click) {
        Node& node = stage.scene->add("board", Rect{20, 70, layout.size.x, layout.size.y});
        auto& board = node.attach<DigitBoardView>(layout, input, nullptr);
        // The lambdas hold a pointer to the fixture, and the scene's owner keeps the connections,
        // so destroying one board node and building another does not need any clean-up here.
        ownerOf(*stage.scene).keep(board.clicked.connect([this](DigitCell cell, bool held) {
            clicks.push_back({cell, held});
        }));
        ownerOf(*stage.scene).keep(board.rightClicked.connect([this](DigitCell cell) { rightClicks.push_back(cell); }));
        stage.frame();
        return board;
    }
    // Gives the stage point to click for a cell. A cell that is not there fails the expectation
    // and yields (0, 0), a point outside the board as built, so the test goes on without following
    // a null pointer.
    Vec2 at(const DigitBoardView& board, DigitCell cell) {
        const Node* node = board.cellNode(cell);
        EXPECT_NE(node, nullptr);
        return node ? node->stageCenter() : Vec2{};
    }
    // Presses pointer 1, lets the given time pass on the stage and lifts it at the same point. The
    // duration alone tells a short touch from a held one.
    void touch(Vec2 point, double seconds) {
        stage.post(PointerAction{PointerAction::Kind::Down, point, 1});
        stage.wait(seconds);
        stage.post(PointerAction{PointerAction::Kind::Up, point, 1});
    }

    TestStage stage;
    std::vector<std::pair<DigitCell, bool>> clicks;
    std::vector<DigitCell> rightClicks;
};

TEST_F(Board, EveryCellReportsItselfByClickRightClickAndHeldTouch) {
    DigitBoardView& board = build(doubleChanceBoard());
    // A cell is a pair of bet type and position. The picks include both ends of type 1, 0 and 99,
    // and single-digit cells from types 2 to 5.
    const std::vector<DigitCell> cells{{1, 0}, {1, 7}, {1, 99}, {3, 4}, {4, 9}, {5, 0}, {2, 9}};
    for (const DigitCell cell : cells) stage.click(at(board, cell));
    ASSERT_EQ(clicks.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(clicks[i], std::make_pair(cells[i], false));

    stage.click(at(board, {1, 42}), kMouse, PointerButton::Right);
    EXPECT_EQ(rightClicks, (std::vector<DigitCell>{{1, 42}}));
    // Emptied so that the two touches below are compared without the seven clicks before them.
    clicks.clear();
    touch(at(board, {5, 3}), 0.2);
    touch(at(board, {5, 3}), 0.6);
    // In click mode each touch reports once: 0.2 seconds gives an unheld click and 0.6 seconds
    // gives a held one, with no plain click added on release.
    EXPECT_EQ(clicks, (std::vector<std::pair<DigitCell, bool>>{{{5, 3}, false}, {{5, 3}, true}}));
    // Node names carry the bet type and then the position, so other code can find a cell by path.
    EXPECT_EQ(board.cellNode({1, 42})->path(), "Test/board/spots/1/42");
}

TEST_F(Board, APressRepeatsWhereTheRoomSaysSo) {
    DigitBoardView& board = build(doubleChanceBoard(), SpotInput::PressAndRepeat);
    touch(at(board, {1, 5}), 1.1);
    // The press reports at first as unheld and then repeats as held. A 1.1 second touch gives one
    // plain report and two repeats, and lifting the finger adds none.
    EXPECT_EQ(clicks, (std::vector<std::pair<DigitCell, bool>>{{{1, 5}, false}, {{1, 5}, true}, {{1, 5}, true}}));
}

TEST_F(Board, ThePagedGridIsRenamedByTheHundredShownAndTheOthersStay) {
    DigitBoardView& board = build(tripleWheelBoard());
    int tab = -1;
    std::pair<int, int> random;
    ownerOf(*stage.scene).keep(board.hundredClicked.connect([&](int hundred) { tab = hundred; }));
    ownerOf(*stage.scene).keep(board.randomClicked.connect([&](int type, int n) { random = {type, n}; }));
    // A tab is named by its hundred and reports that number itself, 300, not its place in the row.
    stage.click(stage.scene->find("tabs")->find("300")->stageCenter());
    EXPECT_EQ(tab, 300);
    // The random buttons are found by bet type and then by count, and the signal carries the same
    // two numbers: 6 and 10.
    stage.click(stage.scene->find("randomSets")->find("6")->find("10")->stageCenter());
    EXPECT_EQ(random, std::make_pair(6, 10));

    // Types 6 to 8 are looked up by the full number on the page shown. With 500 up, the cell that
    // answered to 37 answers to 537, and {6, 37} finds nothing until its page returns.
    board.show({.hundred = 500});
    EXPECT_EQ(board.cellNode({6, 37}), nullptr);
    EXPECT_EQ(board.cellLabel({6, 537})->text(), "537");
    EXPECT_EQ(board.cellNode({8, 503})->name, "503");
    EXPECT_NE(board.cellNode({7, 3}), nullptr);
    // Type 3 is not paged, so its position stays 7 and its label stays at two digits.
    EXPECT_EQ(board.cellLabel({3, 7})->text(), "07");
    // Clicks must report the full number too: the last cell of the page as 599, not 99.
    stage.click(at(board, {6, 599}));
    stage.click(at(board, {8, 509}));
    EXPECT_EQ(clicks, (std::vector<std::pair<DigitCell, bool>>{{{6, 599}, false}, {{8, 509}, false}}));
    board.show({.hundred = 0});
    // Labels on the paged grid are padded to three digits, so 7 on page 0 reads 007.
    EXPECT_EQ(board.cellLabel({6, 7})->text(), "007");
}

TEST_F(Board, ChipsMarksAndTheCoverFollowWhatIsShown) {
    DigitBoardView& board = build(tripleWheelBoard());
    const auto chipShown = [&](DigitCell cell) { return board.cellNode(cell)->find("chip")->isShown(); };
    // Stakes and marks are keyed by full number, so the list may hold cells of pages that are not
    // up. Here 537 and 37 share one place on the grid, and {3, 37} has the same number under
    // another type; each must keep its own chip.
    BoardShow shown{.stakes = {{{6, 537}, 10}, {{6, 37}, 5}, {{3, 37}, 20}, {{2, 7}, 2}},
                    .marks = {{{6, 537}, kWhite, 0.3}, {{2, 7}, kWhite, 0}},
                    .hundred = 500};
    board.show(shown);
    EXPECT_TRUE(chipShown({6, 537}) && chipShown({3, 37}) && chipShown({2, 7}));
    EXPECT_FALSE(chipShown({6, 536}));
    EXPECT_TRUE(board.cellNode({6, 537})->find("mark")->isShown());
    // Only the page changes. The place that showed 537 now stands for 37: its chip comes from the
    // stake of 5, and the mark must go, since it belongs to 537.
    shown.hundred = 0;
    board.show(shown);
    EXPECT_TRUE(chipShown({6, 37}));
    EXPECT_FALSE(board.cellNode({6, 37})->find("mark")->isShown()) << "the mark stays with 537";

    // A blocked board swallows the click. The vector can be checked for emptiness because nothing
    // was clicked earlier in this test.
    shown.blocked = true;
    board.show(shown);
    stage.click(at(board, {3, 5}));
    EXPECT_TRUE(clicks.empty());
}

// Built anew at another width, the board blinks its mark on the new cell alone: the old cells' blinks end with them.
TEST_F(Board, AMarkBlinkingAsTheBoardIsRebuiltBlinksOnInTheNewCells) {
    DigitBoardView& board = build(doubleChanceBoard());
    const BoardShow shown{.marks = {{{1, 42}, kWhite, 0.25}}};
    board.show(shown);
    stage.wait(0.1);
    // Changing the width replaces the cells, so the board has to be shown its stakes and marks
    // again.
    board.setWidth(doubleChanceBoard().size.x * 1.4);
    board.show(shown);
    // Fetched after the rebuild, because a mark taken from the earlier cells would be gone by now.
    const Image& mark = *board.cellNode({1, 42})->find("mark")->component<Image>();
    std::set<double> alphas;
    for (int frame = 0; frame < 60; ++frame) {
        stage.frame();
        alphas.insert(mark.color.a);
    }
    // Both values must turn up, and no others. A blink that had stopped would leave one value, and
    // a fade would leave values in between.
    EXPECT_EQ(alphas, (std::set<double>{0, 1}));
}

TEST_F(Board, AChipOnAWideCellLeavesItsNumberWholeAndLegibleBesideIt) {
    for (const auto& [layout, cell] :
         std::vector<std::pair<const BoardLayout*, DigitCell>>{{&doubleChanceBoard(), {1, 20}},
                                                               {&doubleChanceBoard(), {5, 3}},
                                                               {&doubleChanceBoard(), {2, 9}},
                                                               {&tripleWheelBoard(), {2, 7}}}) {
        DigitBoardView& board = build(*layout);
        board.show({.stakes = {{cell, 10}}});
        // The chip's rectangle and the label's are both in the cell's own coordinates, so they can
        // be intersected directly.
        const Rect chip = board.cellNode(cell)->find("chip")->rect;
        Label& label = *board.cellLabel(cell);
        EXPECT_TRUE(label.node().rect.intersection(chip).empty()) << cell.bettype << "/" << cell.betpos;
        EXPECT_GE(label.layout().font.size, 12) << cell.bettype << "/" << cell.betpos;
        // With no stakes shown the chip goes and the number takes back the full cell; a label left
        // in its narrowed place would fail here.
        board.show({});
        EXPECT_EQ(label.node().rect, board.cellNode(cell)->bounds());
        // Each round builds a node named "board" at the same place, so the last one must go first
        // or two boards would lie on top of each other.
        board.node().destroy();
    }
}

TEST_F(Board, OnTheTripleWheelAChipTakesTheMiddleOfItsCellAndTheNumberItsUpperRight) {
    DigitBoardView& board = build(tripleWheelBoard());
    for (const DigitCell cell : {DigitCell{2, 7}, DigitCell{3, 12}, DigitCell{6, 23}}) {
        SCOPED_TRACE(testing::Message() << cell.bettype << "/" << cell.betpos);
        // One stake at a time, with the hundred left at its default, which must be the page
        // holding 23 for {6, 23} to be found.
        board.show({.stakes = {{cell, 10}}});
        const Rect bounds = board.cellNode(cell)->bounds();
        const Rect chip = board.cellNode(cell)->find("chip")->rect;
        Label& label = *board.cellLabel(cell);
        const Rect number = label.node().rect;
        EXPECT_TRUE(chip.contains(bounds.center()));
        EXPECT_TRUE(number.intersection(chip).empty());
        // The number sits against the top edge and within 2 units of the right one, narrower than
        // the cell. It must fit there uncut at size 12 or more.
        EXPECT_EQ(number.y, 0);
        EXPECT_NEAR(number.right(), bounds.w, 2);
        EXPECT_LT(number.w, bounds.w);
        EXPECT_GE(label.layout().font.size, 12);
        EXPECT_FALSE(label.layout().cut);
        board.show({});
        EXPECT_EQ(label.node().rect, bounds);
    }
}

TEST_F(Board, TheDigitRowsTakeTheirKeys) {
    DigitBoardView& board = build(doubleChanceBoard());
    std::vector<DigitCell> keyed;
    stage.post(KeyPress{Key::Digit4});
    // The keyed cell is asked for right after each key. The main row's 4 gives type 5 and the
    // keypad's 8 gives type 2. A key that gives no cell leaves the vector short, so the comparison
    // fails rather than the read.
    if (auto cell = board.keyedCell()) keyed.push_back(*cell);
    stage.post(KeyPress{Key::Keypad8});
    if (auto cell = board.keyedCell()) keyed.push_back(*cell);
    EXPECT_EQ(keyed, (std::vector<DigitCell>{{5, 4}, {2, 8}}));
}

struct Wheels : testing::Test {
    TestStage stage;
    // Initialised from the stage, so it must stay declared after it.
    Node& node = stage.scene->add("wheels", Rect::around({200, 300}, {364, 364}));
};

TEST_F(Wheels, EachRingStopsOnItsDigitInItsOwnSenseAndReportsOnce) {
    // Covers two rings with different digits, two rings with the same digit, and three rings. The
    // digits are listed from the outer ring inward, ring 0 first.
    for (const auto& [rings, digits] :
         std::vector<std::pair<std::vector<RingLook>, std::vector<int>>>{{doubleChanceRings(4, 1.5), {0, 7}},
                                                                         {doubleChanceRings(1.5, 2), {9, 9}},
                                                                         {tripleWheelRings(), {5, 0, 3}}}) {
        Node& holder = node.add("set");
        auto& set = holder.attach<DigitWheelSet>(rings);
        std::vector<std::size_t> stops;
        int nears = 0;
        // Owned by the holder, since the lambdas refer to locals of this round; destroying the
        // holder ends the connections with them.
        ownerOf(holder).keep(set.ringStopped.connect([&](std::size_t ring) { stops.push_back(ring); }));
        // The outer ring's near signal must come once, and before any ring has stopped.
        ownerOf(holder).keep(set.outerNear.connect([&] {
            EXPECT_TRUE(stops.empty());
            ++nears;
        }));
        set.StartWheelRotation();
        set.DestFinalWheelPosition(digits);
        const double before = set.ring(0).angle();
        stage.wait(0.3);
        // The remainder brings the difference into -180 to 180, so passing zero does not look like
        // a backward turn: from 350 to 10 is -340, which becomes 20. This holds only while the
        // ring turns less than half a circle in the 0.3 seconds.
        const double outerTurn = std::remainder(set.ring(0).angle() - before, 360);
        EXPECT_GT(outerTurn, 0) << "the outer ring turns clockwise";
        stage.wait(20);
        EXPECT_EQ(set.digitsAtPointer(), digits);
        EXPECT_EQ(nears, 1);
        EXPECT_EQ(stops.size(), rings.size());
        EXPECT_FALSE(set.isTurning());
        // The next round adds another "set" under the same node, so this one is destroyed and a
        // frame run first.
        holder.destroy();
        stage.frame();
    }
}

TEST_F(Wheels, ARingSpinsFreelyForItsOwnTimeOrUntilItIsGivenItsTarget) {
    auto& set = node.attach<DigitWheelSet>(doubleChanceRings(1.5, 2));
    bool settling = false;
    ownerOf(*stage.scene).keep(set.ring(1).settling.connect([&] { settling = true; }));
    // Started this way the rings have no end of their own: after five seconds without targets,
    // ring 1 must not have begun to settle.
    set.StartWheelRotationUntilTargets();
    stage.wait(5);
    EXPECT_FALSE(settling);
    EXPECT_TRUE(set.isTurning());
    // 12 is not a digit of any ring, so this pair must not bring the set to rest. The valid pair
    // after it must still be accepted, without a new start.
    set.DestFinalWheelPosition(std::vector{3, 12});
    stage.wait(10);
    EXPECT_TRUE(set.isTurning()) << "a digit off the ring is no target";
    set.DestFinalWheelPosition(std::vector{3, 4});
    stage.wait(10);
    EXPECT_EQ(set.digitsAtPointer(), (std::vector{3, 4}));
}

TEST_F(Wheels, TheDormantMarkersNoteNothingUntilTheyAreArmed) {
    auto& set = node.attach<DigitWheelSet>(tripleWheelRings());
    auto& prizes = node.add("prizes").attach<SpinWheel>(std::vector{10, 20, 30});
    // The marker's result matches the digit ring 0 will stop on, so only the unset StopRotation
    // keeps it from being noted in the first spin.
    set.markers[0].m_sResult = "5";
    set.StartWheelRotation();
    set.DestFinalWheelPosition(std::vector{5, 0, 0});
    stage.wait(15);
    EXPECT_FALSE(set.markers[0].noted) << "nothing sets StopRotation in play";
    EXPECT_EQ(prizes.node().rotation, 0);

    // The same spin again, now armed. Marker 0 notes its result, while marker 1, which was given
    // none here, stays as it was.
    set.StopRotation = true;
    set.StartWheelRotation();
    stage.wait(15);
    EXPECT_TRUE(set.markers[0].noted);
    EXPECT_FALSE(set.markers[1].noted);
    // The prize wheel stands still through both spins' worth of waiting until this flag is set;
    // then a single frame is enough to move it.
    prizes.testWheel = true;
    stage.frame();
    EXPECT_NE(prizes.node().rotation, 0);
}

TEST(Multiplier, ItFlickersThenShowsTheOneDrawnOrNForOneOutOfRange) {
    TestStage stage;
    auto& flicker = stage.scene->add("m", {0, 0, 60, 60}).attach<MultiplierFlicker>(doubleChanceBonusNames());
    flicker.StartBonusUpdating();
    std::set<std::string> seen;
    for (int beat = 0; beat < 6; ++beat) {
        seen.insert(flicker.shown());
        stage.wait(0.1);
    }
    // Six samples a tenth of a second apart must between them meet each of the three names, so the
    // flicker may not dwell on one.
    EXPECT_EQ(seen.size(), 3U);
    // The number is an index into the names: 2 gives 3X. Both 7 and -1 lie outside and fall back
    // to N. The flicker is started anew each time because the previous stop ended it.
    for (const auto& [bonus, name] : std::vector<std::pair<int, std::string>>{{2, "3X"}, {7, "N"}, {-1, "N"}}) {
        flicker.StartBonusUpdating();
        flicker.StopUpdatingBonus(bonus);
        stage.wait(0.25);
        EXPECT_EQ(flicker.shown(), name);
        EXPECT_FALSE(flicker.isFlickering());
    }
}

TEST(ResultDisplayTest, TheResultAndItsMultiplierTakeTurnsAndTheLabelBlinks) {
    TestStage stage;
    auto& wheels = stage.scene->add("wheels", Rect::around({200, 300}, {364, 364}))
                       .attach<DigitWheelSet>(doubleChanceRings(4, 1.5));
    auto& flicker = wheels.hub().add("bonus").attach<MultiplierFlicker>(doubleChanceBonusNames());
    Label& label = addLabel(*stage.scene, "resultlabel", {500, 20, 100, 30}, "", {});
    // The display works on parts that live elsewhere: the flicker in the wheels' hub, the wheels'
    // result frame and a label on the scene.
    auto& display = stage.scene->add("display", {200, 120, 0, 0})
                        .attach<DigitResultDisplay>(DigitResultDisplay::Parts{flicker, wheels.resultFrame(), label});
    flicker.StartBonusUpdating();
    flicker.StopUpdatingBonus(2);
    display.AnimationCombineResult("07", "3X");
    display.startBlinkLabel("07");
    display.startBlinkResultFrame();
    // The checks bracket the changes: at 0.7 seconds the flicker is still up, by 0.9 the result 07
    // has replaced it, and by 1.4 the multiplier 3X has its turn.
    stage.wait(0.7);
    EXPECT_TRUE(flicker.node().isShown());
    stage.wait(0.2);
    EXPECT_FALSE(flicker.node().isShown());
    EXPECT_EQ(display.animationText(), "07");
    stage.wait(0.5);
    EXPECT_EQ(display.animationText(), "3X");
    EXPECT_EQ(label.text(), "07");
    EXPECT_TRUE(wheels.resultFrame().isShown());

    // The three effects are stopped one by one, as each was started. Afterwards the frame must be
    // hidden, not left in whichever phase of its blink it had reached, and the label must be
    // empty.
    display.StopAnimationCombineResult();
    display.stopBlinkLabel(true);
    display.stopBlinkResultFrame();
    EXPECT_FALSE(display.isAnimating() || wheels.resultFrame().isShown());
    EXPECT_EQ(label.text(), "");
}

TEST(Coins, TheFirstCoinArrivesAfterTwoAndAHalfSecondsAndTheLastAfterFour) {
    TestStage stage;
    Node& balance = stage.scene->add("balance", {600, 580, 80, 30});
    auto& coins = stage.scene->add("coins", {200, 300, 0, 0}).attach<CoinFlight>(balance);
    coins.CoinInstantition();
    // The waits add up to 0.9, 1.1, 2.55, 3.95 and 4.15 seconds. All four coins set out between
    // the first two, one has landed by 2.55, one is left at 3.95 and none at 4.15.
    stage.wait(0.9);
    EXPECT_EQ(coins.coinsInFlight(), 0U);
    stage.wait(0.2);
    EXPECT_EQ(coins.coinsInFlight(), 4U);
    stage.wait(1.45);
    EXPECT_EQ(coins.coinsInFlight(), 3U);
    stage.wait(1.4);
    EXPECT_EQ(coins.coinsInFlight(), 1U);
    stage.wait(0.2);
    EXPECT_EQ(coins.coinsInFlight(), 0U);
}

TEST(Strip, ItKeepsTheLastFiveOldestOnTop) {
    TestStage stage;
    auto& strip = stage.scene->add("strip", {0, 0, 200, 150}).attach<ResultStrip>(doubleChanceStripColumns());
    // Six rounds go into five places, so round 1 drops out and the rows run from 2 to 6.
    for (int round = 1; round <= 6; ++round) strip.push({std::to_string(round), "0", "0", "N"});
    EXPECT_EQ(strip.rows().front().front(), "2");
    EXPECT_EQ(strip.rows().back().front(), "6");
    // Setting rows in bulk obeys the same limit: of eight, the last five stay, d to h. Rows with
    // fewer values than those pushed above are accepted.
    strip.setRows({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}, {"h"}});
    EXPECT_EQ(strip.rows().front().front(), "d");

    auto& newestOnTop = stage.scene->add("strip2", {0, 200, 200, 150})
                            .attach<ResultStrip>(tripleWheelStripColumns(), 5, ResultStrip::Order::NewestOnTop);
    newestOnTop.push({"1"});
    newestOnTop.push({"2"});
    // Reads the first cell found in the node tree, which is what the strip draws on top, since the
    // order setting concerns the display. An empty strip gives an empty text.
    const auto firstCell = [&](ResultStrip& shown) {
        Node* cell = shown.node().find("cell");
        return cell ? cell->component<Label>()->text() : "";
    };
    EXPECT_EQ(firstCell(newestOnTop), "2");
    EXPECT_EQ(firstCell(strip), "d");
}

/// Pictures of every widget, for looking at: run with --gtest_also_run_disabled_tests and DIGIT_SHOTS=folder.
TEST(Shots, DISABLED_EveryWidget) {
    const char* folder = std::getenv("DIGIT_SHOTS");
    ASSERT_NE(folder, nullptr);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{800, 636}, {1920, 1080}}) {
        for (const bool triple : {false, true}) {
            TestStage stage("Test", width, height);
            Node& root = *stage.scene;
            root.attach<Fill>(triple ? rgb(0x3A1636) : rgb(0x0F2A4A));
            const BoardLayout& layout = triple ? tripleWheelBoard() : doubleChanceBoard();
            // The smaller of the two ratios, so the board fits 560 by 470 without being stretched.
            const double scale = std::min(560.0 / layout.size.x, 470.0 / layout.size.y);
            Node& boardNode = root.add("board", {236, 70, layout.size.x, layout.size.y});
            boardNode.setScale(scale);
            // Scaling works about the node's centre, so the corner is moved by half the change in
            // size to keep the drawn board at (236, 70). A width of 700 at 0.8 gives x = 166; its
            // centre is at 516, and 280 to the left of that is 236.
            boardNode.rect.x = 236 + (layout.size.x * scale - layout.size.x) / 2;
            boardNode.rect.y = 70 + (layout.size.y * scale - layout.size.y) / 2;
            auto& board = boardNode.attach<DigitBoardView>(layout, SpotInput::Click, nullptr);
            BoardShow shown;
            shown.hundred = triple ? 500 : 0;
            // The two-digit grid is type 3 on the triple board and type 1 on the double one, so
            // the same numbers are staked under either.
            for (int n : {7, 23, 42, 99}) shown.stakes.push_back({{triple ? 3 : 1, n}, n * 10.0});
            if (triple) shown.stakes.push_back({{6, 537}, 3000});
            shown.stakes.push_back({{2, 4}, 50});
            shown.marks = {{{triple ? 3 : 1, 37}, rgb(0xFFFF00), 0.5}, {{2, 7}, rgb(0xFF0000, 0.7), 0}};
            board.show(shown);
            Node& wheelsNode = root.add("wheels", Rect::around({120, 220}, {364, 364}));
            wheelsNode.setScale(0.6);
            auto& wheels = wheelsNode.attach<DigitWheelSet>(triple ? tripleWheelRings() : doubleChanceRings(4, 1.5));
            auto& flicker = wheels.hub()
                                .add("bonus", wheels.hub().bounds().inset(10))
                                .attach<MultiplierFlicker>(doubleChanceBonusNames());
            Label& label = addLabel(root, "resultlabel", {40, 420, 160, 40}, "", {.size = 28});
            auto& display =
                root.add("display", {120, 500, 0, 0})
                    .attach<DigitResultDisplay>(DigitResultDisplay::Parts{flicker, wheels.resultFrame(), label});
            auto& strip = root.add("strip", {8, 540, 220, 90})
                              .attach<ResultStrip>(triple ? tripleWheelStripColumns() : doubleChanceStripColumns(), 3);
            strip.push({"3", "7", "37", "2X"});
            strip.push({"0", "5", "05", "N"});
            strip.lightNewest(true);
            // Targets are given before the start here, the other way round from the wheel tests.
            wheels.DestFinalWheelPosition(triple ? std::vector{5, 3, 7} : std::vector{3, 7});
            wheels.StartWheelRotation();
            flicker.StartBonusUpdating();
            stage.wait(1);
            // Every size and game gets two pictures, such as widgets-triple-1920-spin.png and
            // widgets-triple-1920-result.png, so eight in all.
            const std::string name =
                std::string(folder) + "/widgets-" + (triple ? "triple-" : "double-") + std::to_string(width) + "-";
            savePng(stage.render(), name + "spin.png");
            flicker.StopUpdatingBonus(2);
            // Time for the rings to come to rest, so that the second picture shows the result and
            // not the spin.
            stage.wait(12);
            display.AnimationCombineResult("37", "3X");
            display.startBlinkLabel("37");
            display.startBlinkResultFrame();
            stage.wait(0.3);
            savePng(stage.render(), name + "result.png");
        }
    }
}

}  // namespace
}  // namespace casino::digit_wheels
