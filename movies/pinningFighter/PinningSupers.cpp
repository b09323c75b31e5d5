// The pinning fighter's dimmed moves and its super: the dimmed strike, the dimmed air
// super and the hidden super (two passes through the opponent each), and "超必杀", which
// lifts the fighter far above the opponent under the super dimming and then drops it onto
// the opponent four times.
#include "PinningClip.h"

namespace pinningFighter {

using S = kit::MoveSketch;

void PinningClip::supers() {
    const kit::Step placeOn = fighter.moveToTarget(0, 0, false);
    const kit::Strike onTarget[] = {S::body("cbsatm", 335, 338, 200, 170), S::body("cbsatm", 350, 353, 200, 170),
                                    S::body("cbsatm", 363, 366, 200, 170), S::body("cbsatm", 382, 385, 200, 170),
                                    S::body("cbs2atm", 414, 417, 220, 190)};

    // The four drops onto the opponent strike once each.
    repeats("cbsatm", 4);

    // Frames | Script (one line a row of the table)
    move("上必杀", 595, M.gather(108, {S::body("bs1atm", 38, 41, 260, 140), S::hand("bs12atm", 75, 78, 220, 130)}))
        .at(603, effect.bisha(false))
        .at(628, effect.endBisha())
        .at(703, machine.idle());
    move("空中必杀", 720, M.thrust(78, {S::body("sbs1atm", 40, 43, 160, 140), S::body("sbs2atm", 53, 56, 160, 140)}))
        .at(725, gravity(false), effect.bisha(false))
        .at(757, effect.endBisha(), placeAt(-30, 0), fighter.setDirectToTarget())
        .at(761, trail())
        .at(763, machine.move(3, 0))
        .at(765, machine.stopMove(), endTrail())
        .at(770, placeAt(50, 0), fighter.setDirectToTarget())
        .at(774, machine.move(3, 0), trail())
        .at(778, machine.stopMove(), endTrail())
        .at(783, placeAt(195, 0), fighter.setDirectToTarget())
        .at(789, shine())
        .at(798, gravity(true), machine.idle());
    move("隐藏大招", 805, M.thrust(81, {S::body("sbs3atm", 43, 46, 160, 140), S::body("sbs32atm", 56, 59, 160, 140)}))
        .at(811, effect.endBisha())
        .at(813, gravity(false), effect.bisha(false))
        .at(845, effect.endBisha(), placeAt(-30, 0), fighter.setDirectToTarget())
        .at(849, trail())
        .at(851, machine.move(3, 0))
        .at(853, machine.stopMove(), endTrail())
        .at(858, placeAt(50, 0), fighter.setDirectToTarget())
        .at(862, machine.move(3, 0), trail())
        .at(866, machine.stopMove(), endTrail())
        .at(871, placeAt(195, 0), fighter.setDirectToTarget())
        .at(877, shine())
        .at(886, gravity(true), machine.idle());
    move("超必杀", 895, M.leap(428, {onTarget[0], onTarget[1], onTarget[2], onTarget[3], onTarget[4]}))
        .at(901, fighter.moveToTarget(std::nullopt, -1000, false))
        .at(902, gravity(false), effect.bisha(true))
        .at({1132, 1154, 1176, 1180, 1202}, shine())
        .at(1229, placeOn, effect.endBisha())
        .at(1230, shine())
        .at(1244, placeOn)
        .at(1245, shine())
        .at(1257, placeOn)
        .at(1258, shine())
        .at(1276, placeOn)
        .at(1277, shine())
        .at(1309, shine())
        .at(1318, fighter.moveOnce(0, -120))
        .at(1323, gravity(true), machine.idle());
}

}  // namespace pinningFighter
