// The summoned clone's root: dormant as a plain child, set up as a computer-driven fighter
// of the summoner's side with its own hit counter, and its looping health bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "fighter/ctrler/FighterAICtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "SummonClipRig.h"

namespace {

using summonclips::SummonClipRig;

class CloneRootTest : public SummonClipRig {
protected:
    // The summon as the first form makes it: a fighter built on a fresh clone root,
    // driven by the computer at level 1, 30 px ahead of the summoner, in its team.
    qarn::FighterMainPtr summon(const rt::MovieClipPtr& cloneRoot) {
        auto clone = rt::make<qarn::FighterMain>(cloneRoot);
        clone->initlize();
        auto ai = rt::make<qarn::FighterAICtrl>();
        ai->AILevel = 1;
        ai->fighter = clone;
        clone->setActionCtrl(ai);
        clone->x(me()->x() + 30 * me()->direct());
        clone->y(me()->y());
        cloneRoot->set("main", rt::Value(rt::ObjectPtr(clone)));
        qarn::GameCtrl::I()->addGameSprite(me()->team()->id, clone);
        return clone;
    }
};

TEST_F(CloneRootTest, ADormantRootPassesItsSetUpFrameWithoutControllers) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto cloneRoot = make("dovrenik");
    ASSERT_TRUE(cloneRoot);
    clip()->addChild(cloneRoot);
    cloneRoot->gotoAndStop(2);
    frames(2);
    EXPECT_TRUE(cloneRoot->get("hp").isUndefined()) << "no counter before the summon";
    EXPECT_FALSE(cloneRoot->getChildByName("mc")) << "no clone clip runs before the summon";
    noScriptErrors();
}

TEST_F(CloneRootTest, ASummonedCloneIsSetUpAsAFighterOfTheSummonersSide) {
    ASSERT_NO_FATAL_FAILURE(enter());
    me()->qi = 300;  // the clone lives on the summoner's gauge
    auto cloneRoot = make("dovrenik");
    auto clone = summon(cloneRoot);
    EXPECT_EQ(cloneRoot->get("hp").toNumber(), 100);
    EXPECT_TRUE(cloneRoot->get("mc").as<rt::MovieClip>()) << "its character clip handed over";
    auto& model = *clone->getCtrler()->hitModel;
    for (const char* id : {"tk", "k1", "k2", "k3", "zh1"}) EXPECT_TRUE(model.getHitVO(id)) << id;
    EXPECT_EQ(model.getHitVO("zh1")->power, 150);
    EXPECT_EQ(model.getHitVO("k2")->hurtTime, 500);
    EXPECT_EQ(clone->getCtrler()->speed(), 11);
    EXPECT_EQ(clone->hp, 1000000);
    EXPECT_EQ(clone->hpMax, 1000000);
    EXPECT_EQ(clone->defenseType, 1);
    EXPECT_EQ(clone->team()->id, me()->team()->id);
    auto targets = clone->getTargets();
    ASSERT_TRUE(targets);
    EXPECT_NE(std::ranges::find(*targets, opponent()), targets->end());
    EXPECT_EQ(clone->x(), me()->x() + 30);
    noScriptErrors();
}

TEST_F(CloneRootTest, ASummonedCloneFightsUnderTheComputerWhileTheSummonerHasQi) {
    ASSERT_NO_FATAL_FAILURE(enter());
    me()->qi = 300;
    auto cloneRoot = make("dovrenik");
    auto clone = summon(cloneRoot);
    const double x = clone->x();
    frames(240);
    EXPECT_TRUE(std::ranges::find(ctrl()->gameState->getGameSprites(), clone) != ctrl()->gameState->getGameSprites().end());
    EXPECT_GT(cloneRoot->get("hp").toNumber(), 0);
    EXPECT_NE(clone->x(), x) << "the computer moves it";
    noScriptErrors();
}

TEST_F(CloneRootTest, TheHealthBarIsFullAndItsFrame180PlaysOnFromFrame1) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto bar = make("bar");
    ASSERT_TRUE(bar);
    auto fill = bar->getChildByName("bar");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->width(), 100) << "full";
    bar->gotoAndStop(179);
    bar->nextFrame();
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_TRUE(bar->isPlaying());
}

}  // namespace
