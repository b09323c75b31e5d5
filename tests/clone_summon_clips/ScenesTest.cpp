// The summoning fighter's scenes: the finisher cut-scenes hold the fight and run the stage
// at 30 frames per second for their length, the ultimate's cut-in follows its owner's
// animation ticks, and the transformation overlay plays once on the HUD.
#include <gtest/gtest.h>

#include <map>

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/SoundCtrl.h"
#include "fighter/FighterMC.h"
#include "rt/ClassSpace.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"
#include "SummonClipRig.h"

namespace {

using summonclips::SummonClipRig;

class ScenesTest : public SummonClipRig {
protected:
    // The cut-in as the character clip shows it: its owner's stepper set, a copy of the
    // opponent's clip put in at index 4, laid on top of the fight screen.
    rt::MovieClipPtr showCutIn(bool withOwner = true) {
        auto scene = make("cbsvideo2");
        if (withOwner) scene->set("owner_mc", rt::Value(me()->getMC()));
        auto other = opponentClip();
        auto cls = rt::getDefinitionByName(rt::getQualifiedClassName(*other), *other->movie()->space());
        auto copy = cls->newInstanceAs<rt::MovieClip>();
        copy->name = "mc";
        copy->scaleX = -3;
        copy->scaleY = 3;
        scene->addChildAt(copy, 4);
        ctrl()->gameState->addChild(scene);
        return scene;
    }
};

TEST_F(ScenesTest, TheFinishersHoldTheFightAndRunTheStageAtThirtyForTheirLength) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto game = rt::make<qarn::MainGame>();  // the engine object scripts ask for the stage rate
    struct Case {
        const char* name;
        double rate;
        int release;
        int last;
    };
    for (const Case& c : {Case{"Aoyi", 60, 53, 60}, Case{"Caidan", 60, 90, 97}, Case{"Aoyi", 30, 53, 60}}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(c.rate)));
        game->setFPS(c.rate);
        auto scene = make(c.name);
        ASSERT_TRUE(scene);
        gameRoot->addChild(scene);
        struct Seen {
            bool held;
            double rate;
        };
        std::map<int, Seen> seen;  // by the scene's frame, as that frame shows
        for (int i = 0; i < 120 && scene->currentFrame() < c.last; ++i) {
            frames(1);
            seen[scene->currentFrame()] = {ctrl()->isPause(), game->getFPS()};
        }
        frames(3);
        ASSERT_EQ(scene->currentFrame(), c.last) << "stopped on its last frame";
        EXPECT_EQ(scene->parent(), gameRoot) << "it stays on the root";
        ASSERT_EQ(seen.size(), c.last - 1u) << "one frame a stage frame, from frame 2 on";
        for (int f = 2; f < c.release; ++f) EXPECT_TRUE(seen[f].held) << f;
        for (int f = c.release; f <= c.last; ++f) EXPECT_FALSE(seen[f].held) << f;
        for (int f = 2; f < c.last; ++f) EXPECT_EQ(seen[f].rate, c.rate == 60 ? 30 : c.rate) << f;
        EXPECT_EQ(game->getFPS(), c.rate) << "restored, or never changed";
        EXPECT_EQ(scene->get("FPS").toNumber(), 0);
        EXPECT_EQ(qarn::GameConfig::FPS_GAME, 60);
        gameRoot->removeChild(scene);
    }
    noScriptErrors();
}

// Where no game runs the fight (no stage rate to lower), a finisher still holds the fight,
// gives it back at its release and ends without a script failure.
TEST_F(ScenesTest, AFinisherWithNoGameRunningTheFightLeavesTheRateAloneAndStillHoldsTheFight) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_FALSE(qarn::MainGame::I());
    auto scene = make("Aoyi");
    ASSERT_TRUE(scene);
    gameRoot->addChild(scene);
    bool heldMeanwhile = false;
    for (int i = 0; i < 120 && scene->currentFrame() < 60; ++i) {
        frames(1);
        if (scene->currentFrame() < 53) heldMeanwhile = heldMeanwhile || ctrl()->isPause();
    }
    frames(3);
    EXPECT_EQ(scene->currentFrame(), 60);
    EXPECT_TRUE(heldMeanwhile);
    EXPECT_FALSE(ctrl()->isPause());
    noScriptErrors();
}

TEST_F(ScenesTest, AResumeFromElsewhereLastsOnlyUntilTheFinishersNextFrame) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto game = rt::make<qarn::MainGame>();
    auto scene = make("Aoyi");
    gameRoot->addChild(scene);
    ASSERT_TRUE(waitFor([&] { return scene->currentFrame() == 20; }, 40));
    ctrl()->resume();
    frames(1);
    EXPECT_TRUE(ctrl()->isPause());
    noScriptErrors();
}

TEST_F(ScenesTest, TheCutInStepsWithItsOwnersTicksHoldsTheCopyAndLeavesWithTheMusicBack) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto scene = showCutIn();
    frames(3);
    EXPECT_TRUE(qarn::SoundCtrl::I()->paused());
    auto copy = scene->getChildByName("mc");
    auto mark = scene->getChildByName("XY");
    ASSERT_TRUE(copy && mark);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(copy)->currentLabel(), "被打");
    EXPECT_EQ(copy->x, mark->x);
    ctrl()->pause();  // the owner's animation stands still
    const int held = scene->currentFrame();
    frames(10);
    EXPECT_EQ(scene->currentFrame(), held);
    ctrl()->resume();
    int last = scene->currentFrame(), ticks = 0;
    for (int i = 0; i < 2000 && scene->parent(); ++i) {
        const int before = me()->getMC()->getCurrentFrameCount();
        frames(1);
        if (!scene->parent()) break;
        const int step = scene->currentFrame() - last;
        EXPECT_LE(step, 1) << "at most one frame a stage frame";
        if (me()->getMC()->getCurrentFrameCount() == before) EXPECT_EQ(step, 0) << "still while its owner stands still";
        ticks += step;
        last = scene->currentFrame();
    }
    EXPECT_FALSE(scene->parent()) << "it leaves on 283";
    EXPECT_FALSE(qarn::SoundCtrl::I()->paused()) << "the music resumed on 281";
    EXPECT_GT(slowFrames(), 0) << "slowed from frame 7";
    EXPECT_GE(shinesShown(), 2);
    noScriptErrors();
}

TEST_F(ScenesTest, ACutInWithoutItsOwnerPlaysOnByItself) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto scene = showCutIn(false);
    frames(12);
    EXPECT_GT(scene->currentFrame(), 8) << "not held at frame 2";
    EXPECT_FALSE(scriptErrors().empty()) << "frame 2 fails on the missing owner";
}

TEST_F(ScenesTest, TheTransformationOverlayPlaysOnceOnTheHudAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ctrl()->gameState->gameUI->getUI()->getUI());
    ASSERT_TRUE(hud);
    rt::MovieClipPtr overlay;
    {
        rt::MovieClip::DeferFirstFrames asAScriptDoes;
        overlay = make("Wankai");
        overlay->x = 50;
        hud->addChild(overlay);
    }
    frames(2);
    EXPECT_EQ(overlay->x, 0);
    ctrl()->pause();
    ASSERT_TRUE(waitFor([&] { return !overlay->parent(); }, 40)) << "at the stage rate, paused fight or not";
    EXPECT_EQ(overlay->currentFrame(), 36);
    ctrl()->resume();
    noScriptErrors();
}

}  // namespace
