/*
 * Maps SDL keycodes, and key names by way of those codes, to the app's `Key`. Both routes end in
 * `keyOfCode`, so a key named in text and the same key pressed give the same value.
 */
#include "platform/backend/system/sdl_keys.h"

#include <SDL.h>

namespace casino {

Key keyOfCode(std::int32_t code) {
    // Holds only while the enumerators of `Key` run in the same unbroken order as SDL's codes:
    // SDLK_c is SDLK_a + 2, so it becomes the value two after `Key::A`.
    const auto counted = [code](Key first, SDL_Keycode firstCode) {
        return static_cast<Key>(static_cast<int>(first) + (code - firstCode));
    };
    if (code >= SDLK_a && code <= SDLK_z) return counted(Key::A, SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return counted(Key::Digit0, SDLK_0);
    // SDL numbers keypad 0 after keypad 9, so it lies outside this range and has its own case
    // below.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return counted(Key::Keypad1, SDLK_KP_1);
    switch (code) {
        case SDLK_KP_0: return Key::Keypad0;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_KP_PERIOD: return Key::KeypadPeriod;
        case SDLK_KP_PLUS: return Key::KeypadPlus;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_KP_MULTIPLY: return Key::KeypadMultiply;
        case SDLK_KP_DIVIDE: return Key::KeypadDivide;
        case SDLK_RETURN: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return Key::Unknown;
    }
}

Key keyOfName(const std::string& name) {
    return keyOfCode(SDL_GetKeyFromName(name.c_str()));
}

// Asks SDL alone, so a name such as "F5" passes here although `keyOfName` gives `Key::Unknown` for
// it.
bool isKeyName(const std::string& name) {
    return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

}  // namespace casino
