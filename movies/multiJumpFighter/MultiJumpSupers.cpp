#include "BulletClip.h"
#include "MultiJumpClip.h"
#include "MultiJumpLook.h"

namespace multiJumpFighter {

using kit::Mark;
using kit::Speed;
using L = MultiJumpLook;
using S = kit::MoveSketch;

namespace {

const kit::MoveSketch& M = L::sketch();

// The great bubble the air super drives forward and down at the floor.
const kit::Child kiatm =
    kit::child<kit::BulletClip>("kiatm", 6,
                                std::vector<Mark>{{.kind = Mark::Kind::Orb, .from = 1, .to = 6, .size = 50, .color = L::skyColor},
                                                  {.kind = Mark::Kind::Bolt, .from = 1, .to = 6, .x = -40, .y = -40, .size = 30,
                                                   .color = 0xFFFFFF, .toX = 0, .toY = 0}},
                                rt::Rectangle{-50, -50, 100, 100}, Mark{.kind = Mark::Kind::Splash, .size = 160, .color = L::skyColor})
        .at(60, -40);


}  // namespace

void MultiJumpClip::supers() {
    // Frames | Script (one line a row of the table)
    // Three blows open the dimming; the touch check works once the dimming is over: from
    // frame 829 `i0atm` meeting an opposing fighter's body plays "sb".
    move("必杀", 779, M.gather(74, {L::reach(S::body("nbsiatm", 3, 5, 150, 130)), L::reach(S::body("nbsi1atm", 8, 10, 150, 130)),
                                     L::reach(S::body("nbsi2atm", 13, 15, 150, 130))}))
        .at(795, effect.bisha(false, "洛普顿1"), machine.setHitTarget("i0atm", "sb"))
        .at(829, effect.endBisha())
        .at(852, machine.idle());
    hitBox("i0atm", 795, 852, {20, -150, 110, 150});
    move("sb", 853, M.thrust(70, {L::reach(S::body("nbsi3atm", 20, 22, 150, 130)), L::reach(S::body("nbsi5atm", 34, 36, 150, 130)),
                                   L::reach(S::body("nbsi6atm", 58, 61, 170, 150))}))
        .at(868, effect.startShake(1, 1))
        .at(910, effect.startShake(5, 5))
        .at(922, machine.idle());
    move("上必杀", 923, M.leap(44, {L::reach(S::body("wi1atm", 14, 16, 150, 140)), L::reach(S::body("wi2atm", 20, 22, 150, 140)),
                                     L::reach(S::body("wi3atm", 26, 28, 150, 140)), L::reach(S::body("wi4atm", 34, 37, 170, 150))}))
        .at(923, effect.endShake())
        .at(924, effect.shadow(255, 255, 255))
        .at(925, effect.bisha(false, "洛普顿2"))
        .at(933, machine.endAct())
        .at(935, effect.endBisha())
        .at(966, machine.idle());
    move("空中必杀", 967, L::aloft(M.gather(68, {})))
        .at(968, effect.bisha(true, "洛普顿3"))
        .at(1013, effect.endBisha(), machine.setAirMove(true))
        .at(1016, machine.fire(kiatm, {.x = Speed{.start = 20, .hit = 3}, .y = Speed{.start = 20, .hit = 3}, .hold = 2, .hits = 1, .hp = 50}),
            effect.shake(5, 5))
        .at(1034, machine.idle());
    // The rise stops as the dimming falls, and gravity brings the fighter back down under
    // the long quake. The stop is a whole one: a vertical speed left a hair above zero
    // upward would hold the fighter aloft for good, since gravity waits for a rise to end.
    move("超必杀", 1035, M.gather(296, {S::body("kj111", 120, 123, 260, 220), S::body("kj222", 220, 223, 300, 240)}))
        .at(1035, machine.movePercent(0, -0.8))
        .at(1053, effect.bisha(true, "洛普顿2"), machine.stopMove())
        .at(1071, effect.endBisha())
        .at(1072, effect.startShake(2, 2))
        .at(1267, effect.endShake())
        .at(1330, machine.idle(), effect.endBisha());
    move("失败", 1331, M.lose())
        .at(1489, effect.endBisha())
        .at(1497, machine.idle());
    move("歇2", 1498, M.stand()).at(1538, machine.idle());
    move("歇3", 1539, M.stand()).at(1617, machine.idle());
    move("歇4", 1618, M.stand()).at(1668, machine.idle());
    move("落地", 1669, M.crouch()).at(1690, machine.idle());
    // Onto the opponent's spot, keeping the facing, then the dimming over it.
    move("摔2", 1691, M.gather(108, {S::body("j3atm", 50, 52), S::body("j31atm", 58, 60), S::body("j32atm", 70, 73, 160, 130)}))
        .at(1696, fighter.moveToTarget(0, 0, false))
        .at(1697, effect.bisha(false, "洛普顿3"))
        .at(1735, effect.endBisha())
        .at(1798, machine.idle())
        .at(1799, machine.idle());
}

}  // namespace multiJumpFighter
