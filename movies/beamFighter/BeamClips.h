#pragma once
// The clips the beam fighter's moves send into the fight, each a child of the character
// clip under its instance name, placed where it starts: the four clones of light
// ("fenshen", each with the blows of the move that sends it), the laser "激光", the great
// beam "gxatm" and the light orb "hdxatm", fired as a bullet.
#include "Child.h"

namespace beamFighter {

struct BeamClips {
    static const kit::Child landingClone;  // the diving kick's landing
    static const kit::Child callClone;     // the first rush's
    static const kit::Child rushClone;     // the clone rush's
    static const kit::Child superClone;    // the ultimate's
    static const kit::Child laser;         // the seventh chain blow's
    static const kit::Child beam;          // the first super's
    static const kit::Child orb;           // the first special's bullet
};

}  // namespace beamFighter
