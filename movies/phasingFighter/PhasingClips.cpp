/*
 * Defines the clips the moves launch, each as a recipe from which a child is made under a fixed
 * instance name. Simple ones are described by data alone: a frame count, labels, boxes, motion and
 * marks for a general effect clip. Others name a class of their own, for behaviour that needs
 * code. Flying and lingering clips loop by jumping back to a label until something sends them on.
 * The colours are compile-time constants, so these static objects do not depend on another file
 * being initialised first.
 */
#include "PhasingClips.h"

#include "BanClip.h"
#include "EffectClip.h"
#include "PhasingLook.h"
#include "PillarClip.h"
#include "SpikeClip.h"
#include "VolleyShurikenClip.h"
#include "WoodDragonClip.h"

namespace phasingFighter {

using K = kit::Mark::Kind;
using L = PhasingLook;

namespace {

// Shortens the common case: `x` keeps its default, and without a `y` the mark sits at -30, a
// little above the clip's origin.
kit::Mark mark(K kind, int from, int to, double size, uint32_t color, double y = -30, double angle = 0) {
    return {.kind = kind, .from = from, .to = to, .y = y, .size = size, .angle = angle, .color = color};
}

}  // namespace

const kit::Child PhasingClips::sw = kit::child<BanClip>("sw");
const kit::Child PhasingClips::unnnn = kit::child<kit::EffectClip>(
    "unnnn", kit::Effect{.frames = 14, .toBackOn = 1, .marks = {mark(K::Shadow, 2, 12, 90, L::barkColor, -10),
                                                                mark(K::Petals, 2, 10, 60, L::leafColor, -50)}});
// The flight loops: frame 14 jumps back to "飞行" on 2, until touching the floor plays "落地" on 15.
// There the speed is set to 0, which ends the 20 by 20 motion given on frame 1, and the remaining
// frames play out on the spot.
const kit::Child PhasingClips::slj = kit::child<kit::EffectClip>(
    "slj", kit::Effect{.frames = 40,
                       .labels = {{2, "飞行"}, {15, "落地"}},
                       .shakes = {{15, 1, 2}},
                       .moves = {{1, 20, 20}, {15, 0, 0}},
                       .touchFloor = kit::Effect::Play{1, "落地"},
                       .plays = {{14, "飞行"}},
                       .marks = {mark(K::Bolt, 2, 14, 14, L::barkColor, 0, 45), mark(K::Spark, 15, 20, 24, L::veilColor, 0)}})
                                        .at(40, -60);
// Speeds up from 15 to 19 on frame 7, then loops from 15 back to 4. The box covers 2 to 15, the
// flight alone, so the "hit" part from 16 that the floor starts carries no box. Damping begins on
// that same frame.
const kit::Child PhasingClips::dk = kit::child<kit::EffectClip>(
    "dk", kit::Effect{.frames = 30,
                      .labels = {{4, "loop"}, {16, "hit"}},
                      .boxes = {{"k31atm", 2, 15, {-20, -20, 40, 40}, true}},
                      .moves = {{2, 15, 15}, {7, 19, 19}},
                      .dampings = {{16, 10, 10}},
                      .touchFloor = kit::Effect::Play{3, "hit"},
                      .plays = {{15, "loop"}},
                      .marks = {mark(K::Ring, 2, 15, 22, 0xC8CCD4, 0), mark(K::Spark, 16, 24, 30, L::leafColor, 0)}})
                                       .at(30, -80);
const kit::Child PhasingClips::dcmc = kit::child<kit::EffectClip>(
    "dcmc", kit::Effect{.frames = 14, .shakes = {{2, 3, 3}}, .marks = {mark(K::Blast, 2, 10, 60, L::veilColor, -60)}});
const kit::Child PhasingClips::hen = kit::child<kit::EffectClip>(
    "hen", kit::Effect{.frames = 16, .toBackOn = 2, .marks = {mark(K::Smoke, 2, 14, 100, L::barkColor, -10)}});

// Sent behind the other sprites, while its partner below stays in front and is tilted by -60, so
// the vines close in from both sides.
const kit::Child PhasingClips::zh2tengshu = kit::child<kit::EffectClip>(
    "zh2tengshu", kit::Effect{.frames = 30, .toBackOn = 2, .marks = {mark(K::Petals, 2, 26, 120, L::leafColor, -30)}}).at(80, 0);
const kit::Child PhasingClips::zh2tengshu1 = kit::child<kit::EffectClip>(
    "zh2tengshu1", kit::Effect{.frames = 30, .marks = {mark(K::Wind, 2, 26, 140, L::leafColor, -110, -60)}}).at(90, 0);
const kit::Child PhasingClips::hr3 = kit::child<PillarClip>("hr3").at(60, 0);
const kit::Child PhasingClips::bflw = kit::child<kit::EffectClip>(
    "bflw", kit::Effect{.frames = 20, .marks = {mark(K::Petals, 2, 18, 110, L::leafColor, -70)}}).at(60, 0);
// The removal on 33 comes before the last frame, 35, and after the ring ends on 30, so the clip
// goes once nothing is left to draw.
const kit::Child PhasingClips::OK = kit::child<kit::EffectClip>(
    "OK", kit::Effect{.frames = 35, .shakes = {{2, 3, 3}}, .toBackOn = 1, .removals = {33},
                      .marks = {mark(K::Ring, 2, 30, 90, L::veilColor, -60)}});
// The box starts at the clip's origin and reaches 200 forward and 140 up, on frames 3 to 6, while
// the blast mark is still showing.
const kit::Child PhasingClips::mmm = kit::child<kit::EffectClip>(
    "mmm", kit::Effect{.frames = 35, .boxes = {{"zh3bs1atm", 3, 6, {0, -140, 200, 140}}}, .shakes = {{2, 3, 3}}, .toBackOn = 1,
                       .removals = {33}, .marks = {mark(K::Blast, 2, 20, 140, L::veilColor, -70)}});
const kit::Child PhasingClips::hitt = kit::child<kit::EffectClip>(
    "hitt", kit::Effect{.frames = 16, .marks = {mark(K::Blast, 2, 12, 120, L::barkColor, -60)}}).at(60, 0);
const kit::Child PhasingClips::dmm = kit::child<kit::EffectClip>(
    "dmm", kit::Effect{.frames = 20, .toBackOn = 2, .marks = {mark(K::Crack, 2, 18, 200, L::barkColor, 0)}});
// Starts 100 above the fighter's origin, as negative `y` is up.
const kit::Child PhasingClips::POP = kit::child<WoodDragonClip>("POP").at(40, -100);
const kit::Child PhasingClips::WUslj = kit::child<VolleyShurikenClip>("WUslj").at(30, -90);
const kit::Child PhasingClips::ocks = kit::child<kit::EffectClip>(
    "ocks", kit::Effect{.frames = 24, .marks = {mark(K::Ring, 2, 20, 200, L::veilColor, -60)}});
const kit::Child PhasingClips::floor1 = kit::child<kit::EffectClip>(
    "floor1", kit::Effect{.frames = 30, .toBackOn = 2, .marks = {mark(K::Crack, 2, 28, 240, L::barkColor, 0)}});
// Frame 189 jumps back to "loop" on 2, so the closing part from 190 is reached by a jump to "end"
// from outside. The marks split at the same point: the aura stops on 189 and the smoke starts on
// 190.
const kit::Child PhasingClips::VeilSpace = kit::child<kit::EffectClip>(
    "VeilSpace", kit::Effect{.frames = 200, .labels = {{2, "loop"}, {190, "end"}},
                             // The opponent held in the void is struck twice, "SAI" then "SAI02".
                             .boxes = {{"SAIatm", 20, 23, {-150, -200, 300, 220}}, {"SAI02atm", 40, 43, {-150, -200, 300, 220}}},
                             .plays = {{189, "loop"}},
                             .marks = {mark(K::Aura, 2, 189, 420, L::veilColor, -80), mark(K::Smoke, 190, 198, 300, L::veilColor, -80)}});
// Each of the three frames places its own spike, on its own slope.
const kit::Child PhasingClips::tz{"tz", [](int frame) -> rt::DisplayObjectPtr {
                                      // These are frames of the character clip's timeline. If the
                                      // move that places the spikes shifts, the numbers must shift
                                      // with it, or the last spike, which answers for every other
                                      // frame, is made instead.
                                      if (frame == 1341) return std::make_shared<SpikeClipOf<35, 15>>();
                                      if (frame == 1342) return std::make_shared<SpikeClipOf<20, 30>>();
                                      return std::make_shared<SpikeClipOf<30, 20>>();
                                  }};

}  // namespace phasingFighter
