// The English-label fighter's special moves and supers, frames 2244 to 4876: the skill-2
// chain of five throws and its cool-down, "招1" and its cool-down, the catch into
// "Shadow_Step", the advance into "Cherry_Blossom", the dash pair, the wave into "Unseal",
// four supers behind a portrait, the stomp into "Annihilation_FootPrint", the time stop,
// "BlackFlames" and the long "I_AM_ZENITH"; four of them test their key hit at a fixed
// frame and play a whiff recovery ("MISS" to "MISS4") when it did not land.
//
// Labels the scripts open but never play, and the engine's slot labels, head the stretches
// the scripts do not name: "摔1" the catch, "招2" the advance, "Fate" the wave, "必杀" the
// meteor super, "Gravitational_Stomp" the stomp, "Pause_Walker" the time stop, "摔2" and
// "招3" the two gatherings of qi, "Shadow_Slash" the dash super, "超必杀" the maidens super,
// "上必杀" the black-flame super and "Highest" the opening of "I_AM_ZENITH".
#include "BulletClip.h"
#include "EnglishClip.h"
#include "EnglishLook.h"
#include "EnglishMoves.h"
#include "SparkClip.h"
#include "WallClip.h"

namespace englishLabelFighter {

using kit::either;
using kit::Mark;
using kit::Slot;
using kit::when;
using K = Mark::Kind;
using L = EnglishLook;
using M = EnglishMoves;

namespace {

// A throw of the skill-2 chain: a blade of violet wind, bursting into petals.
kit::Child thrown(const char* name, double size) {
    return kit::child<kit::BulletClip>(
               name, 4, std::vector<Mark>{{.kind = K::Wind, .from = 1, .to = 4, .x = 0, .y = 0, .size = size, .color = L::shadowColor}},
               rt::Rectangle{-size / 2, -size / 3, size, size * 2 / 3},
               Mark{.kind = K::Petals, .x = 0, .y = 0, .size = size + 10, .color = L::petalColor})
        .at(70, -80);
}

// The five throws fly at their start speed, at 1 after meeting a projectile, for a second,
// and burst at their first hit.
kit::Shot throwAt(double start) { return {.x = kit::Speed{.start = start, .hit = 1}, .hold = 1, .hits = 1}; }

}  // namespace

void EnglishClip::laterMoves() {
    const auto ifHit = [this](const char* id) { return fighter.justHit(id); };
    const auto plays = [this](const char* label) { return machine.gotoAndPlay(label); };
    const auto placed = [this](const char* instance, double px, double py) {
        return machine.addAttacker(part(instance).at(px, py), {.gravity = false});
    };
    const auto bisha = [this](const char* face) { return effect.bisha(false, face); };
    // The wall crash of "BlackFlames": the movie's `wall` when the opponent hurt by "zh32"
    // touches a side within 80 stage frames, with the sparks `xiao`.
    const kit::Step crash = wallCrash.hitTheWall({.crash = kit::make<kit::WallClip>, .hit = "zh32", .time = 80, .spark = kit::make<kit::SparkClip>});
    const kit::Step throwDust = kit::seq(add("FT"), add("FA"), effect.shake(2, 2), machine.endAct());

    // The skill-2 chain: a throw every 22 frames while skill 2 is pressed again in time. A
    // stretch of 22 frames: +5 qi, the throw (dust, a shake, the end of the act and the
    // projectile at its start speed), the follow-up opened on skill 2, and neutral.
    const auto chainThrow = [&](const char* label, int first, const kit::Pose& pose, int qiFrame, int at, const char* bullet, double size,
                                double speed, int followUp, const char* next, int last) -> Move& {
        Move& stretch = move(label, first, M::blow(22, {}, pose))
                            .at(qiFrame, machine.addQi(5))
                            .at(at, throwDust, machine.fire(thrown(bullet, size), throwAt(speed)));
        if (next) stretch.at(followUp, machine.opens(Slot::skill2, next));
        return stretch.at(last, machine.idle());
    };
    // Stretch, first frame, look; qi, throw, projectile (size, start speed); follow-up; last.
    chainThrow("砍技2", 2244, L::thrust(), 2248, 2252, "zh1atm", 60, 22, 2259, "砍技21", 2265);
    chainThrow("砍技21", 2266, L::slash(), 2270, 2274, "zh11atm", 62, 24, 2281, "砍技22", 2287);
    chainThrow("砍技22", 2288, L::thrust(), 2292, 2296, "zh12atm", 64, 26, 2303, "砍技23", 2309);
    chainThrow("砍技23", 2310, L::slash(), 2314, 2318, "zh13atm", 66, 28, 2325, "砍技24", 2331);
    chainThrow("砍技24", 2332, L::upper(), 2336, 2340, "zh2atm", 90, 30, 0, nullptr, 2353)
        .at(2348, machine.endAct())
        .at(2352, add("cd2"));

    move("招1", 2354, M::charge(19, {}, L::petalColor))
        .at(2358, machine.addQi(5))
        .at(2360, placed("Stellar", 50, 0))
        .at(2370, add("cd"))
        .at(2372, machine.idle());

    // The catch: a slow advance whose box clip takes the opponent through a guard.
    move("摔1", 2373, M::sequence({{0, L::windUp()}, {4, L::thrust()}, {18, L::thrust()}}))
        .at(2377, machine.movePercent(0.33, 0))
        .at(2380, addOnTarget("aaa"), placed("Screen3", 50, 0))
        .at(2390, machine.stopMove())
        .at(2391, either(ifHit("cc"), plays("Shadow_Step"), plays("MISS")));
    move("MISS", 2392, M::held(L::slump()))
        .at(2392, machine.stopMove())
        .at(2398, machine.idle());
    move("Shadow_Step", 2399, M::sequence({{0, L::stance()}, {4, L::gather()}, {8, L::dive()}, {57, L::slash()}, {70, L::stance()}},
                                          {M::box.blade("VZ8atm", 57, 60, 120, 90)},
                                          {{.kind = K::Shadow, .from = 4, .to = 10, .x = 0, .y = -60, .size = 110, .color = L::shadowColor}}))
        .at(2402, machine.stopMove())
        .at(2403, add("fer"))
        .at(2406, fighter.moveToTarget(30, 0, true))
        .at(2407, add("fer"))
        .at(2456, add("FT"), add("FA"), effect.shake(4, 4))
        .at(2482, machine.endAct())
        .at(2486, machine.idle());

    // The advance: its own box "cc2" on the way; the first 4-frame test after it has landed
    // starts "Cherry_Blossom".
    move("招2", 2487, M::sequence({{0, L::gather()}, {7, L::thrust()}, {86, L::thrust()}}, {M::box.blade("cc2atm", 8, 85, 100, 80)},
                                 {{.kind = K::Petals, .from = 5, .to = 86, .x = 40, .y = -70, .size = 90, .color = L::petalColor}}))
        .at(2491, machine.addQi(12))
        .at(2492, effect.shake(0, 2), add("fer"))
        .at(2494, add("Screen4"), machine.movePercent(0.33, 0))
        .every(2497, 2569, 4, when(ifHit("cc2"), plays("Cherry_Blossom")))
        .at(2573, machine.stopMove())
        .at(2574, either(ifHit("cc2"), plays("Cherry_Blossom"), plays("MISS2")));
    move("MISS2", 2575, M::held(L::slump())).at(2582, machine.idle());
    move("Cherry_Blossom", 2583, M::sequence({{0, L::stance()}, {3, L::gather()}, {7, L::dive()}, {46, L::slash()}, {68, L::stance()}},
                                             {M::box.blade("sh12atm", 46, 49, 130, 90)},
                                             {{.kind = K::Petals, .from = 3, .to = 70, .x = 0, .y = -70, .size = 150, .color = L::petalColor}}))
        .at(2585, machine.stopMove(), addOnTarget("Spring"), add("Screen4"))
        .at(2586, add("fer"))
        .at(2589, fighter.moveOnce(250, 0))
        .at(2590, add("fer"))
        .at(2629, effect.shake(3, 3))
        .at(2651, machine.endAct())
        .at(2655, machine.idle());

    // The dash pair: "k3" on the first dash opens the second on skill 2 for two frames.
    move("Shadow_Dash", 2656, M::sequence({{0, L::windUp()}, {6, L::sprint()}, {15, L::slash()}, {25, L::stance()}},
                                          {M::box.blade("k3atm", 7, 10, 110, 70)}))
        .at(2660, machine.addQi(7))
        .at(2662, add("dug"), effect.shake(0, 2), add("FT"), machine.dash(2.5))
        .at(2671, machine.dashStop())
        .at(2675, when(ifHit("k3"), machine.opens(Slot::skill2, "Shadow_Dash_EX")))
        .at(2677, machine.endAct())
        .at(2681, machine.idle());
    move("Shadow_Dash_EX", 2682, M::sequence({{0, L::stance()}, {6, L::sprint()}, {16, L::upper()}, {25, L::stance()}},
                                             {M::box.blade("k4atm", 7, 10, 110, 70)}))
        .at(2685, fighter.setDirectToTarget())
        .at(2686, machine.addQi(8))
        .at(2688, add("DED"), effect.shake(0, 2), add("FT"), machine.dash(3.5))
        .at(2697, machine.dashStop())
        .at(2698, addOnTargetX("slash"), effect.startShake(2, 2))
        .at(2703, machine.endAct())
        .at(2707, machine.idle());

    // The wave: "kj25" from the wave clip leads into "Unseal".
    move("Fate", 2708, M::charge(34, {}, L::shadowColor))
        .at(2711, machine.addQi(8))
        .at(2714, placed("Wave", 80, 0), add("FT"), effect.shake(2, 2))
        .at(2716, effect.startShake(2, 2))
        .at(2740, effect.endShake())
        .at(2741, either(ifHit("kj25"), plays("Unseal"), machine.idle()), machine.stopMove());
    move("Unseal", 2742, M::sequence({{0, L::raise()}, {4, L::gather()}, {98, L::gather()}, {102, L::stance()}}))
        .at(2745, machine.addQi(7))
        .at(2746, addOnTargetX("Vortex"), effect.startShake(2, 2))
        .at(2798, effect.endShake())
        .at(2809, effect.startShake(2, 2))
        .at(2826, effect.endShake())
        .at(2840, machine.endAct())
        .at(2844, machine.idle());

    // The meteor super behind the portrait "岚生2" (42 frames of dimming).
    move("必杀", 2845, M::sequence({{0, L::raise()}, {46, L::raise()}, {49, L::slash()}, {75, L::stance()}},
                                  {M::box.blade("bs1atm", 49, 52, 140, 100)}))
        .at(2849, bisha("岚生2"))
        .at(2891, effect.endBisha())
        .at(2894, add("pht"), effect.shake(3, 3), add("dan"), add("FF"))
        .at(2917, addOnTarget("Meteor"))
        .at(2920, machine.endAct())
        .at(2924, machine.idle());

    // The stomp: its own box "kj2", a quake running along the ground ahead under a long
    // shake, into "Annihilation_FootPrint".
    const kit::Strike quake{.id = "kj2atm", .from = 7, .to = 61, .w = 300, .h = 70, .joint = kit::Figure::Joint::FootFront, .dx = 120};
    move("Gravitational_Stomp", 2925, M::sequence({{0, L::windUp()}, {7, L::stomp()}, {62, L::stomp()}}, {quake},
                                                  {{.kind = K::Crack, .from = 7, .to = 62, .x = 160, .y = 0, .size = 280, .color = L::shadowColor}}))
        .at(2929, machine.addQi(12))
        .at(2932, effect.startShake(3, 3))
        .at(2986, effect.endShake())
        .at(2987, either(ifHit("kj2"), plays("Annihilation_FootPrint"), plays("MISS3")));
    move("MISS3", 2988, M::held(L::slump()))
        .at(2988, machine.stopMove())
        .at(2994, machine.idle());
    move("Annihilation_FootPrint", 2995, M::sequence({{0, L::raise()}, {7, L::stomp()}, {41, L::stance()}}, {M::box.foot("kj22atm", 7, 10, 140, 90)}))
        .at(2998, effect.startShake(3, 3))
        .at(3000, effect.endShake())
        .at(3002, add("DDHR"), add("FA"), effect.shake(4, 6))
        .at(3036, machine.endAct())
        .at(3040, machine.idle());

    // The time stop: back in neutral while the opponent is still held.
    move("Pause_Walker", 3041, M::charge(25, {}, L::bladeColor))
        .at(3045, machine.addQi(6))
        .at(3048, add("U"))
        .at(3059, addOnTarget("Strings"))
        .at(3061, machine.endAct())
        .at(3065, machine.idle());

    // The second throw: a grab, a knee into the held opponent and the slam.
    move("摔2", 3066, M::sequence({{0, L::windUp()}, {3, L::thrust()}, {8, L::upper()}, {13, L::slash()}, {19, L::stance()}},
                                  {M::box.blade("sh1atm", 3, 5, 110, 90), M::box.foot("jr3atm", 8, 10, 90, 80),
                                   M::box.blade("sh22atm", 13, 16, 130, 100)}))
        .at(3068, machine.addQi(10))
        .at(3084, machine.idle());
    move("招3", 3085, M::sequence({{0, L::gather()}, {24, L::gather()}, {27, L::thrust()}, {36, L::stance()}}, {M::box.blade("zh3atm", 27, 30, 120, 80)}))
        .at(3088, machine.addQi(20))
        .at(3112, add("GFY"), effect.shake(0, 3), add("dan"))
        .at(3121, machine.idle());

    // The dash super behind "岚生2".
    move("Shadow_Slash", 3122, M::sequence({{0, L::raise()}, {35, L::raise()}, {38, L::sprint()}, {46, L::slash()}, {52, L::stance()}},
                                           // The dash passes through the opponent: the last cut
                                           // falls behind him, where it stands.
                                           {M::box.blade("bs3atm", 38, 41, 130, 90),
                                            {.id = "bsatm", .from = 44, .to = 47, .w = 220, .h = 120, .joint = kit::Figure::Joint::Hip, .dx = -100}}))
        .at(3126, bisha("岚生2"))
        .at(3157, effect.endBisha())
        .at(3160, add("TRT"), add("FT"), effect.shake(2, 2), machine.dash(5))
        .at(3168, machine.dashStop())
        .at(3170, machine.endAct())
        .at(3174, machine.idle());

    // The maidens super behind "岚生1": every hit of "Maidens" lands while hits-up is on.
    move("超必杀", 3175, M::sequence({{0, L::raise()}, {74, L::raise()}, {77, L::gather()}, {189, L::gather()}, {193, L::bow()}}))
        .at(3179, bisha("岚生1"))
        .at(3249, effect.endBisha())
        .at(3252, addOnTarget("Maidens"), effect.startShake(3, 3), hitsUp(true))
        .at(3360, hitsUp(false))
        .at(3364, machine.endAct(), effect.endShake())
        .at(3367, add("petal_chan"))
        .at(3368, machine.idle());

    // The black-flame super behind "岚生2": its dash's "bsk" leads into "BlackFlames".
    move("上必杀", 3369, M::sequence({{0, L::raise()}, {52, L::raise()}, {55, L::sprint()}, {63, L::slash()}, {69, L::stance()}},
                                   {M::box.blade("bskatm", 55, 58, 120, 90)}))
        .at(3373, bisha("岚生2"))
        .at(3421, effect.endBisha())
        .at(3424, add("DDHS"), effect.shake(0, 3), machine.dash(5))
        .at(3432, machine.dashStop())
        .at(3438, either(ifHit("bsk"), plays("BlackFlames"), machine.idle()));
    // "BlackFlames": the flames hit without pushing, so the closing thrust "zh32" still
    // reaches the opponent and drives it into a side for the wall crash.
    move("BlackFlames", 3439, M::sequence({{0, L::stance()}, {6, L::dive()}, {12, L::slash()}, {59, L::thrust()}, {66, L::upper()}, {79, L::stance()}},
                                          {M::box.blade("bs1atm", 14, 40, 130, 100), M::box.blade("zh32atm", 60, 63, 150, 110)},
                                          {{.kind = K::Flame, .from = 12, .to = 72, .x = 40, .y = -70, .size = 140, .color = L::shadowColor}}))
        .at(3445, add("fer"))
        .at(3448, fighter.moveToTarget(50, 0, true))
        .at(3449, add("fer"))
        .at(3451, effect.startShake(2, 2))
        .at(3504, crash)
        .at(3511, effect.endShake())
        .at(3514, machine.endAct())
        .at(3518, machine.idle());

    // The opening of "I_AM_ZENITH": its own box "sh21" holds the opponent for the whole scene.
    move("Highest", 3519, M::sequence({{0, L::gather()}, {14, L::thrust()}, {36, L::thrust()}}, {M::box.blade("sh21atm", 15, 35, 120, 90)}))
        .at(3534, add("Fx"), effect.shake(4, 4))
        .at(3555, either(ifHit("sh21"), plays("I_AM_ZENITH"), plays("MISS4")));
    move("MISS4", 3556, M::held(L::slump()))
        .at(3556, effect.shake(2, 2))
        .at(3562, machine.idle());
    move("I_AM_ZENITH", 3563,
         M::sequence({{0, L::raise()}, {470, L::gather()}, {473, L::slash()}, {642, L::upper()}, {652, L::gather()}, {1293, L::gather()},
                      {1296, L::slash()}, {1313, L::bow()}},
                     {M::box.blade("sbvatm", 473, 476, 140, 100), M::box.blade("sbvatm", 642, 645, 140, 100), M::box.blade("sh2atm", 1296, 1299, 160, 120)},
                     {{.kind = K::Aura, .from = 2, .to = 1290, .x = 0, .y = -80, .size = 160, .color = L::shadowColor}}))
        .at(3565, add("Purple"), view.stageShown(), view.focusSelf(3))
        .at({4036, 4205}, effect.shake(5, 5))
        .at(4215, effect.startShake(5, 5))
        .at(4856, effect.endBisha())
        .at(4859, add("TT2R"))
        .at(4869, effect.endShake())
        .at(4872, machine.endAct())
        .at(4876, machine.idle());
}

}  // namespace englishLabelFighter
