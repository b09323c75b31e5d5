#pragma once
// The cool-down fighter's attack and effect clips, one class with each clip's scripts as
// data: the magic sword `mfj`, the tornado `k3lj`, the blast `k4q`, the ice block `kj2`, the
// dark curtain `am`, the blood burst `kj212`, the ground blood `dx`, the explosion `z2`,
// the darkness `z3` and the flying slash `bs1`. Every one may leave the stage from frame 1;
// on given frames each moves, slows, jumps to a label, arms a checker that plays a label on
// touching the opponent (and the floor label), or takes itself out of the fight.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AttackClip.h"
#include "Mark.h"
#include "rt/Rectangle.h"

namespace coolDownFighter {

struct Spell {
    struct Box {
        std::string name;
        int from;
        int to;
        rt::Rectangle area;
    };
    struct Motion {
        int frame;
        double x;
        double y;
    };
    struct Play {
        int frame;
        std::string label;
    };
    struct Checker {
        int frame;           // the frame that arms it
        std::string name;    // its child, a box on the frames before the label
        std::string label;   // played on touching the opponent
        bool floorToo = false;
    };
    int frames = 30;
    std::vector<std::pair<int, std::string>> labels{};
    std::vector<Box> boxes{};
    std::vector<Motion> moves{};
    std::vector<Motion> dampings{};
    std::vector<Play> plays{};
    std::optional<Checker> checker{};
    std::vector<int> removals{};
    std::vector<kit::Mark> marks{};
};

class SpellClip : public kit::AttackClip {
public:
    RT_CLASS("coolDownFighter::SpellClip")
    explicit SpellClip(Spell spell);
};

}  // namespace coolDownFighter
