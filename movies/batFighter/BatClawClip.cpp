/*
 * Builds both claw variants from a single timeline, in which the circling claw's loop end and
 * vanishing section come two frames later than the sustained one's.
 */
#include "BatClawClip.h"

#include "BatCompanionLook.h"

namespace batFighter {

using kit::Mark;

BatClawClip::BatClawClip(bool cycle) : AttackClip(cycle ? 20 : 18) {
    const int loopAt = cycle ? 16 : 14;
    const char* loop = cycle ? "循环" : "持续";
    labels({{4, loop}, {loopAt + 1, "消失"}});
    jumpsTo(loop);
    at(1, toBack());
    // Playback returns to frame 4 here, so running on never reaches the vanishing label one frame
    // later; that takes a jump from outside.
    at(loopAt, [this, loop] { gotoAndPlay(rt::Value(loop)); });
    at(loopAt + 2, attacker.removeSelf());
    art.mark({.kind = Mark::Kind::Slash, .from = 2, .to = loopAt, .x = 0, .y = 0, .size = 70, .angle = cycle ? 60.0 : -50,
              .color = BatCompanionLook::glow});
    art.mark({.kind = Mark::Kind::Aura, .from = 4, .to = loopAt, .x = 0, .y = 0, .size = 40, .color = BatCompanionLook::glow});
    art.mark({.kind = Mark::Kind::Smoke, .from = loopAt + 1, .to = loopAt + 2, .x = 0, .y = 0, .size = 50,
              .color = BatCompanionLook::glow});
}

}  // namespace batFighter
