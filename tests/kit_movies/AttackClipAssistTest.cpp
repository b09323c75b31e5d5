// The assists whose main attack is a clip of their own handed to the fight, called by the
// assist key in a fight: where each clip starts, whether it keeps to the opponent, how it
// moves and stops by its own scripts, and what the assist does to its caller besides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AssistFight.h"
#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "fighter/ctrler/AssisiterCtrler.h"
#include "fighter/ctrler/FighterBuffCtrler.h"
#include "fighter/models/HitVO.h"

namespace {

// Shared helpers for the tests that follow a launched attack clip. The tests watch two separate
// timelines: the root's frame, which says when the assist launches something, and the clip's own
// frame, which runs on after the launch. A clip can outlast the call, so several tests keep its
// pointer and go on stepping the fight after playCall returns.
class AttackClipAssistTest : public testsupport::AssistFight {
protected:
    // The assist holds the fight in its super screen.
    bool superHeld() const {
        // The assist is converted to the base pointer type so that find compares like with like.
        const auto& held = qarn::EffectCtrl::I()->animateList();
        return std::ranges::find(held, qarn::GameSpritePtr(assist)) != held.end();
    }
    // Frame of the attack's own clip, not of the assist's root. The clip must exist; attackSprites
    // returns only sprites that have one.
    static int clipFrame(const qarn::FighterAttackerPtr& a) { return a->clip()->currentFrame(); }
    // The frames shown, one entry an animation tick (a frame shown on several stage frames
    // counted once).
    static std::vector<int> ticks(const std::vector<int>& shown) {
        // Only neighbouring repeats are merged: {206, 207, 207, 120} becomes {206, 207, 120}. A
        // frame reached again after a jump back is kept as a second entry, which lets the poison
        // test count its visits.
        std::vector<int> out;
        for (int f : shown)
            if (out.empty() || out.back() != f) out.push_back(f);
        return out;
    }
};

TEST_F(AttackClipAssistTest, TheBombCrawlsOut39TicksAfterTheSuperScreenAndStopsAtItsFrame220) {
    ASSERT_NO_FATAL_FAILURE(meet("crawlingBombAssist", 300, 750));
    ASSERT_TRUE(callIn());
    EXPECT_TRUE(superHeld()) << "the super screen opens on frame 2";
    // Zero stands for "not seen yet", which works because movie frames count from 1.
    int screenOff = 0, launched = 0;
    qarn::FighterAttackerPtr bomb;
    playCall([&] {
        const int f = assistRoot()->currentFrame();
        if (!screenOff && !superHeld()) screenOff = f;
        // Comes after the screen check, so the launch is recorded once while the end of the super
        // screen is still watched for.
        if (bomb) return;
        if (auto found = attackSprites("发射"); !found.empty()) {
            bomb = found.front();
            launched = f;
            // The tolerance of 8 px is one step at the crawl speed of 8 that is checked further
            // down.
            EXPECT_NEAR(bomb->x(), assist->x() + 55 * assist->direct(), 8) << "where it stands in the root, one step on";
            EXPECT_TRUE(bomb->isApplyG) << "launched without options: gravity on";
        }
    });
    EXPECT_EQ(screenOff, 277);
    EXPECT_EQ(launched, 316) << "39 ticks after the screen closed";
    ASSERT_TRUE(bomb);
    // It outlives the assist, crawling along its facing until its frame 220.
    const int facing = bomb->direct();
    // Testing for destruction first ends the wait early and keeps clipFrame from being asked of a
    // destroyed bomb.
    ASSERT_TRUE(waitFor([&] { return bomb->isDestoryed() || clipFrame(bomb) >= 200; }, 1000));
    EXPECT_EQ(bomb->getVecX(), 8 * facing);
    // Waits for 221, one past the stopping frame, so the script of frame 220 has had its effect.
    ASSERT_TRUE(waitFor([&] { return bomb->isDestoryed() || clipFrame(bomb) >= 221; }, 200));
    EXPECT_EQ(bomb->getVecX(), 0) << "still from its frame 220";
    noScriptErrors();
}

struct Side {
    const char* name;
    double opponentX;  // where the opponent stands once the assist is in: ahead of it or behind it
};

// The fight helpers already derive from a GoogleTest fixture, so only the parameter interface is
// added here.
class SpeedBoostStrikeTest : public AttackClipAssistTest, public testing::WithParamInterface<Side> {};

TEST_P(SpeedBoostStrikeTest, QuickensTheCallerForSixSecondsAndDropsTheGaleOnTheOpponentsX) {
    ASSERT_NO_FATAL_FAILURE(meet("speedBoostStrikeAssist", 400, 470));
    const double speed = me()->speed;
    ASSERT_TRUE(callIn());
    // Moved after the assist has entered, about 30 px behind the owner's 400. From there 470 lies
    // ahead and 200 behind, so the gale must take the opponent's x on either side.
    opponent()->x(GetParam().opponentX);
    qarn::FighterAttackerPtr gale;
    playCall([&] {
        const int f = assistRoot()->currentFrame();
        if (f == 16) {
            EXPECT_EQ(me()->speed, speed + 2.5);
            auto buff = me()->getBuffCtrl()->getBuff("speed");
            ASSERT_TRUE(buff);
            // The margin of 3 frames allows for ticks already counted off when the buff is read.
            EXPECT_NEAR(buff->holdFrame(), 6 * qarn::GameConfig::FPS_GAME, 3) << "for 6 seconds";
        }
        if (auto found = attackSprites("atmmc"); !gale && !found.empty()) {
            gale = found.front();
            EXPECT_EQ(f, 32);
            EXPECT_EQ(gale->x(), GetParam().opponentX) << "at the opponent's x";
            EXPECT_FALSE(gale->isApplyG);
        }
    });
    // Without this, a gale that never appeared would skip the position checks and pass unnoticed.
    EXPECT_TRUE(gale);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Sides, SpeedBoostStrikeTest,
                         testing::Values(Side{"OpponentAhead", 470}, Side{"OpponentBehindTheAssist", 200}),
                         [](const testing::TestParamInfo<Side>& i) { return std::string(i.param.name); });

TEST_F(AttackClipAssistTest, TheVenomCloudClingsToAnOpponentNotYetPoisoned) {
    ASSERT_NO_FATAL_FAILURE(meet("poisonFollowAssist", 400, 470));
    ASSERT_TRUE(callIn());
    std::vector<int> shown;
    qarn::FighterAttackerPtr cloud;
    shown = ticks(playCall([&] {
        if (auto found = attackSprites("bsmc"); !cloud && !found.empty()) {
            cloud = found.front();
            EXPECT_EQ(assistRoot()->currentFrame(), 211);
        }
    }));
    EXPECT_EQ(std::ranges::count(shown, 208), 1) << "no poison branch";
    ASSERT_TRUE(cloud);
    // One move to each side, after the call has ended, shows that the cloud follows by itself and
    // was not merely placed there once.
    for (const double x : {520.0, 300.0}) {
        opponent()->x(x);
        frames(2);
        EXPECT_EQ(cloud->x(), opponent()->x()) << "it stays on the opponent";
        EXPECT_EQ(cloud->y(), opponent()->y());
    }
    noScriptErrors();
}

TEST_F(AttackClipAssistTest, APoisonedOpponentGetsTheSprayAgainInsteadOfTheCloud) {
    ASSERT_NO_FATAL_FAILURE(meet("poisonFollowAssist", 400, 470));
    ASSERT_TRUE(callIn());
    const auto venom = assist->getCtrler()->hitModel->getHitVO("atm2");
    ASSERT_TRUE(venom);
    std::vector<int> shown;
    int clouds = 0;
    playCall([&] {
        const int f = assistRoot()->currentFrame();
        shown.push_back(f);
        // The venom holds it at the first test; the spray's mist hurts it anew before the second.
        if (f == 207 && std::ranges::count(ticks(shown), 207) == 1) opponent()->hurtHit = venom;
        if (!attackSprites("bsmc").empty()) clouds = std::max(clouds, 1);
    });
    shown = ticks(shown);
    // The jump is taken on the tick that enters frame 208, so it leaves from 207.
    const auto at207 = std::ranges::find(shown, 207);
    ASSERT_NE(at207, shown.end());
    ASSERT_NE(at207 + 1, shown.end());
    EXPECT_EQ(*(at207 + 1), 120) << "the test of frame 208 jumps to the poison spray";
    EXPECT_EQ(std::ranges::count(shown, 208), 1) << "the spray runs to the test again, which passes";
    EXPECT_EQ(clouds, 1) << "the cloud follows only the second test";
    noScriptErrors();
}

TEST_F(AttackClipAssistTest, TheFirstPillarTracksTheOpponentAlongXAndTheSecondStandsAtTheMonk) {
    ASSERT_NO_FATAL_FAILURE(meet("pillarStrikeAssist", 400, 470));
    ASSERT_TRUE(callIn());
    auto pillars = attackSprites("bsmc");
    ASSERT_EQ(pillars.size(), 1u) << "launched by frame 2's script";
    const auto first = pillars.front();
    const double groundY = first->y();
    // Moves right twice and then back left, stopping early if the pillar has already gone.
    for (const double x : {560.0, 620.0, 500.0}) {
        opponent()->x(x);
        frames(2);
        if (first->isDestoryed()) break;
        EXPECT_EQ(first->x(), opponent()->x());
        EXPECT_EQ(first->y(), groundY) << "y is not followed";
    }
    // Both pillars share one instance name, so the second is recognised as the only one present
    // that is not the first.
    ASSERT_TRUE(waitFor([&] { return attackSprites("bsmc").size() == 1 && attackSprites("bsmc").front() != first; }, 300));
    const auto second = attackSprites("bsmc").front();
    EXPECT_EQ(assistRoot()->currentFrame(), 69);
    const double startX = second->x();
    EXPECT_EQ(startX, assist->x());
    opponent()->x(700);
    frames(4);
    EXPECT_EQ(second->x(), startX) << "it stays where it started";
    playCall();
    noScriptErrors();
}

TEST_F(AttackClipAssistTest, TheTalismanDriftsStopsDeadAtItsFrame33AndStunsByEachHitsOwnTime) {
    ASSERT_NO_FATAL_FAILURE(meet("paperDriftAssist", 400, 560));
    ASSERT_TRUE(callIn());
    std::vector<std::pair<std::string, double>> hurts;
    qarn::FighterAttackerPtr talisman;
    const auto watch = [&] {
        if (!talisman)
            if (auto found = attackSprites("纸片"); !found.empty()) talisman = found.front();
        // A hit held over many ticks is stored once, because a new entry needs an id different
        // from the last. Returning to an earlier id would add a third entry and fail the
        // comparison.
        if (auto h = opponent()->hurtHit; h && (hurts.empty() || hurts.back().first != h->id)) hurts.emplace_back(h->id, h->hurtTime);
    };
    playCall(watch);
    EXPECT_EQ(assistRoot()->currentFrame(), 1) << "the engine ends the call at its second-to-last frame";
    ASSERT_TRUE(talisman);
    ASSERT_TRUE(waitFor([&] {
        // The recording goes on inside the wait, since the talisman can still hit after playCall
        // has returned.
        watch();
        return talisman->isDestoryed() || clipFrame(talisman) >= 34;
    }, 200));
    EXPECT_EQ(talisman->getVecX(), 0) << "stopped dead";
    const double x = talisman->x();
    frames(4);
    EXPECT_EQ(talisman->x(), x);
    waitFor([&] {
        watch();
        return talisman->isDestoryed();
    }, 200);
    const std::vector<std::pair<std::string, double>> expected{{"k1", 5000}, {"k2", 1000}};
    EXPECT_EQ(hurts, expected);
    noScriptErrors();
}

class OwnerLungeTest : public AttackClipAssistTest, public testing::WithParamInterface<int> {};

TEST_P(OwnerLungeTest, TheCallerIsFlung200PixelsAlongItsFacingOnFrame6) {
    const int facing = GetParam();
    // Facing 1 puts the opponent at 720 and facing -1 at 80, so it stands 320 px ahead either way,
    // beyond the 200 px fling.
    ASSERT_NO_FATAL_FAILURE(meet("ownerLungeAssist", 400, 400 + 320 * facing));
    me()->direct(facing);
    const double x = me()->x();
    ASSERT_TRUE(callIn());
    std::vector<double> xs;
    // xs has no entry for the tick on which the assist leaves, but up to then the same index means
    // the same tick in both lists.
    const auto shown = playCall([&] { xs.push_back(me()->x()); });
    const auto at6 = std::ranges::find(shown, 6) - shown.begin();
    // If frame 6 never showed, the index equals the length of shown, and this stops the test
    // before xs is read past its end.
    ASSERT_LT(at6, static_cast<long>(xs.size()));
    EXPECT_EQ(xs[at6], x + 200 * facing);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Facings, OwnerLungeTest, testing::Values(1, -1),
                         [](const testing::TestParamInfo<int>& i) { return i.param > 0 ? "Right" : "Left"; });

TEST_F(AttackClipAssistTest, TheFireLaneBurstsAsSoonAsItTouchesTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(meet("ownerLungeAssist", 400, 470));
    const double hp = opponent()->hp;
    ASSERT_TRUE(callIn());
    std::vector<int> laneFrames;
    playCall([&] {
        if (auto found = attackSprites("atmmc"); !found.empty()) laneFrames.push_back(clipFrame(found.front()));
    });
    // Merged so that entries 0 and 1 are the first two different frames, however many stage frames
    // each was shown for.
    laneFrames = ticks(laneFrames);
    ASSERT_GE(laneFrames.size(), 2u);
    EXPECT_EQ(laneFrames[0], 2);
    EXPECT_EQ(laneFrames[1], 20) << "the touch jumps to 命中 before the lane has run";
    EXPECT_LT(opponent()->hp, hp);
    noScriptErrors();
}

}  // namespace
