// The guard-crush fighter's wall finisher and the blocks after it (716 to 822), its super
// rush, its air super, the grab into the ultimate's opening (823 to 1045), the ultimate's
// cut-scene "star" (1046 to 1281) and the closing spans (1282 to 1594).
#include "GuardCrushClip.h"
#include "GuardCrushClips.h"
#include "Launch.h"
#include "rt/Sprite.h"

namespace guardCrushFighter {

using C = GuardCrushClips;
using kit::when;

namespace {

const rt::Rectangle ahead{10, -140, 150, 140};
const rt::Rectangle wide{-20, -170, 220, 180};
// Around the guide points the cut-scene carries the opponent to.
const rt::Rectangle onGuide{30, -170, 130, 180};

}  // namespace

void GuardCrushClip::wallFinisher() {
    // Frames | Script (one line a row of the table)
    move("wu_4", 716, M.blow(14))
        .at(722, hizjj("wu_4", 3, 3))
        .at(728, effect.endBisha())
        .at(729, machine.gotoAndPlay("wu_end"));
    move("wu_end", 730, M.blow(22))
        .at(739, machine.addQi(10))
        .at(744, hitq("kt2", 2))
        .at(751, machine.idle());
    move("上必杀", 752, M.gather(20))
        .at(769, machine.addQi(20))
        .at(771, machine.gotoAndPlay("wu_3"));
    // The engine's stagger and knock-down labels, held by the engine: the stagger plays its
    // seven frames, the landing its three; the block's return to neutral is not reached.
    move("被打", 772, M.hurt());
    move("击飞", 781, M.air());
    move("击飞_落", 784, M.air());
    move("击飞_弹", 787, M.lying());
    move("击飞_倒", 790, M.lying())
        .at(822, machine.idle());

    hitBox("wu_4", 721, 721, wide);
    hitBox("kt2", 743, 743, ahead);
}

void GuardCrushClip::supers() {
    const kit::Step onTheRush = when(targetStateIn({21}), view.focusSelf(4));
    const kit::Step grabbed = when(fighter.justHit("kt1", false), machine.gotoAndPlay("bs-first"));
    const kit::Step opening = when(fighter.justHit("si_1", false), machine.gotoAndPlay("star"));

    // Frames | Script (one line a row of the table)
    move("必杀", 823, M.thrust(68))
        .at(833, effect.bisha(false))
        .at(848, effect.endBisha())
        .during(850, 872, onTheRush)
        .every(851, 872, 3, hijj("bs", 2, 1))
        .at(873, machine.endAct())
        .at(878, hizjj("bs2", 15, 15))
        .at(884, effect.endBisha())
        .at(890, machine.idle());
    move("空中必杀", 891, M.leap(51))
        .at(892, machine.isApplyG(false))
        .at(893, effect.bisha(true))
        .at(894, effect.bisha(false))
        .at(899, effect.endBisha())
        .at(909, hizjj("kbs", 8, 8))
        .at(929, machine.movePercent(-2, -2), machine.dampingPercent(0.05, 0.06))
        .at(941, machine.idle());
    place(905, 905, C::airSuperFlare.name, [c = C::airSuperFlare] { return c.build(905); }).at(C::airSuperFlare.x, C::airSuperFlare.y);
    // A landed grab holds the opponent through the cut-in for the lunge: "bs-first" goes on
    // into the ultimate's opening, as the block does without it.
    move("超必杀", 942, M.thrust(104))
        .at({942, 943, 944, 945}, grabbed)
        .enters("bs-first", 946)
        .at(1004, effect.bisha(true))
        .at(1030, effect.endBisha())
        .at(1035, machine.movePercent(1.6, 0), opening)
        .at(1036, hizjj("si_1", 3, 3), opening)
        .at(1037, machine.stopMove())
        .at(1045, machine.idle());

    // The rush strikes every fourth frame, the closest the hit gap of four ticks lets the
    // rush's cuts of every third frame land.
    for (int f = 850; f <= 870; f += 4) hitBox("bs", f, f, ahead);
    repeats("bs", 6);
    hitBox("bs2", 877, 877, wide);
    hitBox("kbs", 908, 908, {0, -120, 200, 260});
    // The grab reaches an opponent at the far end of fighting distance.
    hitBox("kt1", 942, 944, {0, -130, 170, 130});
    hitBox("si_1", 1034, 1035, ahead);
}

void GuardCrushClip::cutScene() {
    const kit::Launch onOpponent{.x = kit::atTarget(0), .y = kit::atTarget(0), .gravity = false};
    const kit::Step foeFloats = foe.machine.isApplyG(false);
    const kit::Step firstGuide = carry("move_mc_first", 20);
    const kit::Step rush = carry("cbs_move", 15);
    const kit::Step fastRush = carry("cbs_move", 50);
    const kit::Step fling = carry("cbs111", 120);
    const kit::Step cut = hijj("cbs", 1, 1);

    // Frames | Script (one line a row of the table)
    move("star", 1046, M.gather(236))
        .at(1050, machine.stopMove())
        .at(1056, view.thirdChildHidden())
        .at(1062, view.focusSelf(4))
        .at(1063, view.targetHidden())
        .at(1112, view.zoom(4), carry("move_mc", 0), machine.addAttacker(C::veil, {.gravity = false}))
        .at(1113, view.targetShown())
        .at(1115, carry("move_mc_first", 50))
        .at(1123, hizjj("cbs1", 3, 3))
        .at(1124, foeFloats, view.focusTarget(3), firstGuide)
        .at(1125, hizjj("cbs1", 3, 3))
        .at(1128, firstGuide)
        .at({1137, 1139}, hizjj("cbs2", 3, 3))
        .at(1140, foe.machine.gotoAndStop("击飞_弹"), foeFloats, firstGuide, machine.addAttacker(C::bursts[0], onOpponent))
        .at(1142, machine.addAttacker(C::bursts[1], onOpponent))
        .at(1144, machine.addAttacker(C::bursts[2], onOpponent))
        .at(1146, machine.addAttacker(C::bursts[3], onOpponent))
        .at(1148, machine.addAttacker(C::bursts[4], onOpponent))
        .at(1150, machine.addAttacker(C::bursts[5], onOpponent))
        .at(1152, machine.addAttacker(C::bursts[6], onOpponent))
        .at(1155, foe.machine.gotoAndStop("被打"))
        .at({1157, 1158, 1159}, hizjj("cbs2", 3, 3))
        .at(1160, foeFloats)
        .at(1164, machine.removeAttacker("黑图"), view.targetHidden(), view.focusSelf(4), fighter.moveToTarget(0, 0, true),
            machine.isApplyG(false))
        .at(1165, rush, view.targetShown())
        .during(1166, 1200, rush)
        .every(1166, 1200, 2, cut)
        .during(1201, 1207, fastRush)
        .at({1202, 1204, 1206, 1207}, cut)
        .at(1208, view.targetHidden(), cut)
        .at(1209, foeFloats)
        .at(1212, view.targetShown(), fling, view.focusTarget(4))
        .during(1213, 1233, fling)
        .at(1234, redFlashes(32))
        .at(1235, cbsdg("cbs6", 10, 10), screen.show("idle", &C::tracea), screen.show("hpm", &C::red))
        .at(1257, effect.endBisha())
        .at(1263, fighter.moveToTarget(0, 0, true), machine.removeAttacker("red"))
        .at(1273, view.thirdChildShown())
        .at(1281, machine.idle());

    // The guide points the opponent is carried to, ahead of the fighter.
    const auto guide = [this](const char* point, int from, int to, double px, double py) {
        place(from, to, point, [] { return rt::make<rt::Sprite>(); }).at(px, py);
    };
    guide("move_mc", 1112, 1114, 90, 0);
    guide("move_mc_first", 1115, 1163, 90, -20);
    guide("cbs_move", 1165, 1211, 90, -10);
    guide("cbs111", 1212, 1281, 90, -30);
    for (int f : {1122, 1124}) hitBox("cbs1", f, f, onGuide);
    // The two bursts of cbs2 and the rush's cuts of cbs land each time the hit gap runs out.
    for (int f : {1136, 1138, 1156, 1157, 1158}) hitBox("cbs2", f, f, onGuide);
    repeats("cbs2", 2);
    for (int f = 1165; f <= 1199; f += 2) hitBox("cbs", f, f, onGuide);
    for (int f : {1201, 1203, 1205, 1206, 1207}) hitBox("cbs", f, f, onGuide);
    repeats("cbs", 11);
    hitBox("cbs6", 1234, 1234, {0, -200, 200, 220});
}

void GuardCrushClip::closingSpans() {
    // Frames | Script (one line a row of the table)
    move("slide", 1282, M.blow(80))
        .at(1352, machine.move(2, 0))
        .at(1358, machine.stopMove())
        .at(1361, machine.idle());
    move("落地", 1362, M.crouch())
        .at(1365, machine.move(2, 0))
        .at(1368, machine.stopMove())
        .at(1369, machine.idle());
    move("开场", 1370, M.intro())
        .at(1505, machine.idle());
    move("胜利", 1506, M.win())
        .at(1560, machine.stop());
    move("失败", 1561, M.lose())
        .at(1594, machine.stop());
}

}  // namespace guardCrushFighter
