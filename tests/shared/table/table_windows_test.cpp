/*
 * Checks the history and rules windows that TableWindows lays on an overlay: which one is open,
 * how their close buttons report, and how the history's columns, pictures and row spacing are laid
 * out. Most tests share a fixture whose overlay already has a child, and reach into the windows'
 * nodes by name to measure them. The last test builds its own stage for each menu motion and
 * compares places on the stage, since tabs and windows hang under different parents.
 */
#include "shared/table/table_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shared/table/slide_menu.h"
#include "support/test_stage.h"

namespace casino {
namespace {

// A node's bounds in stage units, so that nodes under different parents can be compared.
Rect onStage(const Node& node) {
    return node.toStage().bounds(node.bounds());
}

struct Windows : testing::Test {
    TestStage stage;
    Node& overlay = stage.scene->add("overlay", kStage);
    // Added before the windows are built, because members are initialised in the order they are
    // declared. The first test relies on it to see the windows placed after what was there.
    Node& menu = overlay.add("slideMenu", kStage);
    const TableWindows windows{overlay, {"ROUND", "WON"}, Rules{.title = "Game", .payouts = {{"Straight", "36"}}}};
};

TEST_F(Windows, LieOverWhatTheOverlayHadAndOpenOneAtATime) {
    std::vector<std::string> names;
    for (const auto& child : overlay.children()) names.push_back(child->name);
    EXPECT_EQ(names, (std::vector<std::string>{"slideMenu", "HistoryWindow", "RulesWindow"}));

    // The values 0, 1 and 2 also pick the letter of each step in "HRC" below, so the order of the
    // names matters.
    enum Step { History, Rules, Close };
    struct Case {
        std::vector<Step> steps;
        bool history;
        bool rules;
    };
    for (const Case& c : {Case{{}, false, false}, Case{{History}, true, false}, Case{{Rules}, false, true},
                          Case{{History, Rules}, false, true}, Case{{Rules, History}, true, false},
                          Case{{History, History}, true, false}, Case{{Rules, Close}, false, false},
                          Case{{History, Rules, Close}, false, false}}) {
        // The cases share the same windows, so each one starts by shutting what the case before
        // left open.
        windows.close();
        std::string said;
        for (const Step step : c.steps) {
            if (step == History) windows.openHistory();
            if (step == Rules) windows.openRules();
            if (step == Close) windows.close();
            // Spells the steps taken for the failure message: History, Rules, Close reads "HRC".
            said += "HRC"[step];
        }
        EXPECT_EQ(windows.history.window.node.isActive(), c.history) << said;
        EXPECT_EQ(windows.rules.node.isActive(), c.rules) << said;
        EXPECT_EQ(windows.isOpen(), c.history || c.rules) << said;
    }
}

TEST_F(Windows, TheHistorysColumnsTakeTheirSharesOfTheWindowsWidthHeadingsAndRowsAlike) {
    // Gathers the rects of all nodes with a name, in child order, from two depths: the body's own
    // children, where the headings are, and the grandchildren of those children, where the text
    // columns are. A change to the nesting of the window's nodes has to be followed here, or the
    // list comes back empty and at() throws.
    const auto columns = [this](const char* name) {
        std::vector<Rect> rects;
        for (const auto& child : windows.history.window.body.children()) {
            if (child->name == name) rects.push_back(child->rect);
            for (const auto& row : child->children()) {
                for (const auto& cell : row->children()) {
                    if (cell->name == name) rects.push_back(cell->rect);
                }
            }
        }
        return rects;
    };
    const double width = windows.history.window.body.rect.w;
    EXPECT_DOUBLE_EQ(columns("heading").at(1).x, width / 2) << "alike at the start";
    // Shares are relative to their sum: 3 and 1 make 3/4 and 1/4 of the width, so the second
    // column starts at 3/4.
    windows.history.setColumnShares({3, 1});
    const std::vector<Rect> headings = columns("heading");
    ASSERT_EQ(headings.size(), 2U);
    EXPECT_DOUBLE_EQ(headings[0].w, width * 3 / 4);
    EXPECT_DOUBLE_EQ(headings[1].x, width * 3 / 4);
    EXPECT_DOUBLE_EQ(headings[1].w, width / 4);
    EXPECT_DOUBLE_EQ(columns("ROUND").at(0).w, width * 3 / 4);
    EXPECT_DOUBLE_EQ(columns("WON").at(0).x, width * 3 / 4);
    // One share for two columns is refused as a whole, and the 3/4 from before stays.
    windows.history.setColumnShares({1});
    EXPECT_DOUBLE_EQ(columns("heading").at(1).x, width * 3 / 4) << "one share for each column, or nothing changes";
}

// The handler counts and closes, so one click must raise the count by exactly one and leave no
// window open. Both windows go through the one handler, and the count is compared with its value
// just before the click, not with a fixed number.
TEST_F(Windows, EitherCloseButtonCallsItsOwnersCloseOnceAndAHiddenOneNever) {
    Component& owner = ownerOf(overlay.add("room"));
    int closed = 0;
    windows.onClose(owner, [&] {
        ++closed;
        windows.close();
    });
    for (const bool history : {true, false}) {
        history ? windows.openHistory() : windows.openRules();
        const ModalWindow* window = history ? &windows.history.window : &windows.rules;
        stage.frame();
        const int before = closed;
        stage.click(window->closeButton.node().stageCenter());
        EXPECT_EQ(closed, before + 1) << window->node.name;
        EXPECT_FALSE(windows.isOpen()) << window->node.name;
        // Shut, its button is gone with it.
        stage.click(window->closeButton.node().stageCenter());
        EXPECT_EQ(closed, before + 1) << window->node.name;
    }
}

// A column of pictures shows each row's in the middle of its own lines, and the text columns keep their rows level
// with it.
TEST_F(Windows, APictureColumnShowsEachRowsPicturesLevelWithItsTexts) {
    RoundHistory& history = windows.history;
    // This row is there before the column turns to pictures and the others come after, so both
    // ways into the column are covered.
    history.addRow({"1", "a"});
    windows.openHistory();
    const Sprite dot = makeSprite({8, 8}, [](Canvas&) {});
    // Column 1 is WON. Its cells become one dot for each character: "a" gives one, "bcd" three and
    // the empty cell none, four in all.
    history.showAsPictures(1,
                           {.pictures = [&](const std::string& cell) { return std::vector<Sprite>(cell.size(), dot); },
                            .size = {20, 30},
                            .lines = 2});
    history.addRow({"2", "bcd"});
    history.addRow({"3\nthree", ""});
    stage.frame();

    const Node& pictures = *history.node().find("WONPictures");
    std::vector<Rect> shown;
    for (const auto& child : pictures.children()) shown.push_back(child->rect);
    ASSERT_EQ(shown.size(), 4U) << "one for a, three for bcd, none for the empty cell";
    const Label& won = *history.node().find("WON")->component<Label>();
    const Label& round = *history.node().find("ROUND")->component<Label>();
    EXPECT_EQ(won.text(), "") << "the pictures stand in the texts' place";
    // Rows of two lines each: the rounds' texts start on lines 0, 2 and 4.
    EXPECT_EQ(round.text(), "1\n\n2\n\n3\nthree\n");
    // Three rows of two lines make six lines in the column's height. The middle of a row is the
    // border between its two lines, so the first row's pictures are centred at 1 line and the
    // second row's at 3.
    const double line = (pictures.rect.h) / 6;
    EXPECT_DOUBLE_EQ(shown[0].center().y, line);
    EXPECT_DOUBLE_EQ(shown[1].center().y, 3 * line);
    EXPECT_DOUBLE_EQ(shown[2].y, shown[1].y);
    // The three dots of "bcd" are shown[1] to shown[3]: equal gaps between them, and equal space
    // left and right of the group.
    EXPECT_DOUBLE_EQ(shown[2].x - shown[1].right(), shown[3].x - shown[2].right());
    EXPECT_DOUBLE_EQ(shown[1].x - pictures.bounds().x, pictures.bounds().right() - shown[3].right())
        << "in the middle of the column";
    // The history still gives back the texts it was handed, though the label in the picture column
    // is empty.
    EXPECT_EQ(history.rows().back(), (std::vector<std::string>{"3\nthree", ""}));
}

// The rows stand apart as the room writes them: right under each other, an empty line between them, or one above
// the first too; a picture column keeps level with the texts.
TEST_F(Windows, SpacesItsRowsAsTheRoomWritesThem) {
    struct Case {
        RoundHistory::Spacing spacing;
        const char* round;
        int firstPictureLine;
    };
    RoundHistory& history = windows.history;
    const Sprite dot = makeSprite({8, 8}, [](Canvas&) {});
    history.showAsPictures(1,
                           {.pictures = [&](const std::string&) { return std::vector<Sprite>{dot}; }, .size = {8, 8}});
    // The rows differ in height, one line and two, so a layout that gave each row the same height
    // would fail.
    history.addRow({"1", "a"});
    history.addRow({"2\ntwo", "b"});
    windows.openHistory();
    for (const Case& c : {Case{RoundHistory::Spacing::Packed, "1\n2\ntwo\n", 0},
                          Case{RoundHistory::Spacing::BlankBetween, "1\n\n2\ntwo\n", 0},
                          Case{RoundHistory::Spacing::BlankAround, "\n1\n\n2\ntwo\n", 1}}) {
        history.setSpacing(c.spacing);
        stage.frame();
        EXPECT_EQ(history.node().find("ROUND")->component<Label>()->text(), c.round);
        const Node& pictures = *history.node().find("WONPictures");
        // Each line of the text ends in a newline, so counting them gives the column's height in
        // lines: 3 when packed, 4 with a blank between and 5 with one above too.
        const auto lines = static_cast<double>(std::ranges::count(std::string_view(c.round), '\n'));
        const double line = pictures.rect.h / lines;
        ASSERT_EQ(pictures.children().size(), 2U);
        // The first row is one line high, so its picture is centred half a line down: at 0.5
        // lines, or at 1.5 below a leading blank.
        EXPECT_DOUBLE_EQ(pictures.children().front()->rect.center().y, (c.firstPictureLine + 0.5) * line);
        // The second row fills the last two lines, so its middle is one line above the bottom: at
        // 2 of 3 lines when packed.
        EXPECT_DOUBLE_EQ(pictures.children().back()->rect.center().y, pictures.rect.h - line)
            << "the second row's picture in the middle of its last two lines";
    }
}

// A tab left slid out lies under an open window whole, or clear of it: none peeks out at a window's edge.
TEST(WindowsOverTheMenu, CoverEachSlidOutTabWholeOrLeaveItClear) {
    const SlideMenuMotion down{};
    const SlideMenuMotion left{.direction = SlideMenuMotion::Direction::Left, .openAt = {80, 127, 173}};
    for (const SlideMenuMotion& motion : {down, left}) {
        TestStage stage;
        Node& overlay = stage.scene->add("overlay", kStage);
        SlideMenu& menu = overlay.add("slideMenu").attach<SlideMenu>(motion);
        const TableWindows windows{overlay, {"ROUND", "WON"}, Rules{.title = "Game"}};
        menu.setOpen(true);
        // Lets the slide end first, so that the tabs are measured where they come to rest.
        stage.wait(1.5);
        for (const bool history : {true, false}) {
            history ? windows.openHistory() : windows.openRules();
            const ModalWindow& window =
                history ? windows.history.window : static_cast<const ModalWindow&>(windows.rules);
            const Rect card = onStage(*window.node.find("card"));
            for (const Button* tab : {&menu.historybtn, &menu.rulesbtn, &menu.closebtn}) {
                const Rect place = onStage(tab->node());
                // Wholly to one side of the card is enough. Edges that just touch count as clear.
                const bool clear = place.right() <= card.x || place.x >= card.right() || place.bottom() <= card.y ||
                                   place.y >= card.bottom();
                // All four edges must lie within the card. With a card from 100 to 700, a tab from
                // 90 to 150 is neither clear nor covered, and fails.
                const bool covered = place.x >= card.x && place.right() <= card.right() && place.y >= card.y &&
                                     place.bottom() <= card.bottom();
                EXPECT_TRUE(clear || covered)
                    << window.node.name << " " << tab->node().name << " at " << place.x << "," << place.y
                    << ", the window " << card.x << "," << card.y << " to " << card.right() << "," << card.bottom();
            }
        }
    }
}

}  // namespace
}  // namespace casino
