#pragma once
// The window backend's key table: SDL key symbols (SDL_Keycode values) to the platform's
// key codes (see Keyboard.h), and the character a key types.
//
//   unsigned code = rt::SdlKeys::keyCode(SDLK_LEFT);     // Keyboard::LEFT (37)
#include <cstdint>

namespace rt {

class SdlKeys {
public:
    // The platform's code of a key, 0 for keys the platform does not number.
    static unsigned keyCode(int32_t sdlKeycode);
    // The character code the key types (upper-case letters with shift), 0 for none.
    static unsigned charCode(int32_t sdlKeycode, bool shift);
};

}  // namespace rt
