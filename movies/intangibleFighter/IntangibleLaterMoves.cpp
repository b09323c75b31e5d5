// The intangible fighter's moves from frame 600 on: rush and seize, the pocket-space
// follow-ups, skills, supers, the ultimate, the summon and the round frames.
#include "IntangibleArt.h"
#include "IntangibleClip.h"
#include "IntangibleLook.h"

namespace intangibleFighter {

using L = IntangibleLook;

void IntangibleClip::laterMoves() {
    // The round frames stand here until the later moves are written.
    move("开场", 1940, IntangibleArt::stand()).at(1945, machine.idle());
    move("胜利", 1946, IntangibleArt::held(L::win())).at(1951, machine.stop());
    move("失败", 1952, IntangibleArt::held(L::lose())).at(1958, machine.stop());
}

}  // namespace intangibleFighter
