/*
 * Builds a 52-frame character clip around one kit::Veil, which starts on frame 1 and is then
 * switched by the moves: "招1" allows it on 25, "砍" forbids it on 29. The options come in through
 * the constructor, so one timeline serves both forms.
 */
#include "VeilClip.h"

namespace testveil {

namespace {

kit::Figure figure() { return {kit::Build{}, kit::Palette{}}; }

}  // namespace

kit::VeilOptions VeilClip::phasing() {
    return {.blockedStates = {40, 21},
            .groundOnly = true,
            .armourAtStart = true,
            .drain = 1.5,
            .proPasses = 7,
            .passField = "",
            .window = {.shines = true, .followsSprite = true, .eachStageFrame = true, .asksLaunchChild = false},
            .holdRetargets = true,
            .holdLeavesOnWin = false,
            .reward = {.slowRate = 1.5, .slowMs = 400},
            .translucent = {1, 1, 1, 1, 0, 0, 0, -100},
            .restoreFirst = true,
            .coolLabels = {"走"},
            .coolShadow = {{150, -50, -50}},
            .cleanupOnce = false};
}

VeilClip::VeilClip(kit::VeilOptions options) : EngineLabels(52, figure()), veil(*this, std::move(options)) {
    engineLabels().at(1, veil.start()).held();
    move("招1", 25).at(25, veil.allow(true)).at(27, machine.idle());
    move("砍", 28).at(29, veil.allow(false)).at(34, machine.idle());
    move("打", 35).at(52, machine.idle());
    // Out from the second frame of "打", so a blow can land one frame after the move starts on 35.
    hitBox("daatm", 36, 50, {0, -140, 160, 140});
    // Empty clips on every frame, so both names can be found as children at any time.
    for (const char* eye : {"xuhua_yes", "xuhua_no"})
        place(1, 52, eye, [] { return rt::make<rt::MovieClip>(); });
}

}  // namespace testveil
