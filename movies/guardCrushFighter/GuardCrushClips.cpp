/*
 * Describes each effect as data: a frame count, a list of drawn marks and, for two of them, a hit
 * box. The five sparks are functions that build a new clip on each call. The placed and launched
 * effects are constants, set up at program start, whose name, offset and build function the move
 * tables read, as in C::dashRing.build(60).
 */
#include "GuardCrushClips.h"

#include "CutEffectClip.h"
#include "EffectClip.h"
#include "GuardCrushLook.h"
#include "OverlayClip.h"
#include "PlacedEffectClip.h"

namespace guardCrushFighter {

using K = kit::Mark::Kind;
using L = GuardCrushLook;

namespace {

// The two optional values come last, so an angle needs its y written out: the tail strike passes 0
// and then -70.
kit::Mark mark(K kind, int from, int to, double size, uint32_t color, double y = 0, double angle = 0) {
    return {.kind = kind, .from = from, .to = to, .y = y, .size = size, .angle = angle, .color = color};
}

std::shared_ptr<kit::KitClip> picture(int frames, std::vector<kit::Mark> marks) {
    return rt::make<kit::EffectClip>(kit::Effect{.frames = frames, .marks = std::move(marks)});
}

// The seven bursts share marks and length and differ in name, slash angle and boxes; an empty box
// list leaves a burst a picture only.
kit::Child burst(const char* name, std::vector<kit::Effect::Box> boxes, double angle) {
    return kit::child<kit::EffectClip>(
        name, kit::Effect{.frames = 14,
                          .boxes = std::move(boxes),
                          .crossMap = true,
                          .marks = {mark(K::Slash, 2, 10, 190, L::crimson, -60, angle), mark(K::Spark, 3, 9, 90, L::ember, -60)}});
}

}  // namespace

// The five sparks keep one rhythm: no mark starts before frame 2, and the last ends two frames
// short of the clip, here 6 of 8.
std::shared_ptr<kit::KitClip> GuardCrushClips::quan() { return picture(8, {mark(K::Blast, 2, 6, 50, L::ember)}); }
std::shared_ptr<kit::KitClip> GuardCrushClips::zhongji() {
    return picture(10, {mark(K::Blast, 2, 8, 80, L::ember), mark(K::Ring, 2, 7, 70, L::steel)});
}
std::shared_ptr<kit::KitClip> GuardCrushClips::zhongjian() {
    return picture(10, {mark(K::Slash, 2, 8, 130, L::crimson), mark(K::Spark, 2, 6, 70, L::ember)});
}
std::shared_ptr<kit::KitClip> GuardCrushClips::jian() { return picture(8, {mark(K::Slash, 2, 6, 90, L::crimson)}); }
std::shared_ptr<kit::KitClip> GuardCrushClips::dg() {
    return picture(16, {mark(K::Blast, 2, 14, 220, L::crimson), mark(K::Crack, 2, 14, 200, L::ember), mark(K::Ring, 3, 12, 240, L::steel)});
}

// Goes up on frame 905, three frames ahead of the "kbs" box on 908, which does the hitting.
const kit::Child GuardCrushClips::airSuperFlare =
    kit::child<PlacedEffectClip>("air_cbs_effect_35", PlacedEffect{.frames = 26, .toBack = true, .marks = {mark(K::Aura, 2, 24, 260, L::crimson, -80)}})
        .at(40, 0);
const kit::Child GuardCrushClips::cut = kit::child<CutEffectClip>("effect_CZ_15").at(120, -40);
const kit::Child GuardCrushClips::dashRing =
    kit::child<PlacedEffectClip>("effect_dash_yuanjian_8", PlacedEffect{.frames = 12, .marks = {mark(K::Ring, 2, 10, 90, L::steel, -50, 90)}})
        .at(-20, 0);
const kit::Child GuardCrushClips::crater =
    kit::child<PlacedEffectClip>("坑复制_22", PlacedEffect{.frames = 30, .crossMap = true, .toBack = true,
                                                      .marks = {mark(K::Crack, 2, 28, 180, L::ember, -4), mark(K::Smoke, 2, 20, 140, L::steel, -30)}})
        .at(60, 0);
// The box is centred on the clip's origin, x -80 to 80 and y -60 to 60, because the launch puts
// that origin on the opponent.
const kit::Child GuardCrushClips::tailStrike =
    kit::child<kit::EffectClip>("尾击", kit::Effect{.frames = 20,
                                                   .boxes = {{"u3", 3, 6, {-80, -60, 160, 120}}},
                                                   .crossMap = true,
                                                   .endActOn = 10,
                                                   .marks = {mark(K::Slash, 2, 12, 220, L::crimson, 0, -70), mark(K::Blast, 3, 10, 120, L::ember)}});
// The cut-scene adds this on 1112 and removes it by this name on 1164, so the two names must stay
// equal.
const kit::Child GuardCrushClips::veil =
    kit::child<kit::EffectClip>("黑图", kit::Effect{.frames = 70, .crossMap = true, .marks = {mark(K::Shadow, 2, 68, 900, 0x0A0608, -120)}});
// Order matters: the cut-scene launches index 0 to 6 on every second frame from 1140 to 1152, so
// the entry with the box must stay last.
const kit::Child GuardCrushClips::bursts[7] = {
    burst("air", {}, -30),  burst("air2", {}, 30), burst("air3", {}, -60), burst("air4", {}, 60),
    burst("air5", {}, -10), burst("air6", {}, 10), burst("air7", {{"cbs3", 3, 4, {-90, -160, 180, 180}}}, 90)};

// Handed to screen.show by address, as red is, so both must stay static and take no arguments.
rt::DisplayObjectPtr GuardCrushClips::tracea() {
    return rt::make<kit::OverlayClip>(kit::Overlay{.frames = 115, .veil = 0x1A0208, .veilAlpha = 0.3});
}

rt::DisplayObjectPtr GuardCrushClips::red() {
    return rt::make<kit::OverlayClip>(kit::Overlay{.frames = 60, .veil = 0xFF0000, .veilAlpha = 0.35});
}

}  // namespace guardCrushFighter
