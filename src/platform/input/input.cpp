/*
 * Collects device events in a queue and works through them at the start of each frame, updating
 * key state and one record per pointer, and sending signals to the nodes under those pointers. A
 * press remembers the node it began on, and moves and the release are judged against that node.
 * Key presses are also lined up separately for physics steps, which need not match frames one to
 * one. Presses around a scene change are tracked but reach no node.
 */
#include "platform/input/input.h"

#include "platform/input/selectable.h"
#include "platform/scene/engine.h"

namespace casino {
namespace {

// In stage units, so the distance on the glass varies with the stage's scale.
constexpr double kDragDistance = 12;

template <class Keys>
bool contains(const Keys& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

void emit(Node* node, PointerSignals::Event PointerSignals::*signal, const PointerEvent& event) {
    if (node) (node->pointer().*signal).emit(event);
}

// Climbs from `node` to the nearest node that takes the pointer and listens to this signal. The
// result may be null, which `emit` ignores.
Node* listenerAbove(Node* node, PointerSignals::Event PointerSignals::*signal) {
    while (node && !(node->takesPointer() && (node->pointer().*signal).hasListeners())) node = node->parent();
    return node;
}

}  // namespace

// The mouse's record stays from its first event on; a finger's is dropped when it comes up.
struct Input::Pointer {
    bool isTouch = false;
    Vec2 pixel;
    Vec2 frameDelta;
    Ref<Node> hovered;
    Ref<Node> rightPressed;

    bool down = false;
    Ref<Node> pressed;
    Vec2 pressedAt;
    double pressTime = 0;
    bool dragging = false;
    bool mayClick = false;
    bool holdReported = false;
    bool stale = false;  ///< Went down before the scene took presses: it reaches nothing until it comes up.
};

Input::Input(Engine& engine) : engine_(engine) {}
Input::~Input() = default;

bool Input::keyDown(Key key) const {
    return contains(inPhysicsStep_ ? stepKeys_ : frameKeys_, key);
}

Vec2 Input::pointerPosition() const {
    return engine_.toStage(lastPixel_);
}

std::vector<Touch> Input::touches() const {
    std::vector<Touch> touches;
    for (const auto& [id, pointer] : pointers_) {
        if (pointer->isTouch && !pointer->stale) touches.push_back({pointer->pixel, pointer->frameDelta});
    }
    return touches;
}

Selectable* Input::selected() const {
    return selected_.get();
}

void Input::select(Selectable* selectable) {
    Selectable* previous = selected();
    if (previous == selectable) return;
    // Set before the callbacks run, so that both controls already see the new selection.
    selected_ = selectable;
    if (previous) previous->onSelect(false);
    if (selectable) selectable->onSelect(true);
}

bool Input::takesPresses() const {
    return !sceneJustLoaded_ && engine_.clock().realTime >= quietUntil_ - kTimeEpsilon;
}

void Input::sceneLoaded() {
    for (const auto& [id, pointer] : pointers_) {
        pointer->rightPressed = {};
        if (!pointer->down) continue;
        // With no pressed node, the later release sends nothing. `down` stays set until the
        // pointer really comes up.
        pointer->pressed = {};
        pointer->mayClick = false;
        pointer->stale = true;
    }
    // The first click in the new scene then counts as 1, however soon it comes.
    lastClick_ = {};
    sceneJustLoaded_ = true;
}

void Input::beginFrame() {
    // The scene loaded at the end of the last frame has been on the screen since it was drawn: what came in since then
    // falls in its first moment.
    if (std::exchange(sceneJustLoaded_, false)) quietUntil_ = engine_.clock().realTime + kDoubleClickSeconds;
    frameKeys_.clear();
    pointerDown_ = false;
    for (const auto& [id, pointer] : pointers_) pointer->frameDelta = {};

    // What follows a Tab waits until the focus has moved, and a key's second press until the first has been seen.
    while (!queue_.empty() && !contains(frameKeys_, Key::Tab)) {
        const auto* key = std::get_if<KeyPress>(&queue_.front());
        if (key && !key->repeat && contains(frameKeys_, key->key)) break;
        const InputEvent event = std::move(queue_.front());
        // Taken off before it is handled, so a handler that fails cannot make it come round again.
        queue_.pop_front();
        guarded([&] { std::visit([this](const auto& typed) { handle(typed); }, event); });
    }

    for (const auto& [id, pointer] : pointers_) {
        // Tested every frame, because nodes can move or vanish under a resting pointer.
        hover(*pointer, engine_.hitTest(pointer->pixel));
        const PointerEvent event = eventOf(*pointer);
        // The exchange must come last: it marks the hold as reported, and runs only once the other
        // conditions are met.
        if (pointer->down && pointer->mayClick && event.heldSeconds >= kHoldSeconds - kTimeEpsilon &&
            !std::exchange(pointer->holdReported, true)) {
            emit(pointer->pressed.get(), &PointerSignals::held, event);
        }
    }
}

void Input::beginPhysicsStep() {
    inPhysicsStep_ = true;
    stepKeys_.clear();
    // Stops at a key this step already has: A, B, A gives A and B to one step and the second A to
    // the next. Presses wait here through frames that run no step.
    while (!keysAwaitingStep_.empty() && !contains(stepKeys_, keysAwaitingStep_.front())) {
        stepKeys_.push_back(keysAwaitingStep_.front());
        keysAwaitingStep_.pop_front();
    }
}

void Input::releaseAll() {
    held_.clear();
    // The records are moved out first, so listeners called from here find no pointers left.
    // Clearing `mayClick` lets `released` through but no click.
    for (const auto& [id, pointer] : std::exchange(pointers_, {})) {
        pointer->mayClick = false;
        release(*pointer, PointerButton::Left);
        hover(*pointer, nullptr);
    }
}

void Input::handle(const KeyPress& press) {
    shift_ = press.shift;
    if (!press.repeat && press.key != Key::Unknown) {
        frameKeys_.push_back(press.key);
        keysAwaitingStep_.push_back(press.key);
        held_.insert(press.key);
    }
    if (selected_) selected_->onKey(press);
}

void Input::handle(const TypedText& typed) {
    if (selected_) selected_->onText(typed.text);
}

void Input::handle(const PointerAction& action) {
    const bool isTouch = action.pointer != kMouse;
    if (!pointers_.contains(action.pointer)) {
        // A finger without a record, such as one dropped by `releaseAll`, is ignored until it goes
        // down anew.
        if (isTouch && action.kind != PointerAction::Kind::Down) return;
        pointers_[action.pointer] = std::make_unique<Pointer>(Pointer{.isTouch = isTouch, .pixel = action.pixel});
    }
    Pointer& pointer = *pointers_[action.pointer];
    // Comes before the press, which takes its node from `hovered`. A finger's first event would
    // otherwise have nothing under it.
    move(pointer, action.pixel);
    if (action.kind == PointerAction::Kind::Down) press(pointer, action.button);
    if (action.kind == PointerAction::Kind::Up) {
        release(pointer, action.button);
        if (isTouch) {
            hover(pointer, nullptr);
            pointers_.erase(action.pointer);
        }
    }
}

void Input::handle(const WheelTurn& turn) {
    emit(listenerAbove(engine_.hitTest(lastPixel_), &PointerSignals::scrolled), &PointerSignals::scrolled,
         {.position = pointerPosition(), .delta = {0, turn.notches}});
}

void Input::move(Pointer& pointer, Vec2 pixel) {
    // Taken before the pixel changes. The drag's delta is in stage units for this one move, while
    // `frameDelta` adds up pixels over the whole frame.
    const Vec2 from = engine_.toStage(pointer.pixel);
    pointer.frameDelta = pointer.frameDelta + pixel - pointer.pixel;
    pointer.pixel = lastPixel_ = pixel;
    hover(pointer, engine_.hitTest(pixel));
    if (!pointer.down) return;

    PointerEvent event = eventOf(pointer);
    event.delta = event.position - from;
    // Once dragging, the pointer stays so until the next press, even if it returns. Pressed at x =
    // 100 and moved to 108, it sends nothing; moved on to 115, it sends a first drag with a delta
    // of 7, not 15.
    pointer.dragging = pointer.dragging || (event.position - pointer.pressedAt).length() > kDragDistance;
    if (!pointer.dragging) return;
    Node* dragged = listenerAbove(pointer.pressed.get(), &PointerSignals::dragged);
    // A mouse that wanders over a node with no drag listener may still click; a finger may not, by
    // the loop below.
    if (dragged) pointer.mayClick = false;
    if (pointer.isTouch) {
        // A finger that travels pans or pinches; no finger of that gesture may stake a chip.
        for (const auto& [id, other] : pointers_) other->mayClick = other->mayClick && !other->isTouch;
    }
    emit(dragged, &PointerSignals::dragged, event);
}

void Input::press(Pointer& pointer, PointerButton button) {
    const bool taken = takesPresses();
    if (button == PointerButton::Right) {
        pointer.rightPressed = taken ? pointer.hovered : Ref<Node>();
        return;
    }
    pointer.dragging = pointer.holdReported = false;
    if (!taken) {
        // Still recorded as down, so that its release is matched, but with no node to tell.
        pointer.down = pointer.stale = true;
        pointer.mayClick = false;
        pointer.pressed = {};
        pointer.pressedAt = engine_.toStage(pointer.pixel);
        pointer.pressTime = engine_.clock().realTime;
        return;
    }
    pointerDown_ = pointer.down = pointer.mayClick = true;
    pointer.stale = false;
    pointer.pressed = pointer.hovered;
    pointer.pressedAt = engine_.toStage(pointer.pixel);
    pointer.pressTime = engine_.clock().realTime;
    // A press anywhere but on the selected control ends its typing. This precedes `pressed`, so a
    // listener can select a control and keep it selected.
    if (selected_ && &selected_->node() != pointer.pressed.get()) select(nullptr);
    emit(pointer.pressed.get(), &PointerSignals::pressed, eventOf(pointer));
}

void Input::release(Pointer& pointer, PointerButton button) {
    const bool left = button == PointerButton::Left;
    Node* target = std::exchange(left ? pointer.pressed : pointer.rightPressed, {}).get();
    // Built while `down` is still set; afterwards `heldSeconds` would be 0.
    PointerEvent event = eventOf(pointer);
    event.button = button;
    if (left) {
        pointer.down = pointer.stale = false;
        emit(target, &PointerSignals::released, event);
    }
    // Checked after the `released` listeners have run, as they may have hidden the node. Right
    // clicks do not depend on `mayClick`.
    if (!target || target != pointer.hovered.get() || !target->isShown() || (left && !pointer.mayClick)) return;

    const double now = engine_.clock().realTime;
    // Each click is timed from the one before, so clicks at 10.0, 10.2 and 10.4 s count 1, 2 and
    // 3.
    const bool again =
        lastClick_.node.get() == target && lastClick_.button == button && now - lastClick_.time <= kDoubleClickSeconds;
    event.clickCount = again ? lastClick_.count + 1 : 1;
    lastClick_ = {target, button, now, event.clickCount};
    emit(target, left ? &PointerSignals::clicked : &PointerSignals::rightClicked, event);
}

void Input::hover(Pointer& pointer, Node* node) {
    if (pointer.hovered.get() == node) return;
    // The new node is stored before either signal goes out, and the old node hears first.
    emit(std::exchange(pointer.hovered, node).get(), &PointerSignals::exited, eventOf(pointer));
    emit(node, &PointerSignals::entered, eventOf(pointer));
}

PointerEvent Input::eventOf(const Pointer& pointer) const {
    return {.position = engine_.toStage(pointer.pixel),
            .isTouch = pointer.isTouch,
            .heldSeconds = pointer.down ? engine_.clock().realTime - pointer.pressTime : 0};
}

}  // namespace casino
