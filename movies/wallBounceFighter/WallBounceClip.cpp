/*
 * Builds the fighter's whole timeline once, in the constructor: carry points and contact boxes
 * first, then the move tables, which add labels and frame scripts to the same clip. The small
 * methods that return a kit::Step do nothing when called; they make deferred actions that `.at`
 * ties to a frame and that run when the timeline gets there. A move hands over through a slot it
 * opens, a hit test that jumps to another label, or the return to idle at its end. Without one of
 * these, playback would run on into the label that follows.
 */
#include "WallBounceClip.h"

#include "GameSprites.h"
#include "SparkClip.h"
#include "SpeedLinesClip.h"
#include "WallBounceClips.h"
#include "WallBounceLook.h"
#include "rt/Sprite.h"

namespace wallBounceFighter {

using kit::Slot;
using L = WallBounceLook;

const kit::StrikeSet WallBounceClip::box{{.hand = {90, 70}, .foot = {100, 70}, .knee = {70, 70}, .around = {240, 170}, .handAhead = 10}};
const kit::MoveSketch WallBounceClip::M{L::look(), L::amber};

bool WallBounceClip::gaugeLow() const {
    // The fighter's own sprite, as its opponent's current target.
    auto self = kit::sprites::of(kit::EngineRef(fighter.targetSprite, "getCurrentTarget"));
    // A gauge of exactly 20 counts as low, and the null test comes first so that the gauge is not
    // read through a missing target.
    return self && self->get("qi").toNumber() <= 20;
}

kit::Step WallBounceClip::stageShown() const { return view.stageShown(); }

kit::Step WallBounceClip::onSelf(double zoom) const { return view.focusSelf(zoom); }

kit::Step WallBounceClip::speedLinesUp() const { return screen.show("spdLi", kit::make<SpeedLinesClip>); }

kit::Step WallBounceClip::speedLinesOff() const { return screen.removeIfShown("spdLi"); }

kit::Step WallBounceClip::add(const kit::Child& clip) const { return machine.addAttacker(clip, {.gravity = false}); }

kit::Step WallBounceClip::carry(const char* point) const { return machine.moveTarget({.followmc = point}); }

kit::Step WallBounceClip::bounce(kit::Make crash, const char* hit) const {
    return wallCrash.hitTheWall({.crash = std::move(crash), .hit = hit, .spark = kit::make<kit::SparkClip>, .endsWithoutOpponent = true});
}

// The view, screen and wall-crash helpers must exist before the body runs, because the move tables
// called from it build their steps out of them. Members are constructed in the order the header
// declares them, whatever order is written here. The two watches only receive their callbacks now
// and act once they are switched on.
WallBounceClip::WallBounceClip()
    : CharacterClip(totalFrames, L::look().figure),
      view(*this, fighter),
      screen(*this, machine),
      wallCrash(*this, fighter, machine),
      lock_(*this,
            [this] {
                // `closes` returns a step, and the trailing call runs that step at once, on this
                // tick, instead of leaving it for a frame script.
                if (gaugeLow()) machine.closes(Slot::skill2)();
            }),
      hitsUp_(*this, [this] { fighter.hitsUpHandler()(); }) {
    set("IS_WALLBOUNCER", IS_WALLBOUNCER);
    method("WJC", [this](rt::Value on) { lock_.on(on.toBool()); });
    method("hitsUp", [this](rt::Value on) { hitsUp_.on(on.toBool()); });
    // Beneath the root's other children, for other clips to ask.
    method("Background", [this] { toBack()(); });
    rangeBoxes({{"kanmian", {0, -130, 150, 130}}, {"tkanmian", {0, -60, 150, 220}}, {"kj1mian", {0, -130, 120, 130}},
                {"kj2mian", {0, -130, 120, 130}}, {"zh1mian", {0, -160, 320, 160}}, {"zh2mian", {0, -130, 200, 130}},
                {"zh3mian", {0, -130, 120, 130}}, {"bsmian", {0, -150, 260, 150}}, {"cbsmian", {0, -150, 300, 150}}});
    // The carry points the opponent is held on, ahead of the fighter or above him.
    const auto point = [] { return rt::make<rt::Sprite>(); };
    // These windows are absolute frames and belong to particular moves. This one covers 136 to 139
    // of 跳招2, whose script names the point in its carry on 136, so shifting the move means
    // shifting the window with it.
    place(136, 139, "tz100atm", point).at(60, 20);
    place(326, 357, "kj200atm", point).at(50, -40);
    place(330, 357, "kj300atm", point).at(70, -10);
    place(530, 556, "zh100atm", point).at(70, -30);
    place(1550, 1642, "kbs100atm", point).at(60, 10);
    // The contact checker of the dash of the super's second part.
    hitBox("bs100atm", 1014, 1036, {0, -130, 90, 130});
    groundMoves();
    specials();
    catches();
    supers();
    closing();
}

// Frames given to `move` and `.at` count on the whole timeline, while strike ranges count inside
// their own move. The length passed to a sketch fills the gap to the next label: 砍1 starts on 163
// with 21 frames, so it ends on 183, where its idle step stands, and 砍2 starts on 184.
void WallBounceClip::groundMoves() {
    const auto fist = [](const char* id, int from, int to) { return box.fist(id, from, to); };
    const auto foot = [](const char* id, int from, int to) { return box.foot(id, from, to); };
    // The two air blows share this box, hung on the hip joint instead of on a hand or foot.
    const auto below = [](const char* id, int from, int to) {
        return kit::Strike{.id = id, .from = from, .to = to, .w = 150, .h = 220, .joint = kit::Figure::Joint::Hip, .dx = 50, .dy = 80};
    };
    // One step reused on the frames of the air skill where the fighter has to hang; 跳招3 switches
    // gravity on again on 142.
    const kit::Step noGravity = machine.isApplyG(false);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, lock_.start(), when(view.onScreen(), stageShown(), speedLinesOff()));
    // The engine's guard and hurt labels, each long enough for what the engine plays of
    // it: the guard 3 frames, the stagger 7, the knock-down's fall until it lands.
    move("防御", 3, M.guard());
    move("防御恢复", 8, M.guard());
    move("被打", 10, M.hurt());
    move("击飞", 19, M.air());
    move("击飞_落", 21, M.air());
    move("击飞_弹", 26, M.lying());
    move("击飞_倒", 28, M.lying());
    move("走", 30, M.walk())
        .at(47, machine.loop("走"));
    // The dash gets its speed on 54 and loses it on 62, and the screen shake is ended on 59, so
    // both are over before the return to idle on 68. The super slots open together with the speed,
    // which lets a super interrupt the dash.
    move("瞬步", 50, M.dash())
        .at(54, machine.dash(3.5), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.shake(2, 0), add(WallBounceClips::runStart))
        .at(59, effect.endShake())
        .at(62, machine.dashStop())
        .at(68, machine.idle());
    move("起跳", 69, M.crouch());
    // The jump and fall labels clear the overlay too, so a move that drops into one of them does
    // not leave its speed lines up. With no overlay shown the step changes nothing.
    move("跳", 73, M.air())
        .at(73, speedLinesOff());
    move("跳中", 78, M.air())
        .at(78, speedLinesOff());
    move("落", 83, M.air())
        .at(83, speedLinesOff());
    move("落地", 88, M.crouch())
        .at({88, 93}, speedLinesOff())
        .at(98, machine.idle());
    move("跳砍", 99, M.leap(18, {below("tkatm", 4, 7)}))
        .at(104, machine.setAirMove(false))
        .at(111, machine.opens(Slot::skillAIR, "跳招"), machine.endAct())
        .at(116, machine.idle());
    // Both outcomes on 134 jump explicitly. Frame 135 already belongs to 跳招2, so a miss without
    // its own jump to 跳招0 would play the follow-up anyway. The test takes the attack id `tz`,
    // which is the box id `tzatm` without its suffix.
    move("跳招", 117, M.leap(18, {below("tzatm", 6, 9)}))
        .at(120, noGravity)
        .at(128, noGravity, machine.addQi(5), machine.opens(Slot::bishaAIR))
        .at({130, 131}, noGravity)
        .at(134, either(fighter.justHit("tz"), machine.gotoAndPlay("跳招2"), machine.gotoAndPlay("跳招0")), noGravity);
    move("跳招2", 135, M.leap(5, {box.around("tz2atm", 2, 4)}))
        .at(136, carry("tz100atm"), noGravity)
        .at(137, noGravity)
        .at(139, either(fighter.justHit("tz"), machine.gotoAndPlay("跳招3"), machine.gotoAndPlay("跳招0")), noGravity);
    move("跳招3", 140, M.air())
        .at(141, machine.endAct())
        .at(142, machine.idle(), machine.isApplyG(true));
    move("跳招0", 143, M.air())
        .at(144, noGravity)
        .at(160, machine.endAct())
        .at(162, machine.idle());
    // The chain: each opens its follow-ups for a few frames before it ends the action.
    move("砍1", 163, M.blow(21, {fist("k1atm", 3, 6)}))
        .at(165, machine.movePercent(0.25, 0))
        .at(169, machine.stopMove())
        .at(178, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::bisha))
        .at(180, machine.opens(Slot::skill1), machine.opens(Slot::zhao3, "招31"))
        .at(183, machine.idle());
    move("砍2", 184, M.blow(15, {fist("k2atm", 4, 7)}))
        .at(188, machine.movePercent(0.5, 0))
        .at(191, machine.opens(Slot::zhao2, "招200"), machine.opens(Slot::bishaSUPER))
        .at(194, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao1), machine.opens(Slot::bisha), machine.opens(Slot::skill2))
        .at(195, machine.stopMove())
        .at(198, machine.idle());
    // A hit leaves for `hitf` on 206, so the end of the action on 207 and the recovery up to 224
    // are played on a miss. The idle step on 224 also keeps a miss from running into `hitf` on
    // 225.
    move("砍3", 199, M.thrust(26, {foot("k3atm", 4, 7)}))
        .at(204, machine.movePercent(1.3, 0), machine.dampingPercent(0.1, 0))
        .at(206, when(fighter.justHit("k3"), machine.gotoAndPlay("hitf")))
        .at(207, machine.endAct())
        .at(224, machine.idle());
    // The front and back impact layers are added on the same frame so that they play as a pair
    // around the opponent.
    move("hitf", 225, M.blow(19, {fist("k4atm", 2, 5)}))
        .at(226, machine.movePercent(1.3, 0), machine.dampingPercent(0.1, 0), add(WallBounceClips::hits), add(WallBounceClips::hits100))
        .at({239, 242}, machine.endAct())
        .at(243, machine.idle());
    // This thrust is given no strike, so the sketch moves the fighter forward without a hit box of
    // its own. The movement stops on 255, the frame that opens the follow-ups.
    move("砍4", 244, M.thrust(25))
        .at(247, machine.movePercent(1, 0))
        .at(255, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::dash), machine.stopMove())
        .at(263, machine.endAct())
        .at(268, machine.idle());
}

}  // namespace wallBounceFighter
