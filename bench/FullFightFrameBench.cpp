// A whole fight frame as the game runs it: the engine started headless, a training fight
// on map0 between two test fighters driven by the computer, both sides' assists kept
// performing, ten bullets kept flying and effects kept running, at the settings' quality
// "high". One frame is the stage's frame (input, fight logic, effects, camera, HUD) plus
// drawing the stage at 800 x 600. Reported as milliseconds per frame and as a fraction of
// a 60 fps frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/GameQuailty.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "fighter/Assister.h"
#include "fighter/Bullet.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/ClassSpace.h"
#include "rt/Renderer.h"
#include "support/WholeFight.h"

namespace {

constexpr int kBullets = 10;
constexpr const char* kBulletClass = "test.fighter::TestBulletClip";

// Both sides on the computer, their assists called again when they left, bullets fired
// again when fewer than kBullets fly, and an effect started every tenth frame.
class BusyFight {
public:
    BusyFight() {
        auto& config = *qarn::GameData::I()->config;
        config.quality = std::string(qarn::GameQuailty::HIGH);
        config.applyConfig();
        fight_.load(qarn::GameMode::TRAINING, {testsupport::TEST_FIGHTER}, {testsupport::TEST_FIGHTER});
        fight_.start();
        for (const auto& f : {fight_.p1(), fight_.p2()}) {
            auto ai = rt::make<qarn::FighterAICtrl>();
            ai->AILevel = qarn::MessionModel::I()->AI_LEVEL;
            ai->fighter = f;
            f->setActionCtrl(ai);
        }
        for (const auto& handle : qarn::GameLoader::loaded())
            if (auto cls = handle->space() ? handle->space()->find(kBulletClass) : nullptr) bulletClass_ = cls;
    }
    // What the frame holds: bullets, assists and running effect views.
    size_t bullets() const { return fight_.spritesOf<qarn::Bullet>().size(); }
    size_t assists() const { return fight_.spritesOf<qarn::Assister>().size(); }
    bool ready() const { return fight_.p1() && fight_.p2() && bulletClass_ && fight_.screen; }

    void keepBusy() {
        auto* ctrl = qarn::GameCtrl::I();
        auto& run = *ctrl->gameRunData;
        int side = 1;
        for (const auto& group : {run.p1FighterGroup, run.p2FighterGroup}) {
            if (const auto& assist = group->fuzhu; assist && fight_.spritesOf<qarn::Assister>().size() < 2 &&
                                                    !onStage(assist)) {
                assist->setOwner(group->currentFighter);
                assist->x(group->currentFighter->x());
                assist->y(group->currentFighter->y());
                ctrl->addGameSprite(side, assist);
                assist->goFight();
            }
            ++side;
        }
        for (size_t n = fight_.spritesOf<qarn::Bullet>().size(); n < kBullets; ++n) fire(n % 2 ? fight_.p2() : fight_.p1());
        if (++frame_ % 10 == 0)
            qarn::EffectCtrl::I()->doEffectById(frame_ % 20 ? "jump" : "touch_floor", 600 + frame_ % 400, 500);
    }

private:
    bool onStage(const qarn::GameSpritePtr& sp) const {
        for (const auto& s : fight_.screen->getGameSprites())
            if (s == sp) return true;
        return false;
    }
    void fire(const qarn::FighterMainPtr& owner) {
        auto clip = bulletClass_->newInstanceAs<rt::MovieClip>();
        auto options = rt::make<rt::Object>();
        options->set("x", 1);
        auto bullet = rt::make<qarn::Bullet>(clip, rt::Value(options));
        bullet->setHitVO(owner->getCtrler()->hitModel->getHitVO("z1"));
        bullet->y(owner->y() - 40 - 8 * static_cast<double>(fight_.spritesOf<qarn::Bullet>().size()));
        bullet->onRemove = [](const qarn::GameSpritePtr& b) { qarn::GameCtrl::I()->removeGameSprite(b, true); };
        qarn::GameCtrl::I()->addGameSprite(owner->team() ? owner->team()->id : 0, bullet);
    }

    testsupport::WholeFight fight_;
    rt::ClassPtr bulletClass_;
    int frame_ = 0;
};

void BM_FullFightFrame(benchmark::State& state) {
    static BusyFight* fight = new BusyFight;
    if (!fight->ready()) {
        state.SkipWithError("the fight could not be set up");
        return;
    }
    auto& app = testsupport::headlessApp();
    auto& renderer = app.runtime().service<rt::Renderer>();
    double totalMs = 0;
    double bullets = 0, assists = 0, effects = 0;
    for (auto _ : state) {
        fight->keepBusy();
        const auto t0 = std::chrono::steady_clock::now();
        app.step();
        benchmark::DoNotOptimize(renderer.renderStage().pixels);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        bullets += static_cast<double>(fight->bullets());
        assists += static_cast<double>(fight->assists());
        effects += static_cast<double>(qarn::EffectCtrl::I()->runningViews().size());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["bullets"] = bullets / frames;
    state.counters["assists"] = assists / frames;
    state.counters["effects"] = effects / frames;
    const double perFrame = totalMs / frames;
    state.counters["ms_per_frame"] = perFrame;
    state.counters["frame_fraction"] = perFrame / (1000.0 / 60);
}

}  // namespace

BENCHMARK(BM_FullFightFrame)->Unit(benchmark::kMillisecond);
