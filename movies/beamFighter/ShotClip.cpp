#include "ShotClip.h"

#include "BeamLook.h"
#include "Launch.h"

namespace beamFighter {

using K = kit::Mark::Kind;
using L = BeamLook;

ShotClip::ShotClip()
    : BulletClip(8,
                 {{.kind = K::Orb, .from = 1, .to = 8, .size = 46, .color = L::lightColor},
                  {.kind = K::Ring, .from = 1, .to = 8, .size = 60, .color = L::rayColor}},
                 {-26, -26, 52, 52}, {.kind = K::Blast, .size = 90, .color = L::lightColor}) {
    // By name, as the launch names the parent's child and none of this clip's.
    at(1, [this] {
        if (auto machine = rootCtrl.machine.ref().resolve())
            machine->call("addAttacker", {rt::Value("bsmc"), kit::Launch{.gravity = false}.options()});
    });
}

}  // namespace beamFighter
