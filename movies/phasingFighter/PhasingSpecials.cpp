// The phasing fighter's wood and shuriken specials: the wood special "招2" with its
// variants "招201" (after the wood has shown, or with a prison standing), "招21" (while
// phasing) and "招2011" (the prison in its second stage), the carry "招3", "OOO"; the
// wood-prison skill "砍技2" with "砍技21" and "砍技3z"; the shuriken volley "招1" with its
// phasing variant "招30"; "SPIN", "zero", "砍技AB" and "SIDEWALKS" ("砍技11").
#include "FightSteps.h"
#include "HitFreezes.h"
#include "PhasingClip.h"
#include "PhasingClips.h"
#include "SymbolLaunch.h"

namespace phasingFighter {

using kit::Slot;
using kit::Step;
using kit::Test;
using kit::when;
using C = PhasingClips;
using S = kit::MoveSketch;

namespace {

// Joins two tests into one that is evaluated when asked, not when it is built. Both are moved into
// the closure, so temporaries can be passed in, and b is not asked when a is false.
Test both(Test a, Test b) {
    return [a = std::move(a), b = std::move(b)] { return a() && b(); };
}

Test any(Test a, Test b) {
    return [a = std::move(a), b = std::move(b)] { return a() || b(); };
}

}  // namespace

// The stage alone is not enough: isOnWood lives on the root and carries over between rounds, so it
// can still read 2 when no "WoodHit" is standing. Requiring the attacker as well makes that case
// false.
Test PhasingClip::prisonAt(int stage) const { return both(machine.hasAttacker("WoodHit"), isOnWood.is(stage)); }

// Sends "hot" to a first-stage prison and does nothing at any other stage or without a prison. The
// stage is not changed here, and the test runs when the step plays.
Step PhasingClip::ignite() const { return when(prisonAt(1), machine.sendAttacker("WoodHit", "hot")); }

// Both branches write a value, so a 0 left by an earlier strike on a burning prison is put back to
// 1 the next time the step plays without one.
Step PhasingClip::hurtTypeByPrison(const std::string& id) const {
    // Stagger while the prison burns in its second stage, knock down otherwise; the burning
    // overlay of fire hits goes for good.
    return kit::seq(kit::either(prisonAt(2), fighter.hurtType(id, 0), fighter.hurtType(id, 1)), kit::hitOverlay(7, std::nullopt));
}

// Turns a set woodhit flag into one prison. The wood is named and added as a child first, because
// addAttacker is passed only the name "WoodHit" and not the object. Clearing the flag at the end
// keeps the next call from placing a second one.
void PhasingClip::woodRequest() {
    if (woodhit) {
        auto wood = kit::symbolInstance(*this, "WoodHit");
        wood->name = "WoodHit";
        addChild(wood);
        machine.ref().call("addAttacker",
                           {std::string("WoodHit"), kit::Launch{.x = kit::atTarget(0), .y = kit::atTarget(0), .gravity = false}.options()});
        woodhit = false;
    }
    // "砍技2" starts WoodWJhit on frame 922 and stops it on 938. A jump or interruption between them
    // never reaches 938, so this line switches it off as soon as another label is playing.
    if (currentLabel() != "砍技2") WoodWJhit.on(false);
}

// Registers the moves; the steps run later, when their frames play. The numbers given to at are
// frames of the whole timeline, while the spans in the boxes count within the move, so shifting a
// move means changing its start and each at, but not its boxes.
void PhasingClip::specials() {
    const Step neutral = machine.idle(), open = window(true), closed = window(false);
    const Step sw = launch(C::sw);
    const Step pillar = launch(C::hr3);
    // The second argument makes a guarded strike count as well as a clean one.
    const auto hitOrGuarded = [this](const char* id) { return fighter.justHit(id, true); };

    // "SAI04" strikes once the hurt gap of "zh2" is over, ahead of frame 348's test.
    move("招2", 341, M.gather(40, {S::body("zh2atm", 2, 5, 160, 130), S::body("SAI04atm", 5, 6, 160, 130),
                                   box.around("zh22atm", 16, 19, 220, 140)}))
        .at(341, closed,
            kit::either(veil.on(), machine.gotoAndPlay("招21"),
                        when(any(machine.hasAttacker("WoodHit"), WoodHuo.is(1)), machine.gotoAndPlay("招201"))),
            when(WoodHuo.is(1), WoodHuo.set(0)), machine.dampingPercent(0.14, 0))
        .at(342, WoodHuo.set(1), fighter.setCross(true), effect.shake(4, 4), effect.shine(), launch(C::zh2tengshu),
            launch(C::zh2tengshu1))
        .at(348, when(hitOrGuarded("SAI04"), machine.opens(Slot::bishaSUPER, "SKY")), machine.opens(Slot::zhao2),
            machine.opens(Slot::attack, "砍5"), machine.opens(Slot::bisha))
        .at(356, effect.shake(5, 5), closed)
        .at(363, voices(11))
        .at(376, open, pillar)
        .at(381, neutral);
    // "招2" branches here on its first frame when a prison stands or WoodHuo is 1, and frame 404
    // sets WoodHuo to 1 again. isHotHit is cleared on 408, before the repeated tests: if "zhh1" is
    // first seen on 412, the flag is set there and 414 to 418 do nothing, so a pass ignites the
    // prison at most once.
    move("招201", 382, M.thrust(58, {box.tip("zhh1atm", 28, 31, 130, 90), box.around("zhh2atm", 37, 40, 200, 130)}))
        .at(403, closed, when(prisonAt(2), machine.gotoAndPlay("招2011")), effect.dash())
        .at(404, WoodHuo.set(1), sw)
        .at(407, machine.movePercent(0.4, 0), effect.shake(6, 6), machine.dampingPercent(0.03, 0))
        .at(408, isHotHit.set(false))
        .at(409, machine.dampingPercent(0.3, 0), effect.shake(4, 4), effect.shine(), launch(C::bflw))
        .at({410, 412, 414, 416, 418},
            when(both(hitOrGuarded("zhh1"), isHotHit.off()), isHotHit.set(true), when(prisonAt(1), ignite(), effect.shake(6, 4))))
        .at(419, hurtTypeByPrison("zhh2"))
        .at(424, when(veil.on(), machine.opens(Slot::zhao2, "招21")))
        .at(428, machine.endAct())
        .at(440, neutral);
    move("招21", 441, M.blow(9, {S::body("zhsatm", 1, 2, 160, 120)}))
        .at(443, machine.endAct())
        .at(449, neutral);
    // Both ways in, from "招201" on frame 403 and "砍技2" on 913, require a standing prison at stage
    // 2.
    move("招2011", 450, M.gather(21, {box.around("zh21bsatm", 5, 8, 240, 150)}))
        .at(454, launch(C::OK), pillar)
        .at(470, neutral);
    // No hit test guards frame 477, so moveTarget is called after a miss too.
    move("招3", 471, M.thrust(50, {box.tip("zhm22atm", 5, 8, 110, 80)}))
        .at(477, machine.moveTarget({.followmc = "xxx", .speed = 0}), machine.movePercent(0.7, 0), machine.isApplyG(true),
            effect.shadow(-100, -100, -100))
        .at(507, launch(C::hitt), effect.shake(4, 4))
        .at(520, neutral);
    move("OOO", 521, M.gather(27, {box.around("swkj0atm", 4, 7, 200, 150), box.around("swkjatm", 14, 17, 220, 150),
                                   box.tip("swkj1atm", 19, 22, 120, 90)}))
        .at(538, effect.shake(6, 6), effect.shine(0), effect.endBisha(), launch(C::dmm))
        .at(542, fighter.setCross(false), tilt(0))
        .at(547, neutral);

    // Frame 913 chooses by the prison: stage 2 goes to "招2011", any other stage to "砍技21", and
    // with none standing the move plays on to try for one. Frame 914 clears woodhit so that an old
    // request cannot place wood before the new attempt.
    move("砍技2", 907, M.blow(33))
        .at(913, when(machine.hasAttacker("WoodHit"),
                      kit::either(isOnWood.is(2), machine.gotoAndPlay("招2011"), machine.gotoAndPlay("砍技21"))))
        .at(914, woodhit.set(false), machine.movePercent(0.2, 0), sw)
        .at(918, machine.movePercent(0, 0), sw)
        .at(922, WoodWJhit.start())
        .at(925, launch(C::dcmc), launch(C::POP), machine.stopMove())
        .at(930, machine.opens(Slot::skill2, "砍技3z"))
        .at(936, machine.endAct())
        .at(938, WoodWJhit.stop())
        .at(939, neutral);
    // An opponent at offsets 250 and 50 lies within -100 to 300 and -120 to 120, so the fighter
    // moves to it; at 350 it is out of range and gravity is switched on instead. Frame 967
    // switches gravity on for both paths before idling.
    move("砍技21", 940, M.leap(28, {box.foot("kj21atm", 6, 9, 100, 80), box.around("kj22atm", 19, 22, 200, 130)}))
        .at(941, sw)
        .at(942, kit::either(fighter.targetInRange({{-100, 300}}, {{-120, 120}}), fighter.moveToTarget(-40, -50, true),
                             machine.isApplyG(true)))
        .at(944, turn(), machine.movePercent(0.5, -0.4))
        .at(946, machine.dampingPercent(0.1, 0.1), sw, voices(4))
        .at(950, machine.movePercent(-0.05, -0.02))
        .at(951, launch(C::bflw))
        .at(959, when(hitOrGuarded("kj21"), ignite()))
        .at(963, machine.dampingPercent(0.05, 0.05))
        .at(964, hurtTypeByPrison("kj22"))
        .at(967, machine.isApplyG(true), neutral);
    move("砍技3z", 968, M.thrust(16, {box.palms("kj11atm", 3, 6), box.tip("kj12atm", 8, 11, 110, 80)}))
        .at(981, machine.endAct())
        .at(983, neutral);
    // The veil test on 989 comes before the qi and the shuriken, so the variant "招30" skips both
    // the 5 qi of frame 990 and the three throws, one per frame, on 996 to 998.
    move("招1", 984, M.blow(35, {box.tip("zh31atm", 11, 14, 110, 80)}))
        .at(989, when(veil.on(), machine.gotoAndPlay("招30")))
        .at(990, machine.addQi(5))
        .at(995, sw)
        .at({996, 997, 998}, machine.addAttacker(C::WUslj, {.gravity = true}))
        .at(1005, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3, "SPIN"), machine.opens(Slot::zhao2, "OOO"),
            machine.opens(Slot::skill1), machine.opens(Slot::attack, "砍5"))
        .at(1018, neutral);
    // Shared by frames 1024 and 1035 so that a landed or guarded "k1" opens the same follow-ups on
    // both. "zero" and "SKY" need that contact, while 1035 opens zhao3, skill1 and attack even
    // after a miss.
    const Step afterK1 = kit::seq(machine.opens(Slot::zhao2), machine.opens(Slot::attack, "砍5"), machine.opens(Slot::bishaSUPER, "zero"));
    move("招30", 1019, M.thrust(22, {box.tip("k1atm", 3, 5, 110, 70)}))
        .at(1022, machine.movePercent(0.5, 0), machine.dampingPercent(0.03, 0))
        .at(1024, effect.shake(3, 3), machine.movePercent(0, 0), when(hitOrGuarded("k1"), afterK1))
        .at(1035, when(hitOrGuarded("k1"), afterK1, machine.opens(Slot::bishaUP, "SKY")), machine.opens(Slot::zhao3),
            machine.opens(Slot::skill1, "砍技AB"), machine.opens(Slot::attack, "砍5"))
        .at(1040, neutral);
    // The first strike, "sh1", has power 0 in the attack table; the damage comes from "sh12", with
    // power 50.
    move("SPIN", 1041, M.gather(29, {box.palms("sh1atm", 7, 9), box.around("sh12atm", 9, 12, 200, 130)}))
        .at(1048, machine.movePercent(0.3, 0), machine.dampingPercent(0.2, 0))
        .at({1050, 1052}, effect.shake(2, 3), machine.movePercent(0, 0))
        .at(1065, machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER, "MULTI"), machine.opens(Slot::bishaUP, "SIDEWALKS"),
            machine.opens(Slot::skill1, "砍技AB"), machine.opens(Slot::attack, "砍3"))
        .at(1069, neutral);
    move("zero", 1070, M.blow(13, {box.tip("sh22atm", 4, 7, 130, 90)}))
        .at(1082, neutral);
    move("砍技AB", 1083, M.thrust(25, {box.tip("zh3bsatm", 12, 15, 120, 80)}))
        .at(1092, machine.addQi(5))
        .at(1096, fighter.setCross(true), machine.opens(Slot::bishaUP, "SIDEWALKS"))
        .at(1097, effect.shake(6, 4), launch(C::mmm))
        .at(1107, neutral);
    // The jump on 1116 lands on 1117, the very next frame, so it moves play to the label "砍技11"
    // without skipping anything. Frame 1125 can open "SIDEWALKS" again through bisha, and each
    // pass adds another 10 qi on 1113.
    move("SIDEWALKS", 1108, M.thrust(33, {box.tip("bs1atm", 10, 13, 120, 80)})).enters("砍技11", 1117)
        .at(1113, machine.addQi(10))
        .at(1116, machine.gotoAndPlay("砍技11"))
        .at(1117, machine.moveTarget({.followmc = "move_mc", .speed = 5}))
        .at(1125, fighter.setCross(true), machine.opens(Slot::bisha, "SIDEWALKS"), machine.opens(Slot::bishaSUPER, "MULTI"),
            machine.opens(Slot::bishaUP, "ASSAULT"))
        .at(1131, launch(C::OK), pillar)
        .at(1140, neutral);
}

}  // namespace phasingFighter
