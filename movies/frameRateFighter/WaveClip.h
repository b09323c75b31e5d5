#pragma once
// The fighter's plain attack clips (`khoia`, `khoia2`, `st`, `mist`, `mis`, `gtt`, the
// `damtunge` placed as `vungkhirong`, `dcdd` placed as `dcd`, and `trangne` placed as
// `tranga`): a shaded shape with an optional hit box; with `crossesMap` it may leave the
// stage at the sides from frame 1, with `speed` it flies forward at that many px a frame.
#include <cstdint>
#include <optional>
#include <string>

#include "AttackClip.h"
#include "Mark.h"

namespace frameRateFighter {

struct Wave {
    int frames = 20;
    kit::Mark::Kind kind = kit::Mark::Kind::Wind;
    double size = 80;
    uint32_t color = 0xE03050;
    bool crossesMap = false;
    std::optional<double> speed{};
    // A hit box of that name over the shape (none: the clip only shows).
    std::string hitBox{};
};

class WaveClip : public kit::AttackClip {
public:
    RT_CLASS("frameRateFighter::WaveClip")
    explicit WaveClip(Wave wave);
};

}  // namespace frameRateFighter
