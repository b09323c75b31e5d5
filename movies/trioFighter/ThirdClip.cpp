#include "ThirdClip.h"

#include "AttackClip.h"
#include "TrioLook.h"
#include "TrioMoves.h"
#include "TrioOverlay.h"

namespace trioFighter {

using L = TrioLook;
using M = TrioMoves;

namespace {

// The third fighter's attack clips: art and a hit box, no scripts.
struct OrbBurst : kit::AttackClip {
    OrbBurst(kit::Mark::Kind kind, const char* hitBoxName, const rt::Rectangle& area) : AttackClip(30) {
        art.mark({.kind = kind, .from = 2, .to = 30, .x = area.x + area.width / 2, .y = area.y + area.height / 2,
                  .size = area.width, .color = L::orbColor});
        // One blow: a box standing on past the hit gap would strike again.
        if (*hitBoxName) hitBox(hitBoxName, 4, 7, area);
    }
};

const kit::Child bom1 = kit::child<OrbBurst>("bom1", kit::Mark::Kind::Blast, "roiatm", rt::Rectangle{20, -140, 140, 140});
const kit::Child ze = kit::child<OrbBurst>("ze", kit::Mark::Kind::Bolt, "roiatm", rt::Rectangle{-50, -40, 100, 160});
const kit::Child walllixi = kit::child<OrbBurst>("walllixi", kit::Mark::Kind::Crack, "walllxatm", rt::Rectangle{60, -200, 90, 200});

kit::Shot shot(double start, int hits, double y = 0) {
    return {.x = kit::Speed{.start = start, .hit = static_cast<double>(hits)}, .y = kit::Speed{.start = y}, .hold = 12, .hits = hits};
}

}  // namespace

ThirdClip::ThirdClip() : TrioClip(969, L::third()) {
    rangeBoxes({{"kanmian", {0, -140, 160, 140}}, {"kj1mian", {0, -140, 300, 140}}, {"kj2mian", {0, -140, 420, 140}},
                {"zh2mian", {0, -200, 200, 200}}, {"bsmian", {0, -140, 500, 140}}, {"cbsmian", {0, -160, 200, 160}}});
    // The downward shot falls from high over the ground ahead, where it meets an opponent
    // in the move's reach.
    const auto lixi = M::bullet("lixiatm", 50, L::orbColor).at(150, -300);
    const auto idol = M::bullet("idolatm", 40, L::orbColor);
    // The tail shots leave at the height of the body: from the feet, the first hit lifts
    // the opponent over the rest of the volley.
    const auto duoi = M::bullet("duoiatm", 36, 0xE070C0).at(40, -60);
    const auto duoi1 = M::bullet("duoi1atm", 44, 0xE070C0).at(40, -60);
    // The HP is the opponent's sprite's: its root display keeps none.
    // The finisher's barrage: while hitsUp holds the opponent hittable in its stagger, the
    // fist strikes it again on every frame it stands.
    repeats("ultiatm", 37);
    const kit::Test targetDown = [this] { return fighter.targetSprite.read("hp").toNumber() <= 0; };

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand()).held().at(1, cameraReset());
    move("起跳", 4, M::held(L::tuck())).held();
    move("跳", 5, M::held(L::tuck())).held();
    move("跳中", 6, M::held(L::tuck())).held();
    move("落", 7, M::held(L::tuck())).held();
    move("击飞", 9, M::held(L::hurt())).held();
    move("走", 10, M::walk(30))
        .at(10, cameraReset())
        .at({15, 30}, effect.walk())
        .at(39, machine.loop("走"));
    move("瞬步", 40, M::dash())
        .at(40, fighter.moveOnce(250, 0), cameraReset())
        .at(46, machine.stopMove())
        .at(50, machine.idle());
    move("砍1", 51, M::blow(35, {M::box.fist("bomatm", 10, 13, 140, 70), M::box.fist("oatm", 18, 21, 140, 70)}, L::cast(), L::orbColor))
        .at(51, cameraReset())
        .at(78, machine.addAttacker(bom1, {.gravity = false}), effect.startShake(5, 3))
        .at(81, effect.endShake())
        .at(85, machine.idle());
    move("砍技1", 86, M::charge(30, L::orbColor))
        .at(86, machine.setSteelBody(true), cameraReset())
        .at(94, machine.fire(lixi, shot(0, 1, 25)))
        .at(105, machine.setSteelBody(false))
        .at(115, machine.idle());
    move("砍技2", 116, M::charge(30, L::orbColor))
        .at(116, machine.setSteelBody(true), cameraReset())
        .at(126, machine.fire(idol, shot(16, 3)))
        .at(127, machine.setSteelBody(false))
        .at(145, machine.idle());
    move("招2", 146, M::held(L::cast()))
        .at(146, cameraReset())
        .at(151, machine.addAttacker(ze, {.x = kit::following(0), .y = kit::following(-160), .gravity = false}))
        .at(181, machine.idle());
    move("招3", 182, M::held(L::cast()))
        .at(182, cameraReset())
        .at(220, machine.addAttacker(walllixi, {.gravity = false}))
        .at(236, machine.idle());
    move("摔1", 237, M::charge(20, L::rustColor))
        .at(237, cameraReset())
        .at(255, effect.endBisha())
        .at(256, toForm(3), stopSounds());
    move("摔2", 257, M::charge(19, L::blinkColor))
        .at(257, cameraReset())
        .at(274, effect.endBisha())
        .at(275, toForm(2), stopSounds());
    move("必杀", 276, M::charge(53, 0xE070C0))
        .at(276, dims(), cameraReset())
        .at(312, effect.endBisha())
        .at({313, 318}, machine.fire(duoi, shot(25, 1)))
        .at({315, 321}, machine.fire(duoi1, shot(25, 1)))
        .at(322, machine.setSteelBody(false))
        .at(328, machine.idle());
    move("招1", 329, M::held(L::gather()))
        .at(329, machine.isApplyG(false), machine.setAirMove(true), machine.move(0, -0.0001), cameraReset())
        .at(550, machine.idle(), machine.isApplyG(true), machine.stopMove(), machine.setAirMove(false));
    move("超必杀", 551, M::blow(155, {M::box.fist("ultiatm", 96, 132), M::box.fist("ulti2atm", 134, 137, 90, 80)}, L::cast(), L::orbColor))
        .at(551, dims(), cameraReset())
        .at(645, effect.endBisha())
        .at(646, hitsUp(true))
        .at(684, hitsUp(false))
        .at(689, kit::when(targetDown, machine.gotoAndPlay("tuoiloz")))
        .at(705, machine.idle());
    move("落地", 706, M::held(L::tuck())).enters("起身", 730).enters("击飞_起", 750)
        .at({706, 712}, cameraReset())
        .at(767, machine.idle());
    move("开场", 768, M::held(L::raise()))
        .at(768, cameraReset())
        .at(818, machine.idle());
    move("击飞_落", 819, M::held(L::lying())).held()
        .at(819, cameraReset());
    move("击飞_弹", 825, M::held(L::lying())).held();
    move("击飞_倒", 830, M::held(L::lying())).held();
    move("胜利", 835, M::held(L::raise()))
        .at(848, machine.stop());
    move("失败", 849, M::held(L::slump()))
        .at(870, machine.loop("失败"));
    move("tuoiloz", 871, M::charge(86, L::orbColor))
        .at(871, screen.show("tuoigi", TrioOverlay::make(TrioOverlay::Picture::Finisher)), effect.bisha(false))
        .at(956, screen.remove("tuoigi"), effect.endBisha(), machine.idle());
    // The guard and the stagger as long as the engine plays them (4 and 7 frames).
    move("防御", 957, M::held(L::guard())).held();
    move("防御恢复", 961, M::held(L::guard())).held();
    move("被打", 962, M::held(L::hurt())).held();
}

}  // namespace trioFighter
