// The lock-step constants at the match's and other frame rates, the match set-up's hooks
// into them and the exit-key handling, and the guest's delay meter.
#include <gtest/gtest.h>

#include <string>

#include "core/GameConfig.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LanGameMenuCtrl.h"
#include "mob/utils/LANUtils.h"
#include "rt/TextField.h"
#include "support/HeadlessApp.h"
#include "support/StartedGame.h"

using namespace qarn;

namespace {

TEST(LanParams, ScaleWithTheFightRateTruncatedAndComeFromTheMatchSetUp) {
    struct Case {
        int fps, keyframe, gap;
    };
    // Both values follow the rate: a tenth of it, rounded down, and five times it. At 25 fps that
    // is 2.5 cut to 2, and 125; at 45 fps, 4.5 cut to 4, and 225.
    for (const Case c : {Case{30, 3, 150}, Case{60, 6, 300}, Case{25, 2, 125}, Case{45, 4, 225}}) {
        SCOPED_TRACE(c.fps);
        GameConfig::setGameFps(c.fps);
        LANUtils::updateParams();
        EXPECT_EQ(LANUtils::LOCK_KEYFRAME, c.keyframe);
        EXPECT_EQ(LANUtils::SYNC_GAP, c.gap);
    }
    // A fresh set-up reaches the constants and the exit-key handling by itself.
    testsupport::startedGame(testsupport::headlessApp());
    LANGameCtrl setUp;
    GameConfig::setGameFps(30);
    ASSERT_TRUE(setUp.flow.updateLockStepParams);
    // The loop above left LOCK_KEYFRAME at 4 from its 45 fps case, so reading 3 here shows that
    // the hook itself recomputed it.
    setUp.flow.updateLockStepParams();
    EXPECT_EQ(LANUtils::LOCK_KEYFRAME, 3);
    ASSERT_TRUE(setUp.flow.exitMenuInit && setUp.flow.exitMenuDispose);
    setUp.flow.exitMenuInit();
    EXPECT_TRUE(LanGameMenuCtrl::I()->dialog());
    setUp.flow.exitMenuDispose();
    EXPECT_FALSE(LanGameMenuCtrl::I()->dialog());
    // The rate is static and outlasts this test, so it is not left at 30.
    GameConfig::setGameFps(60);
}

TEST(DelayMeter, ShowsTheMeanOfTenSamplesLess200InItsColour) {
    testsupport::headlessApp();
    auto* guest = LANClientCtrl::I();
    // This sample must not count towards a mean: if it did, the first case below would reach ten
    // samples on its ninth call.
    guest->updateDelay(900);
    EXPECT_FALSE(guest->delayText) << "nothing without a text";
    struct Case {
        int sample;
        const char* text;
        uint32_t color;
    };
    // Equal samples make the mean the sample itself: 250 - 200 gives 50, while 150 - 200 would be
    // negative and shows as 0.
    for (const Case c : {Case{250, "50 ms", 0x00FF00}, Case{650, "450 ms", 0xFFFF00}, Case{900, "700 ms", 0xFF0000},
                         Case{150, "0 ms", 0x00FF00}}) {
        SCOPED_TRACE(c.sample);
        guest->delayText = rt::make<rt::TextField>();
        // Written without a space, so it differs even from the "0 ms" of the last case.
        guest->delayText->setText("0ms");
        for (int i = 0; i < 9; ++i) guest->updateDelay(c.sample);
        EXPECT_EQ(guest->delayText->text(), "0ms") << "before the tenth sample";
        guest->updateDelay(c.sample);
        EXPECT_EQ(guest->delayText->text(), c.text);
        EXPECT_EQ(guest->delayText->getTextFormat().color, c.color);
    }
    // The guest is a shared instance and would otherwise keep the last text field after the test.
    guest->delayText.reset();
}

}  // namespace
