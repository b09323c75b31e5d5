/*
 * Declares the clips this fighter launches and then its whole timeline of 1587 frames, move by
 * move. The moves carry few boxes of their own: most strikes belong to launched clips, and the
 * timeline later asks whether a clip's hit id has landed before it carries, throws or opens a
 * follow-up. The frames of those questions therefore depend on the box frames in the clip table.
 * Small step builders turn the recurring reactions into steps that look up opponent and clips when
 * their frame plays. Slots name the next move by label, so labels have to match the names given to
 * move().
 */
#include "MoverClip.h"

#include "Child.h"
#include "EffectClip.h"
#include "GameSprites.h"
#include "HitFreezes.h"
#include "MoverLook.h"
#include "MoverMark.h"
#include "MoverMoves.h"
#include "MoverOverlay.h"
#include "SparkClip.h"
#include "StonePicture.h"
#include "rt/Random.h"
#include "rt/Sprite.h"

namespace moverFighter {

using kit::Child;
using kit::Mark;
using kit::Slot;
using kit::when;
using K = kit::Mark::Kind;
using L = MoverLook;
using M = MoverMoves;

namespace {

// An effect of the family: it crosses the stage's edges and its art is one mark over all of
// its frames, in the pull colour unless given another.
Child fx(const char* name, kit::Effect e, K kind, double size = 60, uint32_t color = L::pullColor) {
    // The effect comes in by value, so these changes stay in this copy. Any `marks` written in a
    // table row would be replaced by the single mark set here.
    e.crossMap = true;
    e.marks = {{.kind = kind, .from = 1, .to = e.frames, .x = 0, .y = -50, .size = size, .color = color}};
    return kit::child<kit::EffectClip>(name, e);
}

// Each hit box stands at most four frames, so that each strikes once; a box on each of the
// several clips one press launches declares their strikes (the volley's four stones, the
// meteors' three rocks, the barrage's twenty shots).
const rt::Rectangle near{-70, -130, 140, 130};
// Reaches from the clip's own x forwards, where `near` lies 70 px to either side of it.
const rt::Rectangle ahead{0, -130, 170, 130};

// Here and in the other effects of this table the last removal stands one frame before the end of
// the clip (26 of 27); a change to `frames` needs the same change there.
const Child qb = fx("qb", {.frames = 27, .toBackOn = 1, .endActOn = 1, .removals = {26}}, K::Smoke, 50, L::stoneColor);
const Child sb = fx("sb", {.frames = 18, .endActOn = 1, .removals = {17}}, K::Wind, 50);
const Child cj6 = fx("cj6", {.frames = 45, .endActOn = 1, .removals = {44}}, K::Ring, 90);
const Child dm33 = fx("dm33", {.frames = 54, .toBackOn = 1, .endActOn = 1, .removals = {53}}, K::Crack, 120, L::stoneColor);
const Child dm = fx("dm", {.frames = 54, .toBackOn = 1, .endActOn = 1, .removals = {53}}, K::Crack, 120, L::stoneColor);
const Child dm132 = fx("dm132", {.frames = 121, .toBackOn = 1, .endActOn = 1, .removals = {120}}, K::Crack, 160, L::sealColor);
// The dark curtain: four parts, the later ones reached by their labels.
const Child an = fx("an", {.frames = 516, .labels = {{38, "延长"}, {86, "延长2"}, {192, "延长3"}}, .toBackOn = 1, .endActOn = 1,
                           .removals = {37, 85, 191, 515}}, K::Shadow, 420, 0x140C20);
// 砍4 plays 砍3's slash again seven times: its "k3" strikes on each.
const Child k31 = fx("k31", {.frames = 59, .labels = {{2, "a"}}, .boxes = {{"k3", 2, 5, ahead}}, .shakes = {{3, 5, 5}},
                             .toBackOn = 1, .endActOn = 1, .removals = {58}, .repeats = {{"k3", 8}}}, K::Slash);
// The id in a box is what justHit asks for, not the clip's name: 砍技2 launches `kj21` and asks for
// `kj2`.
const Child kj21 = fx("kj21", {.frames = 45, .boxes = {{"kj2", 2, 5, ahead}}, .toBackOn = 1, .endActOn = 1,
                               .removals = {44}}, K::Bolt);
// One strike only; the six shakes follow the length of the wind and not further hits.
const Child kj12 = fx("kj12", {.frames = 70, .boxes = {{"kj1", 3, 6, ahead}},
                               .shakes = {{3, 2, 2}, {8, 2, 2}, {14, 2, 2}, {50, 2, 2}, {55, 2, 2}, {59, 2, 2}}, .toBackOn = 1,
                               .removals = {69}}, K::Wind, 110);
// The stone strike rises where the fighter stood before its back-step of 180 px (frames
// 390-436), so it reaches what its attack range box sees.
const Child kj6 = fx("kj6", {.frames = 27, .boxes = {{"k1", 2, 5, {-120, -130, 240, 130}}}, .endActOn = 9,
                             .removals = {26}}, K::Rock, 60, L::stoneColor).at(200, 0);
const Child s11 = fx("s11", {.frames = 61, .boxes = {{"s13", 2, 5, near}}, .removals = {60}}, K::Blast);
// The black hole catches with "cbs1" once it has followed the opponent a while, and the
// catch's 2 s hurt holds it (hidden from frame 43) until the final "cbs2".
const Child cbs = fx("cbs", {.frames = 97, .boxes = {{"cbs1", 20, 23, near}, {"cbs2", 80, 83, near}},
                             .removals = {96}}, K::Orb, 150, 0x200830);
// The ring strikes on both sides, `z21` behind and `z22` ahead. Because the ids differ, 招2 has to
// ask for each of them.
const Child z222 = fx("z222", {.frames = 44, .boxes = {{"z21", 1, 2, {-180, -130, 180, 130}}, {"z22", 1, 2, ahead}},
                               .endActOn = 1, .shineOn = 1, .removals = {43}}, K::Ring, 140);
// The suction clips: a caught part "吸到" when the catch hit has landed. The second attack's
// suction reaches where the first one's back-step and stone strike have left the opponent.
const rt::Rectangle suction{0, -130, 420, 130};
// Frame 3 decides: when `k21` has landed the clip plays from 吸到 at 47 and `k2` strikes from 50;
// otherwise it runs into the removal on 46 and `k2` does not appear. The removal has to stay
// directly ahead of the label.
const Child xi1 = fx("xi1", {.frames = 96, .labels = {{47, "吸到"}}, .boxes = {{"k21", 1, 3, suction}, {"k2", 50, 53, ahead}},
                             .shakes = {{4, 5, 5}, {53, 5, 5}}, .plays = {{3, "吸到", "k21"}}, .removals = {46, 95}}, K::Wind, 100);
// The same build as `xi1` with a shorter reach; its catch `k29` stands until frame 4, so the
// question is put on 4.
const Child xxx = fx("xxx", {.frames = 96, .labels = {{47, "吸到"}}, .boxes = {{"k29", 1, 4, ahead}, {"kj221", 50, 53, ahead}},
                             .shakes = {{53, 5, 5}}, .plays = {{4, "吸到", "k29"}}, .removals = {46, 95}}, K::Wind, 100);
// There are two ways to the landing at 82: touching the floor from frame 45 on plays it early, and
// otherwise the clip simply runs into it, since nothing removes it before 142. Either way `k42`
// strikes from 84, together with the strongest shake.
const Child fy111 = fx("fy111", {.frames = 143, .labels = {{82, "落地"}},
                                 .boxes = {{"k4", 2, 5, ahead}, {"k41", 45, 48, ahead}, {"k42", 84, 87, near}},
                                 .shakes = {{4, 3, 3}, {10, 3, 3}, {15, 3, 3}, {20, 3, 3}, {25, 3, 3}, {32, 3, 3}, {43, 1, 1},
                                            {48, 1, 1}, {52, 1, 1}, {56, 1, 1}, {60, 1, 1}, {65, 1, 1}, {71, 1, 1},
                                            {75, 1, 1}, {79, 1, 1}, {84, 7, 7}},
                                 .endActOn = 81, .moves = {{45, 5, 3}}, .dampings = {{81, 50, 50}}, .touchFloor = {{45, "落地"}},
                                 .removals = {142}}, K::Orb, 90, L::sealColor);
// A shot that meets the opponent jumps to 爆炸 at 40. One that meets nobody plays into the same
// frame, since there is no removal before it, so every shot bursts.
const Child bs2 = fx("bs2", {.frames = 77, .labels = {{40, "爆炸"}},
                             .boxes = {{"bs1", 1, 39, {-30, -30, 60, 60}}, {"sbs11", 40, 43, {-70, -70, 140, 140}}},
                             .moves = {{1, 45, 0}}, .dampings = {{51, 50.8, 50}}, .hitTarget = {{1, "bs1", "爆炸"}},
                             .removals = {76}, .repeats = {{"sbs11", 20}}}, K::Orb, 40);
// Touching the floor jumps to 爆炸 at 100, where `z33` and then `z34` strike one after the other.
// The three repeats of each id stand for the three rocks 招3 launches.
const Child z31 = fx("z31", {.frames = 175, .labels = {{100, "爆炸"}},
                             .boxes = {{"z32", 10, 13, {-40, -40, 80, 80}}, {"z33", 100, 103, {-90, -90, 180, 90}},
                                       {"z34", 104, 107, {-90, -90, 180, 90}}},
                             .shakes = {{109, 7, 7}}, .endActOn = 109, .moves = {{1, 8, 5}}, .dampings = {{107, 50.8, 50}},
                             .touchFloor = {{1, "爆炸"}}, .removals = {174},
                             .repeats = {{"z32", 3}, {"z33", 3}, {"z34", 3}}}, K::Rock, 80, L::stoneColor)
                    .at(40, -160);  // it starts in the air ahead, so it falls before it bursts
// (its rock strikes on its way down, on the steps where it passes 40 to 100 px ahead)
// The stone strikes in its hit part: its checker plays that part as soon as it meets the
// opponent, before a box of the flight could strike.
const Child z1 = fx("z1", {.frames = 74, .labels = {{47, "打中"}},
                           .boxes = {{"z111", 47, 50, {-30, -30, 60, 60}}, {"z110", 14, 45, {-30, -30, 60, 60}}},
                           .shakes = {{5, 0, 2}}, .moves = {{14, 30, 0}},
                           .dampings = {{53, 50.8, 50}, {54, 50.8, 50}, {55, 50.8, 50}}, .hitTarget = {{14, "z110", "打中"}},
                           .removals = {46, 73}, .repeats = {{"z111", 4}}}, K::Rock, 60, L::stoneColor);
// The picture shown with a thrown stone; it is a class of its own and does not pass through fx().
const Child z12 = kit::child<StonePicture>("z12");

// The contact check's symbols: sparks on the opponent, and the side and floor impacts.
rt::DisplayObjectPtr xiao() { return rt::make<kit::SparkClip>(kit::Spark{.color = L::pullColor}); }
// These are functions and not finished clips, so that each contact can make a new one.
rt::DisplayObjectPtr kuo() { return rt::make<kit::SparkClip>(kit::Spark{.color = L::stoneColor}); }
rt::DisplayObjectPtr wall() { return rt::make<MoverMark>(MarkLook{.shake = 3, .shineOn = 5}); }
rt::DisplayObjectPtr zui() { return rt::make<MoverMark>(MarkLook{.shake = 5, .shineOn = 4, .toBackOn = 14}); }

// Gives null when the target is not a fighter; the users below test for it.
qarn::GameSpritePtr opponent(const kit::FighterCalls& fighter) {
    return kit::sprites::asFighter(kit::sprites::of(fighter.targetSprite));
}

}  // namespace

// The test runs when the frame plays, so a push without an opponent does nothing.
kit::Step MoverClip::push(double x, double y) const {
    return when([this] { return opponent(fighter) != nullptr; }, rival.fighter.moveOnce(x, y));
}

// Two conditions one inside the other: the hit has to have landed, and push() still checks that
// there is an opponent.
kit::Step MoverClip::pushOn(const char* hit, double x) const { return when(fighter.justHit(hit, true), push(x, 0)); }

// Hands the hit over without a box, so no overlap is needed; the opponent test comes first here
// too.
kit::Step MoverClip::directHit(const char* hit) const {
    return when([this] { return opponent(fighter) != nullptr; }, fighter.strikeTarget(hit));
}

// Looks the target up when the step runs and does nothing when it is not a display object.
kit::Step MoverClip::hideTarget() const {
    return [this] {
        if (auto shown = std::dynamic_pointer_cast<rt::DisplayObject>(fighter.target.resolve())) shown->visible = false;
    };
}

// Sends a clip launched earlier back to one of its labels. The names are copied into the step,
// which outlives this call. A clip that is already gone is not found and the step passes quietly:
// 砍4 reached from 砍技2 may have no `k31` left to replay.
kit::Step MoverClip::restart(const char* name, const char* label) const {
    return [this, name = std::string(name), label = std::string(label)] {
        auto ctrl = machine.ref().resolve();
        if (!ctrl) return;
        const rt::Value found = ctrl->call("getAttacker", {name});
        if (found.isObject()) found.toObject()->call("gotoAndPlay", {label});
    };
}

// `move` is the empty sprite the constructor places on all 1587 frames at (90, -10), so any move
// can draw the opponent to it.
kit::Step MoverClip::carry() const { return machine.moveTarget({.followmc = "move", .speed = 30}); }

// `floor` picks the impact, the sparks and the name together, so that they cannot be mixed.
kit::Step MoverClip::hitTheWall(const char* hit, int sparks, bool floor) const {
    return wallCrash.hitTheWall({.crash = floor ? zui : wall, .hit = hit, .spark = floor ? kuo : xiao, .sparks = sparks,
                                 .floor = floor, .contact = true, .sparkDelay = 60, .name = floor ? "zui" : "wall"});
}

// The moves are declared in the order of their frames, and frames given to at(), hitBox() and
// place() count from the start of the clip. Those inside a move's poses, strikes and marks count
// from the move: in 跳砍 the crack at 56 falls on 100 + 56 = 156, the frame of its hitFloor. Moving
// a move therefore changes its at() frames but not its inner ones.
MoverClip::MoverClip() : CharacterClip(1587, L::figure()) {
    rangeBoxes({{"kanmian", {0, -130, 140, 130}}, {"jizhaomian", {0, -130, 200, 130}}, {"zhaomian", {0, -160, 320, 160}},
                {"bsmian", {0, -160, 400, 160}}, {"cbsmian", {-80, -200, 400, 200}}});
    // The carry point: the opponent is drawn here during a carry.
    place(1, 1587, "move", [] { return std::make_shared<rt::Sprite>(); }).at(90, -10);
    const auto gravityOff = machine.isApplyG(false);
    // Walking reopens (the engine's walking slots).
    const kit::Step walking = [this] { machine.ref().call("setMove"); };
    const auto none = kit::Launch{.gravity = false};
    // Adds a clip with gravity off, the usual way for this fighter; the super's black hole passes
    // its own settings instead.
    auto a = [this, none](const Child& c) { return machine.addAttacker(c, none); };
    // The barrage: the next projectile starts up to `n` px above the feet.
    auto barrage = [this, a](double n) {
        // The height is set first and the clip added second, so the order matters. For n = 50 and
        // a random value of 0.5, y becomes -25. Each shot draws its height anew when its frame
        // plays.
        return kit::seq([this, n] {
            if (auto b = getChildByName("bs2")) b->y = -n * rt::random();
        }, a(bs2));
    };

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand())
        .at(1, kit::hitFreezes({{3, 60}, {5, 60}}));
    // The jump back on 25 keeps the walk from running into the guard on 26.
    move("走", 14, M::walk())
        .at(25, machine.loop("走"));
    move("防御", 26, M::guard());
    move("防御恢复", 30, M::guard());
    // The first frame chooses the direction. With the opponent at x 300, the fighter at 500 and
    // facing 1, the product is -200: the opponent is behind, and 后瞬 plays instead. Facing -1 gives
    // 200 and the forward dash goes on.
    move("瞬步", 34, M::dash())
        .at(34, when([this] {
            // This fighter is the sprite the opponent targets (its root is a display, no sprite).
            auto target = opponent(fighter);
            // Without an opponent the forward dash is kept.
            if (!target) return false;
            auto self = kit::sprites::of(kit::EngineRef(fighter.targetSprite, "getCurrentTarget"));
            return self && (target->x() - self->x()) * self->direct() < 0;
        }, machine.gotoAndPlay("后瞬")))
        .at(36, machine.dash(3))
        .at(38, effect.shake(2, 0), a(qb))
        .at(41, a(sb))
        .at(42, machine.dashStop(), machine.move(8, 0))
        .at(43, a(sb))
        .at(45, machine.stopMove(), walking)
        .at(48, machine.idle());
    // Its slide is shorter than the forward one (6 against 8); it opens zhao1 while ending and
    // turns the fighter to the opponent on 65, before idle.
    move("后瞬", 52, M::dash())
        .at(52, machine.dash(3))
        .at(54, effect.shake(2, 0), a(qb))
        .at(57, a(sb))
        .at(58, machine.dashStop(), machine.move(6, 0))
        .at(59, a(sb))
        .at(61, machine.stopMove(), walking, machine.opens(Slot::zhao1))
        .at(65, fighter.setDirectToTarget())
        .at(66, machine.stopMove(), machine.idle());
    move("起跳", 68, M::crouch());
    move("跳", 72, M::air());
    move("跳中", 76, M::air());
    move("落", 80, M::air());
    move("落地", 84, M::crouch())
        .at(99, machine.idle());
    // The box comes early, with the slam pose, and the crack is drawn only as the fighter lands.
    move("跳砍", 100, {.poses = {{0, L::tuck()}, {8, L::slam()}, {70, L::stock().crouch()}},
                       .strikes = {M::box.foot("tz1atm", 10, 13)},
                       .marks = {{.kind = K::Crack, .from = 56, .to = 70, .x = 20, .y = 0, .size = 110, .color = L::stoneColor}}})
        .at(156, effect.hitFloor(0))
        .at(172, machine.idle());
    move("被打", 173, M::hurt())
        .at(186, machine.idle());
    move("击飞", 187, M::hurt());
    move("击飞_落", 197, M::lying());
    move("击飞_弹", 210, M::lying());
    move("击飞_倒", 222, M::lying());
    // Rising from a knock-down turns into the first skill.
    move("击飞_起", 235, M::getUp()).enters("起身", 258)
        .at(275, machine.gotoAndPlay("砍技1"))
        .at(280, machine.idle());
    // Ends in stop and so holds its last frame; idle here would leave the win pose.
    move("胜利", 281, M::win())
        .at(321, machine.stop());
    move("开场", 322, M::intro())
        .at(358, machine.idle());
    // Uses the same hit id as 跳砍. The shake begins with the rush on 365 and ends with it on 379.
    move("跳招", 359, {.poses = {{0, L::tuck()}, {4, L::dash()}, {20, L::dash()}, {23, L::tuck()}},
                       .strikes = {M::box.foot("tz1atm", 6, 9)},
                       .marks = {{.kind = K::Shadow, .from = 6, .to = 20, .x = -60, .y = -60, .size = 70, .color = L::pullColor}}})
        .at(363, gravityOff)
        .at(365, machine.move(32, 0), effect.startShake(2, 2))
        .at(379, machine.stopMove(), effect.endShake())
        .at(382, machine.idle());
    // Two back-steps of 5 px a frame, 390 to 423 (165 px) and 433 to 436 (15 px), make the 180 px
    // that the offset of 200 on `kj6` makes up for. The slots open twice: specials and supers on
    // 390, the next attack, dash and skill1 on 444, after the stone has struck.
    move("砍1", 383, M::gesture(70, L::slam()))
        .at(390, machine.opens(Slot::zhao1), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::bisha),
            machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER), machine.move(-5, 0), gravityOff)
        .at(423, machine.stopMove())
        .at(433, effect.shake(5, 0), machine.move(-5, 0), a(qb), a(kj6))
        .at(436, machine.stopMove())
        .at(437, a(dm33))
        .at(444, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::dash), machine.opens(Slot::skill1), machine.opens(Slot::zhao1),
            machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::bishaUP))
        .at(453, machine.idle());
    // The clip's catch box covers its first three frames from 476 on, so 479 is the time to ask
    // for `k21`. On a catch the opponent is drawn to the carry point while the clip goes on to its
    // own second strike.
    move("砍2", 454, M::gesture(40, L::pull()))
        .at(476, a(xi1))
        .at(479, when(fighter.justHit("k21"), carry()))
        .at(490, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao1, "摔2"), machine.opens(Slot::zhao3),
            machine.opens(Slot::zhao2), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP))
        .at(494, machine.idle());
    // `k31` lives until its frame 58. The way to 砍4 opens on 520, nine frames after the launch, so
    // the slash is still there to be restarted.
    move("砍3", 495, M::gesture(38, L::reach()))
        .at(511, a(k31))
        .at(514, machine.opens(Slot::zhao1))
        .at(520, machine.opens(Slot::attack, "砍4"), machine.opens(Slot::zhao3), machine.opens(Slot::zhao2), machine.opens(Slot::bisha),
            machine.opens(Slot::bishaUP), machine.opens(Slot::skill1, "砍技17"))
        .at(528, machine.endAct())
        .at(533, machine.idle());
    // Seven restarts, on 535, 542 and the five listed frames, make eight slashes with the first,
    // the number in the clip's `repeats`; adding one changes both. Each restart returns `k31` to
    // frame 2 and so puts off its removal. The curtain `an` would go on its frame 37; the restart
    // on 541 moves it to 86, from where it lasts until 191.
    move("砍4", 534, M::gesture(95, L::raise()))
        .at(535, a(an), restart("k31", "a"))
        .at(538, a(fy111))
        .at(540, a(dm132))
        .at(541, restart("an", "延长2"))
        .at(542, restart("k31", "a"), when(fighter.justHit("k3", true), carry()))
        .at({550, 558, 565, 572, 579}, restart("k31", "a"))
        .at(628, machine.idle());
    // A recoil in two speeds, 12 and then 5, stopped on 643; the wind starts on the first frame of
    // it.
    move("砍技1", 629, M::gesture(30, L::reach()))
        .at(632, machine.addQi(10))
        .at(635, a(qb))
        .at(636, machine.move(-12, 0), effect.shake(2, 2), a(kj12))
        .at(640, machine.move(-5, 0))
        .at(643, machine.stopMove())
        .at(649, machine.opens(Slot::zhao1), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP),
            machine.opens(Slot::bishaSUPER), machine.opens(Slot::dash), machine.opens(Slot::zhao2))
        .at(654, machine.endAct())
        .at(658, machine.idle());
    // 砍技22 and 摔12 open only when `kj2` has hit; the other slots open either way. The question on
    // 687 comes after the four frames in which the clip's box stands.
    move("砍技2", 659, M::gesture(39, L::slam()))
        .at(681, effect.shake(4, 4), a(kj21))
        .at(687, machine.opens(Slot::attack, "砍4"),
            when(fighter.justHit("kj2", true), machine.opens(Slot::skill1, "砍技22"), machine.opens(Slot::zhao1, "摔12")),
            machine.opens(Slot::bisha), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::dash))
        .at(697, machine.idle());
    // Lifts the opponent by 350 on 714, hits it in the air and sends it down by 400 on 721. The
    // floor impact is asked for on 722, after the downward push. Without an opponent both pushes
    // and the direct hit are passed over.
    move("砍技22", 698, {.poses = {{0, L::stance()}, {10, L::raise()}, {22, L::slam()}, {40, L::slam()}, {46, L::stance()}}})
        .at(708, a(an))
        .at(714, push(0, -350))
        .at(720, directHit("kj23"))
        .at(721, push(0, 400))
        .at(722, hitTheWall("kj23", 3, true))
        .at(744, machine.idle());
    // The raised hand's strike, where frame 714 has lifted the opponent; frame 720 hands
    // "kj23" over once more, directly.
    hitBox("kj23atm", 715, 718, {0, -480, 170, 170});
    // Two strikes under one id: the box and the direct hit on 720.
    repeats("kj23atm", 2);
    // The suction strike.
    move("砍技17", 745, M::gesture(23, L::pull()))
        .at(751, a(xxx))
        .at(754, when(fighter.justHit("k29", true), carry()))
        .at(760, machine.opens(Slot::skill2, "摔12"), machine.opens(Slot::zhao3), machine.opens(Slot::bisha),
            machine.opens(Slot::skill1), machine.opens(Slot::attack, "砍3"), machine.opens(Slot::dash))
        .at(767, machine.idle());
    // Four stones leave on 818, 819, 824 and 826, the number in the `repeats` of `z111`, each with
    // its picture on the same frame or the one before. Gravity is off from 814, so an air use
    // throws them from a steady height.
    move("招1", 768, M::gesture(87, L::reach()))
        .at(814, gravityOff, fighter.setDirectToTarget())
        .at(815, machine.addQi(5))
        .at(817, a(z12))
        .at(818, a(z1))
        .at(819, a(z12), a(z1))
        .at(823, a(z12))
        .at(824, a(z1))
        .at(826, a(z12), a(z1))
        .at(832, machine.opens(Slot::dash))
        .at(836, machine.opens(Slot::skill2), machine.opens(Slot::zhao3), machine.opens(Slot::bishaUP),
            machine.opens(Slot::bishaSUPER), machine.opens(Slot::skill1))
        .at(840, machine.endAct())
        .at(854, machine.idle());
    // The ring launched on 882 strikes on its first two frames. 884 and 885 both ask for both ids,
    // so a hit from either side and on either frame gets the wall impact and the push.
    move("招2", 855, M::gesture(55, L::pull()))
        .at(871, machine.addQi(10), gravityOff)
        .at(872, a(an))
        .at(882, a(z222))
        .at(884, effect.shake(0, 7), hitTheWall("z21", 20), hitTheWall("z22", 20), pushOn("z21", -800), pushOn("z22", -800), a(dm))
        .at(885, effect.shake(0, 7), hitTheWall("z21", 20), hitTheWall("z22", 20), pushOn("z21", -800), pushOn("z22", -800))
        .at(899, machine.opens(Slot::dash))
        .at(909, machine.idle());
    // Rocks leave on 920, 930 and 932. The curtain added on 919 is moved on to 延长2 on 925, before
    // its first removal, and the shake started on 921 has its end on 970.
    move("招3", 910, M::gesture(66, L::raise()))
        .at(913, machine.endAct())
        .at(918, gravityOff)
        .at(919, machine.addQi(5), a(an))
        .at(920, a(z31))
        .at(921, machine.move(-2, 0), effect.startShake(2, 2))
        .at(925, restart("an", "延长2"))
        .at({930, 932}, a(z31))
        .at(946, machine.opens(Slot::dash), machine.opens(Slot::bishaUP))
        .at(970, machine.stopMove(), effect.endShake())
        .at(972, machine.endAct())
        .at(975, machine.idle());
    // The blast leaves during a small recoil, -8 and then -3. The attack slot on 998 leads to 摔12,
    // and an unanswered one ends in idle.
    move("摔1", 976, M::gesture(28, L::pull()))
        .at(978, machine.addQi(10))
        .at(989, machine.move(-8, 0), effect.shake(3, 3))
        .at(991, a(s11))
        .at(993, machine.move(-3, 0))
        .at(997, machine.stopMove())
        .at(998, machine.opens(Slot::attack, "摔12"))
        .at(1003, machine.idle());
    // A short rush that turns to the opponent first, so that the 17 a frame go the right way. It
    // goes on into 摔2 whether or not its fist has hit.
    move("摔12", 1004, M::gesture(10, L::dash(), {M::box.fist("s1atm", 4, 7)}))
        .at(1004, fighter.setDirectToTarget(), a(qb), effect.shake(3, 3))
        .at(1008, machine.move(17, 0))
        .at(1013, machine.stopMove(), machine.gotoAndPlay("摔2"));
    // The fist box at 41 to 44 stands on 1055 to 1058, and 1060 asks for `s3` after it. The
    // fighter slides back with falling speed: 5 x 25 + 3 x 8 + 4 x 4 + 4 x 3 + 2 x 2 = 181 px by
    // the stop on 1077.
    move("摔2", 1014, M::gesture(86, L::slam(), {M::box.fist("s3atm", 41, 44, 90, 90)}))
        .at(1046, machine.addQi(20))
        .at(1049, a(an))
        .at(1058, a(cj6))
        .at(1059, machine.move(-25, 0), effect.shake(3, 3))
        .at(1060, hitTheWall("s3", 20), pushOn("s3", -1200))
        .at(1061, a(qb))
        .at(1064, machine.move(-8, 0))
        .at(1067, machine.move(-4, 0))
        .at(1071, machine.move(-3, 0))
        .at(1075, machine.move(-2, 0))
        .at(1077, machine.stopMove())
        .at(1080, machine.idle())
        .at(1099, machine.idle());
    // The curtain's strike reaches as far as the super is used from (its range box).
    hitBox("bs1atm", 1140, 1143, {0, -160, 400, 160});
    // 招22 is the tail of this move, not a move of its own: it enters on 1182 and shares the idle
    // on 1220. The bisha effect is closed on 1127, ahead of the strike box on 1140.
    move("必杀", 1100, M::gesture(121, L::raise())).enters("招22", 1182)
        .at(1102, effect.bisha(false))
        .at(1127, effect.endBisha())
        .at(1128, a(an))
        .at(1131, machine.endAct(), restart("an", "延长2"), effect.startShake(3, 3))
        .at(1181, machine.gotoAndPlay("招22"))
        .at(1220, machine.idle());
    // The reference is kept because the loop at the end of the constructor adds the rest of the
    // shots to this move. The three shots here and the loop's seventeen make twenty, the number in
    // the `repeats` of `sbs11`.
    auto& barrageSuper = move("上必杀", 1221, M::gesture(122, L::reach()))
        .at(1222, effect.bisha(true))
        .at(1249, effect.endBisha())
        .at(1257, a(an), screen.show("RaT", kit::make<MoverOverlay>))
        .at(1258, restart("an", "延长2"), machine.move(-1, -0.1), gravityOff)
        .at(1261, barrage(50))  // the height drawn at 1260 for this projectile: drawn as it is added
        .at(1262, barrage(120))
        .at(1265, barrage(70))
        .at(1339, machine.isApplyG(true), machine.stopMove())
        .at(1342, machine.idle());
    move("失败", 1343, M::lose())
        .at(1354, machine.idle())
        .at(1450, machine.idle());
    // The black hole follows the opponent on both axes, so its boxes need no aim. Launched on
    // 1491, it has its last box at its frames 80 to 83; 1576 asks for `cbs2` once that has stood.
    // The idle on 1587 is the last frame of the whole clip.
    move("超必杀", 1451, M::gesture(137, L::pull()))
        .at(1452, effect.bisha(false))
        .at(1481, effect.endBisha())
        .at(1482, a(an))
        .at(1485, restart("an", "延长2"), effect.startShake(2, 2))
        .at(1491, machine.addAttacker(cbs, {.x = kit::Axis{.moveToTarget = true, .followTarget = true},
                                            .y = kit::Axis{.moveToTarget = true, .followTarget = true}, .gravity = false}))
        .at(1534, hideTarget())
        .at(1576, hitTheWall("cbs2", 20), pushOn("cbs2", -800))
        .at(1586, effect.endShake())
        .at(1587, machine.idle());
    // The rest of the barrage: every fourth frame, heights 160, 70, 160, 30 in turn.
    const double cycle[] = {160, 70, 160, 30};
    // Seventeen shots, from 1269 to 1333, all before the move stops on 1339. i runs with f, so
    // 1269, 1273, 1277 and 1281 get 160, 70, 160 and 30, and 1285 begins again at 160.
    for (int f = 1269, i = 0; f <= 1333; f += 4, ++i) barrageSuper.at(f, barrage(cycle[i % 4]));
}

}  // namespace moverFighter
