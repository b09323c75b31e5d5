/*
 * Runs a companion that hovers behind its owner and strikes the owner's target. The constructor
 * lays out one labelled section per move; its steps choose a mode, place the companion and time
 * its hits, and all sections but the last return to idle. A hook installed on frame 1 calls
 * tick(), where act() steers by the current mode and pose() picks the idle figure. The mode, the
 * claw flags and claws_ link the two halves: steps set them and later steps or ticks read them.
 * Sprites are looked up on each use and may be null.
 */
#include "Bat.h"

#include <cmath>

#include "BatClawClip.h"
#include "BatCompanionLook.h"
#include "BatCrossClip.h"
#include "BatHitStops.h"
#include "BatLaunch.h"
#include "BatPoseClip.h"
#include "BatShotClip.h"
#include "BatTickOverlay48.h"
#include "FightSteps.h"
#include "GameSprites.h"
#include "ScreenCalls.h"
#include "WallCrash.h"

namespace batFighter {

using kit::Mark;
using kit::Step;
using L = BatCompanionLook;

namespace {

// Values of the owner's actionState: the first two send the companion from idle to "青萤-招1", the
// last two make it leave.
constexpr int HURT = 21, HURT_FLY = 22, DEAD = 30, LOSE = 62;

}  // namespace

Bat::Bat() : AttackClip(LAST_FRAME + 2) {
    labels({{1, IDLE},
            {27, "青萤-砍1"},
            {42, "青萤-砍2"},
            {65, "青萤-砍3"},
            {91, "青萤-砍技1"},
            {128, "青萤-砍技2"},
            {153, "青萤-招1"},
            {184, "青萤-招2"},
            {224, "青萤-招3"},
            {248, "青萤-招31"},
            {268, "青萤-招32"},
            {274, "青萤-必杀"},
            {311, "青萤-空中必杀前置"},
            {333, "青萤-空中必杀"},
            {364, "青萤-抓取"},
            {447, "青萤-消失"}});
    // Labels reached through gotoAndPlay inside lambdas and tick(), where the step lists don't
    // show them.
    for (const char* l : {IDLE, "青萤-招1", "青萤-招31", "青萤-消失"}) jumpsTo(l);
    const Step idle = playIdle();

    // The idle section.
    place<BatPoseClip>(1, 26, "zl");
    place(1, 26, "yd", [] { return std::make_shared<BatPoseClip>(true); });
    // Runs on each pass through the idle loop and after each finished move, so it is the common
    // reset: mode 0 resumes following, and clearing the claw flags makes placeClaw() and
    // releaseClaw() ignore an old claw.
    at(1, [this] {
        zhuazi_ = zhuazi2_ = false;
        mode_ = 0;
        pose();
        // The jump doesn't leave the lambda: the lines below still run on this pass.
        if (auto state = ownerState(); state == HURT || state == HURT_FLY) gotoAndPlay(rt::Value("青萤-招1"));
        auto self = me();
        if (self) kit::sprites::setAlive(self, false);
        // firstRun_ is set only once a sprite was found, so without one the next idle pass tries
        // again, and the hook is installed a single time.
        if (self && !firstRun_) {
            firstRun_ = true;
            hooks_ = std::make_unique<kit::SpriteHooks>(self);
            hooks_->onTick([this] { tick(); });
        }
    }, hitStops::reset());
    at(26, idle);

    // "青萤-砍1", "青萤-砍2", "青萤-砍3".
    at(27, setMode(1), ownersFacing(), layers(2), releaseClaws());
    at(29, byOwner(10, 20));
    // Brackets the strike, whose box lasts from frame 33 to 36. Each hitsOff() needs a hitsOn()
    // with the same type and flag.
    at(34, hitsOff(6, true));
    at(37, hitsOn(6, true));
    at(41, idle);
    at(43, setMode(2), velocityX0(), ownersFacing(), layers(2), releaseClaws());
    at(45, byOwner(10, 20));
    at(49, attacker.move(30, 0), attacker.damping(2, 0));
    at(52, hitsOff(6, true));
    at(55, hitsOn(6, true));
    at(60, attacker.endAct());
    at(64, idle);
    at(66, setMode(2), velocityX0(), ownersFacing(), layers(1, 0, 2), releaseClaws());
    at(68, byOwner(-10, 20));
    at(69, attacker.move(30, 0), attacker.damping(2, 0));
    // Without a height these pulls drag the victim along x only; frame 73 then sets it 65 ahead
    // and 20 up.
    at({71, 72}, pull("qyj3", 20));
    at(73, pull("qyj3", 65, 20));
    at(74, hitsOff(11, false), launchClaw("sb"));
    // In mode 3 act() goes on holding a victim struck by "qyj31", where pull() works on its own
    // frame only. Mode 2 on frame 87 ends the hold.
    at(75, setMode(3));
    during(75, 78, placeClaw("sb", 20, 30));
    at(78, hitsOn(11, false));
    at(87, setMode(2), releaseClaw("sb"), attacker.endAct());
    at(90, idle);

    // "青萤-砍技1", "青萤-砍技2".
    at(92, setMode(4), velocityX0(), ownersFacing(), releaseClaws(), layers(2));
    at(94, byOwner(60, 20));
    at(97, attacker.move(-30, 0), attacker.damping(2, 0));
    at(101, attacker.move(90, 0), attacker.damping(8, 0), hitsOff(3, true), attacker.effect.shake(3, 0));
    at(105, hitsOn(3, true));
    at(113, attacker.endAct());
    at(127, idle);
    // The reverse of byOwner(): the owner is brought to the companion, 40 in front and 7 above.
    // With the companion at x 200 facing left, the owner lands at 160.
    at(129, setMode(1), [this] {
        auto self = me();
        auto o = owner();
        if (!self || !o) return;
        o->direct(self->direct());
        o->x(self->x() + 40 * self->direct());
        o->y(self->y() - 7);
    }, releaseClaws(), layers(2));
    at(136, attacker.effect.shake(0, 4));
    at(137, hitsOff(3, true));
    at(141, hitsOn(3, true));
    at(147, attacker.endAct());
    at(152, idle);

    // "青萤-招1", "青萤-招2", "青萤-招3", "青萤-招31", "青萤-招32".
    at(155, setMode(2), velocityX0(), releaseClaws());
    at(183, idle);
    at(185, setMode(2), velocityX0(), layers(2), releaseClaws());
    names("qyzdatm");
    place<BatShotClip>(193, 193, "qyzdatm").at(30, -30);
    // The shot is placed on frame 193 alone, so its launch has to be a step of that same frame.
    at(193, attacker.effect.shake(0, 4), [this] { launchFrom(*this, attacker, "qyzdatm"); });
    at(211, attacker.endAct());
    at(223, idle);
    at(225, setMode(2), velocityX0(), ownersFacing(), layers(2), releaseClaws());
    at(227, attacker.moveToTarget(-100, std::nullopt));
    at(230, attacker.move(30, 0), attacker.damping(3, 0));
    at(234, hitsOff(6, true));
    at(237, hitsOn(6, true));
    // A hit jumps to frame 248, past endAct() on 244 and the return to idle on 247; a miss plays
    // on into both.
    at(243, kit::when(attacker.justHit("qyzh3"), [this] { gotoAndPlay(rt::Value("青萤-招31")); }));
    at(244, attacker.endAct());
    at(247, idle);
    at(248, attacker.move(40, 0), attacker.damping(8, 0), layers(1, 0, 2), pull("qyzh31", 20));
    at(249, pull("qyzh31", 20));
    at(250, pull("qyzh31", 45, 15));
    at(251, setMode(5), hitsOff(11, false));
    at(254, hitsOn(11, false));
    at(262, setMode(2), attacker.endAct());
    at(267, idle);
    at(268, setMode(2));
    at(272, attacker.endAct());
    at(273, idle);

    // "青萤-必杀", "青萤-空中必杀前置", "青萤-空中必杀".
    at(276, setMode(1), ownersFacing(), byOwner(80, 20), releaseClaws());
    at(310, idle);
    // Mode 6 is the one in which act() leaves the velocity alone.
    at(312, setMode(6), attacker.move(0, 0), ownersFacing(), releaseClaws());
    at(328, byOwner(10, 20));
    at(329, setMode(2), attacker.endAct());
    at(332, idle);
    // The dive on frames 337 and 340 needs vertical speed, which act() would set to zero on the
    // next tick in any mode but 6. Mode 2 on frame 358 stops the fall.
    at(333, setMode(6), attacker.move(0, 0), ownersFacing(), attacker.moveToTarget(-130, -70), layers(2, 0));
    at(337, attacker.move(5, 5), attacker.damping(1, 1));
    at(340, attacker.move(18, 18), attacker.damping(1, 1), attacker.effect.shake(3, 3), attacker.effect.shine(0xFF0000));
    at(358, setMode(2), attacker.endAct());
    at(363, idle);

    // "青萤-抓取".
    at(366, setMode(2), velocityX0(), layers(2), ownersFacing(), releaseClaws());
    at(368, byOwner(-10, 20));
    at(369, attacker.move(20, 0), attacker.damping(2, 0));
    at({371, 372}, pull("qyzq1", 20));
    at(373, pull("qyzq1", 40, 20));
    // Mode 7 holds the victim 40 ahead and 15 up; mode 8 from frame 391 draws it in to 20 ahead
    // and 5 up.
    at(374, setMode(7), camera(6), hitsOff(11, false), launchClaw("sb2"));
    at(375, placeClaw("sb2", 10, 30));
    at(378, hitsOn(11, false));
    at(391, camera(8), setMode(8));
    at(392, placeClaw("sb2", 5, 35));
    at(394, attacker.effect.shine(0xFF0000));
    at(403, screen_.onHud("ycyj", kit::make<BatTickOverlay48>, 0));
    at(406, placeClaw("sb2", 10, 30));
    // Ends the camera hold begun on frame 374 and tightened on 391.
    at(437, kit::fight::cameraResume());
    at(441, releaseClaw("sb2"));
    names("penxue");
    place(443, 443, "penxue", [] { return std::make_shared<BatCrossClip>("", L::blood, 50); }).at(20, -40);
    at(443, [this] { launchFrom(*this, attacker, "penxue"); });
    at(446, idle);

    // "青萤-消失".
    at(449, setMode(6), attacker.move(0, 0));
    // The one section that doesn't return to idle: the companion is removed on its last frame.
    at(LAST_FRAME, attacker.removeSelf());

    // Hit boxes (the companion's clip faces +x; its figure hovers about 40 above its foot line).
    hitBox("qyj1atm", 33, 36, {0, -110, 80, 70});
    // Box names are the hit ids given to pull(), justHit() and holdAt() with "atm" added, as in
    // "qyj3" and "qyj3atm"; rename both together.
    hitBox("qyj2atm", 50, 54, {0, -110, 90, 70});
    hitBox("qyj3atm", 69, 72, {0, -110, 90, 80});
    hitBox("qyj31atm", 73, 77, {0, -120, 100, 90});
    hitBox("qykj1atm", 101, 104, {-20, -110, 120, 80});
    hitBox("qykj2atm", 136, 140, {0, -120, 90, 100});
    hitBox("qyzh3atm", 231, 236, {0, -110, 90, 80});
    hitBox("qyzh31atm", 248, 250, {0, -110, 90, 80});
    hitBox("qyzh32atm", 251, 254, {0, -120, 100, 100});
    hitBox("qyzq1atm", 369, 372, {0, -110, 80, 80});
    hitBox("qyzq2atm", 374, 380, {0, -110, 80, 90});
    hitBox("qyzq3atm", 391, 398, {0, -110, 80, 90});
    hitBox("qyzq4atm", 440, 442, {0, -120, 90, 100});
    // The dive's first hit starts 130 short of the target: the box reaches it there.
    hitBox("qykzbs1atm", 338, 341, {-20, -100, 160, 110});
    hitBox("qykzbs2atm", 342, 350, {-30, -110, 130, 120});

    // The art: the figure in its moves (the idle section shows `zl` and `yd` instead).
    art.actor(L::figure(), {{27, L::flying()}, {31, L::claw()}, {42, L::flying()}, {50, L::swoop()}, {65, L::flying()},
                            {70, L::claw()}, {74, L::grip()}, {91, L::flying()}, {101, L::swoop()}, {128, L::cast()},
                            {153, L::still()}, {184, L::cast()}, {224, L::flying()}, {231, L::claw()}, {248, L::grip()},
                            {268, L::still()}, {274, L::cast()}, {311, L::flying()}, {333, L::cast()}, {340, L::swoop()},
                            {364, L::flying()}, {374, L::grip()}, {447, L::still()}},
              27, LAST_FRAME);
    // Apart from the aura and the smoke, each mark begins on the first frame of a hit box (33, 50,
    // 69 and so on), so a shifted box needs its mark shifted too.
    art.mark({.kind = Mark::Kind::Slash, .from = 33, .to = 37, .x = 50, .y = -80, .size = 60, .angle = -30, .color = L::glow});
    art.mark({.kind = Mark::Kind::Slash, .from = 50, .to = 55, .x = 50, .y = -80, .size = 70, .angle = 20, .color = L::glow});
    art.mark({.kind = Mark::Kind::Slash, .from = 69, .to = 78, .x = 50, .y = -85, .size = 80, .angle = 70, .color = L::glow});
    art.mark({.kind = Mark::Kind::Wind, .from = 101, .to = 106, .x = 0, .y = -80, .size = 110, .color = L::glow});
    art.mark({.kind = Mark::Kind::Blast, .from = 136, .to = 142, .x = 40, .y = -80, .size = 70, .color = L::glow});
    art.mark({.kind = Mark::Kind::Slash, .from = 231, .to = 238, .x = 50, .y = -80, .size = 70, .angle = -10, .color = L::glow});
    art.mark({.kind = Mark::Kind::Blast, .from = 251, .to = 256, .x = 50, .y = -80, .size = 80, .color = L::violet});
    art.mark({.kind = Mark::Kind::Aura, .from = 274, .to = 308, .x = 0, .y = -70, .size = 60, .color = L::glow});
    art.mark({.kind = Mark::Kind::Bolt, .from = 338, .to = 350, .x = 0, .y = -80, .size = 40, .color = L::glow, .toX = 90,
              .toY = 10});
    art.mark({.kind = Mark::Kind::Shadow, .from = 374, .to = 440, .x = 30, .y = 0, .size = 90, .color = L::night});
    art.mark({.kind = Mark::Kind::Smoke, .from = 449, .to = LAST_FRAME, .x = 0, .y = -60, .size = 70, .color = L::glow});
}

qarn::GameSpritePtr Bat::me() const { return kit::sprites::asAttackSprite(kit::sprites::own(*this)); }

// Found through the companion's own sprite, so there is no owner while me() is null.
qarn::GameSpritePtr Bat::owner() const { return kit::sprites::asFighter(kit::sprites::ownerOf(me())); }

qarn::GameSpritePtr Bat::target() const { return kit::sprites::of(target_); }

// Empty when the owner can't be resolved; an empty state equals none of the constants, so the
// companion then carries on as usual.
std::optional<int> Bat::ownerState() const {
    if (!owner_.resolve()) return std::nullopt;
    return owner_.read("actionState").toInt();
}

void Bat::tick() {
    if (auto state = ownerState(); state == LOSE || state == DEAD) {
        // Knocked out or beaten: the companion leaves, and the handler ends for good.
        hooks_->onTick({});
        gotoAndPlay(rt::Value("青萤-消失"));
        return;
    }
    // act() goes first because pose() reads the velocity it has just set.
    act();
    pose();
}

void Bat::act() {
    auto self = me();
    auto o = owner();
    if (!self || !o) return;
    // Stops at the first id that hit, so the victim is moved at most once per tick.
    const auto holdAt = [&](std::initializer_list<const char*> hits, double front, double up) {
        for (const char* h : hits)
            if (attacker.justHit(h)()) return pullTo(target(), front, up);
    };
    const int m = mode();
    if (m == 0) {
        kit::sprites::setAppliesGravity(self, false);
        self->direct(self->x() < o->x() ? 1 : -1);
        // Aims at a point 30 behind the owner, at the owner's height. With the owner at 400 facing
        // right and the companion at 300, dx is 70 and the speed 8; at 350 dx is 20 and it rests.
        // The band of 25 is wider than one step of 8, which keeps it from swinging about the
        // point.
        const double dx = o->x() - 30 * o->direct() - self->x(), dy = o->y() - self->y();
        kit::sprites::setVelocity(self, std::abs(dx) > 25 ? std::copysign(8, dx) : 0,
                                  std::abs(dy) > 25 ? std::copysign(8, dy) : 0);
        toLayer(self->getDisplay(), 0);
    } else if (m == 1) {
        // Pinned in place: a speed given by a step would be wiped on the next tick.
        kit::sprites::setVelocity(self, 0, 0);
    } else if (m != 6) {
        // The remaining modes keep the x speed that attacker.move() gave and cancel any rise or
        // fall.
        kit::sprites::setVelocity(self, std::nullopt, 0);
        if (m == 3) holdAt({"qyj31"}, 40, 20);
        if (m == 5) holdAt({"qyzh32"}, 35, 10);
        if (m == 7) holdAt({"qyzq2", "qyzq3"}, 40, 15);
        if (m == 8) holdAt({"qyzq2", "qyzq3"}, 20, 5);
    }
}

void Bat::pose() {
    auto still = getChildByName("zl"), moving = getChildByName("yd");
    // Both children are placed on frames 1 to 26 only, so during a move this returns here.
    if (!still || !moving) return;
    const auto v = kit::sprites::velocity(me());
    const bool resting = !v || ((*v)[0] == 0 && (*v)[1] == 0);
    still->visible = resting;
    moving->visible = !resting;
}

Step Bat::setMode(int m) { return mode_.set(m); }

Step Bat::ownersFacing() {
    return [this] {
        auto self = me();
        auto o = owner();
        if (self && o) self->direct(o->direct());
    };
}

// Offsets follow the companion's own facing, so ownersFacing() has to come first. With the owner
// at (300, 400) and both facing right, byOwner(10, 20) gives (290, 380); a negative `behind` puts
// it in front.
Step Bat::byOwner(double behind, double up) {
    return [this, behind, up] {
        auto self = me();
        auto o = owner();
        if (!self || !o) return;
        self->x(o->x() - behind * self->direct());
        self->y(o->y() - up);
    };
}

Step Bat::velocityX0() {
    return [this] {
        kit::sprites::setVelocity(me(), 0, std::nullopt);
    };
}

// An empty index leaves that figure where it is. The order counts, since each move can shift a
// figure placed before it.
Step Bat::layers(int self, std::optional<int> targetAt, std::optional<int> ownerAt) {
    return [this, self, targetAt, ownerAt] {
        if (auto s = me()) toLayer(s->getDisplay(), self);
        if (auto t = target(); t && targetAt) toLayer(t->getDisplay(), *targetAt);
        if (auto o = owner(); o && ownerAt) toLayer(o->getDisplay(), *ownerAt);
    };
}

void Bat::toLayer(const rt::DisplayObjectPtr& display, int index) const {
    auto layer = display ? display->parent() : nullptr;
    if (!layer) return;
    // Clamped to the last child: index 2 in a layer of two becomes 1. The display is itself a
    // child, so the bound is never below 0.
    layer->setChildIndex(display, std::min(index, layer->numChildren() - 1));
}

// The hit is tested when the frame plays, not when the step is built; a miss moves nobody.
Step Bat::pull(const std::string& hitId, double front, std::optional<double> up) {
    return [this, hitId, front, up] {
        if (me() && attacker.justHit(hitId)()) pullTo(target(), front, up);
    };
}

void Bat::pullTo(const qarn::GameSpritePtr& t, double front, std::optional<double> up) const {
    auto self = me();
    if (!t || !self) return;
    // From x 200 facing left, a front of 65 puts the victim at 135. A larger `up` means a smaller
    // y; without it the height stays.
    t->x(self->x() + front * self->direct());
    if (up) t->y(self->y() - *up);
}

// Has two moments: the call itself, in the constructor, places the clip on frame 74 or 374, and
// the returned step launches it when that frame plays.
Step Bat::launchClaw(const std::string& claw) {
    const bool grab = claw == "sb2";
    names(claw);
    place(grab ? 374 : 74, grab ? 374 : 74, claw, [grab] { return std::make_shared<BatClawClip>(grab); });
    return [this, claw, grab] {
        auto clip = getChildByName(claw);
        if (!clip) return;
        launchFrom(*this, attacker, claw);
        // Kept because the child is placed for one frame only and later steps can't find it by
        // name. The flag is set only after a launch, so a missing clip leaves the later claw steps
        // idle.
        claws_[grab ? 1 : 0] = clip;
        (grab ? zhuazi2_ : zhuazi_) = true;
    };
}

Step Bat::placeClaw(const std::string& claw, double front, double up) {
    const int i = claw == "sb2" ? 1 : 0;
    return [this, i, front, up] {
        if (!(i ? zhuazi2_ : zhuazi_)) return;
        auto clip = claws_[i].lock();
        auto sprite = clip ? kit::sprites::of(*clip) : nullptr;
        auto self = me();
        // Nothing happens once the claw has gone, even if its flag is still set.
        if (!sprite || !self) return;
        sprite->x(self->x() + front * self->direct());
        sprite->y(self->y() - up);
        sprite->direct(self->direct());
    };
}

Step Bat::releaseClaw(const std::string& claw) {
    const int i = claw == "sb2" ? 1 : 0;
    return [this, i] {
        bool& out = i ? zhuazi2_ : zhuazi_;
        if (!out) return;
        // Cleared before the clip is looked up, so a second release does nothing even if the claw
        // has vanished.
        out = false;
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(claws_[i].lock())) clip->gotoAndPlay(rt::Value("消失"));
    };
}

// Run near the start of most moves, so a claw left out by a move cut short doesn't stay out during
// the next.
Step Bat::releaseClaws() { return kit::seq(releaseClaw("sb"), releaseClaw("sb2")); }

Step Bat::camera(double zoom) {
    return kit::fight::cameraOn(
        [this] {
            // Asked for inside the callback, so the target is the one present when the camera
            // needs it, or null.
            auto t = target();
            return t ? rt::DisplayObjectPtr(t->getDisplay()) : nullptr;
        },
        zoom, 5);
}

// The flash setting is touched only with `flashes` true; a matching hitsOn() with false would
// leave flashes off.
Step Bat::hitsOff(int hitType, bool flashes) {
    return flashes ? kit::seq(hitStops::set(hitType, 100), hitStops::flashes(false)) : hitStops::set(hitType, 100);
}

Step Bat::hitsOn(int hitType, bool flashes) {
    return flashes ? kit::seq(hitStops::set(hitType, 400), hitStops::flashes(true)) : hitStops::set(hitType, 400);
}

// Lands on frame 1, whose steps reset the mode, the claw flags and the hit stops.
Step Bat::playIdle() {
    return Step([this] { gotoAndPlay(rt::Value(IDLE)); }, {{kit::Use::Kind::Label, IDLE}}, true);
}

}  // namespace batFighter
