#pragma once
// A wave of the tide caller (`sq` rolls forward, `sq1` back): it rushes 20 px a frame for
// nine frames and stands, crashing with a splash voice; from its first frame on, each
// logic tick its `jc` touches an opponent it jumps to "hit" and breaks over it with `sd`.
//
// Its voice: `playVoice` (also by name, given an array of sound symbol names) plays one of
// the sounds named, picked at random, on a channel of its own at full volume, unless the
// wave's last voice (`soundChannel`, `soundLen` ms long) still plays and `isClear` holds.
// The three are the clip's public fields.
#include <array>
#include <string>
#include <vector>

#include "AttackClip.h"
#include "NumberField.h"

namespace escalatingBarrage {

struct WaveClip : kit::AttackClip {
    RT_CLASS("escalatingBarrageAssist::WaveClip")
    // `heading` 1 rolls forward along the assist's facing, -1 back.
    explicit WaveClip(int heading);

    // The splash voices, sound symbols of the movie.
    static constexpr std::array<const char*, 4> voices{"water1", "water2", "water3", "water4"};

    void playVoice(const std::vector<std::string>& sounds);

    kit::NumberField soundLen{*this, "soundLen", 0};
};

}  // namespace escalatingBarrage
