/*
 * Raises a rock that strikes as it comes up, stands as a wall and bursts. The constructor lays out
 * the frames; between 8 and 189 the watch runs wallHandle(), which applies the rule of pushed() to
 * the opponent.
 */
#include "RockRidgeClip.h"

#include "FightSteps.h"
#include "GameSprites.h"
#include "HitFreezes.h"
#include "PuppetLook.h"

namespace shieldPuppetFighter {

// With the ridge at (300, 400) and y between 310 and 410, an x of 280 goes to 270 and an x of 320
// to 330. An x of exactly 300 has no nearer side and stays, as does any x on an edge or outside.
double RockRidgeClip::pushed(double x, double y, double rx, double ry) {
    const double left = rx + LINE_LEFT, right = rx + LINE_RIGHT, top = ry + LINE_UP, bottom = ry + LINE_DOWN;
    if (y <= top || y >= bottom) return x;
    if (rx > x && x > left) return left;
    if (x > rx && x < right) return right;
    return x;
}

void RockRidgeClip::wallHandle() {
    // A ridge out of the fight holds nothing any more.
    if (!inFight()()) return wall_.on(false);
    auto target = kit::sprites::of(attacker.ownerFighter.targetSprite);
    if (!target) return;
    // Sprite and display are each tested at their own position, so the picture is moved out in the
    // same step as the sprite.
    target->x(pushed(target->x(), target->y(), x, y));
    if (auto shown = target->getDisplay()) shown->x = pushed(shown->x, shown->y, x, y);
}

RockRidgeClip::RockRidgeClip()
    : CoolDownClip({.slots = {kit::Slot::zhao2}, .until = 75, .reopenOn = {"站立"}, .frames = 208}),
      wall_(*this, [this] { wallHandle(); }) {
    at(1, attacker.setCrossMap(true));
    at(8, wall_.start());
    at({23, 44, 82, 102, 140, 161}, kit::hitFreezes({{3, 0}}));
    // The freeze table is shared, so the 0 has to be put back; "zh22", a row of hit type 3, opens
    // its box on this very frame.
    at(185, attacker.effect.startShake(3, 4), kit::hitFreezes({{3, 100}}));
    at(189, wall_.stop());
    at(192, attacker.effect.endShake());
    at(206, attacker.endAct(), attacker.removeSelf());
    const rt::Rectangle box{LINE_LEFT, LINE_UP, LINE_RIGHT - LINE_LEFT, LINE_DOWN - LINE_UP};
    hitBox("zh21atm", 8, 11, box);
    hitBox("zh212atm", 40, 43, box);
    hitBox("zh22atm", 185, 188, {-60, -120, 120, 130});
    art.mark({.kind = kit::Mark::Kind::Rock, .from = 2, .to = 184, .x = 0, .y = -40, .size = 70, .color = PuppetLook::rock});
    art.mark({.kind = kit::Mark::Kind::Crack, .from = 8, .to = 184, .x = 0, .y = 0, .size = 60, .color = PuppetLook::ochre});
    art.mark({.kind = kit::Mark::Kind::Shards, .from = 185, .to = 205, .x = 0, .y = -50, .size = 110, .color = PuppetLook::rock});
}

}  // namespace shieldPuppetFighter
