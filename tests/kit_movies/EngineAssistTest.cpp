// A shipped assist through the engine's own pieces: loaded by its catalogue id with the
// engine's loader, wrapped and driven by the real assist sprite and controller, called by
// a fighter and striking the opponent's body, as the fight's sprite loop steps it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitRuntime.h"
#include "ctrl/GameLoader.h"
#include "engine_sprites/SpriteRig.h"
#include "fighter/Assister.h"
#include "support/AssistRig.h"

namespace {

// Each test loads an assist into the member, adds the fighters it needs, calls the assist in and
// then steps the rig frame by frame. The rig's sprite list is the only sign of the call's state:
// the call lasts while the assist is in it.
class EngineAssistTest : public sprites_test::SpriteRig {
protected:
    void SetUp() override {
        kitRuntime();
        SpriteRig::SetUp();
        ASSERT_TRUE(testsupport::AssistRig::readCatalogue());
    }
    void TearDown() override {
        // The pointer stays null when a load fails, so the clean-up must allow for a test that
        // never got its assist.
        if (assist) assist->destory(true);
        SpriteRig::TearDown();
        qarn::GameLoader::dispose();
    }
    void load(const std::string& id) {
        std::vector<std::string> fails;
        qarn::GameLoader::loadAssister(
            id, [this](const qarn::AssisterPtr& a, const rt::Value&) { assist = a; },
            [&fails](const std::string& why) { fails.push_back(why); });
        // Either callback ends the wait, so a refusal is reported with its own reason; "no answer"
        // is left for the case where neither came within the limit.
        runUntil([&] { return assist || !fails.empty(); }, 60);
        ASSERT_TRUE(assist) << id << ": " << (fails.empty() ? "no answer" : fails.front());
    }
    bool inFight() const { return std::find(sprites.begin(), sprites.end(), assist) != sprites.end(); }
    rt::MovieClipPtr root() const { return std::dynamic_pointer_cast<rt::MovieClip>(assist->getDisplay()); }
    // Runs frames until the root stands on frame f or the call has ended.
    void runTo(int f) {
        while (inFight() && root()->currentFrame() < f) frame();
    }

    qarn::AssisterPtr assist;
};

TEST_F(EngineAssistTest, AStandingStrikeHitsTheOpponentOnItsDrawnFramesAndLeavesOnItsSecondToLastFrame) {
    load("pincerSlamAssist");
    auto owner = addFighter(1, 400);
    auto target = addFighter(2, 470, -1);
    double hp = target->fighter->hp;
    callAssist(assist, owner->fighter);
    EXPECT_EQ(root()->currentFrame(), 2);
    owner->fighter->direct(-1);  // an owner that turns after the call does not turn its assist
    int frames = 0;
    // The cap of 200 turns a call that never ends into a failed check below instead of an endless
    // loop.
    while (inFight() && frames < 200) {
        frame();
        ++frames;
    }
    // A message is streamed only when its check fails, so front() is not reached while the list is
    // empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(inFight());
    // The root stood on frame 2 after the call, so tick 1 shows frame 3 and tick 51 shows frame
    // 53.
    EXPECT_EQ(frames, 51) << "one tick a frame, from frame 3 to 53, the second-to-last";
    EXPECT_EQ(root()->currentFrame(), 1);
    EXPECT_LT(target->fighter->hp, hp) << "the rakes and the slam reach the opponent";
    EXPECT_GT(owner->fighter->qi, 0) << "the owner gains super gauge from its assist's hits";
    // The assist starts 30 px behind its owner: 400 - 30 = 370.
    EXPECT_EQ(assist->x(), 370) << "a standing strike never moves";
    EXPECT_EQ(assist->direct(), 1);
}

TEST_F(EngineAssistTest, ATeleportStrikeIsPlacedAtTheOwnersTarget) {
    load("behindStrikeAssist");
    auto owner = addFighter(1, 300);
    auto target = addFighter(2, 500, -1);
    // The result is dropped; the lookup is made here so that it comes before the call that relies
    // on a target.
    owner->fighter->getCurrentTarget();
    callAssist(assist, owner->fighter);
    // From frame 2 these 22 ticks lead to frame 24.
    for (int f = 3; f <= 24; ++f) frame();
    EXPECT_EQ(root()->currentFrame(), 24);
    EXPECT_EQ(assist->x(), 540) << "40 px beyond the target";
    EXPECT_EQ(assist->direct(), -1) << "turned to face it";
}

TEST_F(EngineAssistTest, WithoutATargetThePlacementsLeaveTheAssistWhereItIsAndItPlaysOn) {
    load("flankingStrikeAssist");
    auto owner = addFighter(1, 300);
    callAssist(assist, owner->fighter);
    for (int f : {65, 83, 91}) {
        runTo(f);
        EXPECT_EQ(assist->x(), 270) << "frame " << f;
    }
    // The clip ends before frame 200, so this loop stops because the assist leaves, not because
    // the frame is reached.
    runTo(200);
    EXPECT_FALSE(inFight()) << "the call still ends";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EngineAssistTest, TheZigzagDropsExactlyOntoItsTargetFacingLeftAndCountsAsAttackingUntilItHalts) {
    load("zigzagSlashAssist");
    auto owner = addFighter(1, 300);
    auto target = addFighter(2, 520, -1);
    owner->fighter->getCurrentTarget();
    callAssist(assist, owner->fighter);
    runTo(147);
    EXPECT_EQ(assist->x(), target->fighter->x());
    EXPECT_EQ(assist->direct(), -1);
    EXPECT_TRUE(assist->isAttacking);
    runTo(200);
    EXPECT_FALSE(inFight()) << "halted on its second-to-last frame, the call ends";
}

TEST_F(EngineAssistTest, TheSwarmStopsCountingAsAttackingOnFrame150AndPlaysOn) {
    load("crossfireSwarmAssist");
    auto owner = addFighter(1, 300);
    callAssist(assist, owner->fighter);
    // Frames 149 and 150 are checked one after the other to pin the exact frame on which the flag
    // drops.
    runTo(149);
    EXPECT_TRUE(assist->isAttacking);
    runTo(150);
    EXPECT_FALSE(assist->isAttacking);
    EXPECT_TRUE(inFight());
    runTo(200);
    EXPECT_FALSE(inFight());
}

TEST_F(EngineAssistTest, TheCreepingAuraIsHeldAtTheStagesSideWhileItsVelocityLasts) {
    load("creepingAuraAssist");
    // From 800 the assist starts at 770, so passing 900 takes more than 130 px of creeping.
    auto owner = addFighter(1, 800);
    callAssist(assist, owner->fighter);
    runTo(200);
    EXPECT_GT(assist->x(), 900) << "it creeps forward";
    // The position check that follows accepts 1090 to 1091.5: the held position itself, or that
    // position plus one move.
    runTo(318);
    // Held at the stage's right side less 10 before each tick's move of 1.5.
    EXPECT_NEAR(assist->x(), 1090.75, 0.75);
    EXPECT_TRUE(assist->getIsTouchSide());
    runTo(400);
    EXPECT_FALSE(inFight());
}

}  // namespace
