// The beam fighter's three supers, each under the face "赫诺1": the great beam, the
// flashing dash and the armoured ultimate with its clone; and the engine's closing labels
// (intro, the get-up, the lying pose, the second throw, the win
// and the defeat).
#include "BeamClip.h"
#include "BeamClips.h"

namespace beamFighter {

using C = BeamClips;

void BeamClip::supers() {
    const kit::Step screen = effect.bisha(true, "赫诺1");
    // Frames | Script
    move("必杀", 588, M.gather(87, {box.palms("bsatm", 36, 39, 150, 140)}))
        .at(590, screen)
        .at(622, effect.endBisha())
        .at(628, effect.startShake(2, 2), shine(5))
        .at(629, launch(C::beam))
        .at({630, 632, 634, 636, 638, 640, 642, 644, 646, 648, 650, 652, 653, 654, 655, 656}, shine())
        .at(658, effect.endShake(), shine())
        .at(675, machine.idle());
    // The dash carries the fighter through and past the opponent SU2atm struck: the burst
    // after it reaches back to where the opponent reels.
    kit::Strike burst = box.around("sbsatm", 109, 112, 360, 160);
    burst.dx = -30;
    move("上必杀", 676, M.thrust(129, {box.palms("SU2atm", 97, 100, 140, 130), burst}))
        .at(701, screen)
        .at(771, effect.endBisha())
        .at({772, 774, 776, 778, 780}, shine())
        .at(773, machine.dash(5))
        .at(782, machine.dashStop(), shine())
        .at(785, effect.shake(5, 5), shine(5))
        .at(805, machine.idle());
    // Armour from frame 988 to 1057 (its glow only to 989), the clone and a long run of flashes.
    move("超必杀", 806, M.gather(259, {box.palms("at1atm", 186, 188), box.fist("at2atm", 194, 197), box.around("at3atm", 206, 209)}))
        .at(888, screen)
        .at(984, effect.endBisha())
        .at(988, effect.startShake(4, 4), machine.setSteelBody(true), shine(5))
        .at(989, effect.endGlow(), launch(C::superClone))
        .every(990, 1030, 2, shine())
        .every(1031, 1043, 2, shine())
        .during(1044, 1051, shine())
        .at(1052, effect.endShake())
        .at(1057, machine.setSteelBody(false))
        .at(1065, machine.idle());
}

void BeamClip::closing() {
    // Frames | Script
    move("开场", 1066, M.intro())
        .at(1099, machine.endAct())
        .at(1168, machine.idle());
    // The get-up and the wake-up jump, each back to neutral (the get-up ran on into the
    // wake-up jump's label).
    move("击飞_起", 1169, M.getUp())
        .at(1178, machine.idle());
    move("起身", 1179, M.getUp())
        .at(1188, machine.idle());
    move("击飞_倒", 1189, M.lying());
    move("摔2", 1481, M.thrust(27, {box.palms("sh2atm", 3, 5), box.around("sh21atm", 12, 15)}))
        .at(1508, machine.idle());
    move("胜利", 1509, M.win())
        .at(1518, effect.jump(), effect.dash())
        .at(1540, machine.stop());
    move("失败", 1541, M.lose())
        .at(1562, machine.stop());
}

}  // namespace beamFighter
