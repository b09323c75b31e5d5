#pragma once
// The attack and effect clips the phasing fighter's moves send into the fight, each a child
// of the character clip under its instance name, placed where it starts.
#include "Child.h"

namespace phasingFighter {

struct PhasingClips {
    static const kit::Child sw;     // the smoke burst (BanClip)
    static const kit::Child unnnn;  // the dash's vine shadow, behind every sprite
    static const kit::Child slj;    // the dart: flies down ahead until it lands, no hit
    static const kit::Child dk;     // the third cut's shuriken "k31atm", slowing on the floor
    static const kit::Child dcmc;   // a launch flash with a small shake
    static const kit::Child hen;    // the dive's landing dust
};

}  // namespace phasingFighter
