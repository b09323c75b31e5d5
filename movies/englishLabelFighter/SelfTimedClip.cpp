/*
 * Builds any of the listed clips from one static table of rows. The constructor looks up the row
 * for its Timed value, hands the row's effect to the base class, then schedules the row's shakes
 * and hit boxes on the clip's frames. The class name comes from the same row, so the symbol and
 * the behaviour can't drift apart. Changing a clip means changing its row; the code below the
 * table applies to every one of them.
 */
#include "SelfTimedClip.h"

#include <map>

#include "EnglishLook.h"

namespace englishLabelFighter {

using K = kit::Mark::Kind;

namespace {

// The fighter's shadow violet, petal pink and blade silver, and the black of his flames.
constexpr uint32_t violet = EnglishLook::shadowColor;
constexpr uint32_t blossom = EnglishLook::petalColor;
constexpr uint32_t moon = EnglishLook::bladeColor;
constexpr uint32_t ember = 0x3A1E4E;

// The rows are built on the first call and kept for the whole run, so references handed out by
// row() stay valid. A local static also avoids depending on the initialization order of other
// source files.
const std::map<Timed, SelfTimed>& table() {
    static const std::map<Timed, SelfTimed> rows{
        {Timed::T5, {"Timeline_5", {.endActOn = 9, .toBack = true, .mark = K::Ring, .color = moon, .size = 70}}},
        {Timed::T50, {"Timeline_50", {.endActOn = 96, .toBack = true, .mark = K::Aura, .color = violet, .size = 130}}},
        {Timed::T137, {"Timeline_137", {.endActOn = 343, .toBack = true, .mark = K::Shadow, .color = ember, .size = 120}}},
        {Timed::T182, {"Timeline_182", {.endActOn = 32, .mark = K::Smoke, .color = ember, .size = 70}}},
        {Timed::T215, {"Timeline_215", {.endActOn = 64, .toBack = true, .mark = K::Wind, .color = violet, .size = 110}}},
        {Timed::T235, {"Timeline_235", {.endActOn = 19, .mark = K::Wind, .color = moon, .size = 80}}},
        {Timed::T299, {"Timeline_299", {.endActOn = 10, .mark = K::Spark, .color = blossom, .size = 60}}},
        {Timed::T724, {"Timeline_724", {.endActOn = 18, .mark = K::Slash, .color = moon, .size = 110}, {{"glkatm", 2, 9}, {"glk2atm", 10, 18}}}},
        {Timed::T726, {"Timeline_726", {.endActOn = 29, .mark = K::Wind, .color = violet, .size = 120}, {{"kj25atm", 2, 29}}}},
        {Timed::T739, {"Timeline_739", {.endActOn = 92, .mark = K::Ring, .color = violet, .size = 150}, {{"ayatm", 2, 31}, {"ay2atm", 32, 61}, {"kj1atm", 62, 92}}}},
        {Timed::T849,
         {"Timeline_849", {.endActOn = 56, .mark = K::Orb, .color = ember, .size = 120}, {{"kj23atm", 2, 5}, {"kj24atm", 29, 32}},
          {{18, 18, 2, 2}, {25, 25, 2, 2}, {32, 32, 2, 2}, {39, 39, 3, 3}}}},
        {Timed::T859, {"Timeline_859", {.endActOn = 69, .mark = K::Slash, .color = violet, .size = 130}}},
        {Timed::T927, {"Timeline_927", {.endActOn = 27, .mark = K::Crack, .color = ember, .size = 130}, {{"kkatm", 2, 13}, {"d5atm", 14, 27}}, {{2, 20, 0, 1}}}},
        {Timed::T1051, {"Timeline_1051", {.endActOn = 34, .mark = K::Blast, .color = violet, .size = 140}}},
        {Timed::T1063, {"Timeline_1063", {.endActOn = 120, .mark = K::Petals, .color = blossom, .size = 170}, {{"sbsatm", 2, 60}, {"sbs2atm", 61, 61}}}},
        {Timed::T1090, {"Timeline_1090", {.endActOn = 37, .mark = K::Smoke, .color = moon, .size = 90}}},
        {Timed::T1124, {"Timeline_1124", {.endActOn = 30, .mark = K::Spark, .color = violet, .size = 80}}},
        {Timed::T1180, {"Timeline_1180", {.endActOn = 1271, .toBack = true, .mark = K::Aura, .color = violet, .size = 220}}},
        {Timed::T1334, {"Timeline_1334", {.endActOn = 173, .toBack = true, .mark = K::Petals, .color = blossom, .size = 160}}},
        {Timed::Gbgfgf180, {"gbgfgf_180", {.endActOn = 59, .toBack = true, .mark = K::Flame, .color = ember, .size = 110}}},
        {Timed::GbgfgfCopy570, {"gbgfgfcopy_570", {.endActOn = 125, .toBack = true, .mark = K::Flame, .color = violet, .size = 130}}},
    };
    return rows;
}

}  // namespace

// at() throws std::out_of_range for a value without a row, so a new Timed enumerator needs its row
// before a clip is made from it.
const SelfTimed& SelfTimedClip::row(Timed which) { return table().at(which); }

std::string SelfTimedClip::className() const { return std::string("englishLabelFighter::") + row(which_).symbol; }

// The base is constructed before which_ is set, so the initializer must look the row up by the
// parameter.
SelfTimedClip::SelfTimedClip(Timed which) : EffectClip(kit::Effect::marked(row(which).effect, violet)), which_(which) {
    const SelfTimed& r = row(which);
    // Equal bounds give a single jolt, as in T849's {18, 18, 2, 2}; T927's {2, 20, 0, 1} shakes
    // vertically on 19 frames.
    for (const ShakeOn& s : r.shakes) during(s.from, s.to, attacker.effect.shake(s.x, s.y));
    // Rows choose only the name and the frames; the rectangle is shared, reaching 70 px to either
    // side and 130 px up from the origin.
    for (const BoxOn& b : r.boxes) hitBox(b.name, b.from, b.to, {-70, -130, 140, 130});
}

}  // namespace englishLabelFighter
