#pragma once
// The dodge fighter's root: the three hooks, a stop on frame 1 and two form frames
// (frame 2 the ordinary fighter with 7 bones, frame 3 the same with 1000), which register
// the attack table, the super face, the voice and the statistics, set the bone stock and
// hand the character clip `mc` to the engine. It holds the state the character clip and
// the bone gauge share: the bone stock `gutou`, the hover flag `feixing` and the opening
// attack's state `yidongzhong` (0 none, 1 pending, 2 running, 3 past its price).
#include "FighterRoot.h"
#include "NumberField.h"

namespace dodgeFighter {

struct DodgeRoot : kit::FighterRoot {
    RT_CLASS("dodgeFighter::DodgeRoot")
    DodgeRoot();

    // The face id the super face is registered under and the cut-ins pass.
    static constexpr const char* FACE_ID = "boneCaller";
    static constexpr int ORDINARY_BONES = 7;
    static constexpr int ENDLESS_BONES = 1000;

    kit::NumberField gutou{*this, "gutou", 0};
    kit::NumberField feixing{*this, "feixing", 0};
    kit::NumberField yidongzhong{*this, "yidongzhong", 0};

private:
    // The set-up of both frames, with its stock of bones.
    kit::Form withBones(int bones) const;
};

}  // namespace dodgeFighter
