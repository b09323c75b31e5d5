/*
 * Turns a plain description, the `EffectLook`, into a playing attack clip, so a new small effect
 * needs a table row and no class. The movie walks `looks()` once and registers a factory for each
 * row under the row's name.
 */
#include "EffectClip.h"

#include "SummonLook.h"

namespace cloneSummonFighter {

using kit::Mark;
using L = SummonLook;

EffectClip::EffectClip(EffectLook look) : AttackClip(look.frames) {
    if (look.behind) at(1, toBack());
    for (const auto& m : look.marks) art.mark(m);
    // The name in `hit` must be an attack id of the owner. "gdi" gives the box "gdiatm" on frames
    // 2 to 8, from x -50 to 50 and y -150 to 0. With an empty name no box is made, and `area` and
    // `hitTo` have no effect.
    if (!look.hit.empty()) hitBox(look.hit + "atm", 2, look.hitTo, look.area);
}

std::vector<std::pair<std::string, EffectLook>> EffectClip::looks() {
    const auto mark = [](Mark::Kind kind, int from, int to, double x, double y, double size, uint32_t color, double angle = 0) {
        return Mark{.kind = kind, .from = from, .to = to, .x = x, .y = y, .size = size, .angle = angle, .color = color};
    };
    using K = Mark::Kind;
    // In each row the longest mark ends one frame before the last, the frame on which the clip
    // leaves: "tz" has 10 frames and a ring up to 9. A row that names no `hitTo` strikes up to
    // frame 5. The designators must keep the order in which `EffectLook` declares its fields.
    return {
        {"tz", {.frames = 10, .marks = {mark(K::Ring, 2, 9, 0, 0, 120, L::leafColor)}, .hit = "tz", .area = {-70, -60, 140, 60}}},
        {"tzd", {.frames = 16, .marks = {mark(K::Crack, 2, 15, 0, 0, 110, L::woodColor)}, .behind = true}},
        {"k1tx", {.frames = 8, .marks = {mark(K::Slash, 2, 7, 70, -70, 90, L::leafColor, -20)}}},
        {"k2tx", {.frames = 8, .marks = {mark(K::Slash, 2, 7, 70, -70, 90, L::leafColor, 20)}}},
        {"ct", {.frames = 12, .marks = {mark(K::Petals, 2, 11, 60, -60, 70, L::leafColor)}}},
        {"dianbu", {.frames = 10, .marks = {mark(K::Smoke, 2, 9, -10, 0, 60, L::woodColor)}, .behind = true}},
        {"qi", {.frames = 14, .marks = {mark(K::Wind, 2, 13, 0, -60, 90, L::leafColor)}}},
        {"smoke1", {.frames = 20, .marks = {mark(K::Smoke, 2, 19, 40, -20, 110, L::stoneColor)}}},
        {"shu", {.frames = 24, .marks = {mark(K::Rock, 2, 23, 90, 0, 120, L::woodColor), mark(K::Petals, 6, 23, 90, -120, 90, L::leafColor)}}},
        {"za", {.frames = 16, .marks = {mark(K::Crack, 2, 15, 0, 0, 150, L::woodColor), mark(K::Ring, 2, 10, 0, 0, 140, L::goldColor)}, .behind = true}},
        {"gdi", {.frames = 20, .marks = {mark(K::Rock, 2, 19, 0, 0, 110, L::woodColor)}, .hit = "gdi", .area = {-50, -150, 100, 150}, .hitTo = 8}},
        {"bstx", {.frames = 20, .marks = {mark(K::Blast, 2, 19, 0, -90, 220, L::emberColor), mark(K::Rock, 2, 19, 0, 0, 160, L::stoneColor)}}},
        {"hc", {.frames = 12, .marks = {mark(K::Smoke, 2, 11, 40, 0, 90, L::stoneColor)}, .behind = true}},
        {"hc2", {.frames = 12, .marks = {mark(K::Smoke, 2, 11, 40, 0, 90, L::stoneColor)}, .behind = true}},
        {"back", {.frames = 18, .marks = {mark(K::Blast, 2, 17, 0, -100, 200, L::leafColor), mark(K::Rock, 2, 17, 0, 0, 160, L::stoneColor)}}},
    };
}

}  // namespace cloneSummonFighter
