#pragma once
// The ultimate's backdrops `GG` and `GG2` (behind the fighters) and its planets `BPLANET`
// and `BPLANET2` (on top of everything), one of each pair per side of the fighter: plain
// clips of the fight screen that play one frame per stage frame from frame 1, also while
// the fight logic is paused, and take themselves off the fight screen on their scripted
// frame (42, 42, 63 and 62).
#include "OverlayClip.h"

namespace stageOverlayFighter {

class StageBackdrop : public kit::OverlayClip {
public:
    enum class Kind { GG, GG2, BPLANET, BPLANET2 };
    explicit StageBackdrop(Kind kind);

    // The movie's symbol it is an instance of: "GG", "GG2", "BPLANET" or "BPLANET2".
    std::string className() const override;

    static int lastFrame(Kind kind);

private:
    Kind kind_;
};

}  // namespace stageOverlayFighter
