// The stage-overlay fighter's supers (frames 1325 to 4463): the beam super, the grab super
// whose hit opens the flurry and its two follow-up supers, the second portrait super, the
// burst whose hit opens the long combo, and the short and the long sequence.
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

kit::Shot falling(double x, double y) {
    return {.x = kit::Speed{.start = x, .hit = 1}, .y = kit::Speed{.start = y, .hit = 1}, .hold = 4, .hits = 1};
}

}  // namespace

void StageOverlayClip::superMoves() {
    const auto hit = [this](const char* id) { return fighter.justHit(id); };
    // The camera on the fighter with the stage and the HUD shown.
    const auto closeUp = [this](double zoom, std::optional<double> easing = std::nullopt) {
        return kit::seq(view.focusSelf(zoom, easing), view.stageShown(), view.hudShown());
    };

    // Frames | Script (one line a row of the table)
    move("必杀", 1325, M.gather(66, {S::body("bs1atm", 50, 53, 260, 120)}))
        .at(1329, effect.bisha(false, "岚生2"))
        .at(1371, effect.endBisha())
        .at(1374, launch(C::Glowwave), effect.shake(3, 3), effect.shine())
        .at(1390, machine.idle());

    move("上必杀", 1391, M.blow(74, {S::hand("nkatm", 64, 67)}))
        .at(1396, effect.bisha(false, "岚生1"))
        .at(1405, effect.startShake(3, 3))
        .at(1444, effect.endShake())
        .at(1449, effect.endBisha())
        .at(1452, fer2())
        .at(1453, teleport(25, 0, true))
        .at(1454, fer2())
        .at(1464, either(hit("nk"), machine.gotoAndPlay("Flurry"), machine.gotoAndPlay("MISS2")));
    move("MISS2", 1465, M.blow(6)).at(1470, machine.idle());
    // Hittable-while-hurt lets a box strike on every frame it stands, from the flurry on to
    // the next return to neutral (its follow-ups included): each blow stands one frame.
    std::vector<kit::Strike> flurry{};
    for (int f = 9; f <= 45; f += 4) flurry.push_back(S::body("nk2atm", f, f));
    flurry.push_back(S::body("nk3atm", 51, 51, 160, 140));
    move("Flurry", 1471, M.blow(63, std::move(flurry)))
        .at(1479, hitsUp(true))
        .at(1480, effect.startShake(2, 2))
        .at(1516, effect.endShake())
        .during(1529, 1532, when(hit("nk3"), machine.opens(Slot::bishaUP, "Rock,Paper,Scissors", 100),
                                 machine.opens(Slot::bisha, "Blast_Cannon", 100)))
        .at(1533, machine.idle());
    // Three blows of sh21 and the flurry's ten of nk2, a box each.
    repeats("sh21atm", 3);
    repeats("nk2atm", 10);
    move("Rock,Paper,Scissors", 1534, M.gather(109, {S::body("sh21atm", 37, 37, 200, 160), S::body("sh21atm", 57, 57, 200, 160),
                                                       S::body("sh21atm", 77, 77, 200, 160), S::body("sh22atm", 96, 96, 420, 200)}))
        .at(1536, closeUp(3), launch(C::May2))
        .at(1541, effect.shake(2, 2), launch(C::FT), launch(C::blow))
        .at(1551, closeUp(2, 10))
        .at(1570, closeUp(1, 10), effect.startShake(3, 3), launch(C::SH), launch(C::SH1))
        .at(1635, effect.endShake())
        .at(1636, effect.endBisha())
        .at(1642, machine.idle());
    move("Blast_Cannon", 1643, M.thrust(69, {S::hand("sh1atm", 7, 7), S::body("sh12atm", 27, 27), S::body("sh2atm", 46, 46, 200, 160)}))
        .at(1648, closeUp(3), launch(C::May3))
        .at(1652, effect.startShake(3, 3))
        .at(1688, effect.endShake())
        .at(1689, effect.endBisha(), effect.shake(0, 3), effect.shine())
        .at(1693, HitTheWall("wall1", "sh2", 80))
        .at(1711, machine.idle());

    move("必杀2", 1712, M.gather(122, {S::body("bsatm", 52, 55, 240, 200)}))
        .at(1717, effect.bisha(false, "岚生2"))
        .at(1759, effect.endBisha())
        .at(1762, effect.startShake(5, 5))
        .at(1822, effect.endShake())
        .at(1833, machine.idle());

    move("摔2", 1834, M.gather(18, {S::body("bs3atm", 7, 10, 200, 180)}))
        .at(1840, launch(C::Burst), effect.shake(0, 3))
        .at(1851, either(hit("bs3"), machine.gotoAndPlay("Fuck_Around_And_Find_Out"), machine.gotoAndPlay("MISS3")));
    move("MISS3", 1852, M.blow(7)).at(1858, machine.idle());

    // The long combo: its first hit carried, seven teleports with a blow after each, three
    // falling shots, the landing slam and the closing camera.
    const int teleports[] = {2018, 2048, 2072, 2097, 2121, 2144, 2167};
    const char* blows[] = {"mc2atm", "mc3atm", "mc4atm", "mc5atm", "ghatm", "gh2atm", "gh3atm"};
    for (int i = 0; i < 7; ++i) hitBox(blows[i], teleports[i] + 6, teleports[i] + 9, {-20, -150, 160, 150});
    // The rush's blow reaches a little further than its checker: it lands once, then the
    // checker meets the opponent it staggered.
    hitBox("ymkatm", 1921, 1939, {-20, -150, 110, 150});
    // Its hit lets the checker meet the opponent, which plays the next label, off the box.
    repeats("ymkatm", 1);
    hitBox("zh15atm", 1919, 1939, {-20, -150, 70, 150});
    hitBox("gh4atm", 2199, 2202, {-60, -60, 200, 200});
    hitBox("gh5atm", 2205, 2208, {-60, -60, 200, 200});
    // The landing slam's shock reaches the opponent the 300 px leap back left behind.
    hitBox("gh6atm", 2258, 2261, {-60, -150, 540, 150});
    move("Fuck_Around_And_Find_Out", 1859, M.gather(81))
        .enters("We'll_Play_By_Your_Rules", 1940)
        .enters("Bang", 2257)
        .at(1862, view.stageShown(), view.focusSelf(3), launch(C::May))
        .at(1865, effect.startShake(5, 5))
        .at(1885, effect.endShake())
        .at(1919, machine.setHitTarget("zh15atm", "We'll_Play_By_Your_Rules"), machine.movePercent(3, 0), launch(C::FF), launch(C::TT5))
        .at(1940, machine.stopMove(), when(hit("ymk"), carry("KISS", 5)), effect.shake(3, 3), fighter.setCross(true), launch(C::sheny),
            launch(C::star4), launch(C::TT5))
        .at({1941, 1942}, when(hit("ymk"), carry("KISS", 5)))
        .at(2000, effect.startShake(2, 2))
        .at(2009, effect.endShake())
        .at({2018, 2048, 2072, 2097, 2121, 2144, 2167}, fer2())
        .at({2023, 2053, 2077, 2102, 2126, 2149, 2172}, teleport(25, 0, true))
        .at({2024, 2054, 2078, 2103, 2127, 2150, 2173}, fer2())
        .at(2190, fer2())
        .at(2198, teleport(-90, -120, true), machine.isApplyG(false))
        .at(2199, fer2())
        .at(2204, effect.startShake(4, 4))
        .at(2215, effect.endShake())
        .at(2216, effect.shake(3, 3), effect.shine(), machine.fire(C::kk3atm, falling(22, 8)), machine.fire(C::kk3atm.name, falling(15, 15)),
            machine.fire(C::tkatm, falling(8, 22)))
        .at(2243, fer2())
        .at(2248, fighter.moveOnce(-300, 300), machine.isApplyG(true), machine.setTouchFloor("Bang", true))
        .at(2249, fer2())
        .at(2257, effect.startShake(4, 4))
        .at(2321, effect.endShake())
        .at(2325, fer2())
        .at(2330, teleport(-40, -150, true), machine.isApplyG(false))
        .at(2331, fer2())
        .at(2336, view.stageShown(), view.focusTarget(1, 10), effect.startShake(4, 4))
        .at(2360, launch(C::TJ))
        .at(2428, effect.endShake())
        .at(2430, machine.movePercent(-0.5, -1), machine.dampingPercent(0, 0.05), effect.endBisha())
        .at(2446, machine.idle());

    move("闪击", 2447, M.leap(20, {S::body("ss2atm", 9, 12)}))
        .at(2451, fer2())
        .at(2452, teleport(20, -10, true), machine.isApplyG(false))
        .at(2453, fer2())
        .at(2456, launch(C::sheny), launch(C::star4))
        .at(2460, machine.opens(Slot::bishaSUPER, "长连"))  // the long sequence, on the down super
        .at(2466, machine.idle());

    hitBox("lyatm", 2500, 2503, {-20, -150, 200, 150});
    // The two blows with the dust clouds of 3739 and 3906 reach far: the first pushes the
    // opponent back.
    hitBox("AF2atm", 3740, 3743, {-20, -150, 320, 150});
    hitBox("KG120atm", 3907, 3910, {-20, -150, 320, 150});
    hitBox("k2atm", 2734, 2737, {-20, -150, 220, 150});
    move("长连", 2467, M.gather(1997))
        .at(2494, effect.startShake(3, 3))
        .at(2733, effect.endShake())
        .at({3732, 3735}, fer2())
        .at({3739, 3906}, launch(C::boom), effect.shake(0, 2))
        .at(4172, effect.startShake(3, 3))
        .at(4348, effect.endShake())
        .at(4351, effect.shake(0, 3))
        .at(4396, effect.shake(4, 4), launch(C::sheny), launch(C::star4), launch(C::TT5))
        .at(4463, machine.idle());
}

}  // namespace stageOverlayFighter
