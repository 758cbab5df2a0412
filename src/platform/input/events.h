// What the device reports, and what nodes are told about the pointer.
#pragma once

#include <string>
#include <variant>

#include "platform/core/geometry.h"
#include "platform/core/signal.h"

namespace casino {

// clang-format off
enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPeriod, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide,
    Return, Tab, Escape, Space, Backspace, Delete, Home, End, Left, Right, Up, Down,
};
// clang-format on

struct KeyPress {
    Key key = Key::Unknown;
    bool shift = false;
    bool control = false;
    bool repeat = false;  ///< Sent again because the key is held; only text editing sees these.
};

/// The key has come up.
struct KeyRelease {
    Key key = Key::Unknown;
};

struct TypedText {
    std::string text;
};

enum class PointerButton { Left, Right };

/// The mouse's pointer id; every other id is a finger.
inline constexpr int kMouse = -1;

struct PointerAction {
    enum class Kind { Move, Down, Up };

    Kind kind;
    Vec2 pixel;
    int pointer = kMouse;
    PointerButton button = PointerButton::Left;
};

struct WheelTurn {
    double notches;  ///< Positive away from the user.
};

using InputEvent = std::variant<KeyPress, KeyRelease, TypedText, PointerAction, WheelTurn>;

/// A press counts as a hold from this many seconds on.
inline constexpr double kHoldSeconds = 0.5;
/// The longest from one click to the next of a double click.
inline constexpr double kDoubleClickSeconds = 0.3;

struct PointerEvent {
    Vec2 position;  ///< On the stage.
    Vec2 delta;     ///< Of a drag, in stage units; of a wheel turn, notches in y.
    bool isTouch = false;
    PointerButton button = PointerButton::Left;
    double heldSeconds = 0;  ///< Since the press.
    int clickCount = 0;      ///< 2 for the second click of a double click.

    bool isTouchHold() const { return isTouch && heldSeconds >= kHoldSeconds - 1e-6; }
};

/// The pointer events of one node. The topmost node under the pointer that has them gets them.
struct PointerSignals {
    using Event = Signal<const PointerEvent&>;

    Event entered;
    Event exited;
    Event pressed;   ///< Left button or finger.
    Event released;  ///< Follows every `pressed`, wherever the pointer has gone; comes before `clicked`.
    Event held;      ///< Once, `kHoldSeconds` after the press.
    Event clicked;   ///< Pressed and released on this node, and neither dragged nor part of a pinch.
    Event rightClicked;
    Event dragged;   ///< Goes to the nearest node upwards that listens.
    Event scrolled;  ///< Likewise.
};

}  // namespace casino
