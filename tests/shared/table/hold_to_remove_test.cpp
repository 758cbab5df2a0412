/*
 * Presses one node through a TestStage and checks which signal HoldToRemove answers with: select,
 * remove or right click. The fixture turns each signal into a word in one list, so a comparison
 * also shows that nothing else was said. The constructor's flag decides whether a right click
 * removes or has a signal of its own.
 */
#include "shared/table/hold_to_remove.h"

#include <gtest/gtest.h>

#include "support/test_stage.h"

namespace casino {
namespace {

struct Place : testing::Test {
    explicit Place(bool rightClickRemoves = true) {
        auto& input = node.attach<HoldToRemove>(rightClickRemoves);
        keep.push_back(input.selected.connect([this] { said.push_back("select"); }));
        keep.push_back(input.removeLast.connect([this] { said.push_back("remove"); }));
        keep.push_back(input.rightClicked.connect([this] { said.push_back("right"); }));
    }
    // The point (100, 100) is the middle of the node, which spans 50 to 150 both ways.
    void press(int pointer, double seconds, PointerButton button = PointerButton::Left) {
        stage.post(PointerAction{PointerAction::Kind::Down, {100, 100}, pointer, button});
        stage.wait(seconds);
        stage.post(PointerAction{PointerAction::Kind::Up, {100, 100}, pointer, button});
    }

    TestStage stage;
    Node& node = stage.scene->add("spot", {50, 50, 100, 100});
    std::vector<Handle> keep;
    std::vector<std::string> said;
};

TEST_F(Place, AHeldTouchRemovesOnItsLiftAndEverythingElseSelects) {
    const int finger = 1;
    struct Case {
        int pointer;
        double seconds;
        PointerButton button;
        const char* says;
    };
    // Time alone does not remove: 0.6 seconds remove for a finger but select for the mouse.
    for (const Case& pressed :
         {Case{finger, 0.1, PointerButton::Left, "select"}, Case{finger, 0.6, PointerButton::Left, "remove"},
          Case{kMouse, 0.6, PointerButton::Left, "select"}, Case{kMouse, 0.1, PointerButton::Right, "remove"}}) {
        said.clear();
        press(pressed.pointer, pressed.seconds, pressed.button);
        EXPECT_EQ(said, std::vector<std::string>{pressed.says}) << pressed.pointer << " " << pressed.seconds;
    }
}

// TEST_F builds its fixture without arguments, so the other flag needs a type of its own.
struct PlaceWithoutRightRemoval : Place {
    PlaceWithoutRightRemoval() : Place(false) {}
};

TEST_F(PlaceWithoutRightRemoval, ARightClickIsItsOwnAndOnlyTheHeldTouchRemoves) {
    press(kMouse, 0.1, PointerButton::Right);
    press(1, 0.6);
    press(kMouse, 0.1);
    EXPECT_EQ(said, (std::vector<std::string>{"right", "remove", "select"}));
}

}  // namespace
}  // namespace casino
