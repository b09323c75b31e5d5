#pragma once
// The second finisher's charge (`megaScene1` with the fighter on the left of the
// opponent, `megaScene2` otherwise), shown from frame 3343 to 3372 of the character clip
// while the quote plays: a violet aura on the fighter's side gathering an orb that flies
// toward the other side, bolts around it; a picture without scripts, looping until it is
// taken down.
#include "OverlayClip.h"
#include "SceneSide.h"

namespace cinematicFighter {

class MegaScene : public kit::OverlayClip {
public:
    RT_CLASS("cinematicFighter::MegaScene")
    MegaScene() : MegaScene(SceneSide::Left) {}
    explicit MegaScene(SceneSide side);
};

// Each side its own symbol class, named as the symbol.
template <SceneSide S>
struct MegaSceneOf : MegaScene {
    RT_CLASS(S == SceneSide::Left ? "cinematicFighter::megaScene1" : "cinematicFighter::megaScene2")
    MegaSceneOf() : MegaScene(S) {}
};

}  // namespace cinematicFighter
