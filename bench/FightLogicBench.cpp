// The fight's per-frame sprite logic with two fighters and twenty bullets in two teams:
// every sprite's position fix, ground test and frame, push-apart of every pair from the
// two teams and, on every second frame (30 animation ticks a second at 60 fps), the hit
// tests. Reported as milliseconds per logic frame and as a fraction of a 60 fps frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "data/TeamMap.h"
#include "data/TeamVO.h"
#include "fighter/models/HitVO.h"
#include "interfaces/BaseGameSprite.h"
#include "map/MapMain.h"
#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "state/GameState.h"

namespace {

// A sprite with a body and one attack of its own size, both following its position.
struct Body : qarn::BaseGameSprite {
    Body(double w, double h) : size{-w / 2, -h, w, h}, attack(rt::make<qarn::HitVO>()) { isApplyG = false; }
    rt::Maybe<rt::Rectangle> getBodyArea() override { return rt::Rectangle{size.x + x(), size.y + y(), size.width, size.height}; }
    std::vector<qarn::HitVOPtr> getCurrentHits() override {
        attack->currentArea = rt::Rectangle{size.x + x() + size.width, size.y + y(), 20, 20};
        return {attack};
    }
    rt::Rectangle size;
    qarn::HitVOPtr attack;
};

void BM_FightLogicTick(benchmark::State& state) {
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 60}};
    qarn::GameConfig::setGameFps(60);
    auto map = rt::make<qarn::MapMain>(rt::make<rt::MovieClip>());
    map->left = 0;
    map->right = 2000;
    map->bottom = 600;
    map->playerBottom = 520;
    qarn::GameLogic::initGameLogic(map, nullptr);

    auto screen = rt::make<qarn::GameState>();
    auto teams = rt::make<qarn::TeamMap>();
    for (int id : {1, 2}) teams->add(rt::make<qarn::TeamVO>(id, id == 1 ? "P1" : "P2"));
    std::vector<std::shared_ptr<Body>> sprites;
    for (int team : {1, 2}) {
        auto fighter = std::make_shared<Body>(40, 100);
        fighter->x(team == 1 ? 980 : 1010);
        fighter->y(520);
        sprites.push_back(fighter);
        for (int i = 0; i < 10; ++i) {
            auto bullet = std::make_shared<Body>(20, 20);
            bullet->x(400 + i * 120 + team * 7);
            bullet->y(440);
            sprites.push_back(bullet);
        }
        for (auto it = sprites.end() - 11; it != sprites.end(); ++it) {
            (*it)->team(teams->getTeam(team));
            teams->getTeam(team)->addChild(*it);
        }
    }
    for (const auto& sp : sprites) screen->addGameSprite(sp);
    auto logic = rt::make<qarn::GameMainLogicCtrler>();
    logic->initlize(screen, teams, map);

    int frame = 0;
    double totalMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (++frame % 2 == 0) logic->renderAnimate();
        logic->render();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    const double perTick = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_tick"] = perTick;
    state.counters["frame_fraction"] = perTick / (1000.0 / 60);
    qarn::GameLogic::clear();
}

}  // namespace

BENCHMARK(BM_FightLogicTick);
