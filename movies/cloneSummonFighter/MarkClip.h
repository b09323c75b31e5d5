#pragma once
// The fighter's effect clips without hit boxes, launched by its moves without gravity:
// the ground marks of the first two cuts ("k1d", "k2d", sent to the back), the third cut's
// trail ("k3tx", leaves on 32), the fourth cut's ground clip ("k4d", to the back, leaves on 35)
// and effect clip ("k4st", sent flying from "fly" by the cut, leaves on 34), the golem's footprints ("keng", "keng2": to the back and a shake), and the flower the carrying
// super sets free. Each is a few effect marks on its own frames.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AttackClip.h"
#include "Mark.h"

namespace cloneSummonFighter {

struct MarkClipOptions {
    int frames = 30;
    bool toBack = false;
    // A screen shake on frame 1 (the footprints).
    bool shakes = false;
    std::optional<int> leavesOn{};
    // Labels the owner's moves play (the fourth cut sends its effect clip to "fly").
    std::vector<std::pair<int, std::string>> labels{};
    std::vector<kit::Mark> marks{};
};

class MarkClip : public kit::AttackClip {
public:
    explicit MarkClip(MarkClipOptions options);

    static MarkClipOptions groundMark();
    static MarkClipOptions thirdCut();
    static MarkClipOptions fourthCutGround();
    static MarkClipOptions fourthCutEffect();
    static MarkClipOptions footprint();
    static MarkClipOptions flower();
};

}  // namespace cloneSummonFighter
