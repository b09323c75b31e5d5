/*
 * Builds the second fighter's whole timeline in the constructor, as a table of labelled frame
 * ranges. A row pairs a label and first frame with art from TrioMoves, and its `at` calls put
 * engine steps on timeline frames. Art frames and hit-box spans count from the move's own start,
 * so shifting a row changes its `at` frames but not its spans. Attacks that do not switch fighter
 * finish with machine.idle().
 */
#include "SecondClip.h"

#include "TrioLook.h"
#include "TrioMoves.h"
#include "WallneClip.h"

namespace trioFighter {

using L = TrioLook;
using M = TrioMoves;

SecondClip::SecondClip() : TrioClip(1525, L::second()) {
    rangeBoxes({{"kanmian", {0, -130, 130, 130}}, {"kj1mian", {0, -130, 420, 130}}, {"zh2mian", {0, -130, 120, 130}},
                {"zh3mian", {0, -130, 120, 130}}, {"bsmian", {0, -140, 160, 140}}});
    const auto sevu = M::bullet("sevuatm", 60, L::rustColor);
    const kit::HitTheWall crash{.crash = kit::make<WallneClip>, .hit = "si2", .holdLabel = "击飞"};
    // The super's barrage: while hitsUp holds the opponent hittable in its stagger, the
    // fist strikes it again on every frame it stands.
    repeats("siatm", 171);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand()).held();
    move("防御", 2, M::held(L::guard())).held();
    move("防御恢复", 6, M::held(L::guard())).held();
    move("起跳", 7, M::held(L::tuck())).held();
    move("跳", 8, M::held(L::tuck())).held();
    move("跳中", 10, M::held(L::tuck())).held();
    move("落", 12, M::held(L::tuck())).held();
    move("走", 14, M::walk(18))
        .at({16, 25}, effect.walk())
        .at(31, machine.loop("走"));
    move("瞬步", 32, M::dash())
        .at(32, effect.shadow(0, 0, 0), machine.dash(2.5), effect.slowDown(0.5))
        .at(38, machine.dashStop())
        .at(39, machine.idle(), effect.endShadow());
    // The art length is last frame minus first plus one: 70 - 40 + 1 = 31. The box open over art
    // frames 8 to 11 therefore stands on timeline frames 48 to 51.
    move("砍1", 40, M::blow(31, {M::box.fist("ahatm", 8, 11)}, L::strike(), L::rustColor))
        .at(70, machine.idle());
    // toForm takes a root frame, not a fighter's ordinal: 2 is the first fighter here, and 4 in 摔2
    // is the third.
    move("摔1", 71, M::charge(17, L::blinkColor))
        .at(87, toForm(2));
    move("招2", 88, M::blow(18, {M::box.fist("i1atm", 5, 8)}, L::strike(), L::rustColor))
        .at(94, machine.movePercent(-1.6, 0), effect.startShake(1, 3))
        .at(100, machine.stopMove(), effect.endShake())
        .at(105, machine.idle());
    move("招3", 106, M::blow(60, {M::box.foot("iiiatm", 10, 13)}, L::kick(), L::rustColor))
        .at(112, machine.movePercent(-0.3, 0), effect.startShake(3, 3))
        .at(160, machine.stopMove(), effect.endShake())
        .at(165, machine.idle());
    // The armour goes on at 166 and off at 221, so it covers the shot at 191 and is gone before
    // idle at 226.
    move("砍技1", 166, M::charge(61, L::rustColor))
        .at(166, machine.setSteelBody(true, true))
        .at(191, machine.fire(sevu, {.x = kit::Speed{.start = 25, .hit = 1}, .y = kit::Speed{}, .hold = 0, .hits = 1}))
        .at(221, machine.setSteelBody(false))
        .at(226, machine.idle());
    move("砍技2", 227, M::charge(247, L::rustColor))
        .at(227, dims(), view.focusSelf(3.4))
        .at(294, effect.startShake(5, 3))
        .at(296, effect.endShake())
        .at(466, powerUp(1.2, 3, 7, 16, 340))
        .at(473, effect.endBisha(), machine.idle());
    move("摔2", 474, M::charge(20, L::orbColor))
        .at(474, stopSounds())
        .at(493, toForm(4));
    // The long box spans 494 + 70 = 564 to 494 + 240 = 734, which is 171 frames and the count
    // given to repeats above. hitsUp has to enclose that span, hence 562 and 737. The closing box
    // stands from 736 to 739, and the wall crash armed at 738 names its attack id, the box name
    // without "atm". Changing one of these numbers means recomputing the others.
    move("必杀", 494, M::blow(254, {M::box.fist("siatm", 70, 240, 150, 70), M::box.fist("si2atm", 242, 245, 200, 90)}, L::strike(), L::rustColor))
        .at(494, dims(true))
        .at(561, effect.endBisha())
        .at(562, hitsUp(true), machine.movePercent(-0.03, 0), effect.startShake(3, 3))
        .at(737, hitsUp(false))
        .at(738, wallCrash.hitTheWall(crash))
        .at(741, effect.endShake())
        .at(742, machine.stopMove())
        .at(747, machine.idle());
    move("超必杀", 748, M::charge(462, L::rustColor))
        .at(1209, powerUp(2.4, 5, 12, 34, 520), machine.idle());
    move("开场", 1210, M::held(L::raise()))
        .at(1276, machine.idle());
    // Three labels enter one run of frames at 1277, 1300 and 1350, and share the single idle at
    // 1437.
    move("落地", 1277, M::held(L::tuck())).enters("起身", 1300).enters("击飞_起", 1350)
        .at(1437, machine.idle());
    move("被打", 1438, M::held(L::hurt())).held();
    move("击飞", 1446, M::held(L::hurt())).held();
    move("击飞_落", 1450, M::held(L::lying())).held();
    move("击飞_弹", 1455, M::held(L::lying())).held();
    move("击飞_倒", 1460, M::held(L::lying())).held();
    move("胜利", 1465, M::held(L::raise()))
        .at(1473, machine.stop());
    move("失败", 1474, M::held(L::slump()))
        .at(1525, machine.loop("失败"));
}

}  // namespace trioFighter
