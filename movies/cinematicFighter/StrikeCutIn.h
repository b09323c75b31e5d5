#pragma once
// The ultimate's cut-in (`ustkScene` with the fighter on the left, `ustkScene2` on the
// right), shown from frame 1868 to 1917 of the character clip during the super screen: a
// night veil split by a cyan slash from the fighter's side, a bolt across it and a violet
// aura where the fighter stands; a picture without scripts, looping until it is taken down.
#include "OverlayClip.h"
#include "SceneSide.h"

namespace cinematicFighter {

class StrikeCutIn : public kit::OverlayClip {
public:
    RT_CLASS("cinematicFighter::StrikeCutIn")
    StrikeCutIn() : StrikeCutIn(SceneSide::Left) {}
    explicit StrikeCutIn(SceneSide side);
};

// Each side its own symbol class, named as the symbol.
template <SceneSide S>
struct StrikeCutInOf : StrikeCutIn {
    RT_CLASS(S == SceneSide::Left ? "cinematicFighter::ustkScene" : "cinematicFighter::ustkScene2")
    StrikeCutInOf() : StrikeCutIn(S) {}
};

}  // namespace cinematicFighter
