#pragma once
// The key table: display names of the keys that can be bound (digits, keypad, letters,
// arrows and the editing block). The space key has a constant but is not in the lookup
// list, so it cannot be bound.
//
//   lumo::LumoKeyCode::code2name(79);   // "O"
#include <optional>
#include <string>
#include <vector>

#include "lumo/input/LumoKeyVO.h"
#include "rt/Object.h"

namespace lumo {

class LumoKeyCode : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.input::LumoKeyCode")

#define LUMO_KEY(id, label, keyCode) static inline const LumoKeyVO id{label, keyCode};
    LUMO_KEY(N0, "0", 48) LUMO_KEY(N1, "1", 49) LUMO_KEY(N2, "2", 50) LUMO_KEY(N3, "3", 51) LUMO_KEY(N4, "4", 52)
    LUMO_KEY(N5, "5", 53) LUMO_KEY(N6, "6", 54) LUMO_KEY(N7, "7", 55) LUMO_KEY(N8, "8", 56) LUMO_KEY(N9, "9", 57)
    LUMO_KEY(Num0, "Num0", 96) LUMO_KEY(Num1, "Num1", 97) LUMO_KEY(Num2, "Num2", 98) LUMO_KEY(Num3, "Num3", 99)
    LUMO_KEY(Num4, "Num4", 100) LUMO_KEY(Num5, "Num5", 101) LUMO_KEY(Num6, "Num6", 102) LUMO_KEY(Num7, "Num7", 103)
    LUMO_KEY(Num8, "Num8", 104) LUMO_KEY(Num9, "Num9", 105)
    LUMO_KEY(A, "A", 65) LUMO_KEY(B, "B", 66) LUMO_KEY(C, "C", 67) LUMO_KEY(D, "D", 68) LUMO_KEY(E, "E", 69)
    LUMO_KEY(F, "F", 70) LUMO_KEY(G, "G", 71) LUMO_KEY(H, "H", 72) LUMO_KEY(I, "I", 73) LUMO_KEY(J, "J", 74)
    LUMO_KEY(K, "K", 75) LUMO_KEY(L, "L", 76) LUMO_KEY(M, "M", 77) LUMO_KEY(N, "N", 78) LUMO_KEY(O, "O", 79)
    LUMO_KEY(P, "P", 80) LUMO_KEY(Q, "Q", 81) LUMO_KEY(R, "R", 82) LUMO_KEY(S, "S", 83) LUMO_KEY(T, "T", 84)
    LUMO_KEY(U, "U", 85) LUMO_KEY(V, "V", 86) LUMO_KEY(W, "W", 87) LUMO_KEY(X, "X", 88) LUMO_KEY(Y, "Y", 89)
    LUMO_KEY(Z, "Z", 90)
    LUMO_KEY(UP, "UP", 38) LUMO_KEY(DOWN, "DOWN", 40) LUMO_KEY(LEFT, "LEFT", 37) LUMO_KEY(RIGHT, "RIGHT", 39)
    LUMO_KEY(Delete, "DELETE", 46) LUMO_KEY(End, "END", 35) LUMO_KEY(PageDown, "PAGEDOWN", 34)
    LUMO_KEY(PageUp, "PAGEUP", 33) LUMO_KEY(Insert, "INSERT", 45) LUMO_KEY(Home, "HOME", 36)
    LUMO_KEY(SPACE, "SPACE", 32)
#undef LUMO_KEY

    // The 56 bindable keys: digits, keypad, letters, arrows, then the editing block.
    static const std::vector<LumoKeyVO>& list();
    // The display name of the first listed key with that code, or none.
    static std::optional<std::string> code2name(int code);
};

}  // namespace lumo
