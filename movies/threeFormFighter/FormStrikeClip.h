#pragma once
// The three-form fighter's plain attack clips, one class with their differences as options:
// the club `bang`, the sword waves `sjjl`, `sjjl0` and `sjjl1`, the catch `cha`, the
// falling blade `skjz`, the gale `sf` and the second form's drawn strikes `mulong` and
// `bj`. Each carries hit boxes named by its owner's attack ids, shakes the screen on given
// frames, may leave the stage's bounds (`crossMap`) and stand behind every sprite
// (`toBack`) from frame 1, and stops counting as attacking at `endActAt`.
#include <optional>
#include <string>
#include <vector>

#include "AttackClip.h"
#include "Mark.h"
#include "rt/Rectangle.h"

namespace threeFormFighter {

struct Box {
    std::string name;
    int from;
    int to;
    rt::Rectangle area;
};

struct ShakeAt {
    int frame;
    double x;
    double y;
};

struct StrikeOptions {
    int frames = 30;
    std::vector<Box> boxes{};
    std::vector<ShakeAt> shakes{};
    bool crossMap = false;
    bool toBack = false;
    std::optional<int> endActAt{};
    std::vector<kit::Mark> marks{};
};

class FormStrikeClip : public kit::AttackClip {
public:
    RT_CLASS("threeFormFighter::FormStrikeClip")
    explicit FormStrikeClip(StrikeOptions options);
};

}  // namespace threeFormFighter
