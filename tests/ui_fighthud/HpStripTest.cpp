#include <gtest/gtest.h>

#include <cmath>

#include "HudFixture.h"
#include "fighter/FighterActionState.h"
#include "rt/Bitmap.h"
#include "ui/movies/HpBarBarMC.h"

using namespace qarn;
using hud_test::HudTest;

TEST_F(HudTest, TheStripIsFlattenedWithItsLivePartsInTheHudClipHiddenUntilFadedIn) {
    const auto& bar = hud->fightBar();
    // Bottom to top: the HUD clip's own children, then bars, picture, clock digits, markers.
    auto bar1 = hud->ui->getChildByName("bar1");
    auto bar2 = hud->ui->getChildByName("bar2");
    ASSERT_TRUE(bar1 && bar2);
    EXPECT_EQ(bar1.get(), hud->fightBar().hpBar(1).ui().get());
    EXPECT_FALSE(hud->ui->getChildByName("hpbarmc")) << "the strip clip left the HUD";
    ASSERT_EQ(bar.movedParts().size(), 4u);
    EXPECT_LT(hud->ui->getChildIndex(bar1), hud->ui->getChildIndex(bar.snapshot()));
    EXPECT_LT(hud->ui->getChildIndex(bar.snapshot()), hud->ui->getChildIndex(bar.timeUI().timeUI()));
    EXPECT_LT(hud->ui->getChildIndex(bar.timeUI().timeUI()), hud->ui->getChildIndex(hud->marker(1)));
    // Player 2's bar keeps its mirroring; its place on screen is kept.
    EXPECT_EQ(bar2->scaleX, -1);
    EXPECT_GT(bar2->x, 400);
    for (const auto& p : bar.movedParts()) EXPECT_FALSE(p->visible);

    hud->fadIn(true);
    for (const auto& p : bar.movedParts()) EXPECT_TRUE(p->visible);
    EXPECT_EQ(bar.timeUI().timeUI()->number(), 60u);
    run->gameTime = 5;
    frames(1);
    EXPECT_EQ(bar.timeUI().timeUI()->numChildren(), 2) << "05: two digits";
    EXPECT_EQ(bar.timeUI().timeUI()->number(), 5u);
    hud->fadOut(false);
    for (const auto& p : bar.movedParts()) EXPECT_FALSE(p->visible);
}

class NoTimeLimitHud : public HudTest {
    int timeLimit() const override { return -1; }
};

TEST_F(NoTimeLimitHud, ShowsOnlyTheInfinityMarkAndMovesNoDigits) {
    EXPECT_FALSE(hud->fightBar().timeUI().timeUI());
    EXPECT_EQ(hud->fightBar().movedParts().size(), 3u);
    frames(2);
}

TEST_F(HudTest, TheRedBarWaitsWhileTheFighterReelsThenSlidesDownToTheHp) {
    auto& hp = hud->fightBar().hpBar(1);
    f1->hp = 700;
    f1->actionState = FighterActionState::HURT_ING;
    frames(1);
    EXPECT_NEAR(hp.bar()->scaleX, 1 - 0.3 * 0.4, 1e-9) << "40 % of the distance per frame";
    frames(1);
    EXPECT_NEAR(hp.bar()->scaleX, 0.7 + 0.3 * 0.6 * 0.6, 1e-9);
    frames(30);
    EXPECT_DOUBLE_EQ(hp.bar()->scaleX, 0.7);
    EXPECT_DOUBLE_EQ(hp.redbar()->scaleX, 1) << "held while reeling";

    f1->actionState = FighterActionState::NORNAL;
    frames(1);
    EXPECT_NEAR(hp.redbar()->scaleX, 1 - 0.3 * 0.1, 1e-9) << "10 % of the distance per frame";
    frames(3);
    const double sliding = hp.redbar()->scaleX;
    // A second hit while it slides: it jumps back to the HP from just before that hit.
    f1->hp = 500;
    frames(1);
    EXPECT_LT(sliding, 1);
    EXPECT_NEAR(hp.redbar()->scaleX, 0.7 + (0.5 - 0.7) * 0.1, 1e-9);
}

TEST_F(HudTest, KnockedFlyingFromReelingHoldsTheRedBarOneAndAHalfSecondsMore) {
    auto& hp = hud->fightBar().hpBar(1);
    f1->hp = 500;
    f1->actionState = FighterActionState::HURT_ING;
    frames(1);
    f1->actionState = FighterActionState::HURT_FLYING;
    frames(int(1.5 * GameConfig::FPS_GAME));
    EXPECT_DOUBLE_EQ(hp.redbar()->scaleX, 1);
    frames(1);
    EXPECT_LT(hp.redbar()->scaleX, 1);

    // Knocked down without reeling first: no hold.
    auto& hp2 = hud->fightBar().hpBar(2);
    f2->hp = 500;
    f2->actionState = FighterActionState::HURT_DOWN;
    frames(1);
    EXPECT_LT(hp2.redbar()->scaleX, 1);
}

TEST_F(HudTest, HealingFillsTheBarsSlowly) {
    auto& hp = hud->fightBar().hpBar(1);
    hp.bar()->scaleX = hp.redbar()->scaleX = 0.5;
    f1->hp = 1000;
    frames(1);
    EXPECT_NEAR(hp.bar()->scaleX, 0.5 + 0.5 * 0.04, 1e-9);
    EXPECT_NEAR(hp.redbar()->scaleX, 0.5 + 0.5 * 0.02, 1e-9);
}

TEST_F(HudTest, ThePercentageLabelReadsTheBarAndStopsInwards) {
    auto bar1 = std::dynamic_pointer_cast<rt::MovieClip>(hud->ui->getChildByName("bar1"));
    auto label = bar1->child<rt::MovieClip>("hp");
    frames(1);
    EXPECT_EQ(hud_test::textOf(label), "100%");
    struct Case {
        double scale;
        const char* text;
        double x;
    };
    for (const Case& c : {Case{0.573, "57.3%", 5 + 258 * (1 - 0.573)}, Case{0.0042, "0.42%", 205},
                          Case{0.2, "20%", 205}}) {
        SCOPED_TRACE(c.text);
        hud->fightBar().hpBar(1).setFighter(nullptr);
        hud->fightBar().hpBar(1).bar()->scaleX = c.scale;
        app().step();
        EXPECT_EQ(hud_test::textOf(label), c.text);
        EXPECT_NEAR(label->x, c.x, 1e-9);
    }
}
