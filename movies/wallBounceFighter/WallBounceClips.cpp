#include "WallBounceClips.h"

#include "BackLayerClip.h"
#include "BulletClip.h"
#include "EffectClip.h"
#include "WallBounceLook.h"
#include "WallCrashClip.h"

namespace wallBounceFighter {

using K = kit::Mark::Kind;
using L = WallBounceLook;

namespace {

kit::Mark mark(K kind, int from, int to, double size, uint32_t color, double y = -30, double angle = 0) {
    return {.kind = kind, .from = from, .to = to, .y = y, .size = size, .angle = angle, .color = color};
}

// A dust puff of a run start or a step: `endActOn` 14 or 16, out of the fight 40 frames later.
kit::Child dust(const char* name, int endActOn, double size) {
    const int leaves = endActOn + 40;
    return kit::child<kit::EffectClip>(name, kit::Effect{.frames = leaves + 2, .crossMap = true, .endActOn = endActOn,
                                                          .removals = {leaves}, .marks = {mark(K::Smoke, 2, 20, size, L::dust, -15)}});
}

// A front impact layer: out of the stage's bounds, its attacking flag off on `endActOn`.
kit::Child front(const char* name, int endActOn, K kind, double size) {
    return kit::child<kit::EffectClip>(name, kit::Effect{.frames = endActOn + 2, .crossMap = true, .endActOn = endActOn,
                                                          .marks = {mark(kind, 2, endActOn, size, L::amber, -40)}});
}

// The back layer of a pair: the same, sent under every sprite on frame 2 and on `backOn`.
kit::Child back(const char* name, int endActOn, std::vector<int> backOn, double size) {
    backOn.insert(backOn.begin(), 2);
    return kit::child<BackLayerClip>(name, kit::Effect{.frames = endActOn + 2, .crossMap = true, .endActOn = endActOn,
                                                        .marks = {mark(K::Crack, 2, endActOn, size, L::dust, -5)}},
                                     backOn);
}

kit::Child shot(const char* name) {
    return kit::child<kit::BulletClip>(name, 4, std::vector<kit::Mark>{mark(K::Orb, 1, 4, 36, L::amber, 0)},
                                       rt::Rectangle{-40, -40, 80, 80}, mark(K::Blast, 1, 6, 60, L::white, 0));
}

}  // namespace

const kit::Child WallBounceClips::runStart = dust("runstart", 14, 70).at(-30, 0);
const kit::Child WallBounceClips::step = dust("setpstart", 16, 50).at(-10, 0);
const kit::Child WallBounceClips::step2 = dust("setpstart2", 16, 60).at(-30, 0);
const kit::Child WallBounceClips::step3 = dust("setpstart3", 16, 50).at(10, 0);
const kit::Child WallBounceClips::step4 = dust("setpstart4", 16, 60).at(-20, 0);
const kit::Child WallBounceClips::hits = front("wada", 65, K::Blast, 120).at(70, 0);
const kit::Child WallBounceClips::hits100 = back("wada100", 65, {55, 63}, 160).at(70, 0);
const kit::Child WallBounceClips::ground = front("fxog", 65, K::Rock, 110).at(60, 0);
const kit::Child WallBounceClips::ground2 = back("fxog2", 65, {55, 63}, 150).at(60, 0);
const kit::Child WallBounceClips::hits2 = front("wada2", 118, K::Blast, 140).at(80, 0);
const kit::Child WallBounceClips::hits4 = back("wada4", 118, {108, 116}, 180).at(80, 0);
const kit::Child WallBounceClips::hits6 = back("wada600", 118, {108, 116}, 220).at(60, 0);
const kit::Child WallBounceClips::clone =
    kit::child<kit::EffectClip>("fenshen", kit::Effect{.frames = 30,
                                                       .boxes = {{"kj23atm", 4, 9, {-10, -120, 120, 110}},
                                                                 {"kj24atm", 14, 20, {-10, -120, 140, 110}}},
                                                       .endActOn = 24,
                                                       .marks = {mark(K::Shadow, 2, 28, 120, L::amber, -60)}})
        .at(40, 0);
const kit::Child WallBounceClips::clone2 =
    kit::child<kit::EffectClip>("fenshen2", kit::Effect{.frames = 26,
                                                        .boxes = {{"kj25atm", 3, 20, {-20, -120, 120, 110}}},
                                                        .endActOn = 22,
                                                        .moves = {{2, 15, 0}},
                                                        .dampings = {{15, 4, 0}},
                                                        .marks = {mark(K::Shadow, 2, 24, 120, L::violet, -60)}})
        .at(20, 0);
const kit::Child WallBounceClips::riser =
    kit::child<kit::EffectClip>("UEEEEEEEEE", kit::Effect{.frames = 20,
                                                          .boxes = {{"zh32atm", 2, 10, {-20, -200, 140, 200}}},
                                                          .crossMap = true,
                                                          .endActOn = 15,
                                                          .marks = {mark(K::Wind, 2, 16, 140, L::amber, -100, -90)}})
        .at(40, 0);
const kit::Child WallBounceClips::quake =
    kit::child<BackLayerClip>("whito", kit::Effect{.frames = 141,
                                                   .boxes = {{"bsatm", 4, 8, {-200, -160, 400, 170}},
                                                             {"bs3atm", 70, 120, {-200, -120, 400, 130}}},
                                                   .crossMap = true,
                                                   .endActOn = 139,
                                                   .marks = {mark(K::Crack, 2, 139, 300, L::dust, -5), mark(K::Rock, 4, 60, 200, L::dust, -40)}},
                              std::vector<int>{2, 129, 137})
        .at(0, 0);
const kit::Child WallBounceClips::lastBlow =
    kit::child<kit::EffectClip>("tameno", kit::Effect{.frames = 24,
                                                      .endActOn = 12,
                                                      .marks = {mark(K::Blast, 2, 14, 180, L::amber, -80)}})
        .at(60, 0);
const kit::Child WallBounceClips::finisher =
    kit::child<kit::EffectClip>("Pelda2", kit::Effect{.frames = 14,
                                                      .boxes = {{"sbs2atm", 2, 9, {-20, -140, 180, 140}}},
                                                      .endActOn = 11,
                                                      .marks = {mark(K::Slash, 2, 10, 150, L::white, -70)}})
        .at(50, 0);
const kit::Child WallBounceClips::shot1 = shot("zh1").at(20, -60);
const kit::Child WallBounceClips::shot2 = shot("zh12").at(20, -70);
const kit::Child WallBounceClips::shot3 = shot("zh13").at(70, -40);

rt::DisplayObjectPtr WallBounceClips::wall() { return std::make_shared<WallCrashClip>(wallColor); }

rt::DisplayObjectPtr WallBounceClips::wall2() { return std::make_shared<WallCrashClip>(wall2Color); }

}  // namespace wallBounceFighter
