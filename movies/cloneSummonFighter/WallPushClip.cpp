/*
 * Schedules a hit, a screen shake and a standing wall by frame, then lets a watch shove the
 * opponent for as long as it touches that wall. The watch finds the wall by name, so the name
 * given on placing and the one looked up must stay the same.
 */
#include "WallPushClip.h"

#include "GameSprites.h"
#include "HitBox.h"
#include "Mark.h"
#include "SummonLook.h"
#include "interfaces/IGameSprite.h"

namespace cloneSummonFighter {

using kit::Mark;

WallPushClip::WallPushClip()
    : CoolDownClip({.slots = {kit::Slot::zhao2}, .from = 1, .until = 150, .reopenOn = {"站立"}, .frames = 160}) {
    at(5, attacker.effect.startShake(3, 3));
    at(38, pushing.start());
    at(40, attacker.effect.endShake());
    hitBox("zh2atm", 6, 30, {-40, -190, 90, 190});
    // The box is 70 wide and starts at -35, so it is centred on the origin, and its 200 of height
    // end at y = 0.
    place(38, 160, "wall", [] { return std::make_shared<kit::HitBox>(70, 200); }).at(-35, -200);
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 40, .x = 0, .y = -20, .size = 120, .color = SummonLook::woodColor});
    art.mark({.kind = Mark::Kind::Petals, .from = 6, .to = 60, .x = 0, .y = -120, .size = 90, .color = SummonLook::leafColor});
    art.mark({.kind = Mark::Kind::Rock, .from = 40, .to = 150, .x = 0, .y = -10, .size = 100, .color = SummonLook::woodColor});
}

void WallPushClip::targetWall() {
    // Once the sub-sprite has left the fight its controller reaches no owner.
    auto self = kit::sprites::of(*this);
    auto wall = getChildByName("wall");
    if (!self || !wall) return;
    auto display = attacker.ownerFighter.target.resolve();
    if (!display) return;
    auto opponent = std::dynamic_pointer_cast<rt::DisplayObject>(display);
    if (!opponent || !opponent->hitTestObject(*wall)) return;
    auto target = kit::sprites::of(*opponent);
    if (!target) return;
    // With the wall at x = 300, a target at 305 goes to 315 and one at 304 goes to 294.
    target->x(target->x() + (target->x() >= self->x() + 5 ? PUSH : -PUSH));
    // Larger y is lower: with the wall at y = 400, an airborne target at 410 is lifted to 400, one
    // at 409 is left alone.
    if (target->y() >= self->y() + 10 && target->get("isInAir").toBool()) target->y(target->y() - PUSH);
}

}  // namespace cloneSummonFighter
