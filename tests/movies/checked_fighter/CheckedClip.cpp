/*
 * Lays the moves out on one 330-frame timeline, as rows that act on a frame and hit boxes that
 * stand over a range of frames. A chain goes on only through the window a row opens for the next
 * label; otherwise a later row returns to idle. The counters name the label a hurt leads to, and
 * the last move branches on a held key.
 */
#include "CheckedClip.h"

#include "BulletClip.h"

namespace checkedFighter {

using kit::Slot;

CheckedClip::CheckedClip() : LabelledClip(330) {
    const rt::Rectangle close{0, -90, 70, 80};
    move("砍1", 25).at(32, machine.opens(Slot::attack, "砍2")).at(40, machine.idle());
    hitBox("nearatm", 27, 29, close);
    move("砍2", 41).at(48, machine.opens(Slot::attack, "砍3")).at(55, machine.idle());
    hitBox("near2atm", 43, 45, close);
    move("砍3", 56).at(70, machine.idle());
    // This box spans y -400 to -340 and the close one -90 to -10, so they share no height.
    hitBox("highatm", 58, 60, {0, -400, 70, 60});
    move("砍技1", 71).at(85, machine.idle());
    hitBox("faratm", 73, 75, {160, -90, 60, 80});
    move("招1", 86).at(110, machine.idle());
    hitBox("longatm", 88, 99, close);
    move("招2", 111).at(135, machine.idle());
    hitBox("barrageatm", 113, 124, close);
    // The box stands 12 frames, 113 to 124, as long as the one of 招1 (88 to 99): only this
    // declaration sets the two apart.
    repeats("barrageatm", 3);
    move("招3", 136).at(140, machine.stop());
    move("暗招", 151).at(160, machine.idle());
    hitBox("nearatm", 152, 154, close);
    // The miss is judged on 165, after the box's last frame 164, so that a late hit still counts.
    move("砍技2", 161).at(165, kit::unless(fighter.justHit("near"), machine.gotoAndPlay("砍技2MISS"))).at(170, machine.idle());
    hitBox("nearatm", 162, 164, close);
    move("砍技2MISS", 171).at(180, machine.idle());
    move("必杀", 181).at(182, machine.setHurtAction("反击")).at(210, machine.idle());
    // Ends on the frame after it starts, while the blow it countered still stands: once the
    // counter is over that blow strikes again.
    move("反击", 211).at(212, machine.idle());
    move("上必杀", 231).at(232, machine.setHurtAction("闪避")).at(260, machine.idle());
    move("闪避", 261).at(261, fighter.moveOnce(-300, 0)).at(280, machine.idle());
    const kit::Child shot = kit::child<kit::BulletClip>(
        "shotatm", 4, std::vector<kit::Mark>{{.kind = kit::Mark::Kind::Bolt, .from = 1, .to = 4, .size = 6, .toX = 18}},
        rt::Rectangle{-16, -16, 32, 32}, kit::Mark{.kind = kit::Mark::Kind::Spark, .size = 36});
    // The shot leaves on 302 and the key is read on 305. Released by then, the move reaches idle
    // on 310, one frame before 蓄力 begins.
    move("超必杀", 301)
        .at(302, machine.fire(shot.at(40, -60), {.x = kit::Speed{.start = 20}, .hold = 3, .hits = 1}))
        .at(305, kit::when(keys.held("superSkill"), machine.gotoAndPlay("蓄力")))
        .at(310, machine.idle());
    move("蓄力", 311).at(320, machine.idle());
}

}  // namespace checkedFighter
