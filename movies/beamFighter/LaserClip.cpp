#include "LaserClip.h"

#include "BeamArt.h"
#include "BeamLook.h"

namespace beamFighter {

namespace {

constexpr Ray ray{.length = 520, .width = 34, .body = BeamLook::cloneColor, .core = BeamLook::lightColor, .growFrames = 4, .from = 2,
                  .to = LaserClip::totalFrames - 1};

}  // namespace

LaserClip::LaserClip() : KitClip(totalFrames) {
    at(1, parentCtrl.fighter.hitsUpHandler());
    for (int from = 3; from <= 39; from += 6) hitBox("si1atm", from, from + 2, {0, -24, 520, 48});
    hitBox("si2atm", 44, 52, {0, -40, 520, 80});
    at(55, BeamLook::flashes(parentCtrl.effect, 16));
}

void LaserClip::paintFrame(int frameNumber) {
    graphics.clear();
    BeamArt::paint(graphics, ray, frameNumber);
}

}  // namespace beamFighter
