// The kit's check of a stand's table: its clash box, its carry point and its checkers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitRuntime.h"
#include "StandClip.h"

namespace {

// A stand placing only what `boxes` names, testing the checker "pz" on frame 3.
struct BareStand : kit::StandClip {
    RT_CLASS("kit.test::BareStand")
    BareStand(std::vector<std::string> boxes, kit::Stand options) : StandClip(6, std::move(options)) {
        for (const auto& b : boxes) hitBox(b, 1, 6, {0, 0, 10, 10});
        at(3, kit::when(touches("pz"), attacker.gotoAndPlay("end")));
        labels({{5, "end"}});
    }
};

TEST(StandCheckTest, AStandNeedsItsClashBoxItsCarryPointAndTheCheckersItTests) {
    kitRuntime();
    struct Case {
        std::vector<std::string> boxes;
        kit::Stand options;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases{
        {{"forHit", "move_mc", "pz"}, {}, {}},
        {{"move_mc", "pz"}, {}, {"the stand has no clash box forHit"}},
        {{"forHit", "pz"}, {}, {"the stand carries with no carry point move_mc"}},
        {{"forHit", "pz"}, {.carries = {}}, {}},
        {{"forHit", "move_mc"}, {}, {"child pz is named but never placed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.boxes));
        EXPECT_EQ(rt::make<BareStand>(c.boxes, c.options)->timelineProblems(), c.problems);
    }
}

}  // namespace
