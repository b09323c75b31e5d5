// The marker-intro fighter's specials, the projectile chain, the skills and the qi burst.
#include "IdentityMarkers.h"
#include "MarkerIntroClip.h"
#include "MarkerIntroLook.h"
#include "MarkerIntroParts.h"

namespace markerIntroFighter {

using kit::Slot;
using kit::when;
using P = MarkerIntroParts;

namespace {
constexpr uint32_t black = 0x000000;
// Colours the flash of 爆气 and 摔2, both of which flash after their endBisha.
constexpr uint32_t paleCyan = 0xAEEEEE;
}  // namespace

// 招1 settles its course in a few frames. On 1068 an opponent marked IS_ORLENE_ALTER sends it to
// 招1ex, one frame before 1069 opens zhao1 for the rapid chain 招12, so the jump has to stay ahead
// of the slot. With neither taken it launches `zh1mc` on 1071. The number given to each sketch
// here is the move's length: 1049 + 35 = 1084, so the idle on 1083 sits on the last frame and
// keeps the playhead out of the next move.
void MarkerIntroClip::specials() {
    const auto& M = P::sketch();
    const auto& S = P::strikes();

    // Frames | Script (one line a row of the table)
    move("招1", f(1049), M.gather(35))
        .at(f(1050), machine.addQi(10))
        .at(f(1055), flash(black))
        .at(f(1068), when(kit::opponentMarked(fighter, "IS_ORLENE_ALTER"), machine.gotoAndPlay("招1ex")))
        .at(f(1069), machine.opens(Slot::zhao1, "招12"))
        .at(f(1070), machine.endAct())
        .at(f(1071), effect.shake(4, 4), launch(P::zh1mc))
        .at(f(1075), machine.endAct())
        .at(f(1083), machine.idle());
    // Three strikes, each with a box of four frames (1260 to 1263, 1279 to 1282, 1305 to 1308).
    // The forward step, its damping and the shake fall on the first frame of each box, so a box
    // that is moved takes that script line with it. from() gets the same start frame as move().
    move("招2", f(1238), M.thrust(89, from(1238, {S.fist("zh21atm", 1260, 1263, 130, 110), S.fist("zh22atm", 1279, 1282, 130, 110),
                                                    S.around("zh23atm", 1305, 1308)})))
        .at(f(1250), machine.addQi(15))
        .at(f(1260), machine.move(15, 0), machine.damping(1.5, 0), effect.shake(2, 2))
        .at(f(1279), machine.move(15, 0), machine.damping(1.5, 0), effect.shake(2, 2))
        .at(f(1305), machine.move(20, 0), machine.damping(1.5, 0), flash(black), effect.shake(4, 3), launch(P::dashmc))
        .at(f(1324), machine.endAct())
        .at(f(1326), machine.idle());
    // Steel body covers the wind-up only: it is set on the first frame and cleared on 1334, where
    // the first box appears. Moving that box later without the clearing line would leave the two
    // out of step. The follow-up 招31 and both supers open on 1342, the last frame of the second
    // box.
    move("招3", f(1327), M.thrust(34, from(1327, {S.fist("zh31atm", 1334, 1337, 130, 110), S.around("zh32atm", 1339, 1342)})))
        .at(f(1327), machine.setSteelBody(true))
        .at(f(1328), machine.addQi(10))
        .at(f(1333), launch(P::zh3mc))
        .at(f(1334), machine.move(20, 0), machine.damping(1.5, 0), machine.setSteelBody(false))
        .at(f(1342), machine.opens(Slot::zhao1, "招31"), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP))
        .at(f(1346), machine.endAct())
        .at(f(1360), machine.idle());
    // Entered from the zhao1 slot that 招3 opens on 1342. One box, with the forward step on its
    // first frame and the shake a frame later.
    move("招31", f(1361), M.blow(29, from(1361, {S.around("zh311atm", 1369, 1372)})))
        .at(f(1369), machine.move(15, 0), machine.damping(1.5, 0))
        .at(f(1370), effect.shake(4, 3))
        .at(f(1379), machine.endAct())
        .at(f(1389), machine.idle());
}

// Each rapid step opens the next label on one frame and jumps to its finisher on the following
// one. A press on 1162 leads to 招13 at 1164 and skips the jump on 1163; without a press, 1163
// plays 招1前砍. That jump also keeps the playhead from running on into 1164, so the chain advances
// by presses alone. The first six steps end in 招1前砍, the next six in 招1前砍重, the last in 招1ex.
void MarkerIntroClip::projectileChain() {
    const auto& M = P::sketch();
    const auto& S = P::strikes();

    // "招1前砍" fires both projectiles; the heavy "招1前砍重" enters after the first.
    move("招1前砍", f(1084), M.gather(34))
        .enters("招1前砍重", f(1100))
        .at(f(1093), machine.endAct())
        .at(f(1094), effect.shake(4, 4), launch(P::zh1mc))
        .at(f(1107), effect.shake(4, 4), launch(P::zh12mc))
        .at(f(1110), machine.endAct())
        .at(f(1117), machine.idle());
    // The last step's "招116" is this finisher too: pressed or not, the chain ends here.
    move("招1ex", f(1118), M.thrust(35, from(1118, {S.fist("ex1atm", 1120, 1123, 130, 110), S.around("ex2atm", 1125, 1128, 300)})))
        .enters("招116", f(1119))
        .at(f(1118), machine.endAct())
        .at(f(1119), effect.shake(5, 5), flash(black))
        .at(f(1141), machine.endAct())
        .at(f(1152), machine.idle());
    // The rapid steps: each shakes, opens the next step's label and plays its finisher. The
    // labels go upwards from the second step; the fifth and sixth steps open one label, as
    // do the tenth and eleventh, so each such label begins the step after the second of
    // them (a label on the sixth or the eleventh, which opens it again, would replay that
    // step for as long as the key is pressed). The sixth and eleventh steps have no label.
    move("招12", f(1153), M.blow(85))
        .enters("招13", f(1164))
        .enters("招14", f(1170))
        .enters("招15", f(1176))
        .enters("招16", f(1182))
        .enters("招18", f(1194))
        .enters("招19", f(1201))
        .enters("招111", f(1207))
        .enters("招112", f(1213))
        .enters("招114", f(1225))
        .enters("招115", f(1231))
        .at(f(1159), effect.shake(2, 2))
        .at(f(1162), machine.opens(Slot::zhao1, "招13"))
        .at(f(1163), machine.gotoAndPlay("招1前砍"))
        .at(f(1165), effect.shake(2, 2))
        .at(f(1168), machine.opens(Slot::zhao1, "招14"))
        .at(f(1169), machine.gotoAndPlay("招1前砍"))
        .at(f(1171), effect.shake(2, 2))
        .at(f(1174), machine.opens(Slot::zhao1, "招15"))
        .at(f(1175), machine.gotoAndPlay("招1前砍"))
        .at(f(1177), effect.shake(2, 2))
        .at(f(1180), machine.opens(Slot::zhao1, "招16"))
        .at(f(1181), machine.gotoAndPlay("招1前砍"))
        .at(f(1183), effect.shake(2, 2))
        .at(f(1186), machine.opens(Slot::zhao1, "招18"))
        .at(f(1187), machine.gotoAndPlay("招1前砍"))
        .at(f(1189), effect.shake(2, 2))
        .at(f(1192), machine.opens(Slot::zhao1, "招18"))
        .at(f(1193), machine.gotoAndPlay("招1前砍"))
        .at(f(1194), flash(black))
        .at(f(1195), effect.shake(2, 2))
        .at(f(1199), machine.opens(Slot::zhao1, "招19"))
        .at(f(1200), machine.gotoAndPlay("招1前砍重"))
        .at(f(1202), effect.shake(2, 2))
        .at(f(1205), machine.opens(Slot::zhao1, "招111"))
        .at(f(1206), machine.gotoAndPlay("招1前砍重"))
        .at(f(1208), effect.shake(2, 2))
        .at(f(1211), machine.opens(Slot::zhao1, "招112"))
        .at(f(1212), machine.gotoAndPlay("招1前砍重"))
        .at(f(1214), effect.shake(2, 2))
        .at(f(1217), machine.opens(Slot::zhao1, "招114"))
        .at(f(1218), machine.gotoAndPlay("招1前砍重"))
        .at(f(1220), effect.shake(2, 2))
        .at(f(1223), machine.opens(Slot::zhao1, "招114"))
        .at(f(1224), machine.gotoAndPlay("招1前砍重"))
        .at(f(1226), effect.shake(2, 2))
        .at(f(1229), machine.opens(Slot::zhao1, "招115"))
        .at(f(1230), machine.gotoAndPlay("招1前砍重"))
        .at(f(1231), flash(black))
        .at(f(1232), machine.addQi(0.5))
        .at(f(1233), effect.shake(2, 2))
        .at(f(1236), machine.opens(Slot::zhao1, "招116"))
        .at(f(1237), machine.gotoAndPlay("招1ex"));
}

// Two small chains and three moves that stand alone. 砍技2 leads to 原力1, 反斩 or 爆气 through the slots
// it opens on 940, and 砍技1 leads to 砍技22 through the skill2 slot on 1425; the labels named in
// those slots have to match the moves declared here.
void MarkerIntroClip::skills() {
    const auto& M = P::sketch();
    const auto& S = P::strikes();

    // Steel body is on from 929 to 935 and so outlasts the box of 930 to 933; it is cleared on the
    // frame that launches `k5mc`.
    move("砍技2", f(929), M.gather(25, from(929, {S.around("kj2atm", 930, 933)})))
        .at(f(929), machine.setSteelBody(true))
        .at(f(935), machine.addQi(10), machine.setSteelBody(false), launch(P::k5mc))
        .at(f(940), machine.opens(Slot::attack, "原力1"), machine.opens(Slot::skill2, "反斩"), machine.opens(Slot::bishaUP, "爆气"))
        .at(f(947), machine.endAct())
        .at(f(953), machine.idle());
    // Two boxes with a gap of two frames between them: the fist ends on 961 and the longer foot
    // box begins on 964. The 5 qi come on 957, before either can hit.
    move("原力1", f(954), M.blow(31, from(954, {S.fist("kz1atm", 958, 961, 160, 110), S.foot("kz2atm", 964, 967, 240, 140)})))
        .at(f(957), machine.addQi(5))
        .at(f(970), machine.endAct())
        .at(f(984), machine.idle());
    // The portrait name has to be one of those registered by the root. bisha on 987 is closed by
    // endBisha on 1000, and the burst, its shake and its flash wait for 1001.
    move("爆气", f(985), M.gather(44))
        .at(f(987), effect.bisha(false, "黑砚"))
        .at(f(1000), effect.endBisha())
        .at(f(1001), machine.addQi(5), effect.shake(3, 3), flash(paleCyan), launch(P::bqmc))
        .at(f(1028), machine.idle());
    // A single early box: `k8` has little power (20) but the largest hitx of the table (40) and a
    // hurtTime of 1500.
    move("反斩", f(1029), M.blow(20, from(1029, {S.around("k8atm", 1032, 1035)})))
        .at(f(1048), machine.idle());
    // No box of its own; `kj1mc` does the striking. The fighter is placed by its target on 1418, a
    // frame before that clip is launched.
    move("砍技1", f(1390), M.thrust(47))
        .at(f(1408), machine.addQi(5))
        .at(f(1418), fighter.moveToTarget(100, 0, true))
        .at(f(1419), machine.movePercent(3, 0), machine.dampingPercent(0.2, 0), launch(P::kj1mc))
        .at(f(1425), machine.opens(Slot::skill2, "砍技22"), machine.opens(Slot::attack, "砍6"), machine.opens(Slot::dash))
        .at(f(1436), machine.idle());
    // Also strikes through its clip alone. The dash opens on 1442, three frames before endAct.
    move("砍技22", f(1437), M.blow(16))
        .at(f(1439), launch(P::kj12mc))
        .at(f(1442), machine.opens(Slot::dash))
        .at(f(1445), machine.endAct())
        .at(f(1452), machine.idle());
    // The long wind-up ends in a jump to the target on 1533, one frame before the fist box of
    // 1534, so the box stands by the target wherever it has gone in the 80 frames before.
    move("必杀", f(1453), M.thrust(129, from(1453, {S.fist("bs1atm", 1534, 1537, 130, 110), S.around("bs2atm", 1542, 1545)})))
        .at(f(1521), effect.dash())
        .at(f(1533), fighter.moveToTarget(-35, 50, true))
        .at(f(1552), machine.endAct())
        .at(f(1581), machine.idle());
    // `sh1` has power 0 and catches; `sh11`, 15 frames later, brings the 50 of power.
    move("摔1", f(1582), M.blow(55, from(1582, {S.fist("sh1atm", 1600, 1603, 100, 100), S.around("sh11atm", 1615, 1618)})))
        .at(f(1605), machine.addQi(10))
        .at(f(1617), effect.shake(2, 2))
        .at(f(1636), machine.idle());
    // The catch box stands twelve frames, 1649 to 1660, and setHitTarget comes on the first of
    // them. The 20 qi are given on 1647, before the box, so they do not depend on a catch.
    move("摔2", f(1637), M.gather(161, from(1637, {S.fist("sh2atm", 1649, 1660, 110, 110)})))
        .at(f(1647), machine.addQi(20))
        .at(f(1649), machine.setHitTarget("sh2atm", "招1"))
        .at(f(1661), effect.bisha(false, "黑砚"))
        .at(f(1731), effect.endBisha())
        .at(f(1738), effect.shake(3, 1), flash(paleCyan))
        .at(f(1777), machine.endAct())
        .at(f(1797), machine.idle());
}

}  // namespace markerIntroFighter
