/*
 * Runs the teleport mark as labelled loops on one timeline, while a watch started on frame 1 moves
 * it with the opponent. The watch switches itself off when the mark leaves the fight or its owner
 * is done.
 */
#include "WarpMarkClip.h"

#include "GameSprites.h"
#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

WarpMarkClip::WarpMarkClip() : OwnedClip(FRAMES) {
    labels({{41, "循环"}, {55, "cd循环"}, {91, "cd结束"}});
    at(1, [this] {
        if (auto self = kit::sprites::of(*this); self && self->direct() == -1) self->direct(1);
        follow_.on(true);
    });
    at(15, [this] { time = 15; });
    at(40, attacker.gotoAndPlay("循环"));
    at(54, attacker.gotoAndPlay("循环"));
    // From 15, the fifteenth pass of frames 55 to 90 reaches 0 and ends the cool-down. From 0, the
    // first pass gives -1, which is why the test is `<= 0`.
    at(90, [this] { time -= 1; }, kit::either([this] { return time <= 0; }, attacker.gotoAndPlay("cd结束"), attacker.gotoAndPlay("cd循环")));
    at(95, attacker.removeSelf());
    hitBox("adu2", 2, 5, {-40, -40, 80, 80});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 40, .x = 0, .y = 0, .size = 46, .color = L::warpColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 41, .to = 54, .x = 0, .y = 0, .size = 34, .color = L::warpColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 55, .to = 94, .x = 0, .y = 0, .size = 24, .color = L::steelColor});
}

void WarpMarkClip::fllowtarget() {
    auto self = kit::sprites::of(*this);
    if (!self || !inFight()()) {
        follow_.on(false);
        return;
    }
    // Without an opponent sprite the mark stays where it was.
    if (auto opponent = opponentSprite()) {
        self->x(opponent->x());
        self->y(opponent->y() - 30);
    }
    if (ownerDone()) {
        follow_.on(false);
        attacker.removeSelf()();
    }
}

}  // namespace teleportFighter
