// The cinematic fighter's charged beams, frames 834 to 1095: the small beam, entered from
// the rush's zhao1 window and charged a step a re-press, and the large beam its fourth
// step turns into, which drains qi while it charges, lets the player side-step or
// teleport past the opponent and holds a hit opponent in the beam until its burst.
#include <cstdint>
#include <string>
#include <utility>

#include "CinematicClip.h"
#include "CinematicEffects.h"
#include "CinematicLook.h"
#include "rt/Sprite.h"

namespace cinematicFighter {

using kit::either;
using kit::Mark;
using kit::seq;
using kit::Slot;
using kit::Step;
using kit::Strike;
using kit::Test;
using kit::unless;
using kit::when;

namespace {

using Frames = std::pair<int, int>;

// A beam's hit box `id` from the front hand along the facing: `reach` px long on each
// frame of `span`, or growing by `grow` px a frame from `reach` when given.
void beam(kit::MoveArt& art, const char* id, Frames span, double reach, double width, double grow = 0) {
    for (int f = span.first; f <= span.second; ++f) {
        const double r = grow > 0 ? reach + grow * (f - span.first) : reach;
        art.strikes.push_back(Strike{id, f, f, r, width, kit::Figure::Joint::HandFront, r / 2, 0});
    }
    const double full = grow > 0 ? reach + grow * (span.second - span.first) : reach;
    // Drawn from the front hand of the firing pose.
    const double handX = 64;
    const double handY = -88;
    art.marks.push_back(Mark{.kind = Mark::Kind::Bolt, .from = span.first, .to = span.second, .x = handX, .y = handY,
                             .size = width / 2, .color = CinematicLook::cyan, .toX = handX + full, .toY = handY});
    art.marks.push_back(Mark{.kind = Mark::Kind::Orb, .from = span.first, .to = span.second, .x = handX, .y = handY,
                             .size = width / 2, .color = CinematicLook::violet, .toX = handX + full, .toY = handY});
}

// Gathering in the raised pose with an aura round the fighter, then firing from `fire` on.
kit::MoveArt chargeAndFire(const kit::SketchLook& look, int fire, int length, double aura) {
    kit::MoveArt art;
    art.poses = {{0, look.stance}, {3, look.raise}, {fire - 1, look.raise}, {fire, look.thrust}, {length - 6, look.thrust}, {length, look.stance}};
    art.underMarks = {Mark{.kind = Mark::Kind::Aura, .from = 1, .to = fire - 1, .x = 0, .y = -70, .size = aura, .color = CinematicLook::cyan}};
    return art;
}

kit::MoveArt holding(const kit::SketchLook& look, int length) {
    kit::MoveArt art;
    art.poses = {{0, look.thrust}, {length - 4, look.thrust}, {length, look.stance}};
    return art;
}

kit::MoveArt stepping(const kit::SketchLook& look, int length, uint32_t color) {
    kit::MoveArt art;
    art.poses = {{0, look.air}, {length, look.stance}};
    art.marks = {Mark{.kind = Mark::Kind::Smoke, .from = 0, .to = length, .x = 0, .y = -10, .size = 80, .color = color}};
    return art;
}

}  // namespace

void CinematicClip::beamMoves() {
    const kit::SketchLook look = CinematicLook::look();
    const kit::Launch still{.gravity = false};
    const kit::Launch onTarget{.x = kit::atTarget(), .y = kit::atTarget(), .gravity = false};
    const auto E = [](const char* effectName) -> const kit::Child& { return CinematicEffects::clip(effectName); };
    const Test qiGone = [this] {
        auto self = own();
        return self && self->get("qi").toNumber() == 0;
    };
    const Test gaugeGone = [this] {
        auto self = own();
        return self && (self->get("qi").toNumber() == 0 || self->get("energy").toNumber() == 0);
    };
    const Test directed = [this] {
        auto self = own();
        return !text("selectedDirect").empty() && self && self->get("energy").toNumber() > 0;
    };
    // The side-step: 100 px toward the held side of the screen, whichever way the fighter faces.
    const Step sideStep = [this] {
        auto self = own();
        auto target = opponent();
        const std::string side = text("selectedDirect");
        if (!self || !target || side.empty()) return;
        const bool leftOfTarget = self->x() < target->x();
        const double along = (side == "left") == leftOfTarget ? -100 : 100;
        fighter.moveOnce(along, 0)();
    };
    // The clip's own jump, not the action machine's: the machine keeps the move's label.
    const auto ownJump = [this](std::string to) {
        return Step([this, to] { gotoAndPlay(rt::Value(to)); }, {{kit::Use::Kind::Label, to}}, true);
    };
    const auto armour = [this](bool isSuper) { return seq(machine.setSteelBody(true, isSuper), effect.endGlow()); };
    const Step fire = seq(machine.endAct(), armour(true), effect.shine());
    const Step noDirection = setText("selectedDirect", std::nullopt);
    const Step outOfGauge = when(gaugeGone, machine.gotoAndPlay("招vorn2end2"));
    const rt::Rectangle nearBox{0, -120, 70, 120};

    // Small beam: a charge step each pass through 835; the fourth pass turns into the large beam.
    kit::MoveArt small = chargeAndFire(look, 29, 56, 140);
    beam(small, "zh36atm", {29, 41}, 320, 50);
    move("招vorn1", 834, small)
        .enters("招vorn1loop", 835)
        .at(834, machine.endAct())
        .at(835, either(countBeam.atLeast(3), machine.gotoAndPlay("招vorn2"), countBeam.add(1)), effect.startShake(0, 2))
        .at(860, machine.opens(Slot::zhao1, "招vorn1loop"))
        .at(861, effect.endShake())
        .at(863, fire, effect.shake(0, 5), machine.addAttacker(E("dashSmoke"), still), machine.addAttacker(E("wave"), still))
        .at(865, when(fighter.justHit("zh36"), EnableAction(false)))
        .at(870, machine.setHitTarget("quickEnd", "招vorn1-3"))
        .at(875, when(fighter.justHit("zh36", true), machine.gotoAndPlay("招vorn1-2")))
        .enters("招vorn1end", 876)
        .at(876, hitsUp(false))
        .at(881, EnableAction(true))
        .at(890, countBeam.set(0), machine.idle());
    hitBox("quickEnd", 870, 890, nearBox);
    kit::MoveArt smallHold = holding(look, 28);
    beam(smallHold, "zh36atm", {0, 25}, 320, 50);
    move("招vorn1-2", 892, smallHold)
        .at(892, machine.setHitTarget("quickEnd", "招vorn1-3"), hitsUp(true))
        .at(917, hitsUp(false))
        .enters("招vorn1-3", 918)
        .at(918, shines(3), machine.addAttacker(E("expl"), onTarget))
        .at(920, ownJump("招vorn1end"));
    hitBox("quickEnd", 892, 917, nearBox);

    // Large beam: 1 qi every other charging frame from 930; out of gauge at an exact 0 of qi
    // or energy. The first charging frame spends nothing: it opens the ultimate, whose 300
    // qi a full gauge could no longer pay once a charge step had taken one.
    kit::MoveArt large = chargeAndFire(look, 19, 46, 220);
    beam(large, "zh38atm", {19, 26}, 90, 80, 90);
    beam(large, "zh38atm", {27, 31}, 720, 80);
    move("招vorn2", 927, large)
        .at(927, when(qiGone, machine.gotoAndPlay("招vorn2end2")), armour(false))
        .enters("招vorn2loop", 928)
        .at(928, machine.opens(Slot::bisha), machine.opens(Slot::bishaUP, "movement2", 100), machine.opens(Slot::bishaSUPER),
            outOfGauge, effect.startShake(0, 4))
        .at(929, skillInput.start(), fighter.setDirectToTarget(), machine.isApplyG(false))
        .every(930, 942, 2, outOfGauge, ownQi(1), when(directed, machine.gotoAndPlay("movement")))
        .enters("招vorn2loopend", 943)
        .at(943, skillInput.stop(), unless(qiGone, machine.opens(Slot::zhao1, "招vorn2loop")))
        .at(944, effect.endShake())
        .at(946, noDirection, fire, effect.shake(0, 7), machine.addAttacker(E("dashSmoke"), still), machine.addAttacker(E("wave"), still))
        .at(947, when(fighter.justHit("zh38", true), machine.gotoAndPlay("spot1")))
        .at(948, when(fighter.justHit("zh38", true), machine.gotoAndPlay("spot2")))
        .at(949, when(fighter.justHit("zh38", true), machine.gotoAndPlay("spot3")))
        .at(950, when(fighter.justHit("zh38", true), machine.gotoAndPlay("spot4")))
        .at(951, when(fighter.justHit("zh38", true), machine.gotoAndPlay("spot5")))
        .at(952, when(fighter.justHit("zh38", true), machine.gotoAndPlay("spot6")))
        .at(953, when(fighter.justHit("zh38", true), machine.gotoAndPlay("spot7")), machine.setHitTarget("quickEnd", "招vorn2-3"))
        .enters("招vorn2end", 954)
        .at(959, hitsUp(false))
        .at(965, EnableAction(true))
        .at(973, countBeam.set(0), machine.idle());
    hitBox("quickEnd", 953, 973, nearBox);
    move("招vorn2end2", 975, stepping(look, 24, CinematicLook::ink))
        .at(975, noDirection)
        .at({976, 981}, machine.addAttacker(E("smokeFront"), still), machine.addAttacker(E("smokeBack"), still))
        .at(991, machine.addAttacker(coolDown(Slot::zhao1), still))
        .at(999, countBeam.set(0), machine.idle());

    // The hold: the opponent carried in the beam; a later spot holds it for less.
    const Step carry = machine.moveTarget({.followmc = "setMovePoint"});
    const Step hurtHold = when(fighter.justHit("zh38"), hitsUp(true), EnableAction(false));
    kit::MoveArt hold = holding(look, 78);
    beam(hold, "zh38atm", {0, 70}, 720, 80);
    move("spot1", 1002, hold)
        .at(1002, machine.setHitTarget("quickEnd", "招vorn2-3"), carry, effect.startShake(0, 5))
        .at({1004, 1012, 1022, 1032, 1042, 1052, 1062, 1072}, hurtHold)
        .during(1003, 1072, carry)
        .enters("spot2", 1012)
        .enters("spot3", 1022)
        .enters("spot4", 1032)
        .enters("spot5", 1042)
        .enters("spot6", 1052)
        .enters("spot7", 1062)
        .enters("招vorn2-3", 1075)
        .at(1075, hitsUp(false), effect.endShake(), effect.shake(0, 10), shines(3), machine.addAttacker(E("explWall"), onTarget))
        .at(1076, HitTheWall("zh37"))
        .at(1077, ownJump("招vorn2end"));
    hitBox("quickEnd", 1002, 1075, nearBox);
    place(1002, 1072, "setMovePoint", [] { return rt::make<rt::Sprite>(); }).at(220, 0);

    // Side-step and teleport out of the charge.
    move("movement", 1081, stepping(look, 7, CinematicLook::cyan))
        .at(1081, ownQi(50), ownEnergy(50))
        .at(1084, sideStep)
        .at(1087, noDirection, machine.gotoAndPlay("招vorn2loop"));
    move("movement2", 1089, stepping(look, 7, CinematicLook::violet))
        .at(1089, ownEnergy(100))
        .at(1092, fighter.moveToTarget(50, 0, true))
        .at(1095, noDirection, machine.gotoAndPlay("招vorn2loopend"));
}

}  // namespace cinematicFighter
