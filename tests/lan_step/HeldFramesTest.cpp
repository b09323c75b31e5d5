// A frame the lock-step holds runs none of the fight, the content's own enter-frame
// listeners and playing clips included: a device waiting for its peer holds more frames than
// the peer does, and a script run on them would put it out of step (the clone summoner's
// gauge trickle, a tenth of a point a frame, did).
#include <gtest/gtest.h>

#include "ctrl/GameRender.h"
#include "fighter/FighterMain.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

TEST(HeldFrames, AFightersFrameWatchWaitsWithTheHeldDispatcher) {
    testsupport::WholeFight fight;
    ASSERT_EQ(testsupport::startShipped(fight, "cloneSummonFighter", "plainFighter", "pincerSlamAssist"), "");
    ASSERT_TRUE(fight.untilFightersAct());
    const auto& summoner = fight.p1();
    const double start = summoner->qi;
    fight.frames(10);
    ASSERT_NEAR(summoner->qi - start, 1.0, 1e-9) << "the trickle runs on every fight frame";

    const double held = summoner->qi;
    qarn::GameRender::isRender = false;
    fight.frames(30);
    qarn::GameRender::isRender = true;
    EXPECT_EQ(summoner->qi, held) << "the trickle ran on frames the dispatcher was held";
    fight.frames(10);
    EXPECT_NEAR(summoner->qi - held, 1.0, 1e-9);
}
