// The intangible fighter's moves of frames 1 to 599: the set-up, neutral, the walk, the
// dash and its aerial warp, the jump frames that give the air skill to the intangibility,
// the air attack; the shuriken leap, the attack chain "砍1" to "砍6" and the dash-through;
// the wood skill; the warp slam "招30" with its seize "招32".
#include "IntangibleArt.h"
#include "IntangibleClip.h"
#include "IntangibleLook.h"
#include "StoneFollowClip.h"

namespace intangibleFighter {

using kit::Mark;
using kit::Slot;
using kit::Step;
using kit::Test;
using kit::unless;
using kit::when;
using A = IntangibleArt;
using L = IntangibleLook;

namespace {

// The intangibility's ring at the feet ("xuhua_yes", clear until the look shows it); its
// twin "xuhua_no" shows nothing.
rt::DisplayObjectPtr veilRing(bool shown) {
    auto clip = rt::make<rt::MovieClip>();
    if (shown) {
        // Alpha 0 hides a ring that is already drawn, so showing it later takes no more than
        // raising the alpha.
        clip->alpha = 0;
        clip->graphics.lineStyle(2, L::veilColor, 0.8);
        clip->graphics.beginFill(L::veilColor, 0.25);
        // The ellipse is centred on the clip's origin: x runs from -46 to 46 and y from -8 to 8.
        clip->graphics.drawEllipse(-46, -8, 92, 16);
        clip->graphics.endFill();
    }
    // Without the drawing this is an empty clip, not null, so "xuhua_no" stands on the timeline as
    // a child just like its twin.
    return clip;
}

}  // namespace

// Writes the table of frames 1 to 115 itself and leaves the rest to the three calls at its end.
// The steps named first are built once and shared by several frames; the tests inside them are
// read when a frame plays, not while the table is built.
void IntangibleClip::firstMoves() {
    const kit::Launch still{.gravity = false};
    const kit::Child sw = symbolChild("sw");
    const Step neutral = machine.idle();
    // Writes the air slot both ways, so a slam granted by the intangibility does not outlast it:
    // "招30" while it is on, empty otherwise. Frames 48, 58 and 63 run this, so a change during the
    // jump is picked up at the next of them.
    const Step skillAirByVeil = kit::either(veil.on(), machine.writes(Slot::skillAIR, "招30"), machine.writes(Slot::skillAIR, std::nullopt));
    // The jump's after-image: dark while intangible (violet after a perfect dodge), red
    // while cooling down, none after.
    const Step jumpShadow = kit::either(
        veil.on(), kit::either(veil.perfect(), effect.shadow(150, -50, 150), effect.shadow(-200, -200, -200)),
        kit::either(veil.cooling(), effect.shadow(150, -50, -50), effect.endShadow()));

    // "move_mc" and "xxx" are empty clips used as anchors: the holds name them as the place to
    // keep the opponent, "move_mc" for the chain's hits and "xxx" for the slam's seize. They span
    // the whole timeline so that a hold can name them on whichever frame it runs; moving one
    // shifts the holds that use it.
    place(1, TOTAL_FRAMES, "move_mc", [] { return rt::make<rt::MovieClip>(); }).at(75, -10);
    place(1, TOTAL_FRAMES, "xxx", [] { return rt::make<rt::MovieClip>(); }).at(20, 30);
    place(1, TOTAL_FRAMES, "xuhua_yes", [] { return veilRing(true); });
    place(1, TOTAL_FRAMES, "xuhua_no", [] { return veilRing(false); });

    // Frames | Script (one line a row of the table)
    move("出现", 1, A::stand())
        .at(1, setUp())
        .at(9, neutral);
    // The after-image is ended only when the intangibility is neither on nor cooling down, because
    // in those two states the jump frames colour it on purpose. `hurtglow` goes back to 0 here for
    // a move cut short: "砍5" sets it at 275 and clears it at 279, and a hurt between the two would
    // leave it at 1.
    move("站立", 10, A::stand()).held()
        .at(10, window(true), unless([this] { return veil.on()() || veil.cooling()(); }, effect.endShadow()), hurtglowOn.set(0));
    // `zhao2times`, which the slam raises by 1 at 508, starts again from 0 here. Frame 22 jumps
    // back to 11, so the reset is repeated on each round of the walk, which changes nothing.
    move("走", 11, A::walk())
        .at(11, zhao2times.set(0))
        .at({12, 19}, effect.walk())
        .at(22, machine.loop("走"));
    // The air test stands on 23, ahead of the dash speed and the super slots of 24, so an airborne
    // fighter goes to the warp before the ground dash has begun. The slots open five frames before
    // the dash stops at 29, which lets a super cut into the dash.
    move("瞬步", 23, A::dash())
        .at(23, when(inAir(), machine.gotoAndPlay("air瞬步")))
        .at(24, effect.dash(), machine.dash(4), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP),
            machine.opens(Slot::bishaSUPER), effect.dash())
        .at(29, machine.dashStop())
        .at(32, neutral);
    // The 250 px are covered in one step at 38 and not by a speed, so no damping is needed. One
    // "sw" clip is launched before that step and one after it.
    move("air瞬步", 33, A::warp())
        .at(34, machine.addAttacker(sw, still))
        .at(38, fighter.moveOnce(250, 0))
        .at(39, machine.addAttacker(sw, still))
        .at(42, neutral);
    // No script runs on these frames; the window, the air slot and the after-image are settled at
    // 48.
    move("起跳", 43, A::held(L::tuck())).held();
    move("跳", 48, A::held(L::tuck())).held()
        .at(48, window(true), skillAirByVeil, jumpShadow);
    // Only the air slot is renewed here. The after-image waits for 63, where "落" runs `jumpShadow`
    // again.
    move("跳中", 58, A::held(L::tuck())).held()
        .at(58, skillAirByVeil);
    move("落", 63, A::held(L::stance())).held()
        .at(63, skillAirByVeil, jumpShadow);
    // Getting up ("起身") and "击飞_起" enter this run at 70 and 71 and share its end, so a change at
    // 73 affects all three.
    move("落地", 68, A::landing()).enters("起身", 70).enters("击飞_起", 71)
        .at(73, neutral);
    // "砍技2z" can be taken on 85 alone, since 86 empties the slot again; it comes back at 106 with
    // the air skill and the air super. Gravity is likewise off for the single frame 85. The window
    // is shut from 87 until 90 and from 100 until 103, around the two upward pushes of -3 and -5.
    move("跳砍", 85, A::airAttack())
        .at(85, window(true), machine.isApplyG(false), machine.writes(Slot::skill2, "砍技2z"))
        .at(86, releasePocket(), machine.isApplyG(true), machine.writes(Slot::skill2, std::nullopt))
        .at(87, window(false), machine.setAirMove(true))
        .at(88, machine.move(0, -3), machine.damping(0, 0.2))
        .at(90, window(true))
        .at(99, machine.setAirMove(true))
        .at(100, window(false), machine.move(0, -5), machine.damping(0, 0.3))
        .at(103, window(true))
        .at(106, machine.opens(Slot::skillAIR), machine.opens(Slot::bishaAIR), machine.opens(Slot::skill2, "砍技2z"))
        .at(112, machine.endAct())
        .at(115, neutral);

    // The three tables go on in frame order: the chain from 116, the wood skill from 374, the slam
    // from 507.
    chainMoves();
    woodMoves();
    slamMoves();
}

// The chain is linked by the attack slot: late in each cut up to "砍5" it opens on the next label
// ("砍1" opens "砍2" at 152, "砍5" opens "砍6" at 284). A cut that is not followed up runs on to
// `endAct` and, a few frames later, to neutral. Renaming a label means changing the slot that
// opens it as well.
void IntangibleClip::chainMoves() {
    const kit::Launch still{.gravity = false};
    const kit::Child sw = symbolChild("sw");
    // `closed` and `open` bracket the blows, so `AllowBeVeil` is 0 around the strike: in "砍1" from
    // 146 until 149, in "砍2" from 167 until 171.
    const Step neutral = machine.idle(), open = window(true), closed = window(false);
    const Step addSw = machine.addAttacker(sw, still);
    // The zhao3 slot reopens under its default "招3", a label this clip does not carry: the
    // engine leaves the slot as it was.

    move("跳招", 116, A::leap())
        .at(116, machine.addAttacker(symbolChild("slj"), still))
        .at(120, machine.movePercent(1.2, -0.6), machine.dampingPercent(0.02, 0.03), fighter.setCross(true))
        .at(138, machine.dampingPercent(0.1, 0.03))
        .at(139, machine.endAct())
        .at(142, neutral);
    // With the opponent held in the pocket space (`swx` 1) the first two cuts are skipped: the
    // clip goes to "砍3" and "pp" is sent to its end. Otherwise the cut plays, and "砍2" can be
    // taken from 152, six frames before `endAct`.
    move("砍1", 143, A::cut("k1atm", 4, 7))
        .at(143, when([this] { return swx.toInt() == 1; }, machine.gotoAndPlay("砍3"), sendAttacker("pp", "end")))
        .at(145, machine.movePercent(0.3, 0), machine.dampingPercent(0.03, 0))
        .at(146, closed)
        .at(148, machine.dampingPercent(3, 0))
        .at(149, open)
        .at(152, machine.opens(Slot::attack, "砍2"))
        .at(158, machine.endAct())
        .at(161, neutral);
    // The hit may be confirmed on any of 167 to 169, so the hold is tried on all three: one
    // confirmed at 168 holds the opponent from there. The release at 172 runs with or without a
    // hit and has to stay behind the last try. The after-image of 165 ends at 169.
    move("砍2", 162, A::thrust("k2atm", 5, 8, L::veilColor))
        .at(162, open, heldTurn())
        .at(165, machine.movePercent(1.8, 0), machine.dampingPercent(0.03, 0), effect.dash(), effect.shadow(0, 0, 0), effect.shake(0, 1))
        .at(167, closed, confirmHold("k2"))
        .at(168, confirmHold("k2"))
        .at(169, confirmHold("k2"), machine.dampingPercent(0.5, 0), effect.endShadow())
        .at(171, open)
        .at(172, machine.release())
        .at(174, machine.opens(Slot::skill2), machine.opens(Slot::zhao2), machine.reopens(Slot::zhao3), machine.opens(Slot::attack, "砍3"),
            machine.opens(Slot::bisha, "必杀", 100), machine.opens(Slot::dash))
        // 178 opens the attack slot on "jump", a label this clip does not carry: the slot keeps "砍3".
        .at(180, machine.endAct())
        .at(185, neutral);
    // Two leaps in one cut: forward and up at 189, then back and up at 197, where x is negative.
    // The held direction is read again at 194 so that it can still turn the fighter before the
    // second leap. As that leap leaves the fighter in the air, 205 opens the air skill and the air
    // super beside "砍4".
    move("砍3", 187, A::backLeap("k3atm", 3, 5))
        .at(187, open, heldTurn())
        .at(189, machine.movePercent(0.6, -0.6), machine.dampingPercent(0.03, 0.03))
        .at(190, closed)
        .at(193, open)
        .at(194, heldTurn())
        .at(197, machine.movePercent(-0.6, -0.7), machine.dampingPercent(0.01, 0.04))
        .at(199, machine.addAttacker(symbolChild("dcmc"), still), machine.addAttacker(symbolChild("dk"), still))
        .at(205, machine.opens(Slot::bishaAIR), machine.opens(Slot::attack, "砍4"), machine.opens(Slot::skill2, "砍技2z"),
            machine.opens(Slot::skillAIR), machine.opens(Slot::dash))
        .at(210, machine.endAct())
        .at(218, neutral);
    // The landing's blow "k41" when "砍42" comes.
    move("砍4", 219, A::plus(A::dive("k4atm", 14, 20), {.id = "k41atm", .from = 21, .to = 24, .w = 110, .h = 80, .dx = 20, .dy = 20},
                            {.kind = Mark::Kind::Crack, .x = 50, .y = 0, .size = 80, .color = L::warpColor}))
        .enters("砍41", 237).enters("砍42", 240)
        .at(219, fighter.setDirectToTarget())
        .at(220, open, addSw)
        .at(221, heldTurn())
        .at(228, kit::either(fighter.targetInRange({{-50, 175}}, {{-75, 75}}), fighter.moveToTarget(45, -100, true),
                             kit::seq(machine.movePercent(1.5, -0.7), machine.dampingPercent(0.01, 0.01))),
            fighter.setCross(true))
        .at(230, addSw)
        .at(233, machine.movePercent(0.2, 1.5), machine.dampingPercent(0.02, 0), fighter.setCross(false))
        .at(234, closed)
        .at(235, effect.shake(4, 4))
        .at(236, machine.setTouchFloor("砍42", true))
        .at(239, machine.gotoAndPlay("砍41"))
        .at(240, machine.dampingPercent(0.5, 0.5), addSw, machine.addAttacker(symbolChild("hen"), still))
        .at(241, open)
        .at(249, machine.opens(Slot::zhao2), machine.opens(Slot::attack, "砍5"), machine.opens(Slot::bishaSUPER, "超必杀", 300),
            machine.opens(Slot::bishaUP, "上必杀", 100), machine.opens(Slot::bisha))
        .at(253, machine.endAct())
        .at(260, neutral);
    // The second thrust "k51" lands while the hit freezes are lifted (275 to 279).
    move("砍5", 265, A::plus(A::thrust("k5atm", 5, 8, L::veilColor), {.id = "k51atm", .from = 10, .to = 13, .w = 100, .h = 70, .dx = 30},
                            {.kind = Mark::Kind::Slash, .x = 70, .y = -70, .size = 70, .angle = -20, .color = L::veilColor}))
        .at(265, open, heldTurn(), effect.slowDown(0.2))
        .at(267, machine.movePercent(1.8, 0), machine.dampingPercent(0.1, 0), fighter.setCross(false), effect.dash())
        .at(269, closed)
        .at(274, machine.dampingPercent(0.2, 0))
        .at(275, hurtglowOn.set(1))
        .at(277, open)
        .at(279, hurtglowOn.set(0))
        .at(284, machine.opens(Slot::bishaUP), machine.reopens(Slot::zhao3), machine.opens(Slot::skill1), machine.opens(Slot::zhao1),
            machine.opens(Slot::jump), machine.opens(Slot::attack, "砍6"))
        .at(296, machine.endAct())
        .at(299, neutral);
    // The one-shot follow-up of the stone hit, armed at 316.
    const auto stoneArmed = std::make_shared<bool>(false);
    // At 305 a near target is approached directly, a far one only rushed towards. If it is still
    // outside x -50 to 200 and y -50 to 50 at 313, the clip skips to "砍61" and the stone frames
    // are not played. Otherwise 316 arms the follow-up and the first confirmed "kkbs" hit in 317
    // to 323 launches it and disarms it: a hit at 319 gives one clip, though the test may hold
    // again at 320. A "k6" hit sets `hurtglow` at 327; 331 clears it and releases the opponent in
    // either case.
    move("砍6", 302, A::rushThrough()).enters("砍61", 324)
        .at(302, open, addSw)
        .at(303, heldTurn())
        .at(305, kit::either(fighter.targetInRange({{-50, 200}}, {{-50, 50}}), fighter.moveToTarget(105, 0, true),
                             kit::seq(machine.movePercent(2, 0), machine.dampingPercent(0.01, 0))),
            fighter.setCross(true))
        .at(306, voices(10))
        .at(307, addSw)
        .at(309, machine.dampingPercent(1, 0))
        .at(310, effect.slowDown(0.2))
        .at(313, unless(fighter.targetInRange({{-50, 200}}, {{-50, 50}}), machine.gotoAndPlay("砍61")), machine.movePercent(2, 0),
            machine.dampingPercent(0.04, 0))
        .at(316, [stoneArmed] { *stoneArmed = true; })
        .during(317, 323, when([stoneArmed, hit = fighter.justHit("kkbs", true)] { return *stoneArmed && hit(); },
                               effect.slowDown(0.4), machine.movePercent(0.3, 0), machine.dampingPercent(0.04, 0),
                               machine.addAttacker(kit::child<StoneFollowClip>("ss"),
                                                   {.x = kit::following(0), .y = kit::following(-35), .gravity = false}),
                               [stoneArmed] { *stoneArmed = false; }))
        .at(326, closed)
        .at(327, when(fighter.justHit("k6"), machine.moveTarget({.followmc = "move_mc", .speed = 5}), machine.movePercent(1.255, 0),
                      machine.dampingPercent(0.1, 0), effect.shake(4, 4), effect.shine(), hurtglowOn.set(1)))
        .at(328, machine.dampingPercent(0.2, 0), fighter.setCross(false))
        .at(330, open)
        .at(331, machine.release(), hurtglowOn.set(0))
        .at(332, machine.dampingPercent(1, 0))
        .at(336, machine.endAct())
        .at(348, neutral);
    // Unlike the cuts, this move opens the window at 349 and does not shut it again. The damping
    // grows in two stages, 0.16 at 353 and 1 at 362, so the run first slides and then stops hard.
    move("穿身", 349, A::thrust("k11atm", 2, 10, L::warpColor))
        .at(349, open, machine.movePercent(2, 0), fighter.setCross(true))
        .at(353, machine.dampingPercent(0.16, 0))
        .at(362, machine.dampingPercent(1, 0))
        .at(369, machine.endAct())
        .at(373, neutral);
}

// One skill goes through three stages, chosen on a move's first frame: "招2" raises the wood,
// "招201" sets it alight, "招2011" ends the burning wood. `WoodHuo` remembers the stage when no wood
// stands: 375 sets it to 1, the next "招2" finds 1, puts it to 0 and turns into "招201", and after
// 438 it is 0 again, so the following use raises new wood. While intangible, "招2" turns into "招21"
// instead.
void IntangibleClip::woodMoves() {
    const kit::Launch still{.gravity = false};
    const kit::Child sw = symbolChild("sw");
    const Step neutral = machine.idle(), open = window(true), closed = window(false);
    // "WoodHit" is the name `makeWoodHold` gives the hold; the test looks for it when frame 374 or
    // 456 runs.
    const Test woodStands = attackerAlive("WoodHit");
    // The wood catches fire on the first confirmed fire hit.
    const auto ignition = [this](const char* hitId) { return ignite(fighter.justHit(hitId, true)); };
    // The hurt type of the fighter's own "zhh2" and the fire hits' burning effect, which the
    // whole fight shares.
    const auto zhh2HurtType = [this](Test stagger) {
        // The record keeps what was last written, so both outcomes are written, not just the 0.
        // `stagger` is read when the frame plays: 452 passes a burning wood, 456 a wood standing
        // at all, so the later frame can change the earlier choice.
        return Step([this, stagger] { attack("zhh2").set("hurtType", stagger() ? 0 : 1); });
    };

    // The wood bursts up ahead of the fighter ("zhm22") just before frame 422 looks for it.
    move("招2", 374, A::plus(A::summon(60, L::woodColor), {.id = "zhm22atm", .from = 40, .to = 43, .w = 170, .h = 150, .dx = 90, .dy = -10},
                            {.kind = Mark::Kind::Rock, .x = 130, .y = -60, .size = 90, .color = L::woodColor}))
        .at(374, closed, when(woodStands, machine.gotoAndPlay("招201")),
            when(WoodHuo.is(1), WoodHuo.set(0), machine.gotoAndPlay("招201")), when(veil.on(), machine.gotoAndPlay("招21")),
            machine.dampingPercent(0.14, 0))
        .at(375, WoodHuo.set(1), fighter.setCross(true), effect.shake(4, 4), effect.shine(),
            machine.addAttacker(symbolChild("zh2tengshu"), still), machine.addAttacker(symbolChild("zh2tengshu1"), still))
        .at(377, open, releasePocket())
        .at(396, voices(11))
        .at(414, fighter.setCross(false))
        .at(422, when(fighter.justHit("zhm22"), effect.shake(3, 3), [this] { makeWoodHold(-15); }))
        .at(429, machine.endAct())
        .at(434, neutral);
    // The flames "zhh1", then the blaze "zhh2" that frames 456 and 458 look for.
    move("招201", 436, A::plus(A::thrust("zhh1atm", 7, 15, L::fireColor), {.id = "zhh2atm", .from = 17, .to = 21, .w = 120, .h = 90, .dx = 30},
                              {.kind = Mark::Kind::Flame, .x = 90, .y = -70, .size = 70, .color = L::fireColor}))
        .at(436, closed, when(woodBurning(), machine.gotoAndPlay("招2011")),
            effect.dash())
        .at(437, WoodHuo.set(1), machine.addAttacker(sw, still))
        .at(438, WoodHuo.set(0))
        .at(440, releasePocket(), machine.movePercent(0.4, 0), machine.dampingPercent(0.03, 0))
        .at(441, isHotHit.set(false))
        .at(442, machine.dampingPercent(0.3, 0), effect.shake(4, 4), effect.shine())
        .at(443, ignition("zhh1"))
        .at(445, ignition("zhh1"), machine.addAttacker(symbolChild("bflw"), still))
        .at({447, 449, 451}, ignition("zhh1"))
        .at(452, zhh2HurtType(woodBurning()), fireBurns(false),
            restoreOnLeaving({"招201"}, fireBurns(true)))
        .at(456, zhh2HurtType(woodStands), ignition("zhh2"))
        .at(457, when(veil.on(), machine.opens(Slot::zhao2, "招21")), fireBurns(true))
        .at(458, ignition("zhh2"))
        .at(461, machine.endAct())
        .at(467, neutral);
    // The air test comes two frames before "hotend" is sent, so an airborne fighter leaves for
    // "招20110" first and the burning wood is told to end there instead.
    move("招2011", 469, A::summon(17, L::fireColor))
        .at(469, when(inAir(), machine.gotoAndPlay("招20110")))
        .at(471, sendAttacker("WoodHit", "hotend"))
        .at(480, machine.endAct())
        .at(486, neutral);
    // The air form of "招2011": a small push back and up replaces the standing pose, and the wood
    // gets its "hotend" one frame after the start.
    move("招20110", 488, A::held(L::tuck()))
        .at(488, machine.movePercent(-0.1, -0.4), machine.dampingPercent(0, 0.02))
        .at(489, sendAttacker("WoodHit", "hotend"))
        .at(496, machine.endAct())
        .at(502, neutral);
}

// The slam rises from 507, chooses its kind at 511 to 513, and falls until the floor sends the
// clip to a landing: "招302" for the quick slam, "招301" for the seizing one. A confirmed "zh3bs"
// hit takes "招301" on to the seize "招32"; without it the clip ends through "招303", which undoes
// the tilt and the greying.
void IntangibleClip::slamMoves() {
    const kit::Launch still{.gravity = false};
    const kit::Child sw = symbolChild("sw");
    const Step neutral = machine.idle(), open = window(true), closed = window(false);
    const Step addSw = machine.addAttacker(sw, still);
    // Asked anew wherever it is used, so a hit confirmed late, at 545 for instance, still counts
    // at 546.
    const Test stoneHit = fighter.justHit("zh3bs", true);
    // The opponent is pinned at "xxx" and laid over by 90 degrees. Several frames repeat this
    // because the hit may be confirmed on any of them. Whoever uses it has to bring the tilt back
    // to 0, as 580 and 600 do.
    const Step holdSeized = kit::seq(machine.moveTarget({.followmc = "xxx", .speed = 0}), tilt(90));
    // The quick slam (1) or the seizing slam (0), as the reading of frames 511 to 513 chose.
    const auto choice = [this] {
        return kit::either(checkKey("zhao3", true), kit::seq(machine.setTouchFloor("招301", true), xuorshi.set(0)),
                           kit::seq(machine.setTouchFloor("招302", true), xuorshi.set(1)));
    };
    // Gravity was turned off at 508 for the rise, so the fall has to turn it on again besides
    // giving the downward speed.
    const Step fall = kit::seq(machine.movePercent(0, 2.4), fighter.setCross(true), machine.isApplyG(true), effect.shadow(-100, -100, -100));
    // While intangible the landings reopen the slam and the chain rush.
    const Step reopen = when(veil.on(), machine.opens(Slot::zhao3, "招30"), machine.opens(Slot::zhao1, "招30"), machine.opens(Slot::zhao2, "招21"));
    // The floor impact of the landings.
    const Step landing = kit::seq(effect.hitFloor(2), effect.touchFloor(), effect.shake(5, 5), effect.endShadow());

    // The reach at 509 depends on the intangibility. A target 200 px ahead at the same height is
    // approached only after a perfect dodge, whose range goes to 300; otherwise the limit is 150
    // and the fighter makes a plain leap. The quick slam leaves at 515, before the greying of 516.
    // Frame 525 jumps back to 521, not 520, so the fall repeats its pose until the floor is
    // touched while the catch and the push of 520 run once.
    move("招30", 507, A::rise()).enters("招300", 520).enters("招3000", 521)
        .at(507, open, releasePocket(), addSw)
        .at(508, zhao2times.add(1), heldTurn(), machine.isApplyG(false))
        .at(509, kit::either([this, far = fighter.targetInRange({{-100, 300}}, {{-250, 300}})] { return veil.on()() && veil.perfect()() && far(); },
                             fighter.moveToTarget(10, -100, true),
                             kit::either(fighter.targetInRange({{-50, 150}}, {{-150, 150}}), fighter.moveToTarget(10, -100, true),
                                         machine.movePercent(2, -1.8))))
        .at(511, choice())
        .at(512, choice(), machine.dampingPercent(1, 1))
        .at(513, choice(), effect.slowDown(0.2), addSw)
        .at(515, open, when(xuorshi.is(1), machine.gotoAndPlay("招3000")), fall)
        .at(516, greying(true))
        .at(519, machine.gotoAndPlay("招300"))
        .at(520, when(fighter.targetInRange({{-80, 80}}, {{-20, 80}}), holdSeized), when(stoneHit, holdSeized), closed, fall)
        .at(525, machine.gotoAndPlay("招3000"));
    // The grey returns at 528 for two frames as a flash and is off for good at 530. The slots
    // reopen at 531, three frames before `endAct`, so an intangible fighter can slam again out of
    // the landing.
    move("招302", 526, A::slam("zh31atm", 1, 3))
        .at(526, greying(false), machine.dampingPercent(0, 10), landing)
        .at(527, machine.addAttacker(symbolChild("dm"), still))
        .at(528, greying(true))
        .at(530, greying(false))
        .at(531, reopen)
        .at(533, fighter.setCross(false))
        .at(534, machine.endAct())
        .at(542, neutral);
    // The seize is decided at 544 and again at 546. Reaching 547 therefore means no hit was
    // confirmed by then: `hurtglow` is cleared, the slots reopen and 550 goes to "招303". The grey
    // of the fall is still on here; 576 or 600 takes it off.
    move("招301", 543, A::slam("zh3bsatm", 0, 3))
        .at(543, closed, machine.dampingPercent(0, 10), landing, when(stoneHit, holdSeized))
        .at(544, when(stoneHit, machine.gotoAndPlay("招32")), when(stoneHit, holdSeized), machine.addAttacker(symbolChild("dm"), still),
            hurtglowOn.set(1))
        .at(545, when(stoneHit, holdSeized))
        .at(546, when(stoneHit, machine.gotoAndPlay("招32")), when(stoneHit, holdSeized))
        .at(547, reopen, hurtglowOn.set(0), voices(3))
        .at(550, machine.gotoAndPlay("招303"));
    // The key is read when the step runs, on 562, 564 and so on up to 572, so there are six
    // chances to turn the seize into the pocket space.
    const Step toPocket = when(checkKey("attack", false, 0), machine.gotoAndPlay("虚隙1"));
    // These two supers open only after a perfect dodge; without one the slots are left as they
    // are.
    const Step strong = when(veil.perfect(), machine.opens(Slot::bisha, "虚隙空间暴风乱舞1", 100), machine.opens(Slot::bishaUP, "虚隙空间小手一拍1", 100));
    // Here the opponent is tilted by -90, the other way from the fall's hold. What 551 takes is
    // given back in two parts: camera and colour at 576, tilt and crossing at 580. `Bugreduce`
    // covers an early exit such as the jump to "虚隙1" by putting the tilt back once the clip leaves
    // "招32", so it is stopped only after 580 has done so itself.
    move("招32", 551, A::seize())
        .at(551, when(stoneHit, machine.moveTarget({.followmc = "xxx", .speed = 0}), tilt(-90)), closed, fighter.setCross(true),
            opponentFaces(),
            woodEnd(),
            effect.slowDown(0.2), seizeCamera(3.7), Bugreduce.start())
        .every(562, 572, 2, toPocket, strong)
        .at(576, effect.shake(8, 9), effect.shine(0x000000), seizeCameraOff(), greying(false), machine.addAttacker(symbolChild("dmm"), still))
        .at(580, fighter.setCross(false), tilt(0), Bugreduce.stop())
        .at(592, machine.endAct())
        .at(599, neutral);
    // The seizing landing without a seize: the tilt and the greying of the fall end here.
    move("招303", 600, A::held(L::stance()))
        .at(600, machine.endAct(), tilt(0), greying(false))
        .at(601, neutral);
}

}  // namespace intangibleFighter
