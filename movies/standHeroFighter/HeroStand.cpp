/*
 * Lays the stand's moves on one 484-frame timeline: labels are the entry points, and the
 * constructor's rows give each sequence its pushes, sounds, branches and the follow-ups it opens
 * on the owner. Sequences close with their own end() or by jumping to "end" at 28, whose rows set
 * state -1 and call end() on 32. The constructor finishes by calling drawn(), which adds the hit
 * boxes, the carry point and the poses for the same frame numbers. Ids and frames in the two
 * methods have to be kept in step, since the rows ask about hits by box name.
 */
#include "HeroStand.h"

#include "StandHeroLook.h"
#include "rt/Sprite.h"

namespace standHeroFighter {

namespace {

kit::Stand options() {
    return {.channelLabels = {{"special", {"zh3", "zh32"}}, {"super", {"bs"}}}};
}

}  // namespace

HeroStand::HeroStand() : StandClip(totalFrames, options()) {
    labels({{28, "end"},   {33, "a2"},    {42, "sh1"},   {55, "zh3"},   {97, "kj1"},  {110, "kj1_loop"},
            {162, "kj1_end"}, {174, "kj2"}, {206, "zh1"}, {230, "zh12"}, {248, "zh13"},
            {263, "heavy"}, {271, "sh2"}, {278, "zh2"}, {293, "zh14"}, {294, "zh32"}, {314, "bs"}, {437, "tz"}, {469, "zh22"}});
    const auto hitE = [this](const char* id) { return ownerClip("hitE", {id}); };
    const auto shake = [this] { return attacker.effect.shake(5, 5); };
    // The owner's own setter keeps a label only where the owner's clip has it; the label is
    // the character clip's, not this clip's, so the step is not one the table checks here.
    const auto ownerSets = [this](const char* label) {
        // opens() only builds a step, so the trailing call runs it at once; without it the row
        // would make the step and drop it.
        return kit::Step([this, label] { attacker.ownerMachine.opens(kit::Slot::attack, label)(); });
    };

    // Frames | What happens (one line a row)
    at(6, state(10));
    at(8, attacker.move(10, 0), attacker.damping(1, 0));
    at(16, state(11), ownerSets("砍4"), ownerBisha(1, "必杀"));
    at(28, state(-1));
    at(32, end());
    at(33, state(10));
    at(37, shake(), attacker.move(10, -10), attacker.damping(2, 1));
    at(41, attacker.ownerMachine.reopens(kit::Slot::jump));
    at(45, state(11), ownerZhao(3, "招3"), ownerSkill(2, "砍技2"));
    at(52, state(-1));
    at(54, end());
    at(55, state(10));
    at(57, play("special", "zh32"));
    at(58, recordFacing(), attacker.move(1, -1));
    // Frames 59, 62 and so on to 80 make eight calls, the number repeats("zh3", 8) gives the box;
    // a new range or step needs a new count there.
    every(59, 80, 3, hitE("zh3"));
    at(81, state(16), ownerSkill(2, "砍技2"), ownerZhao(3, "招32"), attacker.damping(100, 100), flag("forHit", false));
    at(82, ownerZhao(3, std::nullopt));
    at(92, attacker.damping(100, 100), stopSound("rush"), ownerSpeed(5, 10));
    at(93, state(-1));
    at(95, end());
    at(97, state(10));
    // These one-time settings stand before "kj1_loop" at 110, so a looped rush does not repeat the
    // cry, the push or the change of owner speed. Row 162 undoes the speed and the walk flag.
    at(106, ownerMove(), flag("walk", true), recordFacing(), play("rush", "rushcry"), attacker.move(5, 0), ownerSpeed(10, 5));
    // From 107 to 159 in fours is fourteen calls, matching repeats("kj1", 14). A pass that loops
    // back to 110 starts again at 111 and makes thirteen.
    every(107, 159, 4, hitE("kj1"));
    during(107, 161, kj1Null());
    // The test is made once a pass, on the last frame of the rush: while the clash holds, play
    // returns to 110, and the clean-up and follow-ups of 162 wait until a pass ends without one.
    at(161, kit::when(clashing(), attacker.gotoAndPlay("kj1_loop")));
    at(162, state(12), ownerZhao(3, "招3"), ownerSkill(2, "砍技2"), ownerBisha(1, "必杀"),
       ownerSets("k5"), attacker.damping(100, 100), ownerSpeed(5, 10),
       flag("walk", false), flag("forHit", false));
    at(170, state(-1));
    at(173, end());
    at(174, state(10));
    at(175, attacker.move(10, -10), attacker.damping(1, 1), shake());
    at(180, state(13));
    at(200, state(-1));
    at(205, attacker.gotoAndPlay("end"));
    at(206, state(10));
    // The "pz" box stands from 206 to 211, so this is its last frame. Contact here branches to
    // "zh12" at 230 and so passes over the zh1 blow, whose box only appears on 215.
    at(211, kit::when(touches("pz"), attacker.gotoAndPlay("zh12")), attacker.move(20, 0), attacker.damping(3, 0));
    at(215, state(10), attacker.damping(5, 0), shake());
    // Tested after the zh1 box of 215 to 218 has gone, so a hit on any of its frames can count. A
    // hit branches to "zh13"; a miss plays on to the end() of 229.
    at(222, kit::when(attacker.ownerFighter.justHit("zh1"), attacker.gotoAndPlay("zh13")));
    at(225, state(-1));
    at(229, end());
    at(230, state(10));
    at(232, shake(), attacker.move(5, 0), attacker.damping(1, 0));
    // A hit carries on with the "zh14" sequence at 293; a miss reaches the jump on 247, which
    // keeps play out of "zh13" at 248.
    at(238, kit::when(attacker.ownerFighter.justHit("zh12"), attacker.gotoAndPlay("zh14")));
    at(239, state(-1));
    at(247, attacker.gotoAndPlay("end"));
    at(248, state(10));
    at(252, shake(), attacker.move(10, -10), attacker.damping(2, 1));
    at(256, state(14), ownerSkill(2, "砍技2"), ownerZhao(3, "招3"), ownerBisha(1, "必杀"));
    at(262, attacker.gotoAndPlay("end"));
    // Entered here, play runs on through "sh2" at 271 to the jump on 277, so the tz2 and sh2 boxes
    // both come up. Entered at "sh2", it gives the second blow alone.
    at(263, state(10));
    at(265, attacker.move(10, 0), attacker.damping(2, 0));
    at(277, attacker.gotoAndPlay("end"));
    at(278, state(10), attacker.move(30, 0));
    at(292, attacker.damping(10, 0), attacker.gotoAndPlay("end"));
    at(293, state(10), attacker.damping(5, 0));
    at(298, attacker.ownerMachine.reopens(kit::Slot::jump));
    at(303, state(15), ownerSkill(2, "砍技2"), ownerZhao(3, "招3"), ownerAttack("砍4"), ownerBisha(1, "必杀"));
    at(313, attacker.gotoAndPlay("end"));
    at(314, state(10));
    at(318, shake(), attacker.move(10, -10), attacker.damping(2, 1));
    at(330, recordFacing(), play("super", "rushcry"));
    every(331, 383, 2, hitE("bs2"));
    // Covers the even frames between blows as well, so the opponent has been made hittable again
    // before the next odd-frame box appears.
    during(331, 385, targetHittable());
    at(386, flag("forHit", false));
    at(387, attacker.effect.startShake(3, 3));
    at(396, attacker.effect.endShake());
    at(397, attacker.effect.shake(6, 6));
    at(399, ownerClip("hitFly", {"bs3", true, 300, 0}));
    at(401, ownerClip("TouWall", {"bs3"}), attacker.effect.slowDown(1));
    at(436, attacker.gotoAndPlay("end"));
    at(437, state(10));
    at(440, recordFacing());
    // The fifth blow has a row of its own on 457 because it also pushes the stand diagonally and
    // drops the "forHit" flag.
    at({441, 445, 449, 453}, hitE("tz"));
    at(457, hitE("tz"), attacker.move(15, 15), flag("forHit", false));
    at(459, attacker.damping(2, 2));
    at(468, attacker.gotoAndPlay("end"));
    at(469, state(10));
    at(482, attacker.gotoAndPlay("end"));
    drawn();
}

void HeroStand::drawn() {
    const rt::Rectangle clashBox{-40, -150, 80, 140};
    // Spans the whole clip, so the box is there whichever label play enters at; the rows end its
    // use through the "forHit" flag, not by removing it.
    hitBox("forHit", 1, totalFrames, clashBox);
    // An empty sprite draws nothing: it only marks a point, 70 px ahead of the stand and 10 px
    // above its origin.
    place(1, totalFrames, "move_mc", [] { return rt::make<rt::Sprite>(); }).at(70, -10);
    hitBox("pz", 206, 211, {0, -120, 90, 110});
    // The blows, ahead of the stand's fists: one a blow (a box no longer than the hit gap),
    // but for the barrages, which strike on: the special's eight, the rush's fourteen, the
    // super's 27 (a blow on each odd frame, every one landing as the opponent is kept
    // hittable) and the air barrage's five.
    const rt::Rectangle fist{20, -120, 90, 80};
    const rt::Rectangle rising{10, -170, 90, 130};
    hitBox("k32", 9, 12, fist);
    hitBox("k4", 37, 40, rising);
    hitBox("sh12", 42, 45, fist);
    hitBox("zh3", 59, 80, fist);
    hitBox("kj1", 107, 161, fist);
    hitBox("kj2", 176, 179, rising);
    hitBox("zh1", 215, 218, fist);
    hitBox("zh12", 232, 235, fist);
    hitBox("zh13", 252, 255, rising);
    hitBox("tz2", 266, 269, fist);
    hitBox("sh2", 271, 274, fist);
    hitBox("zh2", 280, 283, fist);
    hitBox("k4", 298, 301, rising);
    // Shares its name with the special barrage's box, so code that asks about "zh3" hits cannot
    // tell this single punch from the barrage.
    hitBox("zh3", 296, 299, fist);
    hitBox("bs", 318, 321, rising);
    // One-frame boxes on 331, 333 and so on to 383: 27 in all, the count given to repeats() below.
    // They fall on the same frames as the constructor's hitE("bs2") calls and have to move with
    // them.
    for (int f = 331; f <= 383; f += 2) hitBox("bs2", f, f, fist);
    hitBox("bs3", 397, 400, {20, -130, 120, 100});
    hitBox("tz", 441, 457, {0, -100, 100, 110});
    repeats("zh3", 8);
    repeats("kj1", 14);
    repeats("bs2", 27);
    repeats("tz", 5);
    // The follow-up's blow as soon as it starts: the stand flies on at its dash's speed.
    hitBox("zh2", 469, 472, fist);

    using P = kit::Pose;
    const P hover = P::guard();
    const P punch{.lean = 20, .armFront = {90, 0}, .armBack = {-20, 60}, .legFront = {30, 40}, .legBack = {-20, 30}};
    const P flurry{.lean = 24, .armFront = {80, 0}, .armBack = {80, 10}, .legFront = {30, 40}, .legBack = {-20, 30}};
    const P uppercut{.lean = -6, .armFront = {160, 10}, .armBack = {-30, 50}, .legFront = {20, 30}, .legBack = {-20, 30}};
    art.actor(StandHeroLook::stand(),
              {{1, hover},      {9, punch},     {20, hover},   {37, uppercut}, {42, punch},    {50, hover},
               {58, flurry},    {82, hover},    {106, flurry}, {162, hover},   {175, uppercut}, {190, hover},
               {211, punch},    {222, hover},   {232, punch},  {240, hover},   {252, uppercut}, {258, hover},
               {265, punch},    {278, punch},   {293, hover},  {296, punch},   {318, uppercut}, {330, flurry},
               {386, hover},    {397, punch},   {410, hover},  {441, flurry},  {457, punch},    {470, punch}});
    art.mark({.kind = kit::Mark::Kind::Aura, .from = 1, .to = totalFrames, .x = 0, .y = -70, .size = 90,
              .color = StandHeroLook::jadeColor});
}

}  // namespace standHeroFighter
