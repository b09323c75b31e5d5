// Packing and unpacking a figure's pose as the renderer keeps it: 490 × 300 pixels of
// antialiased vector art (shaded limbs, flat costume parts, outlines) on a clear ground.
// The renderer packs a kept pose each time no object shows it any more and unpacks it when
// the pose comes back; effect frames are packed once drawn. Reports pixels a second.
#include <benchmark/benchmark.h>

#include "rt/BitmapData.h"
#include "rt/Graphics.h"
#include "rt/PackedPixels.h"
#include "rt/Shape.h"

namespace {

std::shared_ptr<rt::BitmapData> pose() {
    auto figure = rt::make<rt::Shape>();
    rt::Graphics& g = figure->graphics;
    g.lineStyle(3, 0x202020);
    for (int limb = 0; limb < 6; ++limb) {
        const double x = 60 + 70 * limb, y = 60 + 25 * (limb % 3);
        g.beginGradientFill(rt::GradientType::Linear, {0xC08040, 0x603010}, {1, 1}, {0, 255},
                            rt::Graphics::gradientBox(60, 160, 0.4 * limb, x, y));
        g.drawEllipse(x, y, 60, 160);
        g.endFill();
    }
    g.beginFill(0x3050A0);
    g.drawRect(120, 110, 250, 90);
    g.endFill();
    g.beginFill(0xE0C0A0, 0.8);
    g.drawCircle(245, 70, 45);
    g.endFill();
    auto picture = std::make_shared<rt::BitmapData>(490, 300, true, 0);
    picture->draw(*figure);
    return picture;
}

void BM_PackPose(benchmark::State& state) {
    const auto picture = pose();
    const rt::PixelView pixels = picture->view();
    for (auto _ : state) benchmark::DoNotOptimize(rt::PackedPixels::of(pixels));
    state.SetItemsProcessed(state.iterations() * pixels.width * pixels.height);
    // The share of its bytes the pose keeps packed.
    state.counters["packed"] =
        static_cast<double>(rt::PackedPixels::of(pixels).bytes()) / (4.0 * pixels.width * pixels.height);
}

void BM_UnpackPose(benchmark::State& state) {
    const auto picture = pose();
    const rt::PackedPixels packed = rt::PackedPixels::of(picture->view());
    rt::BitmapData into(490, 300, true, 0);
    const rt::PixelView to = into.view();
    for (auto _ : state) {
        packed.into(to);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * to.width * to.height);
}

}  // namespace

BENCHMARK(BM_PackPose);
BENCHMARK(BM_UnpackPose);
