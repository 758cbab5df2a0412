// Turns the device's events into key state and pointer events on nodes.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "platform/input/events.h"

namespace casino {

class Engine;
class Node;
class Selectable;

/// A finger on the screen, in pixels.
struct Touch {
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};

class Input {
public:
    explicit Input(Engine& engine);
    ~Input();

    /// Queues an event for the next frame.
    void post(InputEvent event) { queue_.push_back(std::move(event)); }

    /// Each press is seen by exactly one frame and by exactly one physics step, whichever the caller runs in.
    bool keyDown(Key key) const;
    /// From its press until it comes up: a key held down.
    bool keyHeld(Key key) const { return held_.contains(key); }
    bool anyKeyHeld() const { return !held_.empty(); }
    /// Return or keypad Enter.
    bool enterDown() const { return keyDown(Key::Return) || keyDown(Key::KeypadEnter); }
    /// Whether Shift was held at the last key press.
    bool shiftHeld() const { return shift_; }

    /// The left button or a finger went down this frame, anywhere.
    bool pointerDown() const { return pointerDown_; }
    /// Where the mouse or the last finger is, on the stage.
    Vec2 pointerPosition() const;
    std::vector<Touch> touches() const;

    /// The control that takes typing.
    Selectable* selected() const;
    void select(Selectable* selectable);

    // The frame's steps, run by the engine.
    void beginFrame();
    void beginPhysicsStep();
    void endPhysicsStep() { inPhysicsStep_ = false; }
    /// Ends every press without a click, and lets every key up, as when the app goes to the background.
    void releaseAll();
    /// A new scene has been loaded: it takes no press that began before it is shown, nor one in its first moment on
    /// the screen (as long as a double click), so that the second tap of a button that changed the scene does not land
    /// on what lies under it in the next.
    void sceneLoaded();
    /// Whether a press now would reach the scene.
    bool takesPresses() const;

private:
    struct Pointer;

    void handle(const KeyPress& press);
    void handle(const KeyRelease& release) { held_.erase(release.key); }
    void handle(const TypedText& typed);
    void handle(const PointerAction& action);
    void handle(const WheelTurn& turn);
    void move(Pointer& pointer, Vec2 pixel);
    void press(Pointer& pointer, PointerButton button);
    void release(Pointer& pointer, PointerButton button);
    void hover(Pointer& pointer, Node* node);
    PointerEvent eventOf(const Pointer& pointer) const;

    Engine& engine_;
    std::deque<InputEvent> queue_;
    std::vector<Key> frameKeys_;
    std::vector<Key> stepKeys_;
    std::deque<Key> keysAwaitingStep_;
    std::set<Key> held_;
    bool inPhysicsStep_ = false;
    bool shift_ = false;
    bool pointerDown_ = false;
    bool sceneJustLoaded_ = false;
    double quietUntil_ = 0;  ///< Real time.
    Vec2 lastPixel_;
    std::map<int, std::unique_ptr<Pointer>> pointers_;
    Ref<Selectable> selected_;

    struct {
        Ref<Node> node;
        PointerButton button = PointerButton::Left;
        double time = 0;
        int count = 0;
    } lastClick_;
};

}  // namespace casino
