#pragma once
// What both character clips of the marker-intro fighter are drawn and struck with: the
// move sketch, the strike boxes at the fighter's sizes, and the attack and projectile clips
// the scripts launch, each a child of the clip by its instance name. An attack clip carries
// the hit boxes of the ids in its name; `kj12mc` also carries `kj22`, and the flurry clips
// `sbs3mc` and `sbs6mc` the two steps that launch nothing (`sbs4`, `sbs7`), late in their
// lives. `k6mc`, `dashmc`, `ksumc` and `zh3mc` show an effect only.
#include <cstdint>

#include "Child.h"
#include "Effect.h"
#include "MoveSketch.h"
#include "StrikeSet.h"

namespace markerIntroFighter {

struct MarkerIntroParts {
    static const kit::MoveSketch& sketch();
    static const kit::StrikeSet& strikes();

    // A projectile: it may cross the map's sides and bottom and flies at `speed` along its
    // facing from frame 1, stopping where it is on `stopOn` (0: never), its box `<id>atm`
    // standing until its clip ends.
    static kit::Effect projectile(const char* id, double speed, int stopOn, double size);

    static const kit::Child dashmc, ksumc, k5mc, k6mc, bqmc, kj1mc, kj12mc, zh3mc, kbsmc;
    static const kit::Child zh1mc, zh12mc;
    static const kit::Child sbs1mc, sbs2mc, sbs3mc, sbs5mc, sbs6mc, sbs8mc, sbs9mc, sbs10mc;
};

}  // namespace markerIntroFighter
