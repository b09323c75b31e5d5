#pragma once
// The ultimate's looping overlays `spdline`/`spdline2` (speed lines), `spdup`/`spdup2`
// (the speed background), `bgspeed` and `startblow`: plain animations without a script
// that acts, looping at the stage's frame rate wherever they are added until the character
// clip takes them off.
#include "OverlayClip.h"

namespace stageOverlayFighter {

class LoopingOverlay : public kit::OverlayClip {
public:
    enum class Kind { spdline, spdline2, spdup, spdup2, bgspeed, startblow };
    explicit LoopingOverlay(Kind kind);

    // The movie's symbol it is an instance of ("spdline", "spdline2", ...).
    std::string className() const override;

private:
    Kind kind_;
};

}  // namespace stageOverlayFighter
