#pragma once
// One fighter in a fight: a game sprite around the root clip of a loaded fighter movie.
// It holds the fighter's action state and owns its fighter controller, which owns the hit
// model and the action machine. This class carries what the character clip wrapper
// reads and writes; gauges, set-up through the movie's hooks and the fighter's ticks are
// not part of it yet.
#include <memory>

#include "data/FighterVO.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/MovieClip.h"

namespace qarn {

class FighterMain : public BaseGameSprite {
public:
    RT_CLASS("net.korrin.game.qarn.fighter::FighterMain")

    // Wraps the movie's root; the fighter's area is its body area, not the root's bounds.
    explicit FighterMain(rt::MovieClipPtr mainMc);

    // The fighter's catalogue record (the shared one), set by the loader.
    FighterPtr data;
    // The current FighterActionState value.
    int actionState = 0;

    const FighterCtrlerPtr& getCtrler() const { return fighterCtrler_; }

protected:
    FighterCtrlerPtr fighterCtrler_;
};

using FighterMainPtr = std::shared_ptr<FighterMain>;

}  // namespace qarn
