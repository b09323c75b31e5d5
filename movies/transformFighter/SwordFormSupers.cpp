// The sword form's three supers, the engine's hurt labels with the get-up, the wake-up
// jump, the intro, win and lose, and the transformation into the storm form.
#include "SwordFormClip.h"
#include "TransformLook.h"

namespace transformFighter {

using kit::MoveSketch;
using L = TransformLook;

void SwordFormClip::supers() {
    // Each super strikes once with each of its ids: the light cut as the slide starts and
    // the finisher while the opponent still reels from it.
    // The flurry's lunge reaches an opponent the blow before the super sent back.
    kit::Strike first = MoveSketch::body("bs1atm", 68, 70, 280, 150), last = MoveSketch::body("bs2atm", 82, 85, 300, 170);
    first.dx = last.dx = 60;
    const std::vector<kit::Strike> flurry{first, last};
    // The ultimate's last blow reaches far ahead: the guard-breaking cut pushes the opponent back.
    const std::vector<kit::Strike> storm{
        MoveSketch::body("cbs1atm", 253, 256, 260, 170),
        {.id = "cbs2atm", .from = 266, .to = 269, .w = 420, .h = 220, .joint = kit::Figure::Joint::Hip, .dx = 120}};

    // Frames | Script (one line a row of the table)
    move("必杀", 733, M.blow(200, flurry))
        .at(743, effect.bisha(false, "vexar1"))
        .at(793, effect.endBisha())
        .at(799, machine.movePercent(2, 0), machine.dampingPercent(0.2, 0))
        .at(801, white())
        .at(917, machine.endAct())
        .at(932, machine.idle());
    move("上必杀", 933, M.thrust(78, {MoveSketch::body("sbs1atm", 35, 38, 200, 150), MoveSketch::body("sbs2atm", 42, 45, 220, 180)}))
        .at(935, effect.bisha(false, "vexar1"))
        .at(967, machine.movePercent(0.5, 0), machine.damping(0.3, 0), effect.endBisha())
        .at(975, white())
        .at(976, effect.shake(5, 5))
        .at(1010, machine.idle());
    move("超必杀", 1011, M.gather(370, storm))
        .at(1059, effect.bisha(true))
        .at(1262, effect.endBisha())
        .at(1264, white(), effect.shine(L::skyColor))
        .at(1267, effect.shake(5, 5))
        .at(1380, machine.idle());

    // The engine's hurt labels have no scripts; the get-up ends on 1452.
    move("被打", 1381, M.hurt()).held();
    move("击飞", 1390, M.air()).held();
    move("击飞_落", 1400, M.air()).held();
    move("击飞_弹", 1410, M.lying()).held();
    move("击飞_倒", 1420, M.lying()).held();
    move("击飞_起", 1430, M.getUp())
        .at(1452, machine.idle());
    // The wake-up jump slides back at the fighter's speed: the engine applies no negative
    // damping.
    move("起身", 1453, M.dash())
        .at(1462, machine.movePercent(-1, 0), machine.dampingPercent(-0.1, 0))
        .at(1473, machine.idle());
    move("开场", 1474, M.intro())
        .at(1571, machine.idle());
    move("胜利", 1572, M.win())
        .at(1601, machine.stop());
    move("失败", 1602, M.lose())
        .at(1622, machine.stop());
    // The transformation: the screen from 1638, the yellow flash and lasting shake, then the
    // root's next frame. The screen names the storm form's face, which only the storm form's
    // set-up registers, so the first transformation shows none.
    const kit::Step screenWithStormFace = [this] { effect.ref().call("startWanKai", {"岚生3"}); };
    move("万解", 1623, M.gather(153))
        .at(1638, screenWithStormFace)
        .at(1660, effect.shine(0xFFFF00), effect.startShake(0, 3))
        .at(1775, fighter.doWanKai());
}

}  // namespace transformFighter
