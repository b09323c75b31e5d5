/*
 * Lays out four effect clips purely as data handed to the EffectClip constructor: lengths, strike
 * boxes, movement and drawn marks. The two barrages generate their boxes and their slashes from
 * the same start, end and stride, so each strike has a slash starting on its frame; change those
 * numbers in both calls together.
 */
#include "KnifeAttackClips.h"

#include <string>
#include <vector>

#include "KnifeLook.h"

namespace knifeStopFighter {

using kit::Mark;

namespace {

// A box of `id` for two frames out of every `stride`, from `from` to `to`.
std::vector<kit::Effect::Box> flurry(const std::string& id, int from, int to, int stride, const rt::Rectangle& area) {
    std::vector<kit::Effect::Box> boxes;
    // The bound drops a box whose second frame would pass `to`. From 3 to 48 by 5 the boxes start
    // at 3, 8 and so on up to 43; 48 is left out because it would need frame 49.
    for (int f = from; f + 1 <= to; f += stride) boxes.push_back({id, f, f + 1, area});
    return boxes;
}

std::vector<Mark> slashes(int from, int to, int stride, uint32_t color) {
    std::vector<Mark> marks;
    // The index, not the frame, varies the look: x cycles through 40, 60, 80 while y and angle
    // alternate between -60, -30 and -90, 30 degrees, so the pattern repeats after six slashes.
    for (int f = from, i = 0; f + 2 <= to; f += stride, ++i)
        marks.push_back({.kind = Mark::Kind::Slash, .from = f, .to = f + 2, .x = 40.0 + (i % 3) * 20, .y = -60.0 - (i % 2) * 30,
                         .size = 90, .angle = i % 2 ? 30.0 : -30.0, .color = color});
    return marks;
}

}  // namespace

LongBarrageClip::LongBarrageClip()
    : EffectClip(kit::Effect{.frames = 240,
                             .boxes = flurry("cbsatm", 2, 230, 6, {0, -140, 160, 140}),
                             .moves = {{1, 1, 0}},
                             .marks = slashes(2, 230, 6, KnifeLook::iceColor)}) {}

IceClip::IceClip()
    : EffectClip(kit::Effect{.frames = 30,
                             .boxes = {{"cbs4", 2, 5, {-110, -140, 220, 150}}},
                             .crossMap = true,
                             .marks = {{.kind = Mark::Kind::Shards, .from = 2, .to = 24, .x = 0, .y = -50, .size = 160,
                                        .color = KnifeLook::iceColor}}}) {}

BarrageClip::BarrageClip()
    : EffectClip(kit::Effect{.frames = 56,
                             .boxes = flurry("zh1atm", 3, 48, 5, {0, -130, 170, 130}),
                             .marks = slashes(3, 48, 5, KnifeLook::iceColor)}) {}

HitFlashClip::HitFlashClip()
    : EffectClip(kit::Effect{.frames = 16,
                             .marks = {{.kind = Mark::Kind::Blast, .from = 2, .to = 14, .x = 0, .y = -70, .size = 220,
                                        .color = KnifeLook::steelColor}}}) {}

}  // namespace knifeStopFighter
