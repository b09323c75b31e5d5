// The stage-overlay fighter's specials (frames 949 to 1324): the rush that drags the
// opponent into a wall bounce, the chain of five energy blasts taken one after the other
// with the same input, the launcher, the grab that branches into the throw or the miss,
// and the two gauge moves.
#include "StageOverlayChildren.h"
#include "StageOverlayClip.h"
#include "StageOverlayLook.h"

namespace stageOverlayFighter {

using kit::either;
using kit::Slot;
using kit::when;
using C = StageOverlayChildren;
using L = StageOverlayLook;
using S = kit::MoveSketch;

namespace {

const kit::MoveSketch M{L::look(), L::goldColor};

// Every blast flies at 20 px a frame, slows to 1 on its hit, lasts a second and hits once.
const kit::Shot blastShot{.x = kit::Speed{.start = 20, .hit = 1}, .y = kit::Speed{}, .hold = 1, .hits = 1};

}  // namespace

void StageOverlayClip::specialMoves() {
    const auto hit = [this](const char* id) { return fighter.justHit(id); };

    // The rush strikes each time the hit gap runs out while it drags the opponent, once with
    // each of its nine dust clouds (957 to 989, every fourth frame).
    repeats("k3atm", 9);

    // Frames | Script (one line a row of the table)
    move("招2", 949, M.thrust(59, {S::body("k3atm", 8, 40), S::body("k4atm", 41, 44, 160, 130)}))
        .at(954, machine.addQi(15))
        .at(957, effect.shine(), effect.startShake(3, 3), machine.dash(4), launch(C::FF))
        .during(957, 989, when(hit("k3"), carry("XOXO")))
        .at({961, 965, 969, 973, 977, 981, 985, 989}, launch(C::FF))
        .at(990, machine.dashStop(), effect.endShake())
        .at(991, launch(C::DD), effect.shake(0, 3))
        .at(995, HitTheWall("wall1", "k4", 40))
        .at(996, machine.movePercent(-0.5, -1), machine.dampingPercent(0, 0.05))
        .at(1007, machine.idle());

    // The blast chain: each link fires, then seven frames later opens the next on the first
    // special and the super, hit or not.
    struct Blast {
        const char* label;
        int from, gauge, fire, arm, idle;
        const kit::Child* bullet;
        const char* next;
    };
    for (const Blast& b : {Blast{"招1", 1008, 1012, 1016, 1023, 1027, &C::zh1atm, "ki"}, Blast{"ki", 1028, 1031, 1035, 1042, 1046, &C::zh1atm, "ki2"},
                           Blast{"ki2", 1047, 1050, 1054, 1061, 1065, &C::zh1atm, "ki3"},
                           Blast{"ki3", 1066, 1069, 1073, 1080, 1084, &C::zh1atm, "shot2"},
                           Blast{"shot2", 1085, 1088, 1092, 0, 1103, &C::zh2atm, nullptr}}) {
        auto& m = move(b.label, b.from, M.thrust(b.idle - b.from + 1))
                      .at(b.gauge, machine.addQi(5))
                      .at(b.fire, launch(C::FT), launch(C::FA), effect.shake(2, 2), machine.endAct(), machine.fire(*b.bullet, blastShot))
                      .at(b.idle, machine.idle());
        if (b.next) m.at(b.arm, machine.opens(Slot::zhao1, b.next), machine.opens(Slot::bisha, std::nullopt, 100));
    }
    // The fifth blast's end offers the second portrait super on the super key.
    at(1099, machine.opens(Slot::bisha, "必杀2", 100));

    // The launcher's travelling rock pushes the opponent along at its own pace, struck each
    // time the hit gap runs out.
    repeats("kj23atm", 6);
    move("招3", 1104, M.gather(66, {S::body("tzatm", 5, 8, 160, 100), S::body("zh3atm", 44, 47, 160, 160),
                                     S::body("kj22atm", 50, 53, 180, 180)}))
        .at(1107, machine.addQi(12))
        .at(1109, effect.shake(0, 2), launch(C::floor), effect.shine())
        .at(1111, effect.startShake(0, 3))
        .at(1152, effect.endShake())
        .at(1154, launch(C::rock), launch(C::FA), effect.shake(0, 4))
        .at(1158, HitTheWall("wall1", "kj22", 70))
        .at(1168, launch(C::cd))
        .at(1169, machine.idle());

    move("摔1", 1170, M.blow(13, {S::hand("kyatm", 5, 8)}))
        .at(1173, machine.movePercent(0.5, 0), machine.dampingPercent(0.1, 0))
        .at(1182, either(hit("ky"), machine.gotoAndPlay("Throw"), machine.gotoAndPlay("MISS")));
    move("MISS", 1183, M.blow(9)).at(1191, machine.idle());
    move("Throw", 1192, M.blow(85, {S::body("nm2atm", 66, 69, 160, 130)}))
        .at(1200, effect.startShake(2, 2), carry("HG"))
        .at(1260, effect.endShake(), effect.shake(0, 5), launch(C::DUD), launch(C::fun))
        .at(1264, HitTheWall("wall", "nm2", 80))
        .at(1276, machine.idle());

    // The gauge moves.
    move("聚气", 1277, M.gather(23)).at(1280, machine.addQi(10)).at(1299, machine.idle());
    move("蓄力", 1300, M.gather(25, {S::body("tkFatm", 10, 13, 180, 160)}))
        .at(1302, machine.addQi(20))
        .at(1310, launch(C::Burst), effect.shake(0, 4))
        .at(1324, machine.idle());
}

}  // namespace stageOverlayFighter
