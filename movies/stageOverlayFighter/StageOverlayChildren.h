#pragma once
// The children the stage-overlay fighter's character clip launches, as the move files
// name them: the after-images, dust and wind of its steps, the energy blasts' flashes,
// the attack clips with scripts of their own (the travelling quake `rock`, the clips that
// keep behind every sprite, the cameo beside the opponent), the bullets and the time stop.
//
// Of the attack-clip classes with scripts, the layout makes `DUD` the short one that ends
// attacking on 18, `rock` the travelling quake with the hits `kj23` and `kj24`, `floor`,
// `boom` and `Glowwave` the clips that go behind every sprite on their second frame (ending
// attacking on 97, 38 and 532), `May`, `May2` and `May3` the auras that end attacking on 84,
// and `targetCameo` the cameo `atker`.
#include "Child.h"

namespace stageOverlayFighter {

struct StageOverlayChildren {
    static const kit::Child fer;
    static const kit::Child TT;
    static const kit::Child DD;
    static const kit::Child DD2;
    static const kit::Child floor1;
    static const kit::Child FF;
    static const kit::Child FT;
    static const kit::Child FA;
    static const kit::Child floor;
    static const kit::Child rock;
    static const kit::Child boom;
    static const kit::Child DUD;
    static const kit::Child Glowwave;
    static const kit::Child May;
    static const kit::Child May2;
    static const kit::Child May3;
    static const kit::Child TT5;
    static const kit::Child sheny;
    static const kit::Child star4;
    static const kit::Child TJ;
    static const kit::Child Burst;
    static const kit::Child ENDOFTL;
    static const kit::Child STOPDA;
    static const kit::Child targetCameo;
    // Small flashes the layout gives the names the moves launch besides: a gust, dust
    // puffs, sparks of the throw and of the first follow-up super.
    static const kit::Child blow;
    static const kit::Child DU2;
    static const kit::Child cd;
    static const kit::Child fun;
    static const kit::Child SH;
    static const kit::Child SH1;
    // The bullets: the energy blasts and the long combo's falling shots.
    static const kit::Child zh1atm;
    static const kit::Child zh2atm;
    static const kit::Child kk3atm;
    static const kit::Child tkatm;
};

}  // namespace stageOverlayFighter
