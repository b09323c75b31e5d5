#include <benchmark/benchmark.h>

#include "rt/HeadlessBackend.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace {

// One frame delivering a pointer move over a menu-sized display list: 20 panels of 50
// buttons, the pointer over the bottom-most panel so that every panel is tested.
void BM_PointerFrameOverThousandObjects(benchmark::State& state) {
    rt::HeadlessBackend app({.width = 800, .height = 600, .frameRate = 30});
    for (int p = 0; p < 20; ++p) {
        auto panel = rt::make<rt::Sprite>();
        panel->x = p * 30;
        for (int b = 0; b < 50; ++b) {
            auto button = rt::make<rt::Shape>();
            button->graphics.beginFill(0xFFFFFF);
            button->graphics.drawRect(0, 0, 20, 10);
            button->graphics.endFill();
            button->y = 200 + b * 11;
            panel->addChild(button);
        }
        app.stage()->addChild(panel);
    }
    int x = 0;
    for (auto _ : state) {
        app.pointerMove(5 + (x++ % 10), 5);
        app.step();
    }
}
BENCHMARK(BM_PointerFrameOverThousandObjects);

}  // namespace
