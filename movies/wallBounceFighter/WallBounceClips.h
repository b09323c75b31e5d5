#pragma once
// The attack and effect clips the wall-bounce fighter's moves send into the fight, each a
// child of the character clip under its instance name, placed where it starts, and the
// clips its wall bounce makes at run time.
//
// Shown only, with no hit box: the run-start dust `runstart` and the step dust
// `setpstart` .. `setpstart4` of the grab skills (they leave the stage's bounds on frame 2,
// stop counting as attacking on frame 14 or 16 and leave the fight on frame 54 or 56); the
// impact layers `wada`/`wada100`, `fxog`/`fxog2`, `wada2`/`wada4` and `wada600` (a front
// layer and a back layer each, the back ones sent under every sprite on their scripted
// frames). Striking: the two clones `fenshen` ("kj23", "kj24", with gravity) and
// `fenshen2` (flies forward at 15 and brakes: "kj25"), the rising kick `UEEEEEEEEE`
// ("zh32"), the ground quake `whito` ("bs3", then "bs"; a back layer), the last blow's flash
// `tameno`, the rush's finisher `Pelda2` ("sbs2"), and the three shots "zh1", "zh12", "zh13".
#include <cstdint>

#include "Child.h"
#include "rt/DisplayObject.h"

namespace wallBounceFighter {

struct WallBounceClips {
    static const kit::Child runStart;   // runstart (DA3)
    static const kit::Child step;       // setpstart (ST)
    static const kit::Child step2;      // setpstart2 (ST2)
    static const kit::Child step3;      // setpstart3 (ST3)
    static const kit::Child step4;      // setpstart4 (ST4)
    static const kit::Child hits;       // wada
    static const kit::Child hits100;    // wada100
    static const kit::Child ground;     // fxog (hitgond)
    static const kit::Child ground2;    // fxog2 (hitgond2)
    static const kit::Child hits2;      // wada2
    static const kit::Child hits4;      // wada4
    static const kit::Child hits6;      // wada600
    static const kit::Child clone;      // fenshen
    static const kit::Child clone2;     // fenshen2
    static const kit::Child riser;      // UEEEEEEEEE
    static const kit::Child quake;      // whito
    static const kit::Child lastBlow;   // tameno
    static const kit::Child finisher;   // Pelda2, the rush's signature child
    static const kit::Child shot1;      // zh1 (UF)
    static const kit::Child shot2;      // zh12 (UF2)
    static const kit::Child shot3;      // zh13 (UF3)

    // The two wall crashes, `WallMN` and `WallMN2`, which differ in their colour only.
    static rt::DisplayObjectPtr wall();
    static rt::DisplayObjectPtr wall2();
    static constexpr uint32_t wallColor = 0xC8B8A0;
    static constexpr uint32_t wall2Color = 0xFFB23C;
};

}  // namespace wallBounceFighter
