/*
 * Checks how the screen is turned between the two landscape orientations from accelerometer
 * readings. Each test first sets what the device can do, then calls ScreenRotater's init with the
 * stage and feeds in tilts. The fixture listens for orientation changes on the stage, so `applied`
 * shows what really reached it, in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mob/utils/ScreenRotater.h"
#include "rt/Capabilities.h"
#include "rt/HeadlessBackend.h"
#include "rt/Stage.h"
#include "rt/StageOrientation.h"
#include "rt/StageOrientationEvent.h"

using qarn::ScreenRotater;
using rt::StageOrientation;

// A headless runtime whose screen can turn, recording every orientation the stage is set to.
class ScreenRotaterTest : public ::testing::Test {
protected:
    // Listening starts before a test calls init, so an orientation set by init itself is recorded
    // too.
    void SetUp() override {
        app.stage()->addEventListener(rt::StageOrientationEvent::ORIENTATION_CHANGE, [this](rt::Event& e) {
            applied.push_back(static_cast<rt::StageOrientationEvent&>(e).afterOrientation);
        });
    }
    // Call this before init, which chooses its way of working from these two abilities.
    void turnable(bool accelerometer) {
        app.runtime().service<rt::Capabilities>().supportsOrientationChange = true;
        app.input().accelerometer()->setSupported(accelerometer);
    }
    // Only y varies, as the side is picked from it. The step after each reading keeps readings
    // from running together.
    void tilt(double y) {
        app.accelerometer(0.1, y, 0.2);
        app.step();
    }

    rt::HeadlessBackend app{{.width = 800, .height = 600, .frameRate = 30}};
    std::vector<std::string> applied;
};

TEST_F(ScreenRotaterTest, DoesNothingWhereTheScreenCannotTurn) {
    app.input().accelerometer()->setSupported(true);
    app.stage()->autoOrients = false;
    ScreenRotater::I()->init(app.stage());
    tilt(-1);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(app.stage()->orientation(), StageOrientation::DEFAULT);
    EXPECT_FALSE(app.stage()->autoOrients);
    EXPECT_EQ(ScreenRotater::I()->orientation(), "");
}

TEST_F(ScreenRotaterTest, WithoutAccelerometerLeavesTurningToThePlatform) {
    turnable(false);
    app.stage()->autoOrients = false;
    ScreenRotater::I()->init(app.stage());
    // init switches autoOrients on, after turning the stage to one landscape side itself.
    EXPECT_TRUE(app.stage()->autoOrients);
    EXPECT_EQ(applied, std::vector<std::string>{StageOrientation::ROTATED_RIGHT});
}

// Readings beyond the sensitivity pick a side; readings within it, or exactly on it, keep
// the orientation; only changes reach the stage, and portrait never does.
TEST_F(ScreenRotaterTest, TiltTurnsBetweenLandscapesOnlyOnChange) {
    turnable(true);
    ScreenRotater::I()->init(app.stage());
    EXPECT_FALSE(app.stage()->autoOrients);
    // The limit is 0.8. The first ROTATED_RIGHT lasts through 0.9 and 1.0 and also through 0.8,
    // -0.8 and -0.5; -0.85 turns left, -1.0 and -0.9 change nothing, 0.3 keeps left, and 0.81
    // turns right again. Twelve readings thus give three entries.
    for (double y : {0.0, 0.9, 1.0, 0.8, -0.8, -0.5, -0.85, -1.0, -0.9, 0.3, 0.81, 0.95}) tilt(y);
    EXPECT_EQ(applied, (std::vector<std::string>{StageOrientation::ROTATED_RIGHT, StageOrientation::ROTATED_LEFT,
                                                 StageOrientation::ROTATED_RIGHT}));
    EXPECT_EQ(ScreenRotater::I()->orientation(), StageOrientation::ROTATED_RIGHT);
}
