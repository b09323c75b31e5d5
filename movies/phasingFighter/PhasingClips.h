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
    static const kit::Child zh2tengshu;   // the wood special's vines, low
    static const kit::Child zh2tengshu1;  // and high
    static const kit::Child hr3;          // the wood pillar (PillarClip)
    static const kit::Child bflw;         // a gust of leaves
    static const kit::Child OK;           // a launch flash behind the sprites, gone at 33
    static const kit::Child mmm;          // the same with the blast "zh3bs1atm"
    static const kit::Child hitt;         // the carry's closing burst
    static const kit::Child dmm;          // a super's closing shock
    static const kit::Child POP;          // the wood dragon (WoodDragonClip)
    static const kit::Child WUslj;        // a shuriken of the volley (VolleyShurikenClip)
    static const kit::Child ocks;         // the first super's shock ring
    static const kit::Child floor1;       // the floor's crack
    static const kit::Child VeilSpace;    // the rift of the space sequence, sent to "end"
    static const kit::Child tz;           // the spikes, one symbol on each of three frames
};

}  // namespace phasingFighter
