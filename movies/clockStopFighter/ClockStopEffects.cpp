#include "ClockStopEffects.h"

#include "ClockStopLook.h"
#include "EffectClip.h"

namespace clockStopFighter {

using K = kit::Mark::Kind;
using L = ClockStopLook;

namespace {

// An effect of the fighter: removes itself on `removeOn` (two frames before its clip's
// end, which the engine would end it on); its art is one mark over its frames. Each hit box
// stands at most four frames, or, on the last wave that travels to the opponent, goes once
// it has struck, so that each strikes once.
kit::Child fx(const char* name, kit::Effect e, int removeOn, K kind, double size, uint32_t color, double y = -60) {
    e.frames = removeOn + 2;
    e.removals = {removeOn};
    e.marks = {{.kind = kind, .from = 2, .to = removeOn, .x = 0, .y = y, .size = size, .color = color}};
    return kit::child<kit::EffectClip>(name, e);
}

const rt::Rectangle ahead{-40, -130, 170, 130};
const rt::Rectangle around{-90, -150, 180, 150};
// The cleave's second cut reaches where its first one pushed the opponent.
const rt::Rectangle farAhead{-40, -130, 260, 130};

}  // namespace

const kit::Child ClockStopEffects::lastWave =
    fx("sbs2", {.boxes = {{"sbs13", 4, 40, {-20, -140, 220, 140}, true}}, .moves = {{2, 12, 0}}}, 51, K::Wind, 140, L::stillColor).at(40, 0);
const kit::Child ClockStopEffects::shock = fx("cj", {.crossMap = true}, 27, K::Ring, 120, L::dialColor).at(40, 0);
const kit::Child ClockStopEffects::shockFlash = fx("tx1", {.crossMap = true}, 38, K::Spark, 110, L::brassColor).at(50, 0);
const kit::Child ClockStopEffects::counter =
    fx("fj1", {.boxes = {{"fj12", 2, 5, around}, {"fj13", 9, 12, around}}, .crossMap = true, .endActOn = 1}, 18, K::Bolt, 120,
       L::brassColor);
const kit::Child ClockStopEffects::groundFire =
    fx("dh", {.crossMap = true, .toBackOn = 1}, 87, K::Flame, 150, L::stillColor, -20);
const kit::Child ClockStopEffects::blast =
    fx("z11", {.boxes = {{"z1", 4, 7, around}}, .crossMap = true}, 60, K::Blast, 150, L::brassColor);
const kit::Child ClockStopEffects::smallBlast = fx("bz1", {.crossMap = true}, 60, K::Blast, 90, L::dialColor, -40).at(30, 0);
const kit::Child ClockStopEffects::cleave =
    fx("kj26", {.boxes = {{"kj24", 3, 6, ahead}, {"kj25", 14, 17, farAhead}}, .crossMap = true, .endActOn = 1, .moves = {{2, 10, 0}}},
       38, K::Slash, 130, L::brassColor)
        .at(40, 0);
const kit::Child ClockStopEffects::wave =
    fx("sbs1", {.boxes = {{"sbs12", 2, 5, {-20, -140, 200, 140}}}, .moves = {{2, 12, 0}}}, 14, K::Wind, 120, L::brassColor).at(40, 0);

}  // namespace clockStopFighter
