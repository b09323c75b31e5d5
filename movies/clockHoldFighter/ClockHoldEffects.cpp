#include "ClockHoldEffects.h"

#include "ClockHoldLook.h"
#include "EffectClip.h"

namespace clockHoldFighter {

using K = kit::Mark::Kind;
using L = ClockHoldLook;

namespace {

// An effect of the fighter: it crosses the stage's edges and removes itself on `removeOn`;
// its art is one mark over its frames.
kit::Child fx(const char* name, kit::Effect e, int removeOn, K kind, double size, uint32_t color, double y = -50) {
    e.frames = removeOn + 2;
    e.crossMap = true;
    e.removals = {removeOn};
    e.marks = {{.kind = kind, .from = 2, .to = removeOn, .x = 0, .y = y, .size = size, .color = color}};
    return kit::child<kit::EffectClip>(name, e);
}

const rt::Rectangle ahead{-40, -120, 150, 120};

}  // namespace

const kit::Child ClockHoldEffects::stepDust = fx("h", {.endActOn = 1}, 35, K::Smoke, 40, L::dustColor, -10).at(-20, 0);
const kit::Child ClockHoldEffects::airWave = fx("qb", {.endActOn = 1}, 16, K::Wind, 80, L::stillColor).at(20, 0);
const kit::Child ClockHoldEffects::flash = fx("ql", {.endActOn = 1}, 26, K::Spark, 90, L::sandColor).at(40, 0);
const kit::Child ClockHoldEffects::heavyDust = fx("z17", {}, 69, K::Smoke, 130, L::dustColor, -20).at(30, 0);
const kit::Child ClockHoldEffects::superDust = fx("sbs10", {}, 69, K::Smoke, 150, L::sandColor, -20).at(30, 0);
const kit::Child ClockHoldEffects::comet =
    fx("z111", {.boxes = {{"z111", 2, 2, ahead}}, .shakes = {{11, 4, 4}}, .moves = {{2, 9, 0}}}, 34, K::Orb, 90, L::sandColor).at(50, 0);
// The thrown rock strikes once as it leaves the hand, over the ground an opponent pushed
// back stands on.
const kit::Child ClockHoldEffects::rock =
    fx("z31", {.boxes = {{"z32", 2, 5, {-40, -80, 180, 80}}}, .moves = {{2, 14, 0}}}, 38, K::Rock, 80, L::dustColor, -40).at(60, 0);

HourOverlay::HourOverlay() : OverlayClip({.frames = 154, .veil = 0x14101C, .veilAlpha = 0.3}) {
    art.mark({.kind = K::Ring, .from = 1, .to = 154, .x = 400, .y = 300, .size = 460, .color = L::sandColor});
    art.mark({.kind = K::Aura, .from = 1, .to = 154, .x = 400, .y = 300, .size = 300, .color = L::stillColor});
}

}  // namespace clockHoldFighter
