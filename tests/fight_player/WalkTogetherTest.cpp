// Two fighters walking on their players' keys in whole fights of shipped fighters, into
// each other or the same way (the one ahead held at the stage's wall, the other walking
// into it): their bodies push apart as they meet, neither passes the other and neither
// stands inside the other however long both keep walking.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/KeyConfigVO.h"
#include "rt/Random.h"
#include "support/ShippedCatalogue.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace {

struct Case {
    const char* p1;
    const char* p2;
    bool sameWay;
};

class WalkTogetherTest : public testing::TestWithParam<Case> {};

TEST_P(WalkTogetherTest, BodiesPushApartAsTheyMeet) {
    const testsupport::RoundTime clock(60);
    rt::seedRandom(4);
    testsupport::WholeFight fight;
    ASSERT_EQ(testsupport::startShipped(fight, qarn::GameMode::SINGLE_VS_PEOPLE, {GetParam().p1}, {GetParam().p2}, ""), "");
    ASSERT_TRUE(fight.untilFightersAct());
    const auto& keys2 = *qarn::GameData::I()->config->key_p2;
    const unsigned p2Key = GetParam().sameWay ? keys2.right : keys2.left;
    fight.keyDown("right");
    fight.app.keyDown(p2Key);
    double deepest = 0;
    bool met = false, passed = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        fight.frames(1);
        const auto a = fight.p1()->getBodyArea(), b = fight.p2()->getBodyArea();
        if (!a || !b) continue;
        const double overlap = std::min(a->x + a->width, b->x + b->width) - std::max(a->x, b->x);
        met = met || overlap > -5;
        if (met) deepest = std::max(deepest, overlap);
        passed = passed || fight.p1()->x() >= fight.p2()->x();
    }
    fight.keyUp("right");
    fight.app.keyUp(p2Key);
    EXPECT_TRUE(met) << "the fighters never met";
    // A walking pose's body box changes its width from frame to frame by some pixels.
    EXPECT_LT(deepest, 20) << "the bodies stood inside each other by up to " << deepest << " px";
    EXPECT_FALSE(passed) << "one walked through the other";
}

INSTANTIATE_TEST_SUITE_P(Pairs, WalkTogetherTest,
                         testing::Values(Case{"plainFighter", "plainFighter", false},
                                         Case{"dodgeFighter", "guardCrushFighter", false},
                                         Case{"trioFighter", "giantFormFighterWarden", false},
                                         Case{"plainFighter", "guardCrushFighter", true},
                                         Case{"guardCrushFighter", "plainFighter", true}),
                         [](const auto& info) {
                             return std::string(info.param.p1) + "_" + info.param.p2 + (info.param.sameWay ? "_SameWay" : "");
                         });

}  // namespace
