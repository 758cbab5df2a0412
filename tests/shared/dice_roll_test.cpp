/*
 * Rolls dice on a stage and checks them frame by frame: how they move, which faces pass, where
 * they come to rest and when they report. StartRolling takes the Result set before it, shows
 * changing faces for two seconds, then fires stopped once. Below the script, tumbleTurns plans the
 * quarter turns that lead to the result, and dieBodySprite draws a die in any pose. A blank, face
 * 0, stands for a result outside 1 to 6. The last tests look at painted pixels instead of the
 * script's state.
 */
#include "shared/dice/dice_roll.h"

#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/backend/graphics/cairo_painter.h"
#include "support/test_stage.h"

namespace casino {
namespace {

// Every die added here writes its name into reports when it stops, so a test can check both the
// number and the order of the reports. The handles of these connections are kept as long as the
// fixture lives.
struct Die : testing::Test {
    // A die is 60 units wide; the distances expected in the tests are measured against that. The
    // stage is a parameter so that a twin can roll in an engine of its own.
    DiceRollScript& addDie(const std::string& name, TestStage& on) {
        auto& die = on.scene->add(name, {0, 0, 60, 60}).attach<DiceRollScript>();
        handles.push_back(die.stopped.connect([this, name] { reports.push_back(name); }));
        return die;
    }
    DiceRollScript& addDie(const std::string& name) { return addDie(name, stage); }

    TestStage stage;
    std::vector<Handle> handles;
    std::vector<std::string> reports;
};

/// What a die shows in one frame: its face and pose, where its cube stands and how it is turned.
using Look = std::tuple<int, int, int, int, double, double, double>;

// Gathers the state that decides the view, so that two dice can be compared with one ==. The
// position is relative to the die's own node, and the numbers are compared exactly.
Look lookOf(const DiceRollScript& die) {
    const DiePose& pose = die.pose();
    return {die.shownFace(),   pose.facing.top,   static_cast<int>(pose.turn), pose.step,
            die.cube().rect.x, die.cube().rect.y, die.cube().rotation};
}

TEST_F(Die, RestsAfterTwoSecondsOnItsResultOrBlankInItsPlaceAndAlwaysReports) {
    struct Case {
        int result;
        int face;
    };
    for (const Case& c : {Case{2, 2}, Case{5, 5}, Case{6, 6}, Case{1, 1}, Case{7, 0}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.result);
        // The dice of earlier passes stay on the stage and share this list, so it is emptied
        // before each roll.
        reports.clear();
        DiceRollScript& die = addDie("die" + std::to_string(c.result));
        die.Result = c.result;
        die.StartRolling();
        // The two checks close in on the roll's two seconds: at 1.95 s it is still on, at 2.05 s
        // it is over and has reported.
        stage.wait(1.95);
        EXPECT_TRUE(die.isRolling());
        EXPECT_TRUE(reports.empty());
        stage.wait(0.1);
        EXPECT_FALSE(die.isRolling());
        EXPECT_EQ(die.shownFace(), c.face);
        EXPECT_EQ(die.pose().step, 0);
        // The tumble moves and turns both parts; at rest they must fill the node again without any
        // rotation left.
        for (const Node* part : {&die.cube(), &die.shadow()}) {
            EXPECT_EQ(part->rect, die.node().bounds());
            EXPECT_EQ(part->rotation, 0);
        }
        EXPECT_EQ(reports.size(), 1u);
        stage.wait(2);
        EXPECT_EQ(reports.size(), 1u) << "one report a roll";
    }
}

TEST_F(Die, ThreeDiceRolledTogetherTumbleEachOnItsOwnWayThroughChangingFacesToTheirResults) {
    // Two dice get the same result, so it is their way there that has to tell them apart.
    const std::array results{3, 3, 6};
    std::array<DiceRollScript*, 3> dice{&addDie("one"), &addDie("two"), &addDie("three")};
    for (std::size_t i = 0; i < dice.size(); ++i) {
        dice[i]->Result = results[i];
        dice[i]->StartRolling();
    }
    std::array<std::set<int>, 3> faces;
    std::array<std::set<double>, 3> angles;
    std::array<double, 3> farthest{};
    std::array<int, 3> lastFace{};
    int alike = 0;
    // One frame short of the roll's end, so that the dice are still rolling in every frame looked
    // at, the last one included.
    const int frames = static_cast<int>(DiceRollScript::kRollSeconds * stage.fps) - 1;
    for (int frame = 0; frame < frames; ++frame) {
        stage.frame();
        std::array<Look, 3> looks;
        for (std::size_t i = 0; i < dice.size(); ++i) {
            const DiceRollScript& die = *dice[i];
            ASSERT_TRUE(die.isRolling());
            const int face = die.shownFace();
            ASSERT_GE(face, 1) << "a face, not a blank, is shown while it rolls";
            ASSERT_LE(face, 6);
            if (lastFace[i] != 0) {
                // Opposite faces add up to 7. After a 3, a 4 would need half a turn within one
                // frame, while 1, 2, 5 and 6 are each a quarter turn away; 0 in lastFace means
                // there is no earlier frame yet.
                EXPECT_NE(face, 7 - lastFace[i]) << "the faces come round a quarter turn at a time";
            }
            lastFace[i] = face;
            faces[i].insert(face);
            angles[i].insert(die.cube().rotation);
            // Measures how far the cube's centre has strayed from the middle of its node, in units
            // of which the die has 60.
            const Vec2 moved = die.cube().rect.center() - die.node().bounds().center();
            farthest[i] = std::max(farthest[i], moved.length());
            looks[i] = lookOf(die);
        }
        // Their own ways: the same face may come up on two dice, but never the same view in the same place.
        alike += looks[0] == looks[1] || looks[1] == looks[2] || looks[0] == looks[2];
    }
    // Dice one and two both finish on a 3 and may look the same once they lie still, so a few
    // matching frames are tolerated.
    EXPECT_LE(alike, 2) << "frames in which two dice looked alike";
    for (std::size_t i = 0; i < dice.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(faces[i].size(), 4u);
        EXPECT_GT(angles[i].size(), 60u);
        EXPECT_GT(farthest[i], 3) << "it leaves its place";
        EXPECT_LT(farthest[i], 20) << "and stays near it";
        EXPECT_EQ(dice[i]->shownFace(), results[i]) << "it has come to rest on its result before the roll ends";
    }
}

TEST_F(Die, ARollIsTheTumbleItIsGivenOrOneDrawnFromTheEnginesSeed) {
    // Drawn: two engines of the same seed roll alike, frame by frame.
    TestStage other;
    // Each engine draws one tumble, so both take the same one from their equal seeds. A second
    // roll in either stage before this would shift its draws and part the two.
    DiceRollScript& die = addDie("die");
    DiceRollScript& twin = addDie("twin", other);
    for (DiceRollScript* each : {&die, &twin}) {
        each->Result = 4;
        each->StartRolling();
    }
    for (int frame = 0; frame < 100; ++frame) {
        stage.frame();
        other.frame();
        ASSERT_EQ(lookOf(die), lookOf(twin)) << frame;
    }

    // Given: a tumble that wanders only across, one way, without a hop or a spin, lies still once it has settled.
    const DieTumble tumble{
        .reach = {-0.1, 0}, .waves = 1, .spins = 0, .hops = 2, .hop = 0, .settles = 0.5, .walk = 4, .ways = 7};
    // The reach is a share of the die's size: -0.1 of 60 units is -6 across and 0 down. With no
    // hop and no spin, y and rotation have to stay at exactly 0 in each frame.
    die.Result = 2;
    die.StartRolling(tumble);
    double least = 0;
    for (int frame = 0; frame < 59; ++frame) {
        stage.frame();
        // Keeps the leftmost position, since the cube swings out and comes back and no single
        // frame is sure to catch the extreme.
        least = std::min(least, die.cube().rect.x);
        EXPECT_EQ(die.cube().rect.y, 0);
        EXPECT_EQ(die.cube().rotation, 0);
    }
    EXPECT_NEAR(least, -6, 0.1) << "a tenth of its size to the left at the farthest";
    stage.wait(0.1);
    // The tumble settles before the roll is over: the cube is back in its place on a 2 and
    // isRolling still holds.
    EXPECT_EQ(die.cube().rect, die.node().bounds());
    EXPECT_EQ(die.shownFace(), 2);
    EXPECT_TRUE(die.isRolling()) << "lying still, it still waits for the roll's end to report";
}

TEST(DieTumble, TurnsFromAnyFacingThroughMostFacesToTheResultWithoutGoingBack) {
    for (int front = 1; front <= 6; ++front) {
        for (int top = 1; top <= 6; ++top) {
            // The top can be neither the front nor the face opposite it, which leaves four tops
            // for each front: 24 facings in all. Each is tried with seven results and three values
            // of ways.
            if (top == front || top == 7 - front) continue;
            for (int result = 0; result <= 6; ++result) {
                for (const std::uint64_t ways : {0ULL, 5ULL, 0x9E3779B97F4A7C15ULL}) {
                    SCOPED_TRACE(testing::Message() << front << "/" << top << " to " << result << " by " << ways);
                    const DieFacing from{front, top};
                    const std::vector<DieTurn> turns = tumbleTurns(from, result, {.walk = 6, .ways = ways});
                    // The walk asks for six turns. Up to two more may be added, so that the result
                    // can be reached without turning straight back.
                    ASSERT_GE(turns.size(), 6u);
                    ASSERT_LE(turns.size(), 8u);
                    DieFacing at = from;
                    std::set<int> seen{at.front};
                    for (std::size_t i = 0; i < turns.size(); ++i) {
                        if (i > 0) {
                            // Undoing the turn before would bring back the face that has just
                            // left; the first turn has none before it.
                            EXPECT_NE(turns[i], reverse(turns[i - 1]));
                        }
                        const DieFacing next = turned(at, turns[i]);
                        // A quarter turn puts a neighbouring face in front, never the opposite
                        // one, and the new top must again be a neighbour of the new front. From
                        // front 2 and top 1, for example, 5 cannot come next.
                        EXPECT_NE(next.front, 7 - at.front);
                        EXPECT_NE(next.top, next.front);
                        EXPECT_NE(next.top, 7 - next.front);
                        at = next;
                        seen.insert(at.front);
                    }
                    // A result of 0 names no face, so the walk may end on any front.
                    if (result != 0) {
                        EXPECT_EQ(at.front, result);
                    }
                    // The starting face counts among the five.
                    EXPECT_GE(seen.size(), 5u);
                }
            }
        }
    }
}

TEST_F(Die, ThreeDiceReportThreeTimesAndARestartedRollReportsOnce) {
    std::vector<DiceRollScript*> dice{&addDie("one"), &addDie("two"), &addDie("three")};
    for (DiceRollScript* die : dice) die->StartRolling();
    stage.wait(1);
    // Starting again gives up the roll under way: its end at 2 s passes without a report. The new
    // one runs from 1 s to 3 s, so "two" comes last although it was started with the others.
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
    // Showing a face stops the roll at once. The wait goes past the time at which the roll would
    // have ended, to prove that no late report follows.
    die.showFace(4);
    EXPECT_EQ(die.cube().rect, die.node().bounds());
    stage.wait(2);
    EXPECT_EQ(die.shownFace(), 4);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Die, PaintsPipsOrColoursAndMarksTheDieThatWaits) {
    const DieLook pips;
    DieLook colours;
    // The colours stand in the order of the faces, the first for face 1 and the last for face 6. A
    // face without one, such as 9, falls back to the body's colour and the mark.
    colours.faceColors = std::array{rgb(0xF2C230), rgb(0x2E9A55), rgb(0x17171C), rgb(0xBB1F2C), kWhite, rgb(0x2A6FD0)};
    struct Case {
        const DieLook* look;
        int face;
        Color middle;  ///< about what the face shows beside its middle, its gloss aside
        bool marked;   ///< the middle itself shows the question mark of a die that waits, unlike the face beside it
    };
    // Splits a pixel into red, green and blue between 0 and 1, the scale on which the die's
    // colours are given.
    const auto pixelAt = [](const Bitmap& bitmap, int x, int y) {
        const std::uint32_t pixel = bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
        return std::array{static_cast<double>((pixel >> 16) & 0xFF) / 255,
                          static_cast<double>((pixel >> 8) & 0xFF) / 255, static_cast<double>(pixel & 0xFF) / 255};
    };
    // Plain pips on a 1 put a pip in the very middle, so its own colour is expected there; a 2
    // leaves the middle free and shows the body.
    for (const Case& c :
         {Case{&pips, 1, pips.ones, false}, Case{&pips, 2, pips.body, false}, Case{&pips, 0, pips.body, true},
          Case{&colours, 1, rgb(0xF2C230), false}, Case{&colours, 6, rgb(0x2A6FD0), false},
          Case{&colours, 3, rgb(0x17171C), false}, Case{&colours, 9, colours.body, true}}) {
        SCOPED_TRACE(testing::Message() << "face " << c.face << (c.look->faceColors ? " in colours" : ""));
        // The node's middle lies at (400, 318) on the stage. The point sampled below is five units
        // to its left and six lower, the middle of the visible front.
        Node& node = stage.scene->add("die", {370, 288, 60, 60});
        node.attach<DiceRollScript>(*c.look).showFace(c.face);
        const Bitmap& bitmap = stage.render();
        // The cube shows its top and its right side too, so its face stands low and left in its square.
        const int x = 395;
        const int y = 324;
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
                    // Adds up the differences of the three channels and keeps the largest of the
                    // 49 pixels, so one pixel on a stroke is enough.
                    most = std::max(most, std::abs(middle[0] - face[0]) + std::abs(middle[1] - face[1]) +
                                              std::abs(middle[2] - face[2]));
                }
            }
            EXPECT_GT(most, 0.2);
        }
        // The next case puts its die in the same place, so this one has to be gone from the stage
        // by then.
        node.destroy();
        stage.frame();
    }
}

TEST(DieArt, AnyViewOfATurningDieStaysWithinItsPicture) {
    const CairoPainter painter(kDefaultFontFolder);
    // A fifth of 60 is 12, and 60 + 2 * 12 makes 84.
    constexpr int kPixels = 84;  // the die's 60 and the margin of a fifth on each side
    for (int front = 1; front <= 6; ++front) {
        for (const DieTurn turn : {DieTurn::Down, DieTurn::Up, DieTurn::Left, DieTurn::Right}) {
            // Step 0 is the resting pose, and the later steps lead through the turn, so each of
            // the four directions is seen at every stage of its way.
            for (int step = 0; step < DiePose::kSteps; ++step) {
                SCOPED_TRACE(testing::Message() << front << " turning " << static_cast<int>(turn) << " " << step);
                const Sprite sprite =
                    dieBodySprite({60, 60}, {.facing = DieFacing::resting(front), .turn = turn, .step = step});
                const Bitmap bitmap = painter.paint(*sprite, kPixels, kPixels);
                int painted = 0;
                int onTheRim = 0;
                for (int y = 0; y < kPixels; ++y) {
                    for (int x = 0; x < kPixels; ++x) {
                        // The top byte is the alpha; a faint trace of up to 8 does not count as
                        // painted.
                        const bool shows = (bitmap.pixels[static_cast<std::size_t>(y * kPixels + x)] >> 24) > 8;
                        painted += shows;
                        onTheRim += shows && (x < 2 || y < 2 || x >= kPixels - 2 || y >= kPixels - 2);
                    }
                }
                EXPECT_GT(painted, 60 * 60 / 2) << "at least a face of the cube, seen straight on";
                // Paint within two pixels of the edge would mean that the cube reaches the end of
                // its picture and may be cut off there.
                EXPECT_EQ(onTheRim, 0);
            }
        }
    }
}

}  // namespace
}  // namespace casino
