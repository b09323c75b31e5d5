/*
 * Translates SDL key symbols into the platform's key codes and into the characters the keys type.
 * Key codes come from a hash table that is built once, on the first lookup, and only read after
 * that. Characters are worked out from ranges of SDL's symbol values, without the table. Both
 * lookups answer 0 for a key they do not know.
 */
#include "rt/SdlKeys.h"

#include <SDL_keycode.h>

#include <unordered_map>

#include "rt/Keyboard.h"

namespace rt {

namespace {

const std::unordered_map<int32_t, unsigned>& table() {
    // Built by the lambda on the first call, so the table does not depend on the order in which
    // static objects of other files are made.
    static const std::unordered_map<int32_t, unsigned> keys = [] {
        namespace K = Keyboard;
        std::unordered_map<int32_t, unsigned> t = {
            {SDLK_LEFT, K::LEFT}, {SDLK_UP, K::UP}, {SDLK_RIGHT, K::RIGHT}, {SDLK_DOWN, K::DOWN},
            {SDLK_ESCAPE, K::ESCAPE}, {SDLK_DELETE, K::DELETE}, {SDLK_END, K::END}, {SDLK_PAGEUP, K::PAGE_UP},
            {SDLK_PAGEDOWN, K::PAGE_DOWN}, {SDLK_INSERT, K::INSERT}, {SDLK_HOME, K::HOME},
            {SDLK_RETURN, K::ENTER}, {SDLK_RETURN2, K::ENTER}, {SDLK_SPACE, K::SPACE},
            {SDLK_BACKSPACE, K::BACKSPACE}, {SDLK_TAB, K::TAB},
            {SDLK_LSHIFT, K::SHIFT}, {SDLK_RSHIFT, K::SHIFT}, {SDLK_LCTRL, K::CONTROL}, {SDLK_RCTRL, K::CONTROL},
            {SDLK_LALT, K::ALT}, {SDLK_RALT, K::ALT}, {SDLK_CAPSLOCK, 20}, {SDLK_PAUSE, 19},
            {SDLK_KP_MULTIPLY, K::NUMPAD_MULTIPLY}, {SDLK_KP_PLUS, K::NUMPAD_ADD},
            {SDLK_KP_MINUS, K::NUMPAD_SUBTRACT}, {SDLK_KP_PERIOD, K::NUMPAD_DECIMAL},
            {SDLK_KP_DIVIDE, K::NUMPAD_DIVIDE},
            // The keypad's Enter reports as Enter, as it does on the phone's keyboards.
            {SDLK_KP_ENTER, K::ENTER},
            {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187}, {SDLK_COMMA, 188}, {SDLK_MINUS, 189}, {SDLK_PERIOD, 190},
            {SDLK_SLASH, 191}, {SDLK_BACKQUOTE, 192}, {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},
            {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
            {SDLK_AC_BACK, K::BACK},
        };
        // SDL numbers letters and digits by their ASCII codes, in unbroken runs, so an offset is
        // enough: SDLK_a + 2 is 'c' and becomes K::A + 2.
        for (int i = 0; i < 26; ++i) t[SDLK_a + i] = K::A + static_cast<unsigned>(i);
        for (int i = 0; i < 10; ++i) t[SDLK_0 + i] = K::NUMBER_0 + static_cast<unsigned>(i);
        // Spelled out because SDL numbers the keypad from 1 to 9 and puts 0 last; the position in
        // this array is the digit.
        const int32_t keypad[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                  SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
        for (unsigned i = 0; i < 10; ++i) t[keypad[i]] = K::NUMPAD_0 + i;
        // An array again, since SDL's F13 does not follow F12. The entries must stay in order:
        // index 12 gives K::F1 + 12.
        const int32_t function[] = {SDLK_F1, SDLK_F2,  SDLK_F3,  SDLK_F4,  SDLK_F5,  SDLK_F6,  SDLK_F7, SDLK_F8,
                                    SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12, SDLK_F13, SDLK_F14, SDLK_F15};
        for (unsigned i = 0; i < 15; ++i) t[function[i]] = K::F1 + i;
        return t;
    }();
    return keys;
}

}  // namespace

unsigned SdlKeys::keyCode(int32_t sdlKeycode) {
    auto it = table().find(sdlKeycode);
    return it == table().end() ? 0 : it->second;
}

unsigned SdlKeys::charCode(int32_t sym, bool shift) {
    // Shift changes letters only: 'a' (97) becomes 97 - 97 + 65 = 65, while '1' stays 49 with or
    // without it.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<unsigned>(shift ? sym - 'a' + 'A' : sym);
    if (sym >= SDLK_SPACE && sym < SDLK_DELETE) return static_cast<unsigned>(sym);
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: return 0;
    }
}

}  // namespace rt
