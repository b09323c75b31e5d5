#include "BeamRayClip.h"

#include "BeamArt.h"
#include "BeamLook.h"

namespace beamFighter {

namespace {

constexpr Ray ray{.length = 760, .width = 76, .body = BeamLook::rayColor, .core = BeamLook::lightColor, .growFrames = 5, .from = 2,
                  .to = BeamRayClip::totalFrames - 1};

}  // namespace

BeamRayClip::BeamRayClip() : KitClip(totalFrames) {
    // Each strikes once: no box stands past the 4-tick hit gap.
    hitBox("gx1atm", 3, 6, {0, -50, 760, 100});
    hitBox("gx2atm", 21, 24, {0, -60, 760, 120});
    at(21, BeamLook::flashes(rootCtrl.effect, 57));
}

void BeamRayClip::paintFrame(int frameNumber) {
    graphics.clear();
    BeamArt::paint(graphics, ray, frameNumber);
}

}  // namespace beamFighter
