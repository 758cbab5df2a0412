/*
 * Drives whole scenes frame by frame and checks the engine's timing and lifetimes: node
 * destruction, scene loads, input, routines, tweens, signals and easing curves. Probe writes the
 * steps of its life to a journal and runs whatever a test hangs on its update and step, so a test
 * reads as an action followed by the journal expected. TestStage supplies the engine, and its wait
 * and frame move time on at the stage's frame rate. A journal has to outlive the stage, whose
 * nodes still write to it when destroyed.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/scene/node_tweens.h"
#include "support/log_capture.h"
#include "support/test_stage.h"

namespace casino {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Probe : Component {
    Probe(Node& node, Journal& journal) : Component(node), journal(journal) {}

    void onStart() override { journal.emplace_back("start"); }
    void onEnable() override { journal.emplace_back("enable"); }
    void onDisable() override { journal.emplace_back("disable"); }
    void onDestroy() override { journal.emplace_back("destroy"); }
    void onUpdate(double) override {
        if (update) update();
    }
    void onPhysicsStep() override {
        if (step) step();
    }

    // Ticks once a second until stopped, in game time or real time. The waits follow one another
    // in a loop, so any drift between them would add up over many ticks.
    TimedRoutine count(int* ticks, bool realTime) {
        for (;;) {
            co_await (realTime ? waitRealSeconds(1) : waitSeconds(1));
            ++*ticks;
        }
    }

    TimedRoutine hideOwner() {
        co_await nextFrame();
        node().hide();
        journal.emplace_back("step finished");
        co_await nextFrame();
        journal.emplace_back("went on");
    }

    Journal& journal;
    std::function<void()> update;
    std::function<void()> step;
};

struct Scenes : testing::Test {
    Probe& addProbe() { return stage.scene->add("probe").attach<Probe>(journal); }

    // Declared before the stage so as to be destroyed after it: the probes' onDestroy still writes
    // here.
    Journal journal;
    TestStage stage;
};

TEST_F(Scenes, ACallbackMayDestroyItsOwnNode) {
    Probe& probe = addProbe();
    const Ref<Probe> ref(&probe);
    ValueTween tween = tweenScale(probe.node(), {2, 2}, {.seconds = 1});
    // Destroying disables the probe at once, but the node stays until the callback is over, so its
    // name can still be read; "destroy" comes after "probe". The tween is still running on the
    // node when it goes.
    probe.update = [&] {
        probe.node().destroy();
        stage.scene->add("sibling").destroy();
        journal.push_back(probe.node().name);
    };
    stage.wait(2);
    EXPECT_THAT(journal, ElementsAre("enable", "start", "disable", "probe", "destroy"));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(stage.scene->children().empty());
}

TEST_F(Scenes, ANodeDoomedAfterOneAboveItGoesWithItOnce) {
    // Moved under a parent that is already doomed, a node is doomed after it: it is deleted with the parent, never a
    // second time on its own (AddressSanitizer sees a second).
    Node& parent = stage.scene->add("parent");
    Node& moved = stage.scene->add("moved");
    Probe& probe = parent.add("child").attach<Probe>(journal);
    probe.update = [&] {
        if (parent.isDestroyed()) return;
        parent.destroy();
        moved.setParent(parent);
    };
    stage.frame();
    EXPECT_TRUE(stage.scene->children().empty());
    EXPECT_EQ(journal.back(), "destroy");
}

TEST_F(Scenes, ALoadFromACallbackReplacesEverythingButWhatIsKept) {
    stage.engine.addScene({"Room", [](Node& root) { root.add("table").tag = "Table"; }});
    stage.engine.addScene({"Panel", [](Node& root) { root.add("sound").tag = "Sound"; }});
    Node& kept = stage.scene->add("kept");
    kept.tag = "Session";
    stage.engine.keepAcrossScenes(kept);
    Probe& probe = addProbe();
    probe.listen(probe.node().pointer().clicked, [&] {
        // This callback belongs to a node that the load deletes. "Nowhere" was not added as a
        // scene, and asking for it must leave Room active.
        stage.engine.loadScene("Room");
        stage.engine.loadSceneOnTop("Panel");
        stage.engine.loadScene("Nowhere");
    });
    stage.click({10, 10});
    stage.frame();

    EXPECT_EQ(journal.back(), "destroy");
    EXPECT_EQ(stage.engine.activeScene(), "Room");
    EXPECT_EQ(stage.engine.findWithTag("Session"), &kept);
    EXPECT_EQ(stage.engine.findWithTag("Sound")->path(), "Panel/sound");
}

TEST(SceneChange, TheNextSceneTakesNoPressThatBeganBeforeItNorATapInItsFirstMoment) {
    using Kind = PointerAction::Kind;
    // A button that loads the next scene, which has a button in the same place: what reaches the second?
    struct Case {
        const char* name;
        int pointer;
        double secondTapAfter;  ///< From the first; below 0, the finger stays down over the change
        const char* seen;
    };
    for (const Case& c : {Case{"a double click", kMouse, 0.2, ""}, Case{"a double tap", 0, 0.2, ""},
                          Case{"a finger held over the change", 0, -1, ""},
                          Case{"a tap once the first moment is over", 0, 0.45, "pressed clicked"}}) {
        SCOPED_TRACE(c.name);
        // The journals outlive the stage, whose components write to them as it goes.
        Journal lives;
        Journal seen;
        TestStage stage;
        stage.engine.addScene({"Next", [&](Node& root) {
                                   auto& probe = root.add("button", {0, 0, 100, 100}).attach<Probe>(lives);
                                   for (const auto& [signal, name] : {std::pair{&PointerSignals::pressed, "pressed"},
                                                                      {&PointerSignals::held, "held"},
                                                                      {&PointerSignals::clicked, "clicked"}}) {
                                       probe.listen(probe.node().pointer().*signal,
                                                    [&seen, name] { seen.emplace_back(name); });
                                   }
                               }});
        Node& button = stage.scene->add("button", {0, 0, 100, 100});
        button.attach<Probe>(lives).listen(button.pointer().clicked, [&stage] { stage.engine.loadScene("Next"); });
        const Vec2 at{50, 50};
        // Straight to the input, as a hurried hand gives it, without waiting for the scene to take presses.
        const auto tap = [&stage](PointerAction action) {
            stage.engine.input().post(action);
            stage.frame();
        };
        tap(PointerAction{Kind::Down, at, c.pointer});
        tap(PointerAction{Kind::Up, at, c.pointer});
        ASSERT_EQ(stage.engine.activeScene(), "Next");
        seen.clear();
        // The finger goes down in the loaded scene, which is then loaded again under it. Its
        // release at the end must reach no button.
        if (c.secondTapAfter < 0) {
            stage.wait(1);
            tap(PointerAction{Kind::Down, at, c.pointer});
            stage.engine.loadScene("Next");
            seen.clear();
            stage.wait(1);
            EXPECT_TRUE(stage.engine.input().touches().empty()) << "a finger from before pans the new scene";
        } else {
            // Two frames of the time have gone into taps already: 0.2 s at 60 frames a second
            // leaves 0.167 s to wait.
            stage.wait(c.secondTapAfter - 2.0 / stage.fps);
            tap(PointerAction{Kind::Down, at, c.pointer});
        }
        tap(PointerAction{Kind::Up, at, c.pointer});
        std::string journal;
        for (const std::string& entry : seen) journal += (journal.empty() ? "" : " ") + entry;
        EXPECT_EQ(journal, c.seen);
    }
}

TEST_F(Scenes, ACallbackThatThrowsIsLoggedAndTheOthersRun) {
    LogCapture log;
    int updates = 0;
    addProbe().update = [] { throw std::runtime_error("broken update"); };
    addProbe().update = [&] { ++updates; };
    stage.scene->findComponent<Probe>()->after(0.1, [] { throw std::runtime_error("broken routine"); });
    stage.wait(1);
    // One second at 60 frames: the probe that throws in its updates does not cost the other a
    // single one.
    EXPECT_EQ(updates, 60);
    EXPECT_TRUE(log.contains("broken update") && log.contains("broken routine"));
}

TEST_F(Scenes, AKeyIsSeenOnceByFramesAndOnceByStepsAtAnyFrameRate) {
    int byFrames = 0;
    int bySteps = 0;
    Probe& probe = addProbe();
    probe.update = [&] { byFrames += stage.engine.input().keyDown(Key::D); };
    probe.step = [&] { bySteps += stage.engine.input().keyDown(Key::D); };
    // The rates differ so that a frame may span several physics steps or a step several frames.
    // Three presses posted together still count as three on both sides, and the repeat adds none.
    for (const int fps : {10, 60, 500}) {
        stage.fps = fps;
        byFrames = bySteps = 0;
        for (int press = 0; press < 3; ++press) stage.engine.input().post(KeyPress{Key::D});
        stage.post(KeyPress{.key = Key::D, .repeat = true});
        stage.wait(1);
        EXPECT_EQ(byFrames, 3) << fps;
        EXPECT_EQ(bySteps, 3) << fps;
    }
}

TEST_F(Scenes, AKeyIsHeldFromItsPressUntilItComesUpOrTheAppLeaves) {
    Input& input = stage.engine.input();
    stage.post(KeyPress{Key::Digit3});
    stage.post(KeyPress{Key::B});
    stage.wait(0.5);
    // Half a second on, the key is still held, but keyDown, which tells of the press itself, is
    // over.
    EXPECT_TRUE(input.keyHeld(Key::Digit3));
    EXPECT_FALSE(input.keyDown(Key::Digit3));
    stage.post(KeyRelease{Key::Digit3});
    EXPECT_FALSE(input.keyHeld(Key::Digit3));
    EXPECT_TRUE(input.anyKeyHeld());
    // Going to the background lets every key up, since the one that comes up there is never heard.
    stage.engine.setPaused(true);
    stage.wait(0.1);
    EXPECT_FALSE(input.anyKeyHeld());
}

TEST_F(Scenes, RoutinesDoNotDriftAndOnlyRealTimeRunsInAPause) {
    int gameTicks = 0;
    int realTicks = 0;
    int backgroundTicks = 0;
    Probe& probe = addProbe();
    probe.startRoutine(probe.count(&gameTicks, false));
    const RoutineHandle real = probe.startRoutine(probe.count(&realTicks, true));
    probe.keep(stage.engine.scheduler().backgroundTick(1, 1, [&] { ++backgroundTicks; }));
    for (int frame = 0; frame < 3000; ++frame) stage.engine.runFrame(0.0231);
    // 3,000 frames of 0.0231 s are 69.3 s. If each wait began at the frame that ended the last, a
    // second would take 44 frames, or 1.0164 s, and only 68 ticks would fit.
    EXPECT_EQ(gameTicks, 69);

    stage.engine.setPaused(true);
    stage.engine.runFrame(10);
    stage.engine.setPaused(false);
    stage.frame();
    EXPECT_EQ(gameTicks, 69);
    // Ten seconds passed in one frame of the pause. The game stood still, the real-time routine
    // ended its one wait and ticked once, and the background tick caught up with all ten.
    EXPECT_EQ(realTicks, 70);
    EXPECT_EQ(backgroundTicks, 79);

    real.stop();
    stage.wait(2);
    EXPECT_EQ(realTicks, 70);
}

TEST_F(Scenes, ARoutineThatHidesItsOwnerFinishesOnlyThatStep) {
    Probe& probe = addProbe();
    probe.startRoutine(probe.hideOwner());
    stage.wait(1);
    probe.node().show();
    stage.wait(1);
    // "step finished" comes after "disable", as the routine runs on to its next co_await. "went
    // on" is missing even after show, and there is no second "start".
    EXPECT_THAT(journal, ElementsAre("enable", "start", "disable", "step finished", "enable"));
}

TEST_F(Scenes, TweensLoopPauseCompleteAndDieWithTheirHandle) {
    double value = -1;
    int completions = 0;
    const auto start = [&] {
        return stage.engine.scheduler().tween(
            {.seconds = 1, .loops = 2, .yoyo = true, .onComplete = [&] { ++completions; }},
            [&](double t) { value = t; });
    };
    ValueTween tween = start();
    // Two loops with yoyo are one pass out and one back, so 1.25 s lies a quarter into the way
    // back, at 0.75. The five seconds in the pause must not count.
    stage.wait(1.25);
    tween.setPaused(true);
    stage.wait(5);
    EXPECT_NEAR(value, 0.75, 1e-6);
    tween.setPaused(false);
    stage.wait(5);
    EXPECT_EQ(value, 0);

    tween = start();
    stage.wait(0.5);
    // Assigning an empty tween lets the old one go: the value stays at 0.5 and onComplete is not
    // called, so completions keeps the 1 of the first tween.
    tween = {};
    stage.wait(5);
    EXPECT_NEAR(value, 0.5, 1e-6);
    EXPECT_EQ(completions, 1);
}

TEST_F(Scenes, AnEndlessTweenStartsEachPassAfreshUntilKilled) {
    double value = -1;
    bool completed = false;
    ValueTween tween = stage.engine.scheduler().tween(
        {.seconds = 1, .ease = Ease::OutExpo, .loops = kEndless, .onComplete = [&] { completed = true; }},
        [&](double t) { value = t; });
    stage.wait(10.5);
    // Half way through the eleventh pass: OutExpo gives 1 - 2^-5 = 0.96875 there.
    EXPECT_NEAR(value, 0.96875, 1e-3);
    EXPECT_TRUE(tween.active());
    tween.kill();
    EXPECT_FALSE(tween.active());
    stage.wait(0.25);
    EXPECT_NEAR(value, 0.96875, 1e-3);
    EXPECT_FALSE(completed);
}

// A component that listens to signals that come and go, such as the buttons of a board built anew, lets each listener
// go with its signal.
TEST_F(Scenes, AListenerEndsWithItsSignalAndItsHolderLetsItGo) {
    Probe& probe = addProbe();
    const auto token = std::make_shared<int>(0);
    for (int built = 0; built < 200; ++built) {
        // Each listener holds a copy of token, so use_count tells how many are left. The signal
        // goes at the end of each turn, and the bound of 100 allows for some that have not been
        // let go yet.
        Signal<> clicked;
        probe.listen(clicked, [token] { ++*token; });
        clicked.emit();
    }
    EXPECT_EQ(*token, 200);
    EXPECT_LT(token.use_count(), 100) << "the listeners of signals gone are still held";
}

TEST(Eases, HaveTheirUsualShapes) {
    EXPECT_DOUBLE_EQ(eased(Ease::Linear, 0.25), 0.25);
    EXPECT_DOUBLE_EQ(eased(Ease::OutBounce, 0.5), 0.765625);
    // The bounce is made of parabolas: 7.5625 * (0.8 - 2.25/2.75)^2 + 0.9375 = 0.94.
    EXPECT_NEAR(eased(Ease::OutBounce, 0.8), 0.94, 1e-12);
    EXPECT_NEAR(eased(Ease::InBack, 0.5), -0.0876975, 1e-7);
    EXPECT_NEAR(eased(Ease::OutSine, 0.5), std::sqrt(0.5), 1e-12);
    EXPECT_DOUBLE_EQ(eased(Ease::OutExpo, 0.5), 0.96875);
}

TEST(Eases, RunFromZeroToOneWithoutJumps) {
    for (const Ease ease : {Ease::Linear, Ease::OutBounce, Ease::InBack, Ease::OutSine, Ease::OutExpo}) {
        EXPECT_EQ(eased(ease, 0), 0);
        // A linear ease moves 0.001 a step, so 0.01 allows for ten times that slope and still
        // shows a larger break between the pieces of a curve.
        for (int i = 1; i <= 1000; ++i) ASSERT_NEAR(eased(ease, i / 1000.0), eased(ease, (i - 1) / 1000.0), 0.01);
    }
    EXPECT_LT(eased(Ease::InBack, 0.3), 0);
}

}  // namespace
}  // namespace casino
