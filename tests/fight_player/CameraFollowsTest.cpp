// The fight camera through a whole fight of shipped fighters: a rush that carries its
// fighter past the other and on across the stage leaves both in the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameMode.h"
#include "rt/Random.h"
#include "state/GameCamera.h"
#include "support/ShippedCatalogue.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace {

TEST(CameraFollows, ARushAcrossTheStageLeavesBothFightersInThePicture) {
    const testsupport::RoundTime clock(60);
    rt::seedRandom(5);
    testsupport::WholeFight fight;
    testsupport::readShippedCatalogue();
    // Player 2 stands still on its keys: the rush strikes it and runs on.
    ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_PEOPLE, {"compactStopFighter"}, {"plainFighter"}, ""));
    ASSERT_EQ(fight.start(), "");
    ASSERT_TRUE(fight.untilFightersAct());
    fight.keyDown("right");
    ASSERT_TRUE(fight.until([&] { return std::abs(fight.p1()->x() - fight.p2()->x()) < 90; }, 300));
    fight.keyUp("right");
    fight.keyDown("up");
    fight.keyDown("attack");
    fight.frames(3);
    fight.keyUp("up");
    fight.keyUp("attack");
    const double from = fight.p1()->x();
    double farthest = from;
    for (int i = 0; i < 240; ++i) {
        fight.frames(1);
        const rt::Rectangle& shown = fight.screen->camera->getScreenRect(true);
        for (const auto& f : {fight.p1(), fight.p2()}) {
            EXPECT_GE(f->x(), shown.x) << "frame " << i << ": a fighter left the picture";
            EXPECT_LE(f->x(), shown.x + shown.width) << "frame " << i << ": a fighter left the picture";
        }
        farthest = std::max(farthest, fight.p1()->x());
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(farthest - from, 300) << "the rush did not carry its fighter across the stage";
}

}  // namespace
