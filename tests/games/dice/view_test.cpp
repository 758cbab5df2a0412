// The screen kit of the dice board: a board built from a small spot table, seen through the real app's input against
// a server that says only what the test pushes, with a recording input in the place of the board.
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "games/dice/view/board_view.h"
#include "platform/core/numbers.h"

namespace casino::dice {
namespace {

using testing::ElementsAre;

// Checks the board's view alone, with no board logic behind it. A scene holding only a BoardView
// is added to the real app, the player joins it by name, and a recorder is bound where the board
// would listen. Input tests act through the driver and read the recorder's log; output tests call
// the view as the board would and read back its labels, spots and dice. The log and the view
// belong to a single test, so a test that cares about the log has to clear away what its own
// earlier steps wrote.
constexpr const char* kScene = "DiceViewTest";

/// What the screen reported, one line each.
struct RecordingInput : BoardInput {
    // Gives "type/position", the same form as the end of a spot's node path, so "click 1/2" in the
    // log answers a click on "spots/1/2".
    static std::string of(const BetSpot& spot) {
        return std::to_string(spot.betType) + "/" + std::to_string(spot.betPos);
    }
    void spotClicked(const BetSpot& spot, bool held) override { log.push_back((held ? "held " : "click ") + of(spot)); }
    void spotRightClicked(const BetSpot& spot) override { log.push_back("right " + of(spot)); }
    void spotHovered(std::optional<BetSpot> spot) override { log.push_back("hover " + (spot ? of(*spot) : "-")); }
    void chipPicked(double value) override { log.push_back("chip " + formatPlain(value)); }
    void OnButtonClicked(std::string_view name) override { log.push_back(std::string(name)); }
    void menuPressed() override { log.push_back("menu"); }
    void historyPressed() override { log.push_back("history"); }
    void rulesPressed() override { log.push_back("rules"); }
    void leavePressed() override { log.push_back("leave"); }
    void windowClosed() override { log.push_back("closed"); }
    void diceRested() override { log.push_back("rested"); }

    std::vector<std::string> log;
};

// Three square spots with payouts and one round spot without, enough to tell the kinds apart. The
// squares start at x 170, 280 and 390 and are 100 wide, so a gap of 10 lies between them and the
// pointer can leave one before it enters the next.
BoardLook testLook() {
    BoardLook look{.felt = theme::kWineFelt};
    for (int face = 1; face <= 3; ++face) {
        look.spots.push_back({.betType = 1,
                              .betPos = face,
                              .betName = "STRAIGHT",
                              .place = {60.0 + 110 * face, 300, 100, 90},
                              .label = std::to_string(face),
                              .showsPayout = true});
    }
    look.spots.push_back(
        {.betType = 2, .betPos = 0, .betName = "BIG", .place = {560, 290, 110, 110}, .shape = SpotShape::Round});
    // The rack deliberately differs from the chips that the generic board piles: it has no 2 and
    // no 3000, which both turn up in piles below. That is how the tests tell the two sets apart.
    look.chips = {1, 5, 10, 50};
    look.dice = {Rect{300, 120, 56, 56}, Rect{372, 120, 56, 56}, Rect{444, 120, 56, 56}};
    look.pastResults = {24, 90, 150, 180};
    // Three labels only, so that a longer list of payouts has one too many.
    look.rules = {.title = "Test", .payouts = {{"One", "-"}, {"Two", "-"}, {"Three", "-"}}};
    look.minMax = {24, 300, 130, 50};
    return look;
}

class DiceView : public testing::Test {
protected:
    // The scene has to be added before the join, because `view` is set when the join builds it and
    // is null until then. The balance is pushed after that, and the log is cleared last so that
    // each test starts from an empty one.
    explicit DiceView(const BoardRules& rules = kGenericBoard) : rules_(rules) {
        driver.engine().addScene({kScene, [this](Node& root) {
                                      view = &root.attach<BoardView>(testLook(), rules_);
                                      view->bind(input);
                                  }});
        driver.login();
        driver.join(kScene);
        driver.push("LR", {{"realchips", 1000.0}});
        input.log.clear();
    }

    // A copy and not a reference: a derived fixture passes a temporary, which is gone by the time
    // a test runs, and the scene's builder reads the rules through `this`.
    BoardRules rules_;
    Driver driver{{.server = "silent"}};
    RecordingInput input;
    BoardView* view = nullptr;
};

TEST_F(DiceView, ReportsTheHandByTheBoardsNames) {
    ASSERT_EQ(driver.scene(), kScene);
    driver.click("chips/10");
    driver.click("spots/1/2");
    driver.rclick("spots/1/3");
    // The length of the press decides what is reported: 0.7 seconds counts as held, 0.2 seconds as
    // a plain click.
    driver.hold("spots/2/0", 0.7);
    driver.hold("spots/1/1", 0.2);
    view->enable(BoardButton::Play, true);
    driver.click("Btn_PlayGame");
    driver.click("menuButton");
    EXPECT_FALSE(driver.shows("historybtn")) << "the board, not the menu, decides to open it";
    // The menu's buttons can be clicked only once the view has been told to slide it out, and the
    // wait gives the slide its time.
    view->slideMenu(true);
    driver.wait(1.2);
    driver.click("historybtn");
    driver.click("rulesbtn");
    driver.click("closebtn");
    // Every move of the pointer on the way to a click may add a hover line, so these are dropped
    // before the clicks are compared.
    std::erase_if(input.log, [](const std::string& line) { return line.starts_with("hover"); });
    EXPECT_THAT(input.log, ElementsAre("chip 10", "click 1/2", "right 1/3", "held 2/0", "click 1/1", "Btn_PlayGame",
                                       "menu", "history", "rules", "leave"));
    input.log.clear();
    driver.hover("spots/2/0");
    driver.hover("spots/1/1");
    // Leaving a spot is reported by itself: between the two spots comes a hover over none, written
    // "-".
    EXPECT_THAT(input.log, ElementsAre("hover 2/0", "hover -", "hover 1/1"));
    input.log.clear();
    // Clicks on the spots are turned off as a whole here, not spot by spot.
    view->enableSpots(false);
    driver.click("spots/1/2");
    std::erase_if(input.log, [](const std::string& line) { return line.starts_with("hover"); });
    EXPECT_THAT(input.log, ElementsAre()) << "a spot that takes no clicks reports none";
}

TEST_F(DiceView, LabelsWriteAmountsAsTheBoardMeansThem) {
    struct Case {
        double amount;
        const char* shown;
    };
    // A fraction gets two decimals (12.5 gives "12.50"), a whole amount none. Zero is still
    // written, while -1 stands for no amount and blanks the label.
    for (const Case& c : {Case{12.5, "12.50"}, Case{12, "12"}, Case{-1, ""}, Case{0, "0"}, Case{1000.25, "1000.25"}}) {
        view->SetTotalBetLabel(c.amount);
        view->SetWinningAmount(c.amount);
        EXPECT_EQ(driver.text("Lbl_BetAmt"), c.shown);
        EXPECT_EQ(driver.text("Lbl_WinAmt"), c.shown);
    }
    view->SetBalanceText("985.50");
    view->SetHandId("-----");
    view->showLimits(2.5, 1000);
    EXPECT_EQ(driver.text("Lbl_Balance"), "985.50");
    EXPECT_EQ(driver.text("Lbl_HandId"), "-----");
    // The limits are written without padding, 2.5 and not the "2.50" that the amount labels would
    // show.
    EXPECT_EQ(driver.text("Lbl_MinBet"), "Min Play: 2.5");
    EXPECT_EQ(driver.text("Lbl_MaxBet"), "Max Play: 1000");
}

TEST_F(DiceView, TheDiceRestOnTheirFacesAndEachReports) {
    // A roll takes between 1 and 2.1 seconds, and each die reports its own rest, so the board gets
    // three reports for one roll. Face 9 is given on purpose to see a value outside the die.
    view->startDice({4, 9, 1});
    driver.wait(1);
    EXPECT_TRUE(view->dice[0]->isRolling());
    EXPECT_THAT(input.log, ElementsAre());
    driver.wait(1.1);
    EXPECT_THAT(input.log, ElementsAre("rested", "rested", "rested"));
    EXPECT_EQ(view->dice[0]->shownFace(), 4);
    EXPECT_EQ(view->dice[1]->shownFace(), 0) << "a face that no die has rests blank";
    EXPECT_EQ(view->dice[2]->shownFace(), 1);

    // A roll whose faces could not be read rests each die on the face it showed.
    view->rollOnShownFaces();
    driver.wait(1);
    EXPECT_TRUE(view->dice[0]->isRolling());
    driver.wait(1.1);
    // Three more reports on top of the first three: a roll on the shown faces ends like any other,
    // so the board is not left waiting for it. The blank die stays blank.
    EXPECT_EQ(input.log.size(), 6U);
    EXPECT_EQ(view->dice[0]->shownFace(), 4);
    EXPECT_EQ(view->dice[1]->shownFace(), 0);
    EXPECT_EQ(view->dice[2]->shownFace(), 1);
}

TEST_F(DiceView, ButtonsComeAndGoAndBlinkBetweenTheirTwoPictures) {
    EXPECT_FALSE(driver.shows("Btn_Rebet"));
    view->enable(BoardButton::Rebet, true);
    EXPECT_TRUE(driver.shows("Btn_Rebet"));
    EXPECT_TRUE(view->isInteractable(BoardButton::Double)) << "a hidden button keeps its own state";
    // Read anew at each call, since blinking swaps the picture of the button.
    const auto sprite = [&] { return view->ui.GetUiElement("Btn_Rebet")->GetUiSprite(); };
    const Sprite first = view->atlas.GetSpriteOfName("rebet1");
    const Sprite second = view->atlas.GetSpriteOfName("rebet2");
    // Both pictures have to exist and be found by name, or the comparisons below would prove
    // nothing.
    ASSERT_TRUE(first && second);
    view->blink(BoardBlink::Rebet, true);
    EXPECT_EQ(sprite(), first);
    // The pictures change about every 0.4 seconds: one change by 0.45 and a second by 0.85, which
    // brings the first picture back.
    driver.wait(0.45);
    EXPECT_EQ(sprite(), second);
    driver.wait(0.4);
    EXPECT_EQ(sprite(), first);
    driver.wait(0.4);
    // Starts a second blink over the running one, then stops once. That single stop has to end
    // both and put the first picture back, whichever was showing.
    view->blink(BoardBlink::Rebet, true);
    view->blink(BoardBlink::Rebet, false);
    EXPECT_EQ(sprite(), first);
    driver.wait(1);
    EXPECT_EQ(sprite(), first) << "stopping stops every blink of the button";

    view->enable(BoardButton::Undo, true);
    EXPECT_FALSE(driver.shows("Btn_Undo")) << "this board has no undo button";
    view->lockMenu(true, true);
    EXPECT_FALSE(view->isInteractable(BoardButton::Leave));
    view->lockMenu(false, true);
    EXPECT_TRUE(view->isInteractable(BoardButton::History));
}

// A pile is made from the largest chip down. 23.5 gives 10, 10, 2 and 1, and the 0.5 left over is
// below the smallest chip and is not pictured; a total of 0.5 therefore leaves the pile empty,
// just as 0 does.
TEST_F(DiceView, SpotsPileTheFixedChipsShowTheirPayoutAndLight) {
    struct Case {
        double total;
        std::vector<double> pile;
    };
    for (const Case& c :
         {Case{20, {10, 10}}, Case{23.5, {10, 10, 2, 1}}, Case{3000, {3000}}, Case{0.5, {}}, Case{0, {}}}) {
        view->showStake({1, 2}, c.total);
        EXPECT_EQ(view->spotView({1, 2})->pile(), c.pile) << c.total;
    }
    view->showSpotPayout({1, 3}, 8);
    EXPECT_EQ(driver.text("spots/1/3/payout"), "PAY x8");
    // No spot 4/9 exists. The view passes over it and still lights the others, so a list with an
    // unknown spot does no harm to the rest.
    view->lightSpots({{{1, 1}, SpotLight::Green}, {{2, 0}, SpotLight::Yellow}, {{4, 9}, SpotLight::Green}});
    EXPECT_EQ(view->spotView({1, 1})->lit(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(view->spotView({2, 0})->lit(), (Color{1, 0.92156863, 0.015686275, 1}));
    EXPECT_FALSE(view->spotView({1, 2})->lit());
    view->clearLights();
    EXPECT_FALSE(view->spotView({1, 1})->lit() || view->spotView({2, 0})->lit());
}

TEST_F(DiceView, PanelsFillFromTheBoardsLists) {
    // The window shows each payout times ten with two decimals: 8 becomes "80.00" and 1.5 becomes
    // "15.00".
    view->showPayouts({8, 1.5, 150, 24});
    EXPECT_EQ(view->rules.labels()[0].label->text(), "80.00");
    EXPECT_EQ(view->rules.labels()[1].label->text(), "15.00");
    EXPECT_EQ(view->rules.labels()[2].label->text(), "1500.00") << "the fourth payout has no label";

    view->addHistoryRow({"1", "4101", "4     4     6", "10", "0"});
    // The table has five columns, so the sixth cell is cut off. The leading line breaks are kept
    // in the cells as they came.
    view->addHistoryRow({"\n2", "\n4102", "\n1     2     3", "\n5", "\n12.5", "\nmore than the columns"});
    EXPECT_THAT(view->chrome.history.rows(),
                ElementsAre(ElementsAre("1", "4101", "4     4     6", "10", "0"),
                            ElementsAre("\n2", "\n4102", "\n1     2     3", "\n5", "\n12.5")));

    view->showPastResults({{{"1", "2"}, {"3", "4"}, {"5", "6"}, {"9", "12"}}});
    EXPECT_EQ(driver.text("PreviousResults1"), "1\n2");
    EXPECT_EQ(driver.text("PreviousResults4"), "9\n12");
    // The second list belongs to the second die, and its last entry is "4". The next list says 1
    // for that die, but by then it has rolled a 6 and keeps it.
    EXPECT_EQ(view->dice[1]->shownFace(), 4) << "before its first roll the table shows the last one listed";
    view->startDice({6, 6, 6});
    driver.wait(2.1);
    view->showPastResults({{{"1"}, {"1"}, {"1"}, {"3"}}});
    EXPECT_EQ(view->dice[1]->shownFace(), 6) << "after a roll the dice show what they rolled";
}

TEST_F(DiceView, PayoutLabelsTakeThePayoutsInTheOrderOfTheirNamesAsText) {
    std::vector<GameRules::NamedLabel> labels;
    for (const char* name : {"Payout2", "Payout10", "Payout1"}) {
        // Added out of order on purpose, so that the order of adding cannot pass for the sorted
        // one.
        labels.push_back({name, &addLabel(view->node(), name, {0, 0, 60, 20}, "", {})});
    }
    const GameRules rules(labels);
    rules.UpdatePayoutDetails({1, 2, 3, 4});
    // Sorted as text the names run Payout1, Payout10, Payout2, so the payouts 1, 2 and 3 land at
    // indexes 2, 1 and 0 of this list. The fourth payout finds no label and is left out.
    EXPECT_EQ(labels[2].label->text(), "10.00");
    EXPECT_EQ(labels[1].label->text(), "20.00") << "a name ending in 10 comes before one ending in 2";
    EXPECT_EQ(labels[0].label->text(), "30.00");
}

TEST_F(DiceView, MessagesAndScreensShowWhatTheyAreGiven) {
    view->messageBox().show("Please place the bets");
    EXPECT_EQ(driver.text("Lbl_AlertMsg"), "Please place the bets");
    view->messageBox().hide();
    EXPECT_FALSE(driver.shows("AlertBox"));
    view->showWinScreen("12.50");
    EXPECT_EQ(driver.text("Lbl_WinMsg"), "12.50");
    view->hideWinScreen();
    EXPECT_FALSE(driver.shows("WinScreen"));
    view->showLoserScreen("0");
    EXPECT_TRUE(driver.shows("looseScreen"));
    view->hideLoserScreen();
    EXPECT_FALSE(driver.shows("looseScreen"));
    view->showStakeTooltip(BetSpot{1, 2}, "25");
    EXPECT_EQ(driver.text("stakeTooltip/tooltip/label"), "25");
    // No spot means hide: the tooltip has no separate call for it.
    view->showStakeTooltip(std::nullopt, "");
    EXPECT_FALSE(driver.shows("stakeTooltip/tooltip"));
}

class SicboView : public DiceView {
protected:
    SicboView() : DiceView(sicboRules()) {}

    // Static because it runs to make the argument of the base constructor, before the fixture
    // exists.
    static BoardRules sicboRules() {
        BoardRules rules = kSicboBoard;
        rules.multipleChips = false;
        return rules;
    }
};

// The first stake on a spot shows as one chip whatever its amount; the second change of that spot
// turns it into a stack. The stack is made of the rack's chips, so 37 is 10, 10, 10, 5, 1 and 1,
// with no chip of 2 as on the generic board.
TEST_F(SicboView, PilesTheRacksChipsAndStacksOnceASpotChangesTwice) {
    view->showStake({1, 1}, 15);
    EXPECT_TRUE(view->spotView({1, 1})->pile().empty()) << "one chip, pictured by the stake";
    EXPECT_TRUE(driver.shows("spots/1/1/chip"));
    view->showStake({1, 2}, 37);
    EXPECT_TRUE(view->spotView({1, 2})->pile().empty());
    view->showStake({1, 1}, 37);
    EXPECT_EQ(view->spotView({1, 1})->pile(), (std::vector<double>{10, 10, 10, 5, 1, 1}));
    EXPECT_FALSE(driver.shows("spots/1/1/chip"));
    EXPECT_TRUE(driver.shows("spots/1/2/chip")) << "another spot keeps its chip until it changes";
    // This is the spot's second change, so it would stack now. Below the smallest chip there is
    // nothing to stack, and the single chip goes too.
    view->showStake({1, 2}, 0.5);
    EXPECT_TRUE(view->spotView({1, 2})->pile().empty()) << "a remainder below every chip is not shown";
    EXPECT_FALSE(driver.shows("spots/1/2/chip"));
}

}  // namespace
}  // namespace casino::dice
