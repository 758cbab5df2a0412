#include "shared/table/table_chrome.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/test_stage.h"

namespace casino {
namespace {

struct Chrome : testing::Test {
    TestStage stage;
    Node& overlay = stage.scene->add("overlay", kStage);
    const TableChrome chrome{overlay,
                             {.headings = {"ROUND", "WON"}, .rules = {.title = "Game"}, .alert = {200, 70, 400, 74}}};

    std::array<bool, 4> usable() const {
        const SlideMenu& menu = chrome.menu;
        return {menu.menuButton.interactable(), menu.historybtn.interactable(), menu.rulesbtn.interactable(),
                menu.closebtn.interactable()};
    }
};

// An alert is read over an open window, and a window covers the menu.
TEST_F(Chrome, LaysTheMenuTheWindowsAndTheAlertBoxOnTheOverlayBackToFront) {
    std::vector<std::string> names;
    for (const auto& child : overlay.children()) names.push_back(child->name);
    EXPECT_EQ(names, (std::vector<std::string>{"slideMenu", "HistoryWindow", "RulesWindow", "alerts"}));
    EXPECT_EQ(&chrome.menu.node(), overlay.children()[0].get());
    EXPECT_EQ(&chrome.history.window.node, overlay.children()[1].get());
    EXPECT_EQ(&chrome.rules.node, overlay.children()[2].get());
    EXPECT_EQ(&chrome.alertBox.node(), overlay.children()[3].get());
    EXPECT_NE(chrome.alertBox.node().find("AlertBox"), nullptr);
    EXPECT_NE(chrome.alertBox.node().find("alert"), nullptr) << "the title a look leaves as it is";
}

TEST_F(Chrome, LocksTheMenuButtonAndEveryTabWithLeaveAndATabByItself) {
    struct Case {
        Locks locks;
        std::array<bool, 4> usable;  ///< menu button, history, rules, leave
    };
    // In turn, so that each case also frees what the one before locked.
    for (const Case& c :
         {Case{{}, {true, true, true, true}}, Case{kLockAll, {false, false, false, false}},
          Case{{.history = true}, {true, false, true, true}}, Case{{.rules = true}, {true, true, false, true}},
          Case{{.leave = true}, {false, false, false, false}},
          Case{{.history = true, .rules = true}, {true, false, false, true}}, Case{{}, {true, true, true, true}}}) {
        chrome.lock(c.locks);
        EXPECT_EQ(usable(), c.usable) << c.locks.history << c.locks.rules << c.locks.leave;
    }
}

// Sliding a shut menu shut again would block its button for a moment, and the player's press with it.
TEST_F(Chrome, ClosingTheMenuSlidesAnOpenOneShutAndLeavesAShutOnesButtonFree) {
    chrome.closeMenu();
    stage.click(chrome.menu.menuButton.node().stageCenter());
    EXPECT_FALSE(chrome.menu.isMenuClosed()) << "the press right after opens it";

    stage.wait(1.5);
    chrome.closeMenu();
    EXPECT_TRUE(chrome.menu.isMenuClosed());
    stage.wait(1.5);
    EXPECT_FALSE(chrome.menu.historybtn.node().isActive()) << "its tabs are home";
}

}  // namespace
}  // namespace casino
