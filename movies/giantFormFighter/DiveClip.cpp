/*
 * Flies one aimed shot that ends in one of two blasts. Frame 1 sets both exits, aims and starts
 * the carry; frames 2 to 5 then repeat until the floor or a target sends the clip to its label.
 * Each blast stops the movement first and ends in its own removal.
 */
#include "DiveClip.h"

#include <cmath>
#include <numbers>

#include "GameSprites.h"
#include "GiantFormLook.h"
#include "rt/Sprite.h"

namespace giantFormFighter {

using kit::Mark;

DiveClip::DiveClip() : AttackClip(90) {
    labels({{2, "虚弹loop"}, {6, "hit_floor"}, {48, "hit2"}});
    // The square is fully transparent, but it gives the child the bounds that `lg` tests for
    // contact.
    place(1, 89, "chek", [] {
        auto s = rt::make<rt::Sprite>();
        s->graphics.beginFill(0, 0);
        s->graphics.drawRect(-30, -30, 60, 60);
        s->graphics.endFill();
        return s;
    });
    hitBox("xbs0", 2, 5, {-30, -30, 60, 60});
    hitBox("xbs2atm", 48, 51, {-90, -120, 180, 140});
    at(1, attacker.setCrossMap(true), attacker.setTouchFloor("hit_floor"), attacker.setHitTarget("xbs0", "hit2"),
       attacker.setCrossMap(true), [this] { takeAim(); }, carry.start());
    at(5, attacker.gotoAndPlay("虚弹loop"));
    at(6, attacker.move(0, 0));
    // Without this removal a landing would run on into the "hit2" blast on 48.
    at(47, attacker.removeSelf());
    at(48, attacker.move(0, 0));
    at(89, attacker.removeSelf());
    art.mark({.kind = Mark::Kind::Orb, .from = 1, .to = 5, .x = 0, .y = 0, .size = 34, .color = GiantFormLook::magmaColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 6, .to = 30, .x = 0, .y = -30, .size = 120, .color = GiantFormLook::magmaColor});
    art.mark({.kind = Mark::Kind::Rock, .from = 8, .to = 40, .x = 0, .y = -10, .size = 90, .color = GiantFormLook::stoneColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 48, .to = 75, .x = 0, .y = -50, .size = 170, .color = GiantFormLook::magmaColor});
    art.mark({.kind = Mark::Kind::Smoke, .from = 60, .to = 88, .x = 0, .y = -60, .size = 140, .color = GiantFormLook::stoneColor});
}

double DiveClip::getAngle(double a, double b) {
    double deg = std::atan2(b, a) * 180 / std::numbers::pi;
    if (deg < 0) deg += 360;
    return deg;
}

// Passing `below` first makes 0 straight down and 90 straight ahead: 100 ahead and 100 below gives
// 45. A target 10 behind and 100 below gives about 354, which is clamped to 70.
double DiveClip::aim(double ahead, double below) {
    double angle = getAngle(below, ahead);
    if (angle < min_dash_angle) angle = min_dash_angle;
    else if (angle > max_dash_angle) angle = max_dash_angle;
    return angle;
}

void DiveClip::takeAim() {
    auto self = kit::sprites::of(*this);
    auto target = kit::sprites::of(attacker.ownerFighter.targetSprite);
    // Without a target the dive does not aim and stays where it was launched.
    if (!self || !target) return;
    // Mirrored by the facing, so a positive value means in front on either side.
    const double ahead = self->direct() == 1 ? target->x() - self->x() : self->x() - target->x();
    const double below = target->y() - self->y() - 25;
    // Turns the angle from the vertical into one from the horizontal: an aim of 30 becomes 60
    // degrees, a move of 17.5 forward and about 30.3 down.
    const double arc = (90 - aim(ahead, below)) / 180 * std::numbers::pi;
    attacker.move(dash_speed * std::cos(arc), dash_speed * std::sin(arc))();
}

void DiveClip::lg() {
    // The carry ends with the dive's sprite.
    if (!inFight()()) {
        carry.on(false);
        return;
    }
    auto checker = getChildByName("chek");
    auto target = kit::sprites::of(attacker.ownerFighter.targetSprite);
    auto self = kit::sprites::of(*this);
    if (!checker || !target || !self || !target->getDisplay()) return;
    // The child stays until frame 89, so the carry also works during the blasts.
    if (!checker->getBounds().intersects(target->getDisplay()->getBounds())) return;
    target->x(self->x());
    target->y(self->y() + 8);
}

}  // namespace giantFormFighter
