/*
 * Wraps a smoke mark around one act, the call on frame 3; its own removal on 40 does not undo that
 * call.
 */
#include "WallHoldClip.h"

#include "GateLook.h"

namespace gateFighter {

WallHoldClip::WallHoldClip() : AttackClip(42) {
    at(1, attacker.setCrossMap(false), toBack());
    at(2, toBack());
    at(3, [this] { targetMachine_.call("isApplyG", {false}); });
    at(40, attacker.removeSelf());
    art.mark({.kind = kit::Mark::Kind::Smoke, .from = 2, .to = 40, .x = 0, .y = -40, .size = 110, .color = GateLook::ashColor});
}

}  // namespace gateFighter
