/*
 * Drives the HUD holder with a counting fake HUD. One test compares how many renders also carry an
 * animation step at two frame rates; the other checks that a single HUD is created, reused by a
 * second initFight and destroyed with its holder. The frame rate and the configured volume are
 * global, so both tests set them again before they end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameConfig.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "support/FightScreenFixtures.h"

using namespace qarn;
using namespace qarn::testing_support;

TEST(GameUI, AnimationStepsComeThirtyTimesASecondAtEitherFrameRate) {
    struct Case {
        int fps;
        std::vector<int> animatedAfter;  // animation steps after each render
    };
    // At 60 fps the first render has no animation step and every second one does, so five renders
    // give 2; at 30 fps five renders give 5.
    for (const Case& c : {Case{60, {0, 1, 1, 2, 2}}, Case{30, {1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.fps);
        GameConfig::setGameFps(c.fps);
        auto holder = rt::make<TestGameUI>();
        holder->initFight(nullptr, nullptr);
        for (size_t i = 0; i < c.animatedAfter.size(); ++i) {
            holder->render();
            EXPECT_EQ(holder->hud->renders, int(i) + 1);
            EXPECT_EQ(holder->hud->animates, c.animatedAfter[i]) << "render " << i + 1;
        }
    }
    GameConfig::setGameFps(60);
}

TEST(GameUI, OneHudServesEveryRoundAtTheVolumeOfItsCreation) {
    auto holder = rt::make<TestGameUI>();
    EXPECT_EQ(GameUI::I(), holder);
    EXPECT_FALSE(holder->getUI());
    EXPECT_FALSE(holder->getUIDisplay());
    holder->render();  // nothing to drive yet

    GameData::I()->config->soundVolume = 0.4;
    holder->initFight(nullptr, nullptr);
    // Held apart from holder->hud, which createUI would overwrite if the second initFight made
    // another HUD.
    auto hud = holder->hud;
    GameData::I()->config->soundVolume = 0.9;
    holder->initFight(nullptr, nullptr);
    EXPECT_EQ(holder->created, 1);
    EXPECT_EQ(holder->getUI(), hud);
    EXPECT_EQ(holder->getUIDisplay(), hud->display);
    EXPECT_DOUBLE_EQ(hud->volume, 0.4);

    holder->destory();
    EXPECT_TRUE(hud->destroyed);
    GameData::I()->config->soundVolume = 0.7;
}
