// The sky marshal's bombardment, called by the assist key in a fight: the launches of its
// timeline, how each kind of bomb goes off, the overlays over the whole game, the silence,
// and the hold of the caller's assist gauge through its long call.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssistFight.h"
#include "ctrl/AssetManager.h"
#include "rt/Sound.h"
#include "ctrl/game_ctrls/TrainingCtrler.h"
#include "rt/SoundChannel.h"

namespace {

constexpr int kHoldEnds = 1176;

class BombRainAssistTest : public testsupport::AssistFight {
protected:
    void SetUp() override {
        AssistFight::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(meet("bombRainAssist", 300, 750));
    }
    int rootFrame() const { return assistRoot()->currentFrame(); }
    // Runs frames until the root shows `frame` (or the call has ended).
    bool untilRoot(int frame, const std::function<void()>& each = {}) {
        return waitFor([&] {
            if (each) each();
            return !inFight() || rootFrame() >= frame;
        }, 4 * frame + 100) && inFight();
    }
};

TEST_F(BombRainAssistTest, LaunchesTheBigBombAndThirtyNineSmallOnesEachFromItsOwnClip) {
    ASSERT_TRUE(callIn());
    EXPECT_EQ(attackersNamed("xcjx"), 1) << "frame 2's script";
    std::map<int, int> launched;
    std::set<rt::MovieClip*> clips;
    size_t seen = attackers.size();
    ASSERT_TRUE(untilRoot(230, [&] {
        for (; seen < attackers.size(); ++seen)
            if (attackers[seen] == "hb") ++launched[rootFrame()];
        for (const auto& bomb : attackSprites("hb")) clips.insert(bomb->clip().get());
    }));
    std::map<int, int> expected{{5, 1}, {8, 1}, {11, 1}, {29, 1}, {32, 1}, {35, 1}, {83, 1}, {86, 1}, {89, 1},
                                {110, 3}, {119, 3}, {128, 4}, {156, 3}, {165, 3}, {174, 4}, {208, 1}};
    for (int f = 57; f <= 81; f += 3) expected[f] = 1;
    EXPECT_EQ(launched, expected);
    EXPECT_EQ(clips.size(), 39u) << "every launch takes a clip of its own";
    noScriptErrors();
}

struct Drop {
    const char* name;
    bool burstsOnTheBody;
};

class BombBurstTest : public BombRainAssistTest, public testing::WithParamInterface<Drop> {};

// The opponent stands right under the bomb: a small one bursts on its body, in the air; the
// big one falls through it and goes off on the floor.
TEST_P(BombBurstTest, BurstsWhereItMeetsTheOpponentOrOnTheFloor) {
    const double floor = opponent()->y();
    ASSERT_TRUE(callIn());
    qarn::FighterAttackerPtr bomb;
    ASSERT_TRUE(waitFor([&] {
        if (auto found = attackSprites(GetParam().name); !found.empty()) bomb = found.front();
        return bomb != nullptr;
    }, 40));
    ASSERT_TRUE(waitFor([&] {
        opponent()->x(bomb->x());
        return bomb->isDestoryed() || bomb->clip()->currentFrame() >= 11;
    }, 400));
    ASSERT_FALSE(bomb->isDestoryed());
    EXPECT_EQ(bomb->clip()->currentLabel(), "floor");
    EXPECT_EQ(bomb->getVecY(), 0) << "stopped where it burst";
    if (GetParam().burstsOnTheBody) {
        EXPECT_LT(bomb->y(), floor - 20) << "in the air, on the body";
    } else {
        EXPECT_NEAR(bomb->y(), floor, 8) << "on the floor, one fall step at most below its line";
    }
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Bombs, BombBurstTest, testing::Values(Drop{"hb", true}, Drop{"xcjx", false}),
                         [](const testing::TestParamInfo<Drop>& i) { return std::string(i.param.name); });

// The overlays are laid over the whole game and play by themselves at the stage's rate:
// the squadron from frame 2 for 339 stage frames, the ringing from frame 274 for 97.
TEST_F(BombRainAssistTest, LaysEachOverlayOverTheGameUntilItsLastFrameAtTheStageRate) {
    runtime.stage()->addChild(gameRoot);
    auto steps = qarn::AssetManager::I()->getSound("step1");
    ASSERT_TRUE(steps);
    auto music = steps->play(0, 2147483647);
    ASSERT_TRUE(music && music->playing());
    ASSERT_TRUE(callIn());
    EXPECT_FALSE(music->playing()) << "frame 2 silences every sound";
    const auto squadron = assistRoot()->get("wy").as<rt::MovieClip>();
    ASSERT_TRUE(squadron);
    EXPECT_EQ(squadron->className(), "bombRainAssist::xc");
    EXPECT_EQ(gameRoot->getChildIndex(squadron), gameRoot->numChildren() - 1) << "on top, over the fight screen";
    EXPECT_LT(gameRoot->getChildIndex(screen), gameRoot->getChildIndex(squadron));
    int squadronFrames = 0;
    while (squadron->parent() && squadronFrames < 400) {
        frames(1);
        ++squadronFrames;
    }
    EXPECT_NEAR(squadronFrames, 338, 2);
    ASSERT_TRUE(untilRoot(274));
    const auto ringing = assistRoot()->get("wy1").as<rt::MovieClip>();
    ASSERT_TRUE(ringing);
    EXPECT_EQ(ringing->className(), "bombRainAssist::hyear");
    // The fight screen is left for the next one: the overlay plays on beneath it.
    gameRoot->removeChild(screen);
    auto next = rt::make<rt::Sprite>();
    gameRoot->addChild(next);
    int ringingFrames = 0;
    while (ringing->parent() && ringingFrames < 200) {
        EXPECT_LT(gameRoot->getChildIndex(ringing), gameRoot->getChildIndex(next));
        frames(1);
        ++ringingFrames;
    }
    EXPECT_NEAR(ringingFrames, 96, 2);
    gameRoot->addChildAt(screen, 0);
    noScriptErrors();
}

// Training refills the gauge on every frame and the assist key stays held throughout: the
// hold overwrites the refill, so the marshal is not called again before her frame 1176.
TEST_F(BombRainAssistTest, CannotBeCalledAgainBeforeFrame1176EvenWithTrainingsRefill) {
    qarn::TrainingCtrler::RECOVER_FZ_QI = true;
    ASSERT_TRUE(callIn());
    hold({"special"});
    int restarts = 0, last = rootFrame();
    ASSERT_TRUE(untilRoot(kHoldEnds, [&] {
        if (rootFrame() < last) ++restarts;
        last = rootFrame();
    }));
    release();
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(effectsShown("fz_velth"), 1) << "one entrance";
    noScriptErrors();
}

// The gauge reads 99 through the call; once frame 1176 has been shown it fills again at the
// engine's 0.2 a tick, full five ticks later; the next call makes a new pair of overlays.
TEST_F(BombRainAssistTest, HoldsTheGaugeAt99UntilFrame1176ThenItFillsInFiveTicks) {
    ASSERT_TRUE(callIn());
    const auto firstSquadron = assistRoot()->get("wy").toObject();
    // Set back on each stage frame, it shows at most one tick's 0.2 above 99.
    double low = 100, high = 0;
    ASSERT_TRUE(untilRoot(kHoldEnds, [&] {
        if (rootFrame() < 4) return;
        low = std::min(low, me()->fzqi);
        high = std::max(high, me()->fzqi);
    }));
    EXPECT_EQ(low, 99);
    EXPECT_NEAR(high, 99.2, 1e-9);
    std::vector<double> filling{me()->fzqi};
    waitFor([&] {
        if (me()->fzqi != filling.back()) filling.push_back(me()->fzqi);
        return me()->fzqi >= qarn::FighterMain::fzqiMax;
    }, 200);
    EXPECT_LE(filling.front(), 99.2 + 1e-9) << "held up to frame 1176";
    EXPECT_NEAR(filling.back(), qarn::FighterMain::fzqiMax, 1e-9);
    for (size_t i = 1; i < filling.size(); ++i) EXPECT_NEAR(filling[i] - filling[i - 1], 0.2, 1e-9) << "one increment a tick";
    ASSERT_TRUE(waitFor([&] { return !inFight(); }, 40));
    ASSERT_TRUE(callIn());
    EXPECT_NE(assistRoot()->get("wy").toObject(), firstSquadron) << "a new overlay for the new call";
    frames(4);
    EXPECT_EQ(me()->fzqi, 99) << "and the one handler holds it again";
    noScriptErrors();
}

}  // namespace
