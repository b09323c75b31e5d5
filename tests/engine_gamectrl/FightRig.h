#pragma once
// Fixtures of the fight controller's tests: a sprite that notes what the fight asks of
// it, and a fight on the first stage between two fixture-movie fighters, run frame by
// frame through the frame dispatcher with no window and no sound device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/GameRender.h"
#include "ctrl/StateCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/FighterVO.h"
#include "data/GameMode.h"
#include "engine_fighter/FighterMovie.h"
#include "fighter/FighterActionState.h"
#include "engine_fightscreen/support/FightScreenFixtures.h"
#include "fighter/models/HitVO.h"
#include "interfaces/BaseGameSprite.h"
#include "map/MapMain.h"
#include "rt/File.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"
#include "state/GameState.h"
#include "support/Map0.h"

namespace gamectrl {

// A game sprite with a body and attacks set by the test; it counts its updates, keeps
// its last speed rate and runs the test's hooks inside its own frame.
struct ProbeSprite : qarn::BaseGameSprite {
    std::optional<rt::Rectangle> body;
    std::vector<qarn::HitVOPtr> hits;
    int renders = 0;
    int animates = 0;
    double speedRate = -1;
    std::function<void()> onRender;
    std::function<void()> onBeHit;
    std::vector<std::string>* journal = nullptr;
    std::string name;

    void render() override {
        ++renders;
        if (journal) journal->push_back(name + " render");
        if (onRender) onRender();
        BaseGameSprite::render();
    }
    void renderAnimate() override {
        ++animates;
        BaseGameSprite::renderAnimate();
    }
    rt::Maybe<rt::Rectangle> getBodyArea() override {
        if (!body) return std::nullopt;
        return rt::Rectangle{body->x + x(), body->y + y(), body->width, body->height};
    }
    std::vector<qarn::HitVOPtr> getCurrentHits() override { return hits; }
    void setSpeedRate(double v) override {
        speedRate = v;
        BaseGameSprite::setSpeedRate(v);
    }
    void beHit(const qarn::HitVOPtr& hit, std::optional<rt::Rectangle> rect) override {
        if (journal) journal->push_back(name + " beHit " + hit->id);
        lastOverlap = rect;
        if (onBeHit) onBeHit();
    }
    void hit(const qarn::HitVOPtr& h, const qarn::GameSpritePtr&) override {
        if (journal) journal->push_back(name + " hit " + h->id);
    }
    std::optional<rt::Rectangle> lastOverlap;
};

inline qarn::HitVOPtr attack(const std::string& id, std::optional<rt::Rectangle> area) {
    auto h = rt::make<qarn::HitVO>();
    h->id = id;
    h->currentArea = area;
    return h;
}

inline std::shared_ptr<qarn::FighterVO> record(const std::string& id) {
    auto r = std::make_shared<qarn::FighterVO>();
    r->id = id;
    r->startFrame = 1;  // the fixture movie's first form frame is 2
    return r;
}

// The fight screen built on map0, both sides given a fixture fighter and the run data
// the stage; `start()` builds the fight, `frames(n)` runs n stage frames.
class FightRig : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        qarn::GameConfig::setGameFps(fps());
        // No screen curtain: the intro and training would uncover the screen with it.
        qarn::StateCtrl::I()->transEnabled = false;
        rt::File::setAppFolder(QARN_APP_DIR);
        qarn::GameRender::initlize(runtime.stage());
        auto stage = testsupport::loadMap0(runtime);
        ASSERT_TRUE(stage.map);
        loader = stage.loader;
        qarn::GameMode::currentMode = mode();
        screen = rt::make<qarn::GameState>();
        screen->build();
        ui = rt::make<qarn::testing_support::TestGameUI>();
        screen->gameUI = ui;
        auto& run = *ctrl()->gameRunData;
        run.map = stage.map;
        run.p1FighterGroup->fighter1 = run.p1FighterGroup->currentFighter = f1.fighter;
        run.p2FighterGroup->fighter1 = run.p2FighterGroup->currentFighter = f2.fighter;
    }
    void TearDown() override {
        if (screen) screen->destory();
        if (loader) loader->unloadAndStop();
        qarn::GameMode::currentMode = 0;
        qarn::StateCtrl::I()->transEnabled = true;
        qarn::GameConfig::setGameFps(60);
    }
    virtual int fps() const { return 60; }
    virtual int mode() const { return qarn::GameMode::TRAINING; }

    static qarn::GameCtrl* ctrl() { return qarn::GameCtrl::I(); }
    // Builds the fight with its clocks in step: the 2nd, 4th, ... frame from here is an
    // animation frame at 60 fps.
    void start() {
        ctrl()->startGame();
        ctrl()->slowResume();
    }
    void frames(int n) { runtime.step(n); }
    // Runs frames until the intro is over and fighters may act, ending the fighters' intro
    // clips and the HUD's start clip as they come; false when it does not end in time.
    // `during` runs before each of those frames.
    bool finishIntro(const std::function<void()>& during = nullptr) {
        for (int frame = 0; frame < 3000 && !ctrl()->actionEnable; ++frame) {
            if (during) during();
            for (const auto& f : {f1.fighter, f2.fighter})
                if (f->actionState == qarn::FighterActionState::KAI_CHANG) f->actionState = 0;
            if (ui->hud)
                if (auto back = std::exchange(ui->hud->startBack, nullptr)) back();
            frames(1);
        }
        return ctrl()->actionEnable;
    }
    // The frames, of the next n (counted from 1), in which p took an animation step.
    std::vector<int> animationFrames(ProbeSprite& p, int n) {
        std::vector<int> out;
        for (int i = 1; i <= n; ++i) {
            const int before = p.animates;
            frames(1);
            if (p.animates > before) out.push_back(i);
        }
        return out;
    }
    // A probe added to the fight in team teamId (0: no team).
    std::shared_ptr<ProbeSprite> probe(int teamId, int index = -1) {
        auto p = std::make_shared<ProbeSprite>();
        p->isApplyG = false;
        ctrl()->addGameSprite(teamId, p, index);
        return p;
    }

    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 60}};
    rt::MovieLoaderPtr loader;
    qarn::GameStatePtr screen;
    std::shared_ptr<qarn::testing_support::TestGameUI> ui;
    fmovie::Bound f1{record("fa")};
    fmovie::Bound f2{record("fb")};
};

}  // namespace gamectrl
