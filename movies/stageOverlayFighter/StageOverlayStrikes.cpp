// The stage-overlay fighter's basic attacks (frames 484 to 948): four air sequences, the
// chain of seven ground strikes, the flurry and the chain of five skill strikes. Each
// strike opens its follow-ups only when its own hit lands.
#include "StageOverlayChildren.h"
#include "StageOverlayClip.h"
#include "StageOverlayLook.h"

namespace stageOverlayFighter {

using kit::Slot;
using kit::when;
using C = StageOverlayChildren;
using L = StageOverlayLook;
using S = kit::MoveSketch;

namespace {

const kit::MoveSketch M{L::look(), L::goldColor};

}  // namespace

void StageOverlayClip::strikeMoves() {
    const kit::Step gravityOff = machine.isApplyG(false);
    const auto hit = [this](const char* id) { return fighter.justHit(id); };

    // Frames | Script (one line a row of the table)
    // The air attack strikes once, late in its shake, so that its hit is still the
    // opponent's hurt (250 ms) when frame 516 tests it.
    move("跳砍", 484, M.leap(38, {S::hand("kkatm", 26, 29, 90, 80)}))
        .at(491, machine.addQi(10), gravityOff)
        .at(494, effect.startShake(1, 1))
        .at(515, effect.endShake())
        .at(516, when(hit("kk"), machine.opens(Slot::attackAIR, "跳砍2"), machine.opens(Slot::skillAIR, "跳招")))
        .at(518, machine.endAct())
        .at(521, machine.idle());
    move("跳砍2", 522, M.leap(15, {S::hand("kk2atm", 3, 6, 100, 90)}))
        .at(524, gravityOff)
        .at(525, machine.movePercent(1.1, 0), machine.dampingPercent(0.1, 0))
        .at(532, when(hit("kk2"), machine.opens(Slot::bishaAIR, "空中必杀", 100)))
        .at(536, machine.idle());
    move("跳招", 537, M.leap(15, {S::body("jj2atm", 4, 7)}))
        .at(541, gravityOff)
        .at(543, launch(C::blow))
        .at(551, machine.idle());
    move("空中必杀", 552, M.leap(110, {S::body("kj2atm", 56, 59, 160, 140), S::body("kj1atm", 99, 102, 180, 160)}))
        .at(556, gravityOff)
        .at(557, effect.bisha(false, "岚生1"))
        .at(562, effect.shine())
        .at(604, gravityOff, machine.closes(Slot::jump))
        .at(605, effect.endBisha())
        .at(607, effect.startShake(3, 3), effect.shine())
        .at(655, machine.isApplyG(true), machine.reopens(Slot::jump), effect.endShake())
        .at(661, machine.idle());

    // The strike chain: the first four push forward, test their hit and return to neutral.
    move("砍1", 662, M.blow(22, {S::hand("k11atm", 7, 10)}))
        .at(668, push())
        .at(676, when(hit("k11"), machine.opens(Slot::attack, "砍2")))
        .at(683, machine.idle());
    move("砍2", 684, M.blow(21, {S::hand("k12atm", 6, 9)}))
        .at(689, push())
        .at(697, when(hit("k12"), machine.opens(Slot::skill1), machine.opens(Slot::attack, "砍3")))
        .at(704, machine.idle());
    move("砍3", 705, M.thrust(21, {S::tip("k13atm", 6, 9, 100, 70)}))
        .at(710, push())
        .at(718, when(hit("k13"), machine.opens(Slot::skill1, "砍技12"), machine.opens(Slot::attack, "砍4")))
        .at(725, machine.idle());
    move("砍4", 726, M.blow(21, {S::hand("k14atm", 6, 9)}))
        .at(731, push())
        .at(739, when(hit("k14"), machine.opens(Slot::skill1), machine.opens(Slot::attack, "砍5"), machine.opens(Slot::zhao2, "招2")))
        .at(746, machine.idle());
    // The last three teleport behind the opponent.
    move("砍5", 747, M.blow(25, {S::body("k15atm", 9, 12)}))
        .at(752, fer2())
        .at(753, teleport(25, 0, true))
        .at(754, fer2())
        .at(756, launch(C::boom), effect.shake(0, 2))
        .at(761, when(hit("k15"), machine.opens(Slot::skill2), machine.opens(Slot::attack, "砍6"), machine.opens(Slot::zhao3, "招3")))
        .at(771, machine.idle());
    move("砍6", 772, M.thrust(24, {S::tip("k16atm", 7, 10, 100, 90)}))
        .at(777, fer2())
        .at(778, teleport(20, 0, true))
        .at(779, fer2())
        .at(788, when(hit("k16"), machine.opens(Slot::attack, "砍71")))
        .at(795, machine.idle());
    move("砍71", 796, M.blow(27, {S::body("k17atm", 8, 11)}))
        .at(801, fer2())
        .at(802, teleport(25, 0, true), gravityOff)
        .at(803, fer2())
        .at(806, effect.startShake(1, 1.4))
        .during(806, 813, when(hit("k17"), carry("XOXO")))
        .at({806, 808, 810, 812, 813}, launch(C::DU2))
        .at(814, machine.stopMove(), effect.endShake())
        .at(817, when(hit("k17"), machine.opens(Slot::skillAIR, "跳招")))
        .at(819, machine.endAct())
        .at(822, machine.idle());
    // The flurry: its box strikes each time the hit gap runs out, four times.
    repeats("k1atm", 4);
    move("砍技2", 823, M.blow(26, {S::body("k1atm", 3, 15)}))
        .at(825, gravityOff)
        .at(827, effect.startShake(1, 1.4))
        .during(827, 838, when(hit("k1"), carry("XOXO")))
        .at({827, 829, 831, 833, 834}, launch(C::DU2))
        .at(839, machine.stopMove(), effect.endShake())
        .at(844, machine.idle());

    // The skill chain.
    move("砍技1", 849, M.blow(16, {S::hand("ccatm", 3, 6)}))
        .at(849, push())
        .at(857, when(hit("cc"), machine.opens(Slot::skill1, "砍技11")))
        .at(864, machine.idle());
    move("砍技11", 865, M.thrust(21, {S::tip("cc1atm", 6, 9, 100, 70)}))
        .at(870, push())
        .at(878, when(hit("cc1"), machine.opens(Slot::skill1, "砍技12")))
        .at(885, machine.idle());
    move("砍技12", 886, M.blow(21, {S::body("cc2atm", 8, 11)}))
        .at(891, fer2())
        .at(892, teleport(25, -10, true))
        .at(893, fer2())
        .at(900, when(hit("cc2"), machine.opens(Slot::skill1, "砍技13"), machine.opens(Slot::attack, "砍71")))
        .at(906, machine.idle());
    move("砍技13", 907, M.leap(21, {S::body("cc3atm", 8, 11)}))
        .at(912, fer2())
        .at(913, teleport(20, -10, true), gravityOff)
        .at(914, fer2())
        .at(921, when(hit("cc3"), machine.opens(Slot::skill1, "砍技14")))
        .at(927, machine.idle());
    move("砍技14", 928, M.leap(21, {S::body("zh32atm", 8, 11)}))
        .at(933, fer2())
        .at(934, teleport(20, -5, true), gravityOff)
        .at(935, fer2())
        .at(948, machine.idle());
}

}  // namespace stageOverlayFighter
