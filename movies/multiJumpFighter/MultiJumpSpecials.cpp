#include "BulletClip.h"
#include "EffectClip.h"
#include "MultiJumpClip.h"
#include "MultiJumpLook.h"

namespace multiJumpFighter {

using kit::Mark;
using kit::Slot;
using kit::Speed;
using kit::when;
using L = MultiJumpLook;
using S = kit::MoveSketch;

namespace {

const kit::MoveSketch& M = L::sketch();

// A bubble shot from the orb: a looping flight of its orb and a glint, a burst when it has
// struck its last.
kit::Child bubble(const char* name, double size, uint32_t color) {
    return kit::child<kit::BulletClip>(
               name, 6,
               std::vector<Mark>{{.kind = Mark::Kind::Orb, .from = 1, .to = 6, .size = size / 2, .color = color},
                                 {.kind = Mark::Kind::Ring, .from = 1, .to = 6, .size = size / 2 + 4, .color = L::bubbleColor},
                                 {.kind = Mark::Kind::Spark, .from = 1, .to = 6, .x = -size / 5, .y = -size / 5, .size = size / 5,
                                  .color = 0xFFFFFF}},
               rt::Rectangle{-size / 2, -size / 2, size, size}, Mark{.kind = Mark::Kind::Splash, .size = size * 1.4, .color = color})
        .at(60, -70);
}

const kit::Child zh1atm = bubble("zh1atm", 44, L::skyColor);
const kit::Child su1atm = bubble("su1atm", 36, L::skyColor);
const kit::Child su2atm = bubble("su2atm", 46, L::amberColor);
const kit::Child su3atm = bubble("su3atm", 60, L::amberColor);
const kit::Child niuatm = bubble("niuatm", 90, L::skyColor);

// The launch of both attack clips: at the fighter, not at the opponent, without gravity.
const kit::Launch atFighter{.x = kit::offset(0), .y = kit::offset(0), .gravity = false};

kit::Effect::Box ahead(const char* id, int from, int to) { return {id, from, to, {20, -150, 140, 150}}; }

// The grab's burst of blows on the held opponent, ending in the throw that knocks it down.
const kit::Child sbzj = kit::child<kit::EffectClip>(
    "sbzj", kit::Effect{.frames = 44,
                        .boxes = {ahead("sbatm", 3, 5), ahead("sb1atm", 9, 11), ahead("siatatm", 15, 16), ahead("siat1atm", 21, 22),
                                  ahead("cnm1atm", 26, 28), ahead("sj122", 31, 33), ahead("sb3atm", 37, 39)},
                        .removals = {42},
                        .marks = {{.kind = Mark::Kind::Ring, .from = 2, .to = 30, .x = 80, .y = -70, .size = 70, .color = L::bubbleColor},
                                  {.kind = Mark::Kind::Splash, .from = 36, .to = 42, .x = 90, .y = -70, .size = 120, .color = L::skyColor}}});

// The second self: an afterimage that darts ahead, stops and strikes a flurry, every four
// frames, ending in the blow that knocks the opponent down.
kit::Effect secondSelf() {
    kit::Effect e{.frames = 84, .crossMap = true, .moves = {{2, 9, 0}, {12, 0, 0}}, .removals = {82},
                  .marks = {{.kind = Mark::Kind::Shadow, .from = 1, .to = 81, .x = 0, .y = -60, .size = 120, .color = L::skyColor},
                            {.kind = Mark::Kind::Wind, .from = 2, .to = 12, .x = -40, .y = -50, .size = 80, .color = L::bubbleColor},
                            {.kind = Mark::Kind::Shards, .from = 76, .to = 80, .x = 70, .y = -70, .size = 110, .color = L::amberColor}}};
    int from = 4;
    for (const char* id : {"su11atm", "kanji1atm", "kanji2atm", "su22atm", "at22atm", "i11atm", "i7atm", "i8atm", "jia1atm",
                           "jia2atm", "jia3atm", "jia4atm", "jia5atm", "jia6atm", "jia7atm", "jia8atm", "jia9atm", "jia10atm"}) {
        e.boxes.push_back({id, from, from + 1, {-40, -150, 150, 150}});
        from += 4;
    }
    return e;
}
const kit::Child fenshen = kit::child<kit::EffectClip>("fenshen", secondSelf());

}  // namespace

void MultiJumpClip::specials() {
    const kit::FighterCalls::Range anywhereAhead = std::array<double, 2>{-50, 10000};
    const kit::FighterCalls::Range anywhereBelow = std::array<double, 2>{-100, 10000};
    const kit::FighterCalls::Range near = std::array<double, 2>{-50, 100};
    const kit::FighterCalls::Range nearHeight = std::array<double, 2>{-100, 100};
    // Frames | Script (one line a row of the table)
    move("招1", 472, M.thrust(22, {}))
        .at(477, machine.opens(Slot::jump))
        .at(487, machine.addQi(10))
        .at(491, machine.fire(zh1atm, {.x = Speed{.start = 15, .hit = 3}, .hold = 2, .hits = 1, .hp = 100}))
        .at(492, machine.opens(Slot::attack, "招24"))
        .at(493, machine.idle());
    // The second shot's bullet strikes twice before it stops.
    repeats("su1atm", 2);
    move("招2", 494, M.thrust(11, {}))
        .at({494, 496}, machine.addQi(5))
        .at(498, machine.fire(su1atm, {.x = Speed{.start = 20, .hit = 5}, .hold = 2, .hits = 2, .hp = 100}))
        .at(501, machine.opens(Slot::zhao2, "招21"), machine.opens(Slot::attack, "招24"))
        .at(504, machine.idle());
    move("招21", 505, M.thrust(11, {}))
        .at(508, machine.addQi(5))
        .at(509, machine.fire(su2atm, {.x = Speed{.start = 20, .max = 25, .hit = 20}, .hold = 2, .hits = 1, .hp = 100}))
        .at(512, machine.opens(Slot::zhao2, "招22"), machine.opens(Slot::attack, "招24"))
        .at(515, machine.idle());
    move("招22", 516, M.thrust(11, {}))
        .at(519)  // names a variable that does not exist: the script ends there and changes nothing
        .at(520, machine.fire(su3atm, {.x = Speed{.start = 25, .max = 25, .hit = 20}, .hold = 2, .hits = 1, .hp = 100}))
        .at(523, machine.opens(Slot::zhao2, "招23"), machine.opens(Slot::attack, "招24"))
        .at(526, machine.idle(), effect.startShake(1, 1));
    move("招23", 527, M.thrust(28, {S::body("su44atm", 14, 17, 150, 120)}))
        .at(531, machine.addQi(10))
        .at(539, machine.dash(3))
        .at(547, effect.endShake())
        .at(552, machine.dashStop())
        .at(554, machine.idle());
    // The grab strips the armour and holds the opponent wherever it stands ahead; the burst
    // comes in range or not.
    move("摔1", 555, M.gather(15, {}))
        .at(564, when(fighter.targetInRange(anywhereAhead, anywhereBelow), stripArmour(), carry()),
            when(fighter.targetInRange(near, nearHeight), stripArmour(), carry()), machine.addAttacker(sbzj, atFighter))
        .at(569, machine.idle(), view.targetShown());
    move("起身", 570, M.getUp())
        .at(602, machine.idle());
    // The special-3 chain: the carry of frame 606 lasts through every follow-up taken in time.
    move("招3", 603, M.blow(16, {S::body("i1atm", 5, 6), S::body("i2atm", 10, 11)}))
        .at(605, effect.shadow(100, 100, 100), machine.addQi(10), stripArmour())
        .at(606, when(fighter.targetInRange(near, nearHeight), stripArmour(), carry()))
        .at(607, machine.addQi(10))
        .at(608, fighter.moveOnce(60, 2))
        .at(613, fighter.moveOnce(5, 2), effect.shake(5, 5))
        .at(615, view.targetShown())
        .at(616, machine.opens(Slot::zhao3, "招31"))
        .at(618, machine.idle());
    move("招31", 619, M.blow(15, {S::body("i3atm", 3, 4), S::body("i4atm", 8, 9)}))
        .at(621, machine.addQi(10))
        .at(623, fighter.moveOnce(15, 2))
        .at(627, effect.shake(5, 5))
        .at(631, machine.opens(Slot::zhao3, "招32"))
        .at(633, machine.idle());
    move("招32", 634, M.thrust(30, {S::body("i5atm", 4, 6), S::body("i6atm", 12, 14), S::body("i9atm", 20, 23, 150, 130)}))
        .at(634, effect.startShake(2, 2))
        .at(636, machine.move(15, -2))
        .at(639, machine.addQi(10))
        .at(653, effect.endShake())
        .at(655, effect.shake(5, 5))
        .at(657, machine.stopMove())
        .at(660, machine.opens(Slot::zhao3, "招33"))
        .at(663, machine.idle());
    move("招33", 664, M.gather(32, {}))
        .at(673, machine.fire(niuatm, {.y = Speed{.start = -15, .hit = 0}, .hold = 2, .hits = 1, .hp = 100}))
        .at(695, machine.idle());
    move("歇1", 696, M.stand())
        .at(732, machine.idle());
    // Played to its end the move fills 25 of the super gauge.
    move("胜利", 733, M.win())
        .at(734, machine.addQi(10))
        .at(746, machine.addQi(5))
        .at(751, machine.endAct())
        .at({757, 760}, machine.addQi(5))
        .at(762, machine.idle());
    move("招24", 763, M.thrust(16, {}))
        .at(766, machine.addAttacker(fenshen, atFighter))
        .at(767, machine.addQi(10))
        .at(778, machine.idle());
}

}  // namespace multiJumpFighter
