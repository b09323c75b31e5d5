#pragma once
// Key-down and key-up on the stage, with the key codes the settings store (letters 65–90,
// digits 48–57, keypad 96–105, arrows 37–40; see Keyboard.h). Every handler sees every key.
#include "rt/Event.h"

namespace rt {

class KeyboardEvent : public Event {
public:
    RT_CLASS("rt::KeyboardEvent")
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, unsigned code, unsigned character = 0)
        : Event(std::move(type), true, true), keyCode(code), charCode(character) {}
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<KeyboardEvent>(type(), keyCode, charCode);
    }

    unsigned keyCode;
    unsigned charCode;
};

}  // namespace rt
