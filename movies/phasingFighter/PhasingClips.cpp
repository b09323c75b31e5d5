#include "PhasingClips.h"

#include "BanClip.h"
#include "EffectClip.h"
#include "PhasingLook.h"

namespace phasingFighter {

using K = kit::Mark::Kind;
using L = PhasingLook;

namespace {

kit::Mark mark(K kind, int from, int to, double size, uint32_t color, double y = -30, double angle = 0) {
    return {.kind = kind, .from = from, .to = to, .y = y, .size = size, .angle = angle, .color = color};
}

}  // namespace

const kit::Child PhasingClips::sw = kit::child<BanClip>("sw");
const kit::Child PhasingClips::unnnn = kit::child<kit::EffectClip>(
    "unnnn", kit::Effect{.frames = 14, .toBackOn = 1, .marks = {mark(K::Shadow, 2, 12, 90, L::barkColor, -10),
                                                                mark(K::Petals, 2, 10, 60, L::leafColor, -50)}});
const kit::Child PhasingClips::slj = kit::child<kit::EffectClip>(
    "slj", kit::Effect{.frames = 40,
                       .labels = {{2, "飞行"}, {15, "落地"}},
                       .shakes = {{15, 1, 2}},
                       .moves = {{1, 20, 20}, {15, 0, 0}},
                       .touchFloor = kit::Effect::Play{1, "落地"},
                       .plays = {{14, "飞行"}},
                       .marks = {mark(K::Bolt, 2, 14, 14, L::barkColor, 0, 45), mark(K::Spark, 15, 20, 24, L::veilColor, 0)}})
                                        .at(40, -60);
const kit::Child PhasingClips::dk = kit::child<kit::EffectClip>(
    "dk", kit::Effect{.frames = 30,
                      .labels = {{4, "loop"}, {16, "hit"}},
                      .boxes = {{"k31atm", 2, 15, {-20, -20, 40, 40}}},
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

}  // namespace phasingFighter
