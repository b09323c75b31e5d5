// The projectile assists' own behaviour, called by the assist key in a real fight: the
// bullets they launch (speeds, slopes, limits, the slow-down after a hit) and the rear
// volley's two branches with the owner's buffs they end in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/GameConfig.h"
#include "fighter/Assister.h"
#include "fighter/Bullet.h"
#include "fighter/ctrler/FighterBuffCtrler.h"
#include "support/MovieRig.h"

namespace {

class ProjectileAssistTest : public testsupport::MovieRig {
protected:
    // The owner at `ownerX` facing the opponent at `opponentX`, the assist called.
    void call(const char* id, double opponentX = 470, double ownerX = 400) {
        ASSERT_NO_FATAL_FAILURE(
            fight("test_fighter", id, {{"test_fighter", "assets/test/fighter/test_fighter.movie", 1}}, "test_fighter"));
        me()->x(ownerX);
        me()->direct(opponentX > ownerX ? 1 : -1);
        opponent()->x(opponentX);
        frames(2);
        me()->fzqi = qarn::FighterMain::fzqiMax;
        hold({"special"});
        ASSERT_TRUE(waitFor([&] { return inFight(); }, 4)) << "the assist key calls the assist";
        release();
    }
    bool inFight() const {
        const auto& list = screen->getGameSprites();
        return std::find(list.begin(), list.end(), assist) != list.end();
    }
    int assistFrame() const { return std::dynamic_pointer_cast<rt::MovieClip>(assist->getDisplay())->currentFrame(); }
    // The bullets in the fight now, oldest first.
    std::vector<qarn::BulletPtr> bullets() const {
        std::vector<qarn::BulletPtr> out;
        for (const auto& s : screen->getGameSprites())
            if (auto b = std::dynamic_pointer_cast<qarn::Bullet>(s)) out.push_back(b);
        return out;
    }
    // Runs frames until the call ends, noting every bullet on its first frame in the fight.
    std::vector<qarn::BulletPtr> runCall(const std::function<void()>& eachFrame = [] {}) {
        std::vector<qarn::BulletPtr> seen;
        for (int i = 0; i < 3000 && inFight(); ++i) {
            frames(1);
            eachFrame();
            for (const auto& b : bullets())
                if (std::find(seen.begin(), seen.end(), b) == seen.end()) seen.push_back(b);
        }
        EXPECT_FALSE(inFight());
        return seen;
    }
};

TEST_F(ProjectileAssistTest, PiercingBoltHasNoLimitsAndCrawlsOnceItHasStruck) {
    ASSERT_NO_FATAL_FAILURE(call("piercingShotAssist", 700));
    ASSERT_TRUE(waitFor([&] { return !bullets().empty(); }, 200));
    EXPECT_EQ(assistFrame(), 38);
    auto bolt = bullets().front();
    EXPECT_EQ(bolt->speed.x, 20) << "fast, along the facing";
    EXPECT_EQ(bolt->speed.y, 0);
    EXPECT_EQ(bolt->hitTimes, -1) << "no hit limit";
    EXPECT_EQ(bolt->holdFrame, -1) << "no time limit";
    const double hp = opponent()->hp;
    ASSERT_TRUE(waitFor([&] { return opponent()->hp < hp; }, 200)) << "the bolt reaches the opponent";
    EXPECT_EQ(bolt->speed.x, 1) << "at a crawl after the hit";
    EXPECT_TRUE(bolt->isAttacking()) << "and it keeps hitting";
    const double x = bolt->x();
    frames(10);
    EXPECT_GT(bolt->x(), x) << "it moves on";
    noScriptErrors();
}

TEST_F(ProjectileAssistTest, ScatterSeedsFlyAtTheirOwnSpeedsAndStopWhereTheyStrike) {
    ASSERT_NO_FATAL_FAILURE(call("scatterShotAssist", 750));  // out of the seeds' reach
    struct Launch {
        int frame;
        qarn::BulletPtr seed;
        int holdLeft;
    };
    std::vector<Launch> launched;
    runCall([&] {
        for (const auto& b : bullets())
            if (std::none_of(launched.begin(), launched.end(), [&](const Launch& l) { return l.seed == b; }))
                launched.push_back({assistFrame(), b, b->holdFrame});
    });
    struct Shot {
        int frame;
        double x, y;
    };
    const Shot table[] = {{33, 2, 0}, {36, 1, 0}, {39, 3, 1},  {42, 1, 0}, {45, 2, -1},
                          {48, 1, 0}, {51, 3, 1}, {54, 1, -1}, {57, 3, 0}};
    ASSERT_EQ(launched.size(), std::size(table));
    for (size_t i = 0; i < launched.size(); ++i) {
        const auto& [frame, seed, holdLeft] = launched[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(frame, table[i].frame);
        EXPECT_EQ(seed->speed.x, table[i].x);
        EXPECT_EQ(seed->speed.y, table[i].y);
        EXPECT_EQ(seed->hitTimes, 1);
        EXPECT_EQ(seed->hp, 100);
        EXPECT_NEAR(holdLeft, 7 * qarn::GameConfig::FPS_GAME, 2) << "a lifetime of 7 seconds in logic ticks";
    }
    // The first seed, struck by the opponent's body, stops and hits no more.
    auto first = launched.front().seed;
    opponent()->x(first->x() + 10);
    const double hp = opponent()->hp;
    ASSERT_TRUE(waitFor([&] { return opponent()->hp < hp; }, 20));
    frames(1);
    EXPECT_EQ(first->speed.x, 0);
    EXPECT_EQ(first->speed.y, 0);
    EXPECT_FALSE(first->isAttacking());
    // The others run out their 7 seconds.
    EXPECT_FALSE(bullets().empty());
    frames(7 * qarn::GameConfig::FPS_GAME);
    EXPECT_TRUE(bullets().empty());
    noScriptErrors();
}

// The rear volley's touch branch: the check touches the opponent it was placed behind.
TEST_F(ProjectileAssistTest, RearVolleyTouchBranchDashesWithoutBladesAndGivesTheLongBuffs) {
    ASSERT_NO_FATAL_FAILURE(call("rearVolleyAssist"));
    const double speed = me()->speed;
    std::vector<int> shown;
    auto blades = runCall([&] { shown.push_back(assistFrame()); });
    EXPECT_TRUE(blades.empty()) << "the touch skips the blades";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 54), 0);
    EXPECT_GT(std::count(shown.begin(), shown.end(), 89), 0) << "the dash of the hit branch";
    auto buff = me()->getBuffCtrl()->getBuff("speed");
    ASSERT_TRUE(buff);
    EXPECT_GT(buff->holdFrame(), 14 * qarn::GameConfig::FPS_GAME) << "the 15-second buffs";
    EXPECT_EQ(me()->speed, speed + 2);
    EXPECT_TRUE(me()->getBuffCtrl()->getBuff("attackRate"));
    EXPECT_TRUE(me()->getBuffCtrl()->getBuff("defenseRate"));
    noScriptErrors();
}

// Left alone: the opponent steps away from the check after the placement. Called by an
// owner facing right or left, the volley stands on the far side and faces back.
struct Side {
    const char* name;
    double ownerX, opponentX;
    int facing;  // the assist's after the placement
};

class RearVolleyAloneTest : public ProjectileAssistTest, public testing::WithParamInterface<Side> {};

TEST_P(RearVolleyAloneTest, LoosesTwoBladesAheadAndBehindAndGivesTheShortBuffs) {
    const Side& side = GetParam();
    ASSERT_NO_FATAL_FAILURE(call("rearVolleyAssist", side.opponentX, side.ownerX));
    const double speed = me()->speed;
    std::vector<int> shown;
    bool stepped = false;
    auto blades = runCall([&] {
        shown.push_back(assistFrame());
        if (!stepped && assistFrame() >= 34) {
            EXPECT_EQ(assist->x(), side.opponentX - 30 * side.facing) << "30 px past the opponent";
            EXPECT_EQ(assist->direct(), side.facing) << "turned to face it";
            opponent()->x(opponent()->x() + 200 * side.facing);
            stepped = true;
        }
    });
    ASSERT_EQ(blades.size(), 2u);
    // The first blade flies ahead, towards the opponent, the second behind.
    EXPECT_GT(blades[0]->speed.x * side.facing, 0);
    EXPECT_EQ(blades[0]->addSpeed.x, 4 * side.facing) << "speeding up by 2 a 30 Hz frame";
    EXPECT_LT(blades[1]->speed.x * side.facing, 0);
    EXPECT_EQ(blades[1]->addSpeed.x, -4 * side.facing);
    EXPECT_EQ(blades[0]->hitTimes, 0) << "one hit on the opponent, its only one";
    EXPECT_EQ(blades[1]->hitTimes, 1);
    EXPECT_EQ(blades[1]->hp, 1000);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 89), 0) << "no hit branch";
    auto buff = me()->getBuffCtrl()->getBuff("speed");
    ASSERT_TRUE(buff);
    EXPECT_LE(buff->holdFrame(), 6 * qarn::GameConfig::FPS_GAME) << "the 6-second buffs";
    EXPECT_EQ(me()->speed, speed + 3.5);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Sides, RearVolleyAloneTest,
                         testing::Values(Side{"OwnerFacingRight", 400, 470, -1}, Side{"OwnerFacingLeft", 600, 530, 1}),
                         [](const testing::TestParamInfo<Side>& i) { return std::string(i.param.name); });

}  // namespace
