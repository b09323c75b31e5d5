/*
 * Raises a wall for 60 frames and, through a watch started on frame 4, keeps testing the
 * opponent's position against an invisible rectangle. The watch reads the rectangle from the
 * placed sprite, so its size and place are set in the constructor alone.
 */
#include "JadeWallClip.h"

#include "GameSprites.h"
#include "GiantFormLook.h"
#include "rt/Sprite.h"

namespace giantFormFighter {

using kit::Mark;

namespace {

constexpr int frames = 60;

}  // namespace

JadeWallClip::JadeWallClip() : AttackClip(frames) {
    // The wall's rectangle, centred on the clip's origin so that both facings test where it shows.
    place(1, frames, "wallBody", [] {
        auto s = rt::make<rt::Sprite>();
        // Alpha 0 keeps the fill unseen, while the shape still gives the sprite the width and
        // height that wallHandler() measures.
        s->graphics.beginFill(0, 0);
        s->graphics.drawRect(0, 0, 60, 200);
        s->graphics.endFill();
        return s;
    }).at(-30, -200);
    at(4, wall.start());
    at(5, attacker.effect.shake(3, 3));
    art.mark({.kind = Mark::Kind::Shards, .from = 2, .to = 56, .x = 0, .y = -100, .size = 190, .color = GiantFormLook::jadeColor});
    art.mark({.kind = Mark::Kind::Crack, .from = 4, .to = 58, .x = 0, .y = -4, .size = 120, .color = GiantFormLook::jadeColor});
}

// For a wall from 100 to 160, 120 becomes 100 and 131 becomes 160; the exact middle, 130, goes
// left, and 100 or 160 stays.
double JadeWallClip::pushedOut(double x, double left, double right) {
    if (!(left < x && x < right)) return x;
    return x > left + (right - left) / 2 ? right : left;
}

void JadeWallClip::wallHandler() {
    // The wall ends with its sprite.
    if (!inFight()()) {
        wall.on(false);
        return;
    }
    auto body = getChildByName("wallBody");
    // Looked up afresh on each call, so a missing opponent just skips that pass.
    auto target = kit::sprites::of(attacker.ownerFighter.targetSprite);
    if (!body || !target) return;
    const double left = x + body->x;
    const double top = y + body->y;
    const double right = left + body->width();
    const double bottom = top + body->height();
    if (!(top < target->y() && target->y() < bottom)) return;
    target->x(pushedOut(target->x(), left, right));
}

}  // namespace giantFormFighter
