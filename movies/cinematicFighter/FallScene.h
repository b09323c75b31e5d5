#pragma once
// The second finisher's fall (`fallSceneLeft` when the fighter stood on the left as its
// grab began, `fallSceneRight` otherwise), shown from frame 3282 to 3318 of the character
// clip: the sky rushing upward past a falling rock, wind streaming up the screen; a
// picture without scripts, looping until it is taken down.
#include "OverlayClip.h"
#include "SceneSide.h"

namespace cinematicFighter {

class FallScene : public kit::OverlayClip {
public:
    RT_CLASS("cinematicFighter::FallScene")
    FallScene() : FallScene(SceneSide::Left) {}
    explicit FallScene(SceneSide side);
};

// Each side its own symbol class, named as the symbol.
template <SceneSide S>
struct FallSceneOf : FallScene {
    RT_CLASS(S == SceneSide::Left ? "cinematicFighter::fallSceneLeft" : "cinematicFighter::fallSceneRight")
    FallSceneOf() : FallScene(S) {}
};

}  // namespace cinematicFighter
