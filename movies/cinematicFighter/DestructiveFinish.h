#pragma once
// The destructive finish (`destructiveFinish` with the fighter on the left,
// `destructiveFinish2` on the right), shown when the ultimate's rush has knocked the
// opponent out, from frame 1993 to 2051 of the character clip: a red veil, a blast on the
// opponent's side with shards and a crack flying from it; a picture without scripts,
// looping until it is taken down. The sound `desFinSnd` plays with it.
#include "OverlayClip.h"
#include "SceneSide.h"

namespace cinematicFighter {

class DestructiveFinish : public kit::OverlayClip {
public:
    RT_CLASS("cinematicFighter::DestructiveFinish")
    DestructiveFinish() : DestructiveFinish(SceneSide::Left) {}
    explicit DestructiveFinish(SceneSide side);
};

// Each side its own symbol class, named as the symbol.
template <SceneSide S>
struct DestructiveFinishOf : DestructiveFinish {
    RT_CLASS(S == SceneSide::Left ? "cinematicFighter::destructiveFinish" : "cinematicFighter::destructiveFinish2")
    DestructiveFinishOf() : DestructiveFinish(S) {}
};

}  // namespace cinematicFighter
