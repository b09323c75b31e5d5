/*
 * Holds the data the character clip draws on: the shared move sketch, the strike sizes, and the
 * effect clips it launches. Small helpers turn a name, a length, hit boxes and a mark into a
 * child, and the constants at the end are built with them. A box's name identifies its strike, and
 * its two frame numbers say when it can hit.
 */
#include "MarkerIntroParts.h"

#include "EffectClip.h"
#include "MarkerIntroLook.h"

namespace markerIntroFighter {

using kit::Mark;
using L = MarkerIntroLook;

namespace {

Mark mark(Mark::Kind kind, int from, int to, double size, uint32_t color, double x = 40, double y = -70) {
    return {.kind = kind, .from = from, .to = to, .x = x, .y = y, .size = size, .color = color};
}

// An attack clip of `frames` drawn as one mark, hitting with `boxes` (none: an effect only).
kit::Child attackClip(const char* name, int frames, Mark::Kind kind, std::vector<kit::Effect::Box> boxes = {},
                      uint32_t color = L::cyanColor, double size = 130) {
    // The mark leaves the first frame and the last two empty: a clip of 12 frames shows it from 2
    // to 10.
    return kit::child<kit::EffectClip>(
        name, kit::Effect{.frames = frames, .boxes = std::move(boxes), .marks = {mark(kind, 2, frames - 2, size, color)}});
}

// Both rectangles must stay above the constants that use them, because objects in one file are
// initialised in order of definition. This one reaches further ahead, from x -80 to 240, while the
// next is even on both sides.
const rt::Rectangle wide{-80, -220, 320, 240};
// Around the opponent the flurry sets the fighter onto.
const rt::Rectangle onto{-140, -220, 280, 240};

kit::Child flurry(const char* name, std::vector<kit::Effect::Box> boxes) {
    return attackClip(name, 14, Mark::Kind::Slash, std::move(boxes), L::violetColor, 150);
}

}  // namespace

const kit::MoveSketch& MarkerIntroParts::sketch() {
    // Built on the first call and then shared, so it is ready whenever it is asked for.
    static const kit::MoveSketch M{L::look(), L::cyanColor};
    return M;
}

const kit::StrikeSet& MarkerIntroParts::strikes() {
    // Long fists and feet a little ahead of the hand or foot; a blow around the figure.
    static const kit::StrikeSet S{{.hand = {110, 90}, .foot = {110, 90}, .around = {230, 180}, .handAhead = 20, .footAhead = 20,
                                   .aroundAhead = 50, .aroundDy = -40}};
    return S;
}

kit::Effect MarkerIntroParts::projectile(const char* id, double speed, int stopOn, double size) {
    // With a stop frame the clip lives 20 frames longer than its flight, so stopping on 30 gives
    // 50 frames; 0 means it never stops and lasts 30.
    const int frames = stopOn ? stopOn + 20 : 30;
    std::vector<kit::Effect::Motion> moves{{1, speed, 0}};
    // Speed drops to zero on the stop frame, and the box ends one frame earlier, so the standing
    // projectile no longer hits while its marks still show.
    if (stopOn) moves.push_back({stopOn, 0, 0});
    // The box is the projectile's leading edge, one frame's flight deep, and stands while it
    // flies: it strikes once, and goes once it has.
    return {.frames = frames,
            .boxes = {{std::string(id) + "atm", 1, stopOn ? stopOn - 1 : frames - 1, {size / 2 - speed, -size / 2 - 70, speed, size}, true}},
            .crossMap = true,
            .moves = std::move(moves),
            .marks = {mark(Mark::Kind::Orb, 1, frames, size * 0.6, L::inkColor, 0, -70),
                      mark(Mark::Kind::Ring, 1, frames, size, L::cyanColor, 0, -70)}};
}

// Without boxes this is an effect only, as are ksumc, k6mc and zh3mc below.
const kit::Child MarkerIntroParts::dashmc = attackClip("dashmc", 12, Mark::Kind::Shadow, {}, L::inkColor, 120);
const kit::Child MarkerIntroParts::ksumc = attackClip("ksumc", 12, Mark::Kind::Wind, {}, L::cyanColor, 110);
const kit::Child MarkerIntroParts::k5mc = attackClip("k5mc", 16, Mark::Kind::Blast, {{"k5atm", 2, 5, wide}}, L::cyanColor, 200);
const kit::Child MarkerIntroParts::k6mc = attackClip("k6mc", 16, Mark::Kind::Crack, {}, L::violetColor, 160);
// Two strikes ten frames apart; the second box is wider and taller, 520 by 320 after 440 by 280.
const kit::Child MarkerIntroParts::bqmc = attackClip("bqmc", 26, Mark::Kind::Aura,
                                                     {{"bq1atm", 2, 5, {-220, -260, 440, 280}}, {"bq2atm", 12, 15, {-260, -300, 520, 320}}},
                                                     L::cyanColor, 300);
const kit::Child MarkerIntroParts::kj1mc = attackClip("kj1mc", 14, Mark::Kind::Slash, {{"kj1atm", 2, 5, wide}}, L::violetColor, 180);
const kit::Child MarkerIntroParts::kj12mc = attackClip("kj12mc", 16, Mark::Kind::Slash, {{"kj22atm", 2, 5, wide}}, L::cyanColor, 180);
const kit::Child MarkerIntroParts::zh3mc = attackClip("zh3mc", 14, Mark::Kind::Wind, {}, L::violetColor, 150);
// Written out because attackClip gives one mark at a fixed place, and this needs two at (160, 80).
// Its boxes reach 240 below the origin.
const kit::Child MarkerIntroParts::kbsmc =
    kit::child<kit::EffectClip>("kbsmc", kit::Effect{.frames = 30,
                                                     .boxes = {{"kbs1atm", 2, 5, {-60, -120, 420, 360}},
                                                               {"kbs2atm", 14, 17, {-60, -120, 420, 360}}},
                                                     .marks = {mark(Mark::Kind::Blast, 2, 28, 260, L::inkColor, 160, 80),
                                                               mark(Mark::Kind::Ring, 8, 28, 320, L::cyanColor, 160, 80)}});
// Speed 23 and size 110 give a box from x 32 to 55 and y -125 to -15, live on frames 1 to 29.
const kit::Child MarkerIntroParts::zh1mc = kit::child<kit::EffectClip>("zh1mc", projectile("zh1", 23, 30, 110));
const kit::Child MarkerIntroParts::zh12mc = kit::child<kit::EffectClip>("zh12mc", projectile("zh12", 25, 0, 140));
// The flurry's clips are numbered by their first strike: sbs3mc also holds strike 4 and sbs6mc
// strike 7, so no clips are named 4 or 7.
const kit::Child MarkerIntroParts::sbs1mc = flurry("sbs1mc", {{"sbs1atm", 2, 5, onto}});
const kit::Child MarkerIntroParts::sbs2mc = flurry("sbs2mc", {{"sbs2atm", 2, 5, onto}});
const kit::Child MarkerIntroParts::sbs3mc = flurry("sbs3mc", {{"sbs3atm", 2, 5, onto}, {"sbs4atm", 8, 11, onto}});
const kit::Child MarkerIntroParts::sbs5mc = flurry("sbs5mc", {{"sbs5atm", 2, 5, onto}});
const kit::Child MarkerIntroParts::sbs6mc = flurry("sbs6mc", {{"sbs6atm", 2, 5, onto}, {"sbs7atm", 8, 11, onto}});
const kit::Child MarkerIntroParts::sbs8mc = flurry("sbs8mc", {{"sbs8atm", 2, 5, onto}});
const kit::Child MarkerIntroParts::sbs9mc = flurry("sbs9mc", {{"sbs9atm", 2, 5, onto}});
const kit::Child MarkerIntroParts::sbs10mc = flurry("sbs10mc", {{"sbs10atm", 2, 5, onto}});

}  // namespace markerIntroFighter
