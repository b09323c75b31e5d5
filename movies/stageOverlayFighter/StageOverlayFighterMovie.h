#pragma once
// The stage-overlay fighter's movie: its root, its character clip, the ultimate's time
// stop and cameo, its backdrops `GG`/`GG2`, planets `BPLANET`/`BPLANET2` and looping
// overlays (`spdline`, `spdline2`, `spdup`, `spdup2`, `bgspeed`, `startblow`), the
// send-to-back clip `Symbol212copy2_245`, the template's wall clips `wall` and `wall1` and
// spark `xiao`, the four super-move faces `bsface1` to `bsface4` and the voice `snd_hurt1`.
#include "ContentMovie.h"
#include "rt/Class.h"

namespace stageOverlayFighter {

struct StageOverlayFighterMovie : kit::ContentMovie {
    StageOverlayFighterMovie();

private:
    // A library symbol `name` whose instances are T built with `args`.
    template <class T, class... A>
    void library(const std::string& name, A... args) {
        symbol(std::make_shared<rt::Class>(
            name, [args...] { return rt::ObjectPtr(rt::make<T>(args...)); },
            [](const rt::Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }));
    }
};

}  // namespace stageOverlayFighter
