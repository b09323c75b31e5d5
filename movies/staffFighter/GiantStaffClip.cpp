/*
 * Plays a staff bolt through a catch and then one of two branches of the same timeline, chosen
 * once on frame 4. The bolt's mark spans both branches, so the staff stays drawn whichever is
 * taken.
 */
#include "GiantStaffClip.h"

#include "StaffLook.h"

namespace staffFighter {

using kit::Mark;
using L = StaffLook;

GiantStaffClip::GiantStaffClip() : AttackClip(81) {
    labels({{5, "定"}, {41, "未定"}});
    // Frame 4 is the catch box's last frame, so the choice is made before either branch starts.
    at(4, kit::either(attacker.justHit("sbs"), attacker.gotoAndPlay("定"), attacker.gotoAndPlay("未定")));
    // Without the stop on 40, the pin would run on into the miss at 41.
    at({40, 79}, attacker.stop());

    const Mark staff{.kind = Mark::Kind::Bolt, .from = 2, .to = 81, .x = 0, .y = -420, .size = 34, .color = 0x3B2A1E,
                     .toX = 0, .toY = 0};
    art.mark(staff);
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 4, .x = 0, .y = -60, .size = 90, .color = L::goldColor});
    hitBox("sbsatm", 2, 4, {-50, -160, 100, 160});
    // The pin: held, then crushed.
    art.mark({.kind = Mark::Kind::Aura, .from = 5, .to = 30, .x = 0, .y = -60, .size = 70, .color = L::jadeColor});
    hitBox("sbs0atm", 6, 9, {-50, -160, 100, 160});
    art.mark({.kind = Mark::Kind::Blast, .from = 30, .to = 38, .x = 0, .y = -40, .size = 150, .color = L::goldColor});
    art.underMark({.kind = Mark::Kind::Crack, .from = 30, .to = 40, .x = 0, .y = 0, .size = 160, .color = L::inkColor});
    hitBox("sbs2atm", 30, 33, {-90, -180, 180, 180});
    // The miss: the staff lands beside the opponent and stands.
    art.underMark({.kind = Mark::Kind::Crack, .from = 41, .to = 60, .x = 0, .y = 0, .size = 100, .color = L::inkColor});
}

}  // namespace staffFighter
