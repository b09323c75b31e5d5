// The marker-intro fighter's supers, its intros, wins and lose pose.
#include "IdentityMarkers.h"
#include "MarkerIntroClip.h"
#include "MarkerIntroParts.h"

namespace markerIntroFighter {

using kit::when;
using P = MarkerIntroParts;

namespace {
constexpr uint32_t black = 0x000000;
}  // namespace

// 上必杀 is the opening blow and 上必杀真 the super it earns. The `sbsatm` box stands from 1837 to 1840;
// 1842 and 1843 both ask whether `sbs` has hit and play 上必杀真 if so. A miss runs on to endAct on
// 1846 and idle on 1860.
void MarkerIntroClip::supers() {
    const auto& M = P::sketch();
    const auto& S = P::strikes();
    // One step used on each beat of 上必杀真 to put the fighter back on its target.
    const kit::Step onto = fighter.moveToTarget(0, 0, true);

    // Frames | Script (one line a row of the table)
    move("上必杀", f(1798), M.thrust(63, from(1798, {S.around("sbsatm", 1837, 1840)})))
        .at(f(1816), effect.bisha(false))
        .at(f(1837), machine.movePercent(9, 0), effect.endBisha())
        .at(f(1842), machine.justHitToPlay("sbs", "上必杀真"), machine.dampingPercent(50, 0))
        .at(f(1843), machine.justHitToPlay("sbs", "上必杀真"))
        .at(f(1846), machine.endAct())
        .at(f(1860), machine.idle());
    // Eleven beats, eight frames apart, from 1867 to 1947. The first ten belong to `sbs1` to
    // `sbs10` at 20 power each and the last to the box `sbs11` at 100, 300 in all. The target is
    // followed on every frame from 1947 to 1951, one past the end of that box.
    move("上必杀真", f(1861), M.blow(96, from(1861, {S.around("sbs11", 1947, 1950, 260, 240)})))
        .at(f(1864), machine.isApplyG(false))
        .at(f(1867), onto, launch(P::sbs1mc))
        .at(f(1875), onto, launch(P::sbs2mc))
        .at(f(1883), onto, launch(P::sbs3mc))
        .at(f(1891), onto)
        .at(f(1899), onto, launch(P::sbs5mc))
        .at(f(1907), onto, launch(P::sbs6mc))
        .at(f(1915), onto)
        .at(f(1923), onto, launch(P::sbs8mc))
        .at(f(1931), onto, launch(P::sbs9mc))
        .at(f(1939), onto, launch(P::sbs10mc))
        .at(f(1947), onto, effect.slowDown(1))
        .at({f(1948), f(1949), f(1950), f(1951)}, onto)
        .at(f(1952), machine.movePercent(2, 3), machine.damping(1, 1))
        .at(f(1956), machine.idle());
    // The target is hidden on 1958 and shown again on 2148, two frames before the first box; the
    // two calls belong together.
    move("超必杀", f(1957), M.gather(305, from(1957, {S.around("cbs1atm", 2150, 2152), S.around("cbs2atm", 2154, 2157, 480, 280),
                                                       S.around("cbs3atm", 2188, 2191, 560, 300)})))
        .at(f(1958), effect.bisha(true), view.targetHidden())
        .at(f(2148), effect.endBisha(), view.targetShown())
        .at(f(2150), effect.shake(5, 5), flash(black))
        .at(f(2183), effect.startShake(4, 4), flash(black))
        .at(f(2188), flash(black))
        .at(f(2257), effect.endShake())
        .at(f(2261), machine.idle());
    move("空中必杀", f(2262), M.leap(41))
        .at(f(2268), fighter.moveToTarget(200, -150, true), machine.isApplyG(false))
        .at(f(2269), effect.bisha(false))
        .at(f(2291), machine.move(-7, -7), machine.damping(0.5, 0.5), effect.endBisha(), launch(P::kbsmc))
        .at(f(2302), machine.idle());
}

// The intros and the win branch on who the opponent is.
void MarkerIntroClip::closings() {
    const auto& M = P::sketch();
    const kit::Test vorudan = kit::opponentMarked(fighter, "IS_Vorudan");
    const kit::Test orlene = kit::opponentMarked(fighter, "IS_ORLENE_ALTER");

    // The jumps on 207 come before startShake on 267, so leaving for a special intro does not
    // leave a shake running; each of those intros opens and closes its own.
    move("开场", f(192), M.intro())
        .at(f(207), when(vorudan, machine.gotoAndPlay("对岐昂开场")), when(orlene, machine.gotoAndPlay("对黑筠开场")))
        .at(f(267), effect.startShake(0, 3))
        .at(f(314), effect.endShake())
        .at(f(322), machine.idle());
    move("对岐昂开场", f(323), M.intro())
        .at(f(401), effect.startShake(3, 3))
        .at(f(471), effect.endShake())
        .at(f(479), machine.idle());
    // Reached from 胜利 on 635. It ends in stop, which holds the last frame, where the intros end in
    // idle.
    move("对岐昂胜利", f(480), M.win())
        .at(f(523), machine.stop());
    move("对黑筠开场", f(524), M.intro())
        .at(f(525), effect.startShake(3, 3))
        .at(f(592), effect.endShake())
        .at(f(594), machine.addQi(100))
        .at(f(623), machine.idle());
    move("胜利", f(624), M.win())
        .at(f(635), when(vorudan, machine.gotoAndPlay("对岐昂胜利")))
        .at(f(657), machine.stop());
    move("失败", f(658), M.lose())
        .at(f(686), machine.stop());
}

}  // namespace markerIntroFighter
