/*
 * Checks the strip along the top of the HUD: HP bars, clock, energy bars, win marks, faces and
 * score. Tests set values on the fighters or the run data and let `frames` carry them through the
 * holder's render to the clips, whose scale, frame and text are then compared. Much depends on
 * exact frame counts, as the bars ease by a fixed share of the remaining distance per frame. The
 * fixture's virtual settings are read in SetUp, before the HUD is made, so small subclasses choose
 * the time limit, the game mode or the unflattened display.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HudFixture.h"
#include "data/GameData.h"
#include "events/GameEvent.h"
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
    // The nine include the clock digits; a round without a time limit has eight.
    ASSERT_EQ(bar.movedParts().size(), 9u);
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
    // The clock is read from the run data on each HUD pass, so one frame is enough. It pads to two
    // digits.
    run->gameTime = 5;
    frames(1);
    EXPECT_EQ(bar.timeUI().timeUI()->numChildren(), 2) << "05: two digits";
    EXPECT_EQ(bar.timeUI().timeUI()->number(), 5u);
    // No frame is run after the call: in bitmap mode the parts must be hidden at once, even when
    // the argument is false.
    hud->fadOut(false);
    for (const auto& p : bar.movedParts()) EXPECT_FALSE(p->visible);
}

class NoTimeLimitHud : public HudTest {
    // SetUp puts this into both the time limit and the current time; -1 means that the round has
    // no limit.
    int timeLimit() const override { return -1; }
};

TEST_F(NoTimeLimitHud, ShowsOnlyTheInfinityMarkAndMovesNoDigits) {
    EXPECT_FALSE(hud->fightBar().timeUI().timeUI());
    EXPECT_EQ(hud->fightBar().movedParts().size(), 8u);
    // Nothing is compared here. The frames show that the HUD can render while there is no clock
    // clip.
    frames(2);
}

TEST_F(HudTest, TheRedBarWaitsWhileTheFighterReelsThenSlidesDownToTheHp) {
    auto& hp = hud->fightBar().hpBar(1);
    f1->hp = 700;
    f1->actionState = FighterActionState::HURT_ING;
    frames(1);
    // The bar starts at 1, as the fixture has rendered it once. The distance to 0.7 is 0.3, so the
    // first frame gives 0.88 and the second 0.808.
    EXPECT_NEAR(hp.bar()->scaleX, 1 - 0.3 * 0.4, 1e-9) << "40 % of the distance per frame";
    frames(1);
    EXPECT_NEAR(hp.bar()->scaleX, 0.7 + 0.3 * 0.6 * 0.6, 1e-9);
    frames(30);
    // Easing alone would still be about 0.00000002 away after 32 frames, so this near-exact match
    // relies on the bar snapping to the HP.
    EXPECT_DOUBLE_EQ(hp.bar()->scaleX, 0.7);
    EXPECT_DOUBLE_EQ(hp.redbar()->scaleX, 1) << "held while reeling";

    f1->actionState = FighterActionState::NORNAL;
    frames(1);
    EXPECT_NEAR(hp.redbar()->scaleX, 1 - 0.3 * 0.1, 1e-9) << "10 % of the distance per frame";
    frames(3);
    // Four sliding frames have brought the red bar to 0.7 + 0.3 * 0.9^4, about 0.897, still well
    // above the HP.
    const double sliding = hp.redbar()->scaleX;
    // A second hit while it slides: it jumps back to the HP from just before that hit.
    f1->hp = 500;
    frames(1);
    EXPECT_LT(sliding, 1);
    // It first jumps to 0.7 and then covers a tenth of the way to 0.5, giving 0.68. Carrying on
    // from 0.897 would have given about 0.857.
    EXPECT_NEAR(hp.redbar()->scaleX, 0.7 + (0.5 - 0.7) * 0.1, 1e-9);
}

TEST_F(HudTest, KnockedFlyingFromReelingHoldsTheRedBarOneAndAHalfSecondsMore) {
    auto& hp = hud->fightBar().hpBar(1);
    f1->hp = 500;
    f1->actionState = FighterActionState::HURT_ING;
    frames(1);
    // The hold depends on the change from reeling to flying, so the reeling state must be seen by
    // a frame first.
    f1->actionState = FighterActionState::HURT_FLYING;
    // At 60 frames a second this is 90 frames. The fighter stays in the flying state throughout,
    // so it is the count that ends the hold, on the next frame.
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
    // Both scales are set by hand, so the first frame starts from a known half. Healing eases by 4
    // % for the bar and 2 % for the red bar, against 40 % and 10 % for a loss: 0.52 and 0.51 after
    // one frame.
    hp.bar()->scaleX = hp.redbar()->scaleX = 0.5;
    f1->hp = 1000;
    frames(1);
    EXPECT_NEAR(hp.bar()->scaleX, 0.5 + 0.5 * 0.04, 1e-9);
    EXPECT_NEAR(hp.redbar()->scaleX, 0.5 + 0.5 * 0.02, 1e-9);
}

// A finishing blow that takes more than the HP left empties the bar and reads 0%, never
// a negative share drawn the wrong way out of the strip.
TEST_F(HudTest, HpBelowZeroLeavesTheBarEmptyAtZeroPercent) {
    auto& hp = hud->fightBar().hpBar(1);
    // The raw share would be -100 / 1000 = -0.1, so it has to be clamped at zero before it is used
    // as a scale or a percentage.
    f1->hp = -100;
    frames(40);
    EXPECT_DOUBLE_EQ(hp.bar()->scaleX, 0);
    EXPECT_GE(hp.redbar()->scaleX, 0);
    EXPECT_EQ(hud_test::textOf(std::dynamic_pointer_cast<rt::MovieClip>(hud->ui->getChildByName("bar1"))->child<rt::MovieClip>("hp")),
              "0%");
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
    // The label sits at 5 + 258 * (1 - scale) but goes no further than 205. At 0.573 that is about
    // 115.2; at 0.2 it would be 211.4, so it stops at 205, as it does for each share below about
    // 22 %.
    for (const Case& c :
         {Case{0.573, "57.3%", 5 + 258 * (1 - 0.573)}, Case{0.0042, "0.42%", 205}, Case{0.2, "20%", 205}}) {
        SCOPED_TRACE(c.text);
        // Without a fighter, and with only the stage stepped, nothing eases the bar away from the
        // scale set here. The label takes its text and place from the bar on the stage frame.
        hud->fightBar().hpBar(1).setFighter(nullptr);
        hud->fightBar().hpBar(1).bar()->scaleX = c.scale;
        app().step();
        EXPECT_EQ(hud_test::textOf(label), c.text);
        EXPECT_NEAR(label->x, c.x, 1e-9);
    }
}

TEST_F(HudTest, EnergyFlashesBelowThirtyPercentAndHoldsTheAlternateColourInOverload) {
    auto& energy = hud->fightBar().energyBar(1);
    auto fill = energy.bar().clip();
    // Exactly 30 is still normal; flashing starts below it.
    f1->energy = 30;
    frames(5);
    EXPECT_EQ(energy.bar().mode(), EnergyBarPart::Mode::Normal);
    EXPECT_EQ(fill->currentFrame(), 1);
    f1->energy = 29;
    // The colour changes over every three frames: two frames leave frame 1 in place, the third
    // brings frame 2, and three more bring frame 1 back.
    frames(2);
    EXPECT_EQ(energy.bar().mode(), EnergyBarPart::Mode::Flash);
    EXPECT_EQ(fill->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(fill->currentFrame(), 2) << "the first switch on the third frame";
    frames(3);
    EXPECT_EQ(fill->currentFrame(), 1);
    // The energy is full again, yet the overload flag decides the mode. The fill must hold frame 2
    // and not go on switching.
    f1->energyOverLoad = true;
    f1->energy = 100;
    frames(12);
    EXPECT_EQ(energy.bar().mode(), EnergyBarPart::Mode::Overload);
    EXPECT_EQ(fill->currentFrame(), 2);
    EXPECT_NEAR(fill->scaleX, 1, 0.01);
    // Player 2's label is mirrored back on its mirrored bar.
    EXPECT_EQ(hud->fightBar().energyBar(2).ui()->getChildByName("txtmc")->scaleX, -1);
}

TEST_F(HudTest, WinMarksFillFromTheOuterSocketOfEachSide) {
    auto vo = rt::make<FighterVO>();
    // The comic type of the winner's data picks the label the mark plays: 1 gives in_ombrin, 0
    // gives in_velth.
    vo->comicType = 1;
    f2->data = vo;
    auto marks = [&](int team, const char* name) {
        return hud->fightBar().winUI(team).ui()->child<rt::MovieClip>(name);
    };
    // A side has two sockets, so a third win has no mark to light and leaves both on frame 1.
    hud->showWins(f2, 3);
    EXPECT_EQ(marks(2, "w1")->currentFrame(), 1);
    EXPECT_EQ(marks(2, "w2")->currentFrame(), 1);
    hud->showWins(f2, 1);
    // Player 2 fills w2 first and then w1; player 1 begins with w1.
    EXPECT_EQ(marks(2, "w2")->currentLabel(), "in_ombrin");
    EXPECT_EQ(marks(2, "w1")->currentFrame(), 1);
    hud->showWins(f2, 2);
    EXPECT_EQ(marks(2, "w1")->currentLabel(), "in_ombrin");
    vo->comicType = 0;
    f1->data = vo;
    hud->showWins(f1, 1);
    EXPECT_EQ(marks(1, "w1")->currentLabel(), "in_velth");
    EXPECT_EQ(marks(1, "w2")->currentFrame(), 1);
}

TEST_F(HudTest, FacesShowTheFighterNowAndTheMembersStillToCome) {
    FighterMainPtr team[3];
    for (auto& f : team) {
        f = rules_test::makeFighter();
        f->data = rt::make<FighterVO>();
    }
    auto& group = *run->p1FighterGroup;
    group.fighter1 = team[0];
    group.fighter2 = team[1];
    group.fighter3 = team[2];
    struct Case {
        int current;
        bool shown[3];
    };
    // Slots fill from the first with the current fighter and those after him, so 3 - current faces
    // show. With the second fighter in play, slots 1 and 2 are used and slot 3 is hidden.
    for (const Case& c : {Case{0, {true, true, true}}, Case{1, {true, true, false}}, Case{2, {true, false, false}}}) {
        SCOPED_TRACE(c.current);
        group.currentFighter = team[c.current];
        // The faces are set when the HUD is initialised, so each change of fighter needs this call
        // and no frame.
        hud->initlize(run->p1FighterGroup, run->p2FighterGroup);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(hud->fightBar().faces(1).slot(slot).ui()->visible, c.shown[slot]) << "slot " << slot + 1;
    }
    // The group outlives the test, so it must not keep this team for the next one.
    group.fighter1 = group.fighter2 = group.fighter3 = nullptr;
}

TEST_F(HudTest, OutsideArcadeModesThereIsNoScore) { EXPECT_FALSE(hud->fightBar().score()); }

class ArcadeHud : public HudTest {
    int mode() const override { return GameMode::SINGLE_ACRADE; }
    // The score lives in the game-wide data and would otherwise carry over into later tests.
    void TearDown() override {
        GameData::I()->score = 0;
        HudTest::TearDown();
    }
};

TEST_F(ArcadeHud, TheScoreShowsTenDigitsAndFollowsScoreUpdates) {
    ASSERT_TRUE(hud->fightBar().score());
    const auto& digits = hud->fightBar().score()->number();
    EXPECT_EQ(digits->numChildren(), 10);
    GameData::I()->score = 1234;
    // The digits change when the event arrives. The listener reads the score from the game data,
    // so the value is set first.
    GameEvent::dispatchEvent(GameEvent::SCORE_UPDATE);
    EXPECT_EQ(digits->number(), 1234u);
    EXPECT_EQ(digits->numChildren(), 10) << "0000001234";
    // Destroying the HUD must also drop its score listener. TearDown destroys the holder once
    // more, so that call has to bear being repeated.
    holder->destory();
    GameData::I()->score = 99;
    GameEvent::dispatchEvent(GameEvent::SCORE_UPDATE);
    EXPECT_EQ(digits->number(), 1234u) << "not heard after the HUD is gone";
}

class LiveStripHud : public HudTest {
    bool bitmapUI() const override { return false; }
};

TEST_F(LiveStripHud, OutsideBitmapModeTheStripAndGaugesFadeOnTheirTimelines) {
    auto strip = hud->fightBar().ui();
    auto gauge = hud->qiBar(1).ui();
    EXPECT_EQ(strip->parent(), hud->ui) << "nothing is flattened";
    EXPECT_TRUE(hud->fightBar().movedParts().empty());
    EXPECT_FALSE(strip->getChildByName("scoremc")->visible);
    hud->fadIn(true);
    EXPECT_EQ(strip->currentLabel(), "fadin");
    EXPECT_EQ(gauge->currentLabel(), "fadin");
    // Here the fade runs on the movie's own timeline, so it takes frames to reach the finished
    // label, where bitmap mode shows the parts at once.
    frames(80);
    EXPECT_EQ(strip->currentLabel(), "fadin_fin");
    EXPECT_EQ(gauge->currentLabel(), "fadin_fin");
    EXPECT_TRUE(strip->visible && gauge->visible);
    hud->fadOut(true);
    frames(80);
    EXPECT_EQ(strip->currentLabel(), "fadout_fin");
    // The clip can only be hidden at the end of the timeline; hiding it sooner would cut the
    // fade-out short.
    EXPECT_FALSE(strip->visible) << "hidden when its fade-out completes";
    EXPECT_FALSE(gauge->visible);
}
