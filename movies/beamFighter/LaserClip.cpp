#include "LaserClip.h"

#include "BeamArt.h"
#include "BeamLook.h"

namespace beamFighter {

namespace {

constexpr Ray ray{.length = 520, .width = 34, .body = BeamLook::cloneColor, .core = BeamLook::lightColor, .growFrames = 4, .from = 2,
                  .to = LaserClip::totalFrames - 1};

}  // namespace

LaserClip::LaserClip() : KitClip(totalFrames) {
    at(1, rootCtrl.fighter.hitsUpHandler());
    // Each strikes once (no box stands past the 4-tick hit gap), the blast while the
    // opponent still reels from the ray.
    hitBox("si1atm", 3, 6, {0, -24, 520, 48});
    hitBox("si2atm", 12, 15, {0, -40, 520, 80});
    at(55, BeamLook::flashes(rootCtrl.effect, 16));
}

void LaserClip::paintFrame(int frameNumber) {
    graphics.clear();
    BeamArt::paint(graphics, ray, frameNumber);
}

}  // namespace beamFighter
