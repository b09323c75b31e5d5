#pragma once
// How the summoned tiger looks: a heavy striped beast on all fours, round ears, muzzle and
// fangs, claws on its forepaws and a long tail; and the key poses its clip is drawn from.
#include <cstdint>

#include "CharacterClip.h"
#include "Figure.h"
#include "PoseSet.h"

namespace tigerSummon {

struct TigerLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::PoseSet stock();
    static constexpr uint32_t clawColor = 0xFFE8B0;

    // One MoveArt a move of the character clip, counted from its first frame.
    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt held(const kit::Pose& pose);
    static kit::MoveArt swipe();
    static kit::MoveArt getUp();
    static kit::MoveArt rush();
    static kit::MoveArt leave();
};

}  // namespace tigerSummon
