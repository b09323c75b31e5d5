#include "SelfTimedClip.h"

#include <algorithm>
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

const std::map<Timed, SelfTimed>& table() {
    static const std::map<Timed, SelfTimed> rows{
        {Timed::T5, {{.endActOn = 9, .toBack = true, .mark = K::Ring, .color = moon, .size = 70}}},
        {Timed::T50, {{.endActOn = 96, .toBack = true, .mark = K::Aura, .color = violet, .size = 130}}},
        {Timed::T137, {{.endActOn = 343, .toBack = true, .mark = K::Shadow, .color = ember, .size = 120}}},
        {Timed::T182, {{.endActOn = 32, .mark = K::Smoke, .color = ember, .size = 70}}},
        {Timed::T215, {{.endActOn = 64, .toBack = true, .mark = K::Wind, .color = violet, .size = 110}}},
        {Timed::T235, {{.endActOn = 19, .mark = K::Wind, .color = moon, .size = 80}}},
        {Timed::T299, {{.endActOn = 10, .mark = K::Spark, .color = blossom, .size = 60}}},
        {Timed::T724, {{.endActOn = 18, .mark = K::Slash, .color = moon, .size = 110}, {"glkatm", "glk2atm"}}},
        {Timed::T726, {{.endActOn = 29, .mark = K::Wind, .color = violet, .size = 120}, {"kj25atm"}}},
        {Timed::T739, {{.endActOn = 92, .mark = K::Ring, .color = violet, .size = 150}, {"ayatm", "ay2atm", "kj1atm"}}},
        {Timed::T849,
         {{.endActOn = 56, .mark = K::Orb, .color = ember, .size = 120}, {"kj23atm", "kj24atm"},
          {{18, 18, 2, 2}, {25, 25, 2, 2}, {32, 32, 2, 2}, {39, 39, 3, 3}}}},
        {Timed::T859, {{.endActOn = 69, .mark = K::Slash, .color = violet, .size = 130}}},
        {Timed::T927, {{.endActOn = 27, .mark = K::Crack, .color = ember, .size = 130}, {"kkatm", "d5atm"}, {{2, 20, 0, 1}}}},
        {Timed::T1051, {{.endActOn = 34, .mark = K::Blast, .color = violet, .size = 140}}},
        {Timed::T1063, {{.endActOn = 120, .mark = K::Petals, .color = blossom, .size = 170}, {"sbsatm", "sbs2atm"}}},
        {Timed::T1090, {{.endActOn = 37, .mark = K::Smoke, .color = moon, .size = 90}}},
        {Timed::T1124, {{.endActOn = 30, .mark = K::Spark, .color = violet, .size = 80}}},
        {Timed::T1180, {{.endActOn = 1271, .toBack = true, .mark = K::Aura, .color = violet, .size = 220}}},
        {Timed::T1334, {{.endActOn = 173, .toBack = true, .mark = K::Petals, .color = blossom, .size = 160}}},
        {Timed::Gbgfgf180, {{.endActOn = 59, .toBack = true, .mark = K::Flame, .color = ember, .size = 110}}},
        {Timed::GbgfgfCopy570, {{.endActOn = 125, .toBack = true, .mark = K::Flame, .color = violet, .size = 130}}},
    };
    return rows;
}

}  // namespace

const SelfTimed& SelfTimedClip::row(Timed which) { return table().at(which); }

SelfTimedClip::SelfTimedClip(Timed which) : EffectClip(row(which).effect, violet) {
    const SelfTimed& r = row(which);
    for (const ShakeOn& s : r.shakes) during(s.from, s.to, attacker.effect.shake(s.x, s.y));
    // The boxes follow one another over the attacking frames, the last one to the end of the act.
    const int first = 2;
    const int span = std::max<int>(1, r.effect.endActOn - first);
    const int count = static_cast<int>(r.boxes.size());
    for (int i = 0; i < count; ++i) {
        const int from = first + span * i / count;
        const int to = first + span * (i + 1) / count - (i + 1 < count ? 1 : 0);
        hitBox(r.boxes[i], from, to, {-70, -130, 140, 130});
    }
}

}  // namespace englishLabelFighter
