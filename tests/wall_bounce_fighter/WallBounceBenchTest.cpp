// The wall-bounce fighter's movie on the fighter rig, whose stand-in fighter controller
// knows no opponent: a wall bounce started after a connecting knock-away ends at once
// when it finds none (as when the fight is taken down), with no failing script.
#include <gtest/gtest.h>

#include "rt/File.h"
#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"
#include "support/FighterRig.h"
#include "support/TraceCapture.h"

namespace {

TEST(WallBounceBenchTest, AWallBounceWithNoOpponentEndsWithoutAFailingScript) {
    rt::File::setAppFolder(QARN_APP_DIR);
    ASSERT_TRUE(testsupport::FighterRig::readCatalogue());
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 60}};
    testsupport::TraceCapture trace;
    testsupport::FighterRig rig(runtime, "wallBounceFighter");
    ASSERT_TRUE(rig.clip);
    runtime.stage()->addChild(rig.root);
    rig.hurtBy = {"cbs2"};
    rig.clip->gotoAndStop(rt::Value(1844));
    runtime.step(20);
    EXPECT_FALSE(trace.contains("HitTheWall"));
    EXPECT_TRUE(trace.scriptFailures().empty());
}

}  // namespace
