#pragma once
// Key codes of the platform's numbering.
namespace rt::Keyboard {

constexpr unsigned BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALT = 18, ESCAPE = 27, SPACE = 32;
constexpr unsigned PAGE_UP = 33, PAGE_DOWN = 34, END = 35, HOME = 36;
constexpr unsigned LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, INSERT = 45, DELETE = 46;
constexpr unsigned NUMBER_0 = 48;  // to 57
constexpr unsigned A = 65;         // letters to 90
constexpr unsigned NUMPAD_0 = 96;  // to 105
constexpr unsigned NUMPAD_MULTIPLY = 106, NUMPAD_ADD = 107, NUMPAD_ENTER = 108, NUMPAD_SUBTRACT = 109,
                   NUMPAD_DECIMAL = 110, NUMPAD_DIVIDE = 111;
constexpr unsigned F1 = 112;  // to F15 = 126
// The phone's back key.
constexpr unsigned BACK = 16777238;

constexpr unsigned letter(char c) { return A + static_cast<unsigned>((c >= 'a' ? c - 'a' : c - 'A')); }
constexpr unsigned digit(int d) { return NUMBER_0 + static_cast<unsigned>(d); }

}  // namespace rt::Keyboard
