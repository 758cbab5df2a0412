#include "shared/dice/dice_roll.h"

#include <array>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "support/test_stage.h"

namespace casino {
namespace {

struct Die : testing::Test {
    DiceRollScript& addDie(const std::string& name) {
        auto& die = stage.scene->add(name, {0, 0, 60, 60}).attach<DiceRollScript>();
        listen(die, [this, name] { reports.push_back(name); });
        return die;
    }
    void listen(DiceRollScript& die, std::function<void()> report) { handles.push_back(die.stopped.connect(report)); }

    TestStage stage;
    std::vector<Handle> handles;
    std::vector<std::string> reports;
};

TEST_F(Die, RestsAfterTwoSecondsOnItsResultOrBlankAndAlwaysReports) {
    struct Case {
        int result;
        int face;
    };
    for (const Case& c : {Case{2, 2}, Case{5, 5}, Case{6, 6}, Case{1, 1}, Case{7, 0}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.result);
        reports.clear();
        DiceRollScript& die = addDie("die" + std::to_string(c.result));
        die.Result = c.result;
        die.StartRolling();
        stage.wait(1.95);
        EXPECT_TRUE(die.isRolling());
        EXPECT_TRUE(reports.empty());
        stage.wait(0.1);
        EXPECT_FALSE(die.isRolling());
        EXPECT_EQ(die.shownFace(), c.face);
        EXPECT_EQ(die.node().rotation, 0);
        EXPECT_EQ(die.node().scale, (Vec2{1, 1}));
        EXPECT_EQ(reports.size(), 1u);
        stage.wait(2);
        EXPECT_EQ(reports.size(), 1u) << "one report a roll";
    }
}

TEST_F(Die, TumblesThroughWholeFacesWhileItRolls) {
    DiceRollScript& die = addDie("die");
    die.Result = 3;
    die.StartRolling();
    std::set<int> faces;
    std::set<double> angles;
    for (int frame = 0; frame < 60; ++frame) {
        stage.frame();
        faces.insert(die.shownFace());
        angles.insert(die.node().rotation);
        ASSERT_GE(die.shownFace(), 1) << "a face, not a blank, is shown while it rolls";
        ASSERT_LE(die.shownFace(), 6);
        ASSERT_GE(die.node().scale.y, 0.5) << "never so thin that the face cannot be read";
    }
    EXPECT_EQ(faces.size(), 6u);
    EXPECT_GT(angles.size(), 30u);
}

TEST_F(Die, TurnsEitherWayAsTheCoinsFall) {
    std::set<bool> clockwise;
    std::set<int> firstFaces;
    for (int roll = 0; roll < 24; ++roll) {
        DiceRollScript& die = addDie("die" + std::to_string(roll));
        die.StartRolling();
        stage.wait(0.1);
        clockwise.insert(die.node().rotation < 180);  // 40 degrees one way or the other
        firstFaces.insert(die.shownFace());
    }
    EXPECT_EQ(clockwise.size(), 2u);
    EXPECT_EQ(firstFaces.size(), 2u) << "the faces come round one way or the other";
}

TEST_F(Die, ThreeDiceReportThreeTimesAndARestartedRollReportsOnce) {
    std::vector<DiceRollScript*> dice{&addDie("one"), &addDie("two"), &addDie("three")};
    for (DiceRollScript* die : dice) die->StartRolling();
    stage.wait(1);
    dice[1]->StartRolling();
    stage.wait(1.1);
    EXPECT_EQ(reports, (std::vector<std::string>{"one", "three"}));
    stage.wait(1);
    EXPECT_EQ(reports, (std::vector<std::string>{"one", "three", "two"}));
}

TEST_F(Die, ShowsAFaceAtRestWithoutReporting) {
    DiceRollScript& die = addDie("die");
    die.StartRolling();
    stage.wait(0.5);
    die.showFace(4);
    stage.wait(2);
    EXPECT_EQ(die.shownFace(), 4);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Die, PaintsPipsOrColoursAndMarksTheDieThatWaits) {
    const DieLook pips;
    DieLook colours;
    colours.faceColors = std::array{rgb(0xF2C230), rgb(0x2E9A55), rgb(0x17171C), rgb(0xBB1F2C), kWhite, rgb(0x2A6FD0)};
    struct Case {
        const DieLook* look;
        int face;
        Color middle;  ///< about what the face shows beside its middle, its gloss aside
        bool marked;   ///< the middle itself shows the question mark of a die that waits, unlike the face beside it
    };
    const auto pixelAt = [](const Bitmap& bitmap, int x, int y) {
        const std::uint32_t pixel = bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
        return std::array{static_cast<double>((pixel >> 16) & 0xFF) / 255,
                          static_cast<double>((pixel >> 8) & 0xFF) / 255, static_cast<double>(pixel & 0xFF) / 255};
    };
    for (const Case& c :
         {Case{&pips, 1, pips.ones, false}, Case{&pips, 2, pips.body, false}, Case{&pips, 0, pips.body, true},
          Case{&colours, 1, rgb(0xF2C230), false}, Case{&colours, 6, rgb(0x2A6FD0), false},
          Case{&colours, 3, rgb(0x17171C), false}, Case{&colours, 9, colours.body, true}}) {
        SCOPED_TRACE(testing::Message() << "face " << c.face << (c.look->faceColors ? " in colours" : ""));
        Node& node = stage.scene->add("die", {370, 288, 60, 60});
        node.attach<DiceRollScript>(*c.look).showFace(c.face);
        const Bitmap& bitmap = stage.render();
        // A die of colours shows its top and its right side too, so its face stands low and left in its square.
        const int x = c.look->faceColors ? 395 : 400;
        const int y = c.look->faceColors ? 323 : 318;
        // The mark of a die that waits stands in the middle of its face; beside it the face is plain.
        const auto face = pixelAt(bitmap, c.marked ? x - 14 : x, c.marked ? y + 12 : y);
        EXPECT_NEAR(face[0], c.middle.r, 0.2);
        EXPECT_NEAR(face[1], c.middle.g, 0.2);
        EXPECT_NEAR(face[2], c.middle.b, 0.2);
        if (c.marked) {
            // The mark's strokes are thin: it shows somewhere within a few units of the middle.
            double most = 0;
            for (int dx = -3; dx <= 3; ++dx) {
                for (int dy = -3; dy <= 3; ++dy) {
                    const auto middle = pixelAt(bitmap, x + dx, y + dy);
                    most = std::max(most, std::abs(middle[0] - face[0]) + std::abs(middle[1] - face[1]) +
                                              std::abs(middle[2] - face[2]));
                }
            }
            EXPECT_GT(most, 0.2);
        }
        node.destroy();
        stage.frame();
    }
}

}  // namespace
}  // namespace casino
