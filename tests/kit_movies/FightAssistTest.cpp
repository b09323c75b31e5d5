// A shipped assist called into a real fight on the first stage: loaded by id through the
// engine's loader, stepped and hit-tested by the fight controller's own frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "engine_gamectrl/FightRig.h"
#include "fighter/Assister.h"
#include "support/AssistRig.h"
#include "support/TraceCapture.h"

namespace {

// Unlike a rig that steps sprites by itself, this one runs the fight controller's loop, so the
// assist has to be registered with the controller and its side, and has to be taken out of both
// when its call ends.
class FightAssistTest : public gamectrl::FightRig {
protected:
    void TearDown() override {
        // The assist is destroyed while the fight still stands, before the rig takes the fight
        // down; it is null if the load failed.
        if (assist) assist->destory(true);
        qarn::GameLoader::dispose();
        FightRig::TearDown();
    }
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }

    void load(const std::string& id) {
        ASSERT_TRUE(testsupport::AssistRig::readCatalogue());
        std::vector<std::string> fails;
        qarn::GameLoader::loadAssister(
            id, [this](const qarn::AssisterPtr& a, const rt::Value&) { assist = a; },
            [&fails](const std::string& why) { fails.push_back(why); });
        // The loader answers through callbacks, so the fight is stepped until one has come, for 60
        // rounds at most.
        for (int i = 0; i < 60 && !assist && fails.empty(); ++i) frames(1);
        ASSERT_TRUE(assist) << id << ": " << (fails.empty() ? "no answer" : fails.front());
    }
    // The call as the fight makes it for a fighter of side 1.
    void callFor(const qarn::FighterMainPtr& owner) {
        assist->setOwner(owner);
        assist->direct(owner->direct());
        // Behind the owner by its facing: an owner at 400 facing 1 puts the assist at 370, one
        // facing -1 at 430.
        assist->x(owner->x() - 30 * owner->direct());
        assist->y(owner->y());
        // inFight reads the game state's list, so this removal is what ends the test's loop; the
        // team's list is cleared too, if the sprite still has a team.
        assist->onRemove = [](const qarn::GameSpritePtr& sp) {
            ctrl()->gameState->removeGameSprite(sp);
            if (auto team = sp->team()) team->removeChild(sp);
        };
        ctrl()->addGameSprite(1, assist);
        assist->goFight();
    }
    bool inFight() const {
        const auto& list = ctrl()->gameState->getGameSprites();
        return std::find(list.begin(), list.end(), assist) != list.end();
    }

    qarn::AssisterPtr assist;
    testsupport::TraceCapture trace;
};

TEST_F(FightAssistTest, TheQuakeSmashStrikesTheOpponentAndLeavesTheFight) {
    start();
    ASSERT_TRUE(finishIntro());
    load("quakeSmashAssist");
    auto owner = f1.fighter, opponent = f2.fighter;
    owner->x(400);
    owner->direct(1);
    opponent->x(460);
    opponent->direct(-1);
    frames(2);
    // Both baselines are read after the fighters are placed and stepped but before the call, so
    // that later changes are measured from the moment the assist comes in.
    double hp = opponent->hp, qi = owner->qi;
    callFor(owner);
    int stageFrames = 0;
    // The cap of 400 keeps a call that never ends from hanging the test; the check after the loop
    // then fails.
    while (inFight() && stageFrames < 400) {
        frames(1);
        ++stageFrames;
    }
    EXPECT_FALSE(inFight()) << "the call ends on the second-to-last frame";
    // (The fixture fighters' computer players may log walks their clip lacks.)
    for (const auto& line : trace.lines)
        EXPECT_FALSE(line.starts_with(qarn::GameMainLogicCtrler::RENDER_ERROR) && line.find("Assister") != line.npos)
            << "a frame script of the assist failed: " << line;
    EXPECT_LT(opponent->hp, hp) << "the quake and the blow land";
    EXPECT_GT(owner->qi, qi) << "the owner gains super gauge from its assist's hits";
}

}  // namespace
