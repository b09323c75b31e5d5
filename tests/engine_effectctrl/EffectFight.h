#pragma once
// A fight screen for the effect controller's tests: map0, two movie-less fighters and the
// effect controller set up on the screen, with the effect library loaded once per process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/AssetManager.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/EffectModel.h"
#include "data/HitType.h"
#include "engine_fightscreen/support/FightScreenFixtures.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "map/MapMain.h"
#include "rt/File.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"
#include "rt/Shape.h"
#include "state/GameState.h"
#include "support/Map0.h"

namespace effectfight {

using namespace qarn;
using namespace qarn::testing_support;


// One runtime for the process, with the effect library loaded through the asset manager
// and the effect table built from it.
inline rt::Runtime& effectRuntime() {
    static rt::Runtime* runtime = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::File::setAppFolder(QARN_APP_DIR);
        auto* r = new rt::Runtime({.width = 800, .height = 600, .frameRate = 30});
        bool loaded = false;
        AssetManager::I()->loadBasic([&loaded] { loaded = true; });
        for (int i = 0; i < 400 && !loaded; ++i) r->step();
        EffectModel::I()->initlize([](const std::string& n) { return AssetManager::I()->getEffect(n); });
        return r;
    }();
    return *runtime;
}

// A fight screen on map0 with two movie-less fighters and the effect controller set up on
// it. `frame()` runs one fight frame as the fight loop does: the effect pass, then the
// fight logic unless it is paused.
class EffectFight : public testing::Test {
protected:
    void SetUp() override {
        runtime = &effectRuntime();
        ASSERT_FALSE(EffectModel::I()->effects().empty()) << "the effect table must build";
        GameConfig::setGameFps(fps());
        GameCtrl::I()->resume();
        GameCtrl::I()->slowResume();
        auto stage = testsupport::loadMap0(*runtime);
        ASSERT_TRUE(stage.map);
        loader = stage.loader;
        map = stage.map;

        screen = rt::make<GameState>();
        screen->build();
        screen->gameUI = rt::make<TestGameUI>();
        p1->currentFighter = f1.sprite;
        p2->currentFighter = f2.sprite;
        screen->addGameSprite(f1.sprite);
        screen->addGameSprite(f2.sprite);
        screen->initFight(p1, p2, map);
        fx()->initlize(screen, screen->playerLayer());
        GameCtrl::I()->gameState = screen;
    }
    void TearDown() override {
        fx()->destory();
        fx()->shineMaxCount = 3;
        fx()->freezeEnabled = true;
        GameConfig::FPS_SHINE_EFFECT = 15;
        GameCtrl::I()->resume();
        GameCtrl::I()->slowResume();
        GameCtrl::I()->setRenderHit(true);
        GameCtrl::I()->gameState.reset();
        if (screen) screen->destory();
        if (loader) loader->unloadAndStop();
        GameConfig::setGameFps(60);
    }
    virtual int fps() const { return 60; }

    static EffectCtrl* fx() { return EffectCtrl::I(); }
    // One fight frame; true when the fight logic ran in it.
    bool frame() {
        fx()->render();
        return !GameCtrl::I()->isPause();
    }
    // The screen's position on one axis after each of `n` effect ticks (two passes each at
    // 60 fps, one at 30; every fight here starts in step with the effect clock).
    std::vector<int> shakeTicks(int n, bool vertical = true) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            for (int p = 0; p <= fx()->effectTickGap(); ++p) fx()->render();
            out.push_back(static_cast<int>(vertical ? screen->y : screen->x));
        }
        return out;
    }
    // Frames that held an effect tick, seen through a held shake that flips every tick.
    std::vector<int> tickFrames(int n) {
        fx()->startShake(0, 5);
        std::vector<int> out;
        for (int i = 1; i <= n; ++i) {
            const double before = screen->y;
            fx()->render();
            if (screen->y != before) out.push_back(i);
        }
        return out;
    }
    static HitVOPtr attack(int hitType) {
        auto hv = rt::make<HitVO>();
        hv->hitType = hitType;
        return hv;
    }
    EffectVOPtr lastPlayed() const {
        auto& v = fx()->runningViews();
        return v.empty() ? nullptr : v.back()->data;
    }

    rt::Runtime* runtime = nullptr;
    rt::MovieLoaderPtr loader;
    MapMainPtr map;
    GameStatePtr screen;
    FighterLike f1, f2;
    GameRunFighterGroupPtr p1 = rt::make<GameRunFighterGroup>();
    GameRunFighterGroupPtr p2 = rt::make<GameRunFighterGroup>();
};

class EffectFightAt30 : public EffectFight {
protected:
    int fps() const override { return 30; }
};

}  // namespace effectfight
