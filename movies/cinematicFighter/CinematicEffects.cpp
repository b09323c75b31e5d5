/*
 * Keeps one table of drawn marks and hands out effect clips from it by key. Each row goes through
 * `drawn`, which turns a mark kind, colour, size and frame count into a kit effect clip, with a
 * hit box when the row names one. `table` builds the rows once, and `clip` only looks them up, so
 * callers share a row instead of getting their own copy.
 */
#include "CinematicEffects.h"

#include <map>

#include "CinematicLook.h"
#include "EffectClip.h"
#include "rt/ScriptError.h"

namespace cinematicFighter {

using K = kit::Mark::Kind;
using L = CinematicLook;

namespace {

// `name` is the child name the clip is launched under, which need not be the row's key. The colour
// goes in twice, to the mark and to the effect around it. Left out, `hitBox` stays empty and the
// clip carries no hit box.
kit::Child drawn(const char* name, K kind, uint32_t color, double size, int frames, std::optional<std::string> hitBox = {}) {
    return kit::child<kit::EffectClip>(
        name, kit::Effect::marked({.hitBox = std::move(hitBox), .mark = kind, .color = color, .size = size, .frames = frames}, color));
}

// Built on the first call and kept until the program ends, so references to its rows stay valid. A
// key written twice would not be reported: the map keeps just one of the two rows.
const std::map<std::string, kit::Child>& table() {
    static const std::map<std::string, kit::Child> clips{
        {"afterImage", drawn("afterImage", K::Shadow, L::violet, 90, 14)},
        {"bishaWave", drawn("bishaWave", K::Ring, L::cyan, 220, 24)},
        {"blast", drawn("blast", K::Blast, L::violet, 110, 18, "tz")},
        {"blastNear", drawn("blast", K::Blast, L::violet, 110, 18, "zh1")},
        {"circle", drawn("circle", K::Aura, L::cyan, 130, 20)},
        {"dashShade", drawn("dashShade", K::Shadow, L::violet, 80, 12)},
        {"dashShade1", drawn("dashShade1", K::Shadow, L::ink, 80, 14)},
        {"dashSmoke", drawn("dashSmoke", K::Smoke, 0xB8B0C8, 60, 14)},
        {"dashWave", drawn("dashWave", K::Wind, L::cyan, 90, 14)},
        {"expl", drawn("expl", K::Blast, L::ember, 120, 18)},
        {"explWall", drawn("expl", K::Blast, L::ember, 120, 18, "zh37")},
        {"explosion", drawn("explosion", K::Blast, L::ember, 200, 26)},
        {"flame", drawn("flame", K::Flame, L::ember, 120, 22)},
        {"flameNear", drawn("flame", K::Flame, L::ember, 130, 22, "kj24")},
        {"flameLeap", drawn("flame", K::Flame, L::ember, 150, 22, "kj25")},
        {"flash", drawn("flash", K::Spark, 0xFFFFFF, 140, 10)},
        {"ground", drawn("ground", K::Crack, 0x3A2A50, 160, 24)},
        {"ground2", drawn("ground2", K::Rock, 0x5A4A68, 140, 24)},
        {"hitEfx", drawn("hitEfx", K::Spark, L::cyan, 120, 14)},
        {"impact", drawn("impact", K::Slash, 0xFFFFFF, 80, 10)},
        {"kickSmoke", drawn("kickSmoke", K::Wind, L::cyan, 80, 20)},
        {"kickSmoke1", drawn("kickSmoke1", K::Smoke, 0xB8B0C8, 50, 12)},
        {"kickSmoke2", drawn("kickSmoke2", K::Smoke, 0xB8B0C8, 70, 14)},
        {"light", drawn("light", K::Ring, L::cyan, 150, 14)},
        {"shade", drawn("shade", K::Shadow, L::violet, 90, 12)},
        {"shade1", drawn("shade1", K::Shadow, L::violet, 80, 12)},
        {"shade2", drawn("shade2", K::Shadow, L::ink, 80, 12)},
        {"shadow", drawn("shadow", K::Shadow, L::ink, 120, 16)},
        {"smoke", drawn("smoke", K::Smoke, 0xC0B8D0, 80, 16)},
        {"smoke1", drawn("smoke1", K::Smoke, 0xC0B8D0, 70, 16)},
        {"smoke2", drawn("smoke2", K::Smoke, 0xA8A0B8, 90, 18)},
        {"smokeBack", drawn("smokeBack", K::Smoke, 0x9890A8, 110, 18)},
        {"smokeFront", drawn("smokeFront", K::Smoke, 0xC8C0D8, 60, 12)},
        {"smokeJump", drawn("smokeJump", K::Smoke, 0xC8C0D8, 70, 12)},
        {"stepSmoke", drawn("stepSmoke", K::Smoke, 0xC8C0D8, 40, 10)},
        {"teleport", drawn("teleport", K::Bolt, L::cyan, 110, 12)},
        {"teleport1", drawn("teleport1", K::Ring, L::violet, 100, 12)},
        {"tp", drawn("tp", K::Ring, L::cyan, 90, 12)},
        {"vanishSmoke", drawn("vanishSmoke", K::Smoke, L::violet, 100, 16)},
        {"wave", drawn("wave", K::Wind, L::cyan, 130, 14)},
    };
    return clips;
}

}  // namespace

// The move sheets call this while they are being built, as `closingMoves` does for "circle", so a
// misspelled name throws then and not when the playhead reaches the frame.
const kit::Child& CinematicEffects::clip(const std::string& name) {
    const auto& clips = table();
    auto found = clips.find(name);
    if (found == clips.end()) throw rt::ScriptError("cinematic fighter: no effect clip " + name);
    return found->second;
}

}  // namespace cinematicFighter
