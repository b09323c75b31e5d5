// A fight-sized stage drawn at 800 × 600, about 300 display objects: a stretched backdrop
// and a middle layer of bitmaps, scenery shapes, two fighters of turned vector limbs (one
// mirrored, one tinted), bullets, additive effect bitmaps with colour transforms, 30
// glowing objects, and a HUD of gradient bars and tinted bitmap labels.
//
// BM_FightFrame animates the way a fight does on a 60 fps stage: fighters and bullets
// move every frame, the camera pans the map layer by fractions of a pixel, limbs take a
// new pose every other frame (30 fps animation), effects show the next of their
// pre-rendered frames every other frame at the turn they started with while fading, and
// a few glowing objects change their drawing every frame.
// BM_FightFrameAllTurning is the worst case: every limb, bullet and effect turns and
// scales every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/GlowFilter.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace {

std::shared_ptr<rt::Shape> limb(double w, double h, uint32_t rgb) {
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(rgb);
    s->graphics.drawRoundRect(-w / 2, -h / 2, w, h, 8, 8);
    s->graphics.endFill();
    s->graphics.lineStyle(2, 0x000000);
    s->graphics.drawEllipse(-w / 2, -h / 2, w, h / 3);
    return s;
}

std::shared_ptr<rt::BitmapData> spark(int size) {
    auto b = rt::BitmapData::make(size, size, true, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x - size / 2.0, y - size / 2.0) / (size / 2.0);
            if (d < 1) b->setPixel32(x, y, uint32_t((1 - d) * 255) << 24 | 0xFFC040);
        }
    return b;
}

struct Fight {
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 60}};
    std::vector<rt::DisplayObjectPtr> limbs, effects, bullets, filtered;
    std::vector<std::shared_ptr<rt::Shape>> changing;
    std::vector<std::shared_ptr<rt::BitmapData>> sparkFrames;
    std::shared_ptr<rt::Sprite> fighters[2];
    std::shared_ptr<rt::Sprite> map;
    int frame = 0;
    bool allTurning;

    explicit Fight(bool turning) : allTurning(turning) {
        auto& stage = *runtime.stage();
        auto back = rt::BitmapData::make(80, 60, false, 0xFF203040);
        back->fillRect({0, 40, 80, 20}, 0xFF405020);
        map = rt::make<rt::Sprite>();
        auto sky = rt::make<rt::Bitmap>(back, rt::PixelSnapping::Auto, true);
        sky->scaleX = sky->scaleY = 10.5;
        map->addChild(sky);
        auto hills = rt::BitmapData::make(450, 100, true, 0);
        for (int x = 0; x < 450; ++x)
            hills->fillRect({double(x), 50 + 30 * std::sin(x * 0.03), 1, 100}, 0xFF305030);
        auto middle = rt::make<rt::Bitmap>(hills, rt::PixelSnapping::Auto, true);
        middle->scaleX = middle->scaleY = 2;
        middle->y = 200;
        map->addChild(middle);
        for (int i = 0; i < 40; ++i) {  // scenery
            auto s = limb(60 + i % 5 * 10, 30, 0x607080 + i * 0x010203);
            s->x = i * 20;
            s->y = 380 + (i % 3) * 10;
            map->addChild(s);
        }
        stage.addChild(map);

        auto players = rt::make<rt::Sprite>();
        for (int f = 0; f < 2; ++f) {
            auto body = rt::make<rt::Sprite>();
            for (int i = 0; i < 40; ++i) {
                auto l = limb(20 + i % 4 * 8, 40 + i % 3 * 10, 0xC08060 + f * 0x3000 + i);
                l->x = (i % 5) * 12 - 24;
                l->y = -(i / 5) * 18;
                l->rotation = i * 9;
                body->addChild(l);
                limbs.push_back(l);
            }
            body->x = 300 + f * 200;
            body->y = 480;
            body->scaleX = f == 0 ? 1 : -1;  // facing each other
            if (f == 1) body->colorTransform.blueOffset = 60;
            players->addChild(body);
            fighters[f] = body;
        }
        for (int i = 0; i < 40; ++i) {  // bullets
            auto b = limb(24, 10, 0xFFFF80);
            b->x = 100 + i * 15;
            b->y = 300 + (i % 7) * 12;
            players->addChild(b);
            bullets.push_back(b);
        }
        stage.addChild(players);

        auto fx = rt::make<rt::Sprite>();
        for (int f = 0; f < 6; ++f) sparkFrames.push_back(spark(72 + f * 6));
        for (int i = 0; i < 20; ++i) {  // effect bitmaps sharing their frames' pictures
            auto e = rt::make<rt::Bitmap>(sparkFrames[i % 6], rt::PixelSnapping::Auto, true);
            e->rotation = i * 37;
            e->scaleX = e->scaleY = 0.8 + 0.05 * (i % 6);
            e->x = 80 + (i * 37) % 640;
            e->y = 150 + (i * 53) % 300;
            e->blendMode = i % 3 == 0 ? rt::BlendMode::Add : rt::BlendMode::Normal;
            e->colorTransform.redOffset = (i % 4) * 20;
            fx->addChild(e);
            effects.push_back(e);
        }
        for (int i = 0; i < 30; ++i) {  // filtered: glowing effects and outlined labels
            auto s = limb(30, 30, 0xFFFFFF);
            s->x = 40 + i * 25;
            s->y = i % 2 ? 120 : 540;
            s->filters = {std::make_shared<rt::GlowFilter>(i % 2 ? 0xFF8000 : 0x000000, 1, 6, 6, 2, 1)};
            fx->addChild(s);
            filtered.push_back(s);
            if (i % 6 == 0) changing.push_back(s);
        }
        stage.addChild(fx);

        auto hud = rt::make<rt::Sprite>();
        for (int i = 0; i < 40; ++i) {
            auto bar = rt::make<rt::Shape>();
            bar->graphics.beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0xFFFF00}, {1, 1}, {0, 255},
                                            rt::Graphics::gradientBox(150, 10));
            bar->graphics.drawRect(0, 0, 150, 10);
            bar->graphics.endFill();
            bar->x = 20 + (i % 4) * 190;
            bar->y = 10 + (i / 4) * 12;
            hud->addChild(bar);
        }
        auto label = rt::BitmapData::make(90, 16, true, 0);
        for (int c = 0; c < 9; ++c) label->fillRect({c * 10.0 + 1, 2, 7, 12}, 0xFFFFFFFF);
        for (int i = 0; i < 40; ++i) {  // bitmap-font labels sharing one picture, tinted
            auto text = rt::make<rt::Bitmap>(label);
            text->x = 20 + (i % 4) * 190;
            text->y = 130 + (i / 4) * 18;
            text->colorTransform.redMultiplier = i % 2 ? 0.5 : 1;
            hud->addChild(text);
        }
        stage.addChild(hud);
    }

    void step() {
        ++frame;
        bool pose = allTurning || frame % 2 == 0;
        if (pose)
            for (size_t i = 0; i < limbs.size(); ++i) limbs[i]->rotation += (i % 2 ? 3 : -2);
        for (int f = 0; f < 2; ++f) fighters[f]->x += std::sin(frame * 0.05 + f) * 3;
        map->x = -20 + 20 * std::sin(frame * 0.01);
        for (size_t i = 0; i < bullets.size(); ++i) {
            bullets[i]->x = 100 + std::fmod(i * 15 + frame * 4.0, 600);
            if (allTurning) bullets[i]->rotation = frame * 5 + i;
        }
        for (size_t i = 0; i < effects.size(); ++i) {
            auto e = std::static_pointer_cast<rt::Bitmap>(effects[i]);
            if (pose) e->bitmapData = sparkFrames[(i + frame / 2) % sparkFrames.size()];
            if (allTurning) {
                e->rotation = frame * 7 + i * 13;
                e->scaleX = e->scaleY = 0.8 + 0.3 * std::sin(frame * 0.1 + i);
            }
            e->alpha = 0.5 + 0.5 * std::cos(frame * 0.07 + i);
        }
        for (size_t i = 0; i < filtered.size(); ++i) filtered[i]->y += (frame % 2 ? 1 : -1);
        for (auto& s : changing) {  // a glowing picture whose drawing changes each frame
            s->graphics.clear();
            s->graphics.beginFill(0xFFFFFF);
            s->graphics.drawCircle(0, 0, 10 + frame % 8);
            s->graphics.endFill();
        }
    }
};

void run(benchmark::State& state, bool allTurning) {
    Fight fight(allTurning);
    fight.runtime.stage()->quality = static_cast<rt::StageQuality>(state.range(0));
    auto& renderer = fight.runtime.service<rt::Renderer>();
    fight.step();
    renderer.renderStage();
    for (auto _ : state) {
        fight.step();
        benchmark::DoNotOptimize(renderer.renderStage().pixels);
    }
    auto perFrame = [&](uint64_t n) { return benchmark::Counter(double(n), benchmark::Counter::kAvgIterations); };
    state.counters["rasterised/frame"] = perFrame(renderer.stats().rasterised);
    state.counters["tinted/frame"] = perFrame(renderer.stats().tinted);
    state.counters["groups/frame"] = perFrame(renderer.stats().groupsDrawn);
    state.counters["resampled/frame"] = perFrame(renderer.stats().resampled);
}

void BM_FightFrame(benchmark::State& state) { run(state, false); }
void BM_FightFrameAllTurning(benchmark::State& state) { run(state, true); }

}  // namespace

// The argument is the stage quality: 0 low (the game's default preset), 1 medium, 2 high.
BENCHMARK(BM_FightFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FightFrameAllTurning)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
