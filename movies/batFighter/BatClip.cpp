/*
 * Lays out the fighter's moves on frames 1 to 499 and holds the helpers their steps call;
 * `laterMoves` is called to add the rest. A move is a label, a start frame and steps tied to
 * frames. `qh` holds the form: at 2, the entry frames of several moves jump to a companion-form
 * label, and `totalHandler` creates the companion when there is none. Gravity, shadow, steel body,
 * hit-stops and flashes outlast the frame that sets them, so moves switch them on one frame and
 * back on a later one.
 */
#include "BatClip.h"

#include <utility>

#include "Bat.h"
#include "BatBurstClip.h"
#include "BatLook.h"
#include "BatMoves.h"
#include "BatHitStops.h"
#include "GameSprites.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"

namespace batFighter {

using kit::Child;
using kit::Slot;
using kit::Step;
using kit::when;
using M = BatMoves;

namespace {

// Action states from the hurt states on (hurt, dead, recovery, transforming, intro, win,
// lose): no companion is made in them.
constexpr int FIRST_HURT_STATE = 21;

// Ties a launch name to its Burst so that one clip class serves all four effects. A field left out
// keeps the Burst default: `tzzdatm` runs 16 frames, while `scatm` sets 12.
Child burst(const char* name, Burst b) { return kit::child<BatBurstClip>(name, b); }

// The shock waves of the dive's landing, the backstep lunge's trail and the second skill's
// rising gust.
const Child landingWave = burst("tzzdatm", {.kind = kit::Mark::Kind::Crack, .color = BatLook::glowColor, .size = 80});
const Child companionLandingWave = burst("ctzzdatm", {.kind = kit::Mark::Kind::Crack, .color = BatLook::bloodColor, .size = 96});
const Child lungeTrail = burst("scatm", {.kind = kit::Mark::Kind::Slash, .color = BatLook::glowColor, .size = 90, .frames = 12});
const Child risingGust = burst("ywatm", {.kind = kit::Mark::Kind::Wind, .color = BatLook::glowColor, .size = 70, .angle = -60});

}  // namespace

BatClip::BatClip() : CharacterClip(TOTAL_FRAMES, BatLook::figure()) {
    dress(BatLook::companionFormFigure(), BatLook::companionFormMove);
    creates(COMPANION, [] { return std::make_shared<Bat>(); });
    method("getControl", [this](const std::string& k, int mode) { return getControl(k, mode); });
    method("setMove", [this] { setMove(); });
    method("setHitS", [](int type, int ms) { setHitS(type, ms); });
    method("totalHandler", [this] { totalHandler(); });
    // The boxes read as x, y, width and height from the fighter's foot point. `tkanmian` covers 0
    // to 130 ahead and from 150 above down to the foot line; `tzmian`, starting at -40 with height
    // 160, reaches 120 below it.
    rangeBoxes({
        {"tkanmian", {0, -150, 130, 150}}, {"tzmian", {0, -40, 140, 160}},   {"kanmian", {0, -130, 120, 130}},
        {"kj1mian", {0, -130, 200, 130}},  {"kj2mian", {0, -200, 150, 200}}, {"zh1mian", {0, -130, 260, 130}},
        {"zh2mian", {0, -130, 160, 130}},  {"zh3mian", {0, -130, 140, 130}}, {"bsmian", {0, -150, 300, 150}},
        {"kbsmian", {0, -180, 300, 180}},  {"sbsmian", {0, -220, 180, 220}}, {"cbsmian", {0, -160, 320, 160}}});
    movesOfFirstForm();
    laterMoves();
}

void BatClip::movesOfFirstForm() {
    // A Step is a callable that is run later, so building these shared ones changes nothing in the
    // fight until a frame that lists them is reached.
    const Step gravityOn = machine.isApplyG(true), gravityOff = machine.isApplyG(false);
    const Step shadowOn = effect.shadow(-255, -255, -255), shadowOff = effect.endShadow();
    const Step neutral = machine.idle();
    // The slots the first skill, the first special and the chain stages open by default.
    const Step specials = kit::seq(machine.opens(Slot::zhao1), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3));
    const Step super = machine.opens(Slot::bisha), ultimate = machine.opens(Slot::bishaSUPER);

    // Neutral, walk, dash and the reaction frames.
    move("站立", 1, M::stand()).held()
        .at(1, resetFreezes(), xiaoshi.start(), bsHandler2.stop(), fillVoices());
    // Frame 28 jumps back to the label on frame 10, so each 19-frame walking cycle also resets the
    // hit-stops again.
    move("走", 10, M::walk())
        .at(10, resetFreezes())
        .at({14, 19, 24}, effect.walk())
        .at(28, machine.loop("走"));
    // Speed and shadow both end at frame 39; the five frames from there to 44 are the recovery
    // before neutral.
    move("瞬步", 29, M::dash())
        .at(29, resetFreezes(), shines(false))
        .at(31, machine.dash(2.5), effect.dash(), shadowOn)
        .at(39, machine.dashStop(), shadowOff)
        .at(44, neutral);
    // The engine's own labels, each as long as the engine plays it (the guard 4 frames, the
    // stagger 8, the fall 3), so that none runs on into the next: the jump phases and the
    // first knock-down phases on 2 to 9, before the walk.
    move("起跳", 2, M::jumpStart()).held();
    move("跳", 3, M::jump()).held();
    move("跳中", 4, M::jumpPeak()).held();
    move("落", 5, M::fall()).held();
    move("击飞", 6, M::knockFlight()).held();
    move("击飞_落", 7, M::knockFall()).held();
    // The entry resets the hit-stops and turns the flashes on, whatever state the preceding move
    // left them in.
    move("防御", 45, M::guard()).held()
        .at(45, resetFreezes(), shines(true));
    move("防御恢复", 49, M::guardEnd()).held();
    move("被打", 50, M::beHit()).held();
    move("击飞_弹", 58, M::knockBounce()).held();
    move("击飞_倒", 59, M::knockLie()).held();
    // One run of frames with three entry points. Entering at 60 restores hit-stops and flashes; a
    // jump to 64 or 66 skips that step, and all three end in neutral at 70.
    move("落地", 60, M::landing()).enters("击飞_起", 64).enters("起身", 66)
        .at(60, resetFreezes(), shines(true))
        .at(70, neutral);
    // The companion-form follow-up that the dive's landing offers on the first skill: a
    // backstep out of reach.
    move("超砍技13", 71, M::backstep())
        .at(71, machine.movePercent(-1.5, 0), machine.dampingPercent(0.2, 0), shadowOn)
        .at(75, shadowOff, neutral);

    // Air attack and its slash follow-up, in both forms.
    move("跳砍", 76, M::airCut("tk1atm"))
        .at(76, gravityOff, toCompanionForm("超跳砍"))
        .at(79, machine.movePercent(1.8, 0), machine.dampingPercent(0.08, 0))
        .at(80, freeze(3, 100), shines(false))
        .at(83, freeze(3, 400), shines(true))
        .at(85, gravityOn, machine.opens(Slot::skillAIR, "跳砍招"), machine.opens(Slot::bishaAIR))
        .at(91, neutral);
    // Runs the same beats as the first-form air cut, 16 frames later (79 becomes 95, 85 becomes
    // 101), with a faster thrust of 2.1 instead of 1.8 and a shadow. A timing change in one of
    // them has to be carried over to the other to keep the pair aligned.
    move("超跳砍", 92, M::airCut("ctk1atm"))
        .at(92, gravityOff)
        .at(95, machine.movePercent(2.1, 0), machine.dampingPercent(0.08, 0), shadowOn)
        .at(96, freeze(3, 100), shines(false))
        .at(99, freeze(3, 400), shines(true))
        .at(101, gravityOn, machine.opens(Slot::skillAIR, "跳砍招"), machine.opens(Slot::bishaAIR), shadowOff)
        .at(107, neutral);
    // A short hop back at 109 precedes the rush at 116. Gravity is off from 111 to 125, so the
    // rush stays level.
    move("跳砍招", 108, M::airSlash("tkzatm"))
        .at(108, toCompanionForm("超跳砍招"))
        .at(109, machine.movePercent(-1, -0.6), machine.dampingPercent(0.1, 0.1))
        .at(111, gravityOff, effect.slowDown(0.2))
        .at(116, shadowOn, machine.movePercent(3.5, 0), machine.dampingPercent(0.15, 0), freeze(6, 100))
        .at(121, freeze(6, 400))
        .at(124, shadowOff)
        .at(125, gravityOn)
        .at(132, neutral);
    // Follows the first-form slash 25 frames later up to 146, then holds shadow and gravity one
    // frame longer (150 and 151). It has no form check, being itself the target of that jump.
    move("超跳砍招", 133, M::airSlash("ctkzatm"))
        .at(134, machine.movePercent(-1.4, -0.6), machine.dampingPercent(0.1, 0.1))
        .at(136, gravityOff, effect.slowDown(0.2))
        .at(141, shadowOn, machine.movePercent(3.8, 0), machine.dampingPercent(0.15, 0), freeze(6, 100))
        .at(146, freeze(6, 400))
        .at(150, shadowOff)
        .at(151, gravityOn)
        .at(157, neutral);

    // The diving air skill, its companion-form version and the rising slash.
    move("跳招", 158, M::diveSkill("tz1atm", "tz2atm")).enters("跳招2", 167).enters("跳招3", 173)
        .at(158, toCompanionForm("超跳招"))
        .at(159, machine.movePercent(-1, -1.2), machine.dampingPercent(0.2, 0.2))
        .at(162, effect.slowDown(0.2))
        .at(165, machine.movePercent(2, 2))
        .at(167, machine.setTouchFloor("跳招3", true), machine.movePercent(1.5, 1.2), catchOn("tz1"))
        .at({168, 169, 170}, catchOn("tz1"))
        .at(171, machine.loop("跳招2"), catchOn("tz1"))
        .at(173, effect.shake(0, 2), effect.shake(0, 2), machine.addAttacker(landingWave.at(40, 0), {.gravity = false}),
            freeze(5, 100))
        .at(177, freeze(5, 400))
        .at(188, neutral);
    // Frames 195 to 199 repeat until the floor-touch label set on 195 takes over and leads to 201.
    // The catch is tested on all five frames, so a hit landing on any of them carries the opponent
    // along. At 207 a fresh `ctz2` hit makes the first special slot lead to the rising slash;
    // otherwise that slot gets its default move.
    move("超跳招", 189, M::companionDive("ctz1atm", "ctz2atm")).enters("超跳招2", 195).enters("超跳招3", 201)
        .at(190, machine.movePercent(-1, -1.2), machine.dampingPercent(0.2, 0.2))
        .at({193, 194}, steer())
        .at(195, machine.setTouchFloor("超跳招3", true), machine.movePercent(1.5, 1.2), catchOn("ctz1"))
        .at({196, 197, 198}, catchOn("ctz1"))
        .at(199, machine.loop("超跳招2"), catchOn("ctz1"))
        .at(201, effect.shake(0, 2), machine.addAttacker(companionLandingWave.at(40, 0), {.gravity = false}), freeze(5, 100))
        .at(205, freeze(5, 400))
        .at(207, kit::either(fighter.justHit("ctz2"), machine.opens(Slot::zhao1, "超跳斩"), machine.opens(Slot::zhao1)),
            super, machine.opens(Slot::skill1, "超砍技13"))
        .at(215, neutral);
    // The fighter is moved next to the target at 222, before the first lift at 227. The air super
    // can be chosen from 228 until 230 closes the slot again, just as the stronger second lift
    // starts.
    move("超跳斩", 216, M::risingSlash())
        .at(217, effect.slowDown(0.5))
        .at(220, shadowOn)
        .at(222, fighter.moveToTarget(40, std::nullopt, true))
        .at(227, effect.jump(), machine.movePercent(0, -1), machine.dampingPercent(0, 0.06))
        .at(228, machine.opens(Slot::bisha, "空中必杀"))
        .at(230, effect.shake(0, 3), machine.movePercent(0, -1.8), machine.dampingPercent(0, 0.08), shines(false),
            machine.closes(Slot::bisha), freeze(6, 200))
        .at(233, shines(true), freeze(6, 400))
        .at(239, machine.endAct(), shadowOff)
        .at(242, neutral);

    // The ground attack chain.
    move("砍1", 243, M::chain1())
        .at(243, toCompanionForm("超砍1"))
        .at(245, machine.movePercent(0.8, 0), machine.dampingPercent(0.2, 0))
        .at(250, machine.opens(Slot::attack, "砍2"), specials, super, ultimate)
        .at(255, machine.endAct())
        .at(258, neutral);
    // The chain is linked through the attack slot: each stage but the last opens the next one's
    // label after its strike. This is the one stage that also opens the jump slot.
    move("砍2", 259, M::chain2())
        .at(265, machine.movePercent(1.5, 0), machine.dampingPercent(0.2, 0))
        .at(268, freeze(6, 100), shines(false))
        .at(271, freeze(6, 400), shines(true))
        .at(273, machine.opens(Slot::attack, "砍3"), specials, super, machine.opens(Slot::jump), ultimate)
        .at(278, machine.endAct())
        .at(281, neutral);
    // The hit-stop of type 3 is lowered here, where the stages before and after use type 6. This
    // stage adds the first skill to the slots it opens.
    move("砍3", 282, M::chain3())
        .at(285, machine.movePercent(1.8, 0), machine.dampingPercent(0.1, 0))
        .at(288, freeze(3, 100), shines(false))
        .at(291, freeze(3, 400), shines(true))
        .at(296, machine.opens(Slot::attack, "砍4"), specials, machine.opens(Slot::skill1), super, ultimate)
        .at(301, machine.endAct())
        .at(303, neutral);
    // The last stage opens no slot, so the chain cannot be continued or cancelled from here by a
    // step of this move.
    move("砍4", 304, M::chain4())
        .at(311, machine.movePercent(2, 0), machine.dampingPercent(0.2, 0))
        .at(312, freeze(6, 100))
        .at(320, freeze(6, 400))
        .at(326, machine.endAct())
        .at(330, neutral);

    // The first skill and its backstep lunge.
    move("砍技1", 331, M::catchingLunge())
        .at(331, machine.addQi(10), toCompanionForm("超砍技1"))
        .at(332, machine.addQi(10), effect.slowDown(0.2))
        .at(333, machine.setSteelBody(true), steer())
        .at({334, 335}, steer())
        .at(338, machine.movePercent(2, 0), shadowOn, machine.setSteelBody(false), catchOn("kj11"))
        .at({339, 340, 341, 342, 343}, catchOn("kj11"))
        .at(344, machine.dashStop(), freeze(6, 100), shines(false))
        .at(348, freeze(6, 400), shines(true))
        .at(351, machine.opens(Slot::skill1, "砍技12"), machine.opens(Slot::zhao2), super, ultimate, machine.opens(Slot::jump),
            machine.opens(Slot::zhao1))
        .at(357, machine.endAct(), shadowOff)
        .at(361, neutral);
    // Leaps back first, then lunges at 373. Steel body covers frames 365 to 371, and the super can
    // be chosen from 368 until it is closed together with the steel body at 371. Unlike the first
    // lunge, the catch here passes true for blocked hits too.
    move("砍技12", 362, M::backstepLunge())
        .at(363, machine.movePercent(-3, 0), machine.dampingPercent(0.5, 0), shadowOn)
        .at(365, machine.setSteelBody(true), steer())
        .at({366, 367}, steer())
        .at(368, super)
        .at(371, machine.closes(Slot::bisha), machine.setSteelBody(false))
        .at(373, machine.movePercent(2.5, 0), catchOn("kj11", true), machine.addAttacker(lungeTrail.at(30, -60), {.gravity = false}))
        .at({374, 375, 376, 377, 378}, catchOn("kj11", true))
        .at(379, machine.dashStop())
        .at(381, freeze(6, 100))
        .at(385, freeze(6, 400))
        .at(391, machine.endAct(), shadowOff)
        .at(395, neutral);

    // The second skill, the teleport strike, the air-super link and the diving strike.
    move("砍技2", 396, M::risingLunge())
        .at(396, machine.addQi(10), toCompanionForm("超砍技2"))
        .at(401, machine.addAttacker(risingGust.at(20, -40), {.gravity = false}))
        .at(402, machine.movePercent(2.5, -2), machine.dampingPercent(0.15, 0.1), shadowOn)
        .at(406, shadowOff, freeze(6, 100), shines(false))
        .at(410, freeze(6, 400), shines(true))
        .at(413, when(fighter.justHit("kj21"), machine.opens(Slot::skill2, "砍技21")), machine.opens(Slot::bishaAIR),
            machine.opens(Slot::skillAIR, "跳砍招"))
        .at(419, machine.endAct())
        .at(422, neutral);
    // Opened by the second skill when `kj21` has just hit. At 443 the follow-ups split by form:
    // form 1 reaches the air super through the linking teleport, while form 2 opens the slot's
    // default and goes straight to the companion-form slash, without passing the first-form label.
    move("砍技21", 423, M::teleportStrike())
        .at(423, gravityOff, shadowOn)
        .at(426, fighter.moveToTarget(60, 40, true))
        .at(431, machine.movePercent(1.5, -1.2), machine.dampingPercent(0.05, 0.05))
        .at(443, gravityOn, shadowOff, machine.opens(Slot::skill2, "砍技22"),
            when(qh.is(1), machine.opens(Slot::bishaAIR, "空中必杀衔接"), machine.opens(Slot::skillAIR, "跳砍招")),
            when(qh.is(2), machine.opens(Slot::bishaAIR), machine.opens(Slot::skillAIR, "超跳砍招")))
        .at(450, machine.endAct())
        .at(453, neutral);
    // A bridge of seven frames that places the fighter 120 from the target before the air super.
    // Gravity stays off and the shadow on across the jump at 460, so the super begins with both in
    // that state.
    move("空中必杀衔接", 454, M::vanish())
        .at(454, gravityOff, shadowOn)
        .at(457, fighter.moveToTarget(120, 10, true))
        .at(460, machine.gotoAndPlay("空中必杀"));
    // Rises slightly at 463, slows, then dives at 471 with the vertical speed reversed from -0.8
    // to 0.8. Gravity has to stay off until 478 for these set speeds to shape the path.
    move("砍技22", 461, M::divingStrike())
        .at(461, gravityOff)
        .at(463, machine.movePercent(1, -0.8), machine.dampingPercent(0.05, 0.05))
        .at(465, effect.slowDown(0.5))
        .at(471, machine.movePercent(0.8, 0.8), machine.dampingPercent(0.05, 0.05), effect.shake(0, 8), freeze(3, 100))
        .at(474, freeze(3, 400))
        .at(478, gravityOn)
        .at(480, neutral);

    // The first special: a dash paid in stamina, the companion attacking beside it.
    move("招1", 481, M::rushSpecial())
        .at(482, machine.addQi(5), spendEnergy(10), steer())
        .at(483, machine.movePercent(2, 0), machine.dampingPercent(0.05, 0), shadowOn)
        .at(489, when(outOfStamina(), shadowOff, fighter.loseHp(30), machine.hurtFly(7, -3)))
        .at(490, when(qh.is(2), companionPlays("青萤-招1")))
        .at(491, machine.dashStop(), shadowOff, fighter.setDirectToTarget(), when(qh.is(2), machine.opens(Slot::zhao1, "超招1")),
            machine.opens(Slot::attack), machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao2),
            machine.opens(Slot::zhao3), super, machine.opens(Slot::bishaUP), ultimate, machine.opens(Slot::jump))
        .at(494, machine.endAct())
        .at(499, neutral);

    // The carry point of the catches.
    hitBox("xxx1atm", 158, 215, {50, -70, 16, 16});
    // `catchOn` names this box as the point the caught opponent follows, so it must exist on every
    // frame that tests a catch. The range 331 to 395 spans the first skill and its backstep lunge,
    // and the earlier one, 158 to 215, both dives.
    hitBox("xxx1atm", 331, 395, {70, -60, 16, 16});
}

// ---- helpers -------------------------------------------------------------------------

qarn::GameSpritePtr BatClip::selfMain() const { return kit::sprites::own(*this); }

// Any name outside these five reads as not pressed and never reaches the key reader.
bool BatClip::getControl(const std::string& k, int mode) {
    if (k != "up" && k != "down" && k != "left" && k != "right" && k != "dash") return false;
    return keys_.key(k, mode);
}

// Turns the fighter by the held direction and mirrors its horizontal velocity to match, keeping
// the speed: holding right at velocity -4 gives facing 1 and velocity 4. With neither key held
// nothing changes. It throws when the fighter has no sprite, so it may run only during a fight.
void BatClip::setMove() {
    auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(selfMain());
    if (!sprite) throw rt::ScriptError(className() + ".setMove: the fighter is not in the fight");
    if (getControl("right", 0)) {
        sprite->direct(1);
        if (sprite->getVecX() < 0) sprite->setVecX(-sprite->getVecX());
    }
    // Checked after right and not as an alternative to it, so with both keys held left wins.
    if (getControl("left", 0)) {
        sprite->direct(-1);
        if (sprite->getVecX() > 0) sprite->setVecX(-sprite->getVecX());
    }
}

// `hitStops::set` only builds a step; the trailing call runs it at once.
void BatClip::setHitS(int type, int ms) { hitStops::set(type, ms)(); }

qarn::FighterKeyCtrl& BatClip::key() { return keys_.reader(); }

// Looks the companion up by name at each call instead of keeping a pointer. Null means that there
// is no machine or no such attacker, which `totalHandler` takes as the sign to make one.
rt::ObjectPtr BatClip::companion() const {
    if (!machine.ref().resolve()) return nullptr;
    return machine.ref().call("getAttacker", {std::string(COMPANION)}).toObject();
}

// Keeps a companion beside the fighter while it is in form 2. Once the clip has no parent or no
// fighter sprite, it switches its own watch off.
void BatClip::totalHandler() {
    auto self = kit::sprites::asFighter(selfMain());
    if (!parent() || !self) {
        respawn.on(false);
        return;
    }
    // A companion that is still found ends the call here, which prevents a second one. State 20
    // would pass the first test, 21 and above return.
    if (self->get("actionState").toInt() >= FIRST_HURT_STATE || qh.value() != 2 || companion()) return;
    auto owner = movie();
    // A missing symbol is reported by an exception, not passed over, because the form cannot work
    // without its companion.
    if (!owner || !owner->space() || !owner->space()->hasDefinition(COMPANION_SYMBOL))
        throw rt::ScriptError(className() + ".totalHandler: the movie has no symbol " + COMPANION_SYMBOL);
    auto bat = owner->space()->getDefinition(COMPANION_SYMBOL)->newInstanceAs<rt::DisplayObject>();
    if (!bat) throw rt::ScriptError(className() + ".totalHandler: " + COMPANION_SYMBOL + " is no display object");
    // The name is set before the instance is added, because the registration below passes this
    // name and not the object, and `companion` searches by it as well.
    bat->name = COMPANION;
    set("batmc", rt::Value(bat));
    addChild(bat);
    // Gravity is switched off for the companion because it floats at positions its own clip sets.
    auto options = rt::make<rt::Object>();
    options->set("applyG", false);
    options->set("allowCrossFloor", true);
    machine.ref().call("addAttacker", {std::string(COMPANION), rt::Value(options)});
}

// Does nothing while `companionGone` is 0; any other value closes the ultimate's slot, provided
// the machine can be reached.
void BatClip::closeUltimate() {
    if (companionGone.value() == 0 || !machine.ref().resolve()) return;
    machine.closes(Slot::bishaSUPER)();
}

// Without a resolvable fighter the call is skipped, so it can be made after the fighter has left.
void BatClip::keepTargetHittable() {
    if (!fighter.ref().resolve()) return;
    fighter.targetHittable()();
}

Step BatClip::resetFreezes() const { return hitStops::reset(); }

// The setting is global for the hit type, not bound to the move, which is why moves lower it (to
// 100, or 200 in the rising slash) around their strikes and set 400 afterwards.
Step BatClip::freeze(int type, int ms) const { return hitStops::set(type, ms); }

Step BatClip::shines(bool on) const { return hitStops::flashes(on); }

// The keys are read when the frame runs, not when the table is built. Moves list this on two or
// three frames in a row, so the player can still turn on the last of them.
Step BatClip::steer() {
    return [this] { setMove(); };
}

// Placed on a move's entry frame, it lets other moves open the first-form label in either form:
// opening "跳招" in form 2 ends up in "超跳招".
Step BatClip::toCompanionForm(const std::string& label) const { return when(qh.is(2), machine.gotoAndPlay(label)); }

// The hit is tested only on the frame that runs the step, so a move must list it on each frame on
// which its hit may land.
Step BatClip::catchOn(const std::string& hitId, bool includeDefense) const {
    return when(fighter.justHit(hitId, includeDefense), machine.moveTarget({.followmc = "xxx1atm"}));
}

// The companion is looked up when the step runs, since it may have been created or have left after
// the table was built. Without one the step does nothing.
Step BatClip::companionPlays(const std::string& label) const {
    return [this, label] {
        if (auto bat = companion()) bat->call("gotoAndPlay", {label});
    };
}

Step BatClip::spendEnergy(double v) const { return fighter.ownUseEnergy(v); }

// Exactly zero counts as empty. The first special spends 10 at frame 482 and tests at 489, so a
// fighter starting with 10 and regaining none in between loses 30 health and is thrown back. A
// missing fighter throws instead of counting as either answer.
kit::Test BatClip::outOfStamina() const {
    return [this] {
        auto self = kit::sprites::asFighter(selfMain());
        if (!self) throw rt::ScriptError(className() + ": the fighter is not in the fight");
        return self->get("energy").toNumber() <= 0;
    };
}

// Fills voice banks 3, 4 and 5. It is listed on frame 1 of the stand, so the banks are filled
// again whenever that frame's steps run.
Step BatClip::fillVoices() const {
    return kit::seq(fighter.voiceBank(*this, 3, {"intro1", "intro2"}), fighter.voiceBank(*this, 4, {"victory11", "victory12", "victory13"}),
                    fighter.voiceBank(*this, 5, {"victory21", "victory22", "victory23"}));
}

}  // namespace batFighter
