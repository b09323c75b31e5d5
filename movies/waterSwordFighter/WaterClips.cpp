/*
 * Builds the clips once as constants, which the fighter's scripts then add by reference. Small
 * helpers turn a few numbers into marks and harmless effects, while the clips that hit spell out
 * their boxes. The constants are set up during static initialisation, so another file's static
 * initialiser must not read them.
 */
#include "WaterClips.h"

#include "EffectClip.h"
#include "SkillOneCoolDown.h"
#include "WaterSwordLook.h"
#include "WaterfallClip.h"

namespace waterSwordFighter {

using K = kit::Mark::Kind;
using L = WaterSwordLook;

namespace {

// The default y of -30 lifts a mark above the clip's origin, since y grows downwards.
kit::Mark mark(K kind, int from, int to, double size, uint32_t color, double y = -30, double angle = 0) {
    return {.kind = kind, .from = from, .to = to, .y = y, .size = size, .angle = angle, .color = color};
}

// An effect clip without a hit box: `frames` long, its attacking flag off on `endActOn`
// (never for 0), drawn by its marks.
kit::Child shown(const char* name, int frames, int endActOn, std::vector<kit::Mark> marks) {
    return kit::child<kit::EffectClip>(name, kit::Effect{.frames = frames, .crossMap = true, .endActOn = endActOn, .marks = std::move(marks)});
}

// A small splash where the fighter stands.
kit::Child drop(const char* name, int endActOn, double size) {
    // The length follows from the flag's frame: 5 gives 11 frames with the splash on 2 to 9, and 9
    // gives 15 frames with it on 2 to 13.
    return shown(name, endActOn + 6, endActOn, {mark(K::Splash, 2, endActOn + 4, size, L::waterColor, -20)});
}

}  // namespace

const kit::Child WaterClips::wake = shown("cjb1", 12, 5, {mark(K::Wind, 2, 10, 70, L::foamColor, -50, 180)}).at(-30, 0);
const kit::Child WaterClips::landing = drop("水花0", 9, 80);
// The box is relative to the clip: x -80 placed at 70 starts 10 behind the fighter and ends 190
// ahead. Its id needs a row in the root's attack table.
const kit::Child WaterClips::wheel =
    kit::child<kit::EffectClip>("水车", kit::Effect{.frames = 24,
                                                   .boxes = {{"tz", 2, 5, {-80, -90, 200, 320}}},
                                                   .crossMap = true,
                                                   .endActOn = 9,
                                                   .marks = {mark(K::Ring, 2, 20, 170, L::waterColor, 20),
                                                             mark(K::Splash, 4, 22, 130, L::foamColor, 60)}})
        .at(70, 20);
const kit::Child WaterClips::coolDown = kit::child<SkillOneCoolDown>("ban");
const kit::Child WaterClips::splash = drop("水花", 5, 90).at(40, 0);
// The dash slash adds these two frames apart and each lasts 11, so they overlap and need names of
// their own.
const kit::Child WaterClips::splashes[4] = {drop("水花1", 5, 80).at(30, 0), drop("水花2", 5, 80).at(20, 0),
                                            drop("水花3", 5, 80).at(10, 0), drop("水花4", 5, 80).at(0, 0)};
const kit::Child WaterClips::dropSmall0 = drop("小水花0", 9, 70).at(-40, 0);
const kit::Child WaterClips::dropSmall = drop("小水花", 9, 70).at(40, 0);
const kit::Child WaterClips::dropLarge = shown("大水花", 20, 14, {mark(K::Splash, 2, 18, 150, L::waterColor, -50, 90)}).at(-20, 0);
const kit::Child WaterClips::dropLarge1 = shown("大水花1", 20, 14, {mark(K::Splash, 2, 18, 150, L::deepColor, -50, 90)}).at(20, 0);
const kit::Child WaterClips::foam = shown("泡沫", 22, 14, {mark(K::Orb, 2, 20, 110, L::foamColor, -70), mark(K::Ring, 4, 20, 140, L::waterColor, -70)}).at(70, 0);
const kit::Child WaterClips::waterfall = kit::child<WaterfallClip>("瀑布").at(130, 0);
// The box stands on frames 3 to 6 only, so the falling water seen afterwards doesn't strike.
const kit::Child WaterClips::rain =
    kit::child<kit::EffectClip>("下雨", kit::Effect{.frames = 32,
                                                   .boxes = {{"kzbs", 3, 6, {-40, -60, 320, 460}}},
                                                   .crossMap = true,
                                                   .endActOn = 9,
                                                   .marks = {mark(K::Shards, 2, 28, 260, L::waterColor, 150, 90),
                                                             mark(K::Splash, 10, 30, 200, L::foamColor, 330)}})
        .at(90, 0);
// The 0 leaves the attacking flag alone for the clip's whole life.
const kit::Child WaterClips::flame = shown("火焰", 30, 0, {mark(K::Flame, 2, 28, 170, L::fireColor, -80)}).at(80, 0);
const kit::Child WaterClips::flame2 =
    shown("火焰2", 36, 0, {mark(K::Flame, 2, 34, 240, L::fireColor, -110), mark(K::Blast, 4, 20, 200, 0xFFD060, -90)}).at(110, 0);

}  // namespace waterSwordFighter
