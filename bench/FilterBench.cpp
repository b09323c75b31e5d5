// A fight banner's outline glow as the renderer filters it: a label of 803 × 115 pixels
// (letters of opaque strokes with soft edges over clear pixels), glowed by blurs of
// radius 1 and 2 in one pass, as the fight's banners are. Each iteration starts from the
// label's pixels again (their copy is counted, a few per cent of it) and reports the time
// of both glows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "rt/PixelView.h"

namespace {

constexpr int kWidth = 803, kHeight = 115;

std::vector<uint32_t> banner() {
    std::vector<uint32_t> px(static_cast<size_t>(kWidth) * kHeight, 0);
    for (int letter = 0; letter < 12; ++letter)
        for (int y = 20; y < 95; ++y)
            for (int x = 30 + letter * 62; x < 30 + letter * 62 + 44; ++x) {
                // Strokes: the letter's sides, its top and its middle bar.
                const int lx = x - 30 - letter * 62;
                const bool stroke = lx < 10 || lx >= 34 || y < 30 || (y >= 52 && y < 62);
                if (!stroke) continue;
                const bool edge = lx == 0 || lx == 43 || y == 20 || y == 94;
                px[static_cast<size_t>(y) * kWidth + x] = edge ? 0x80806040u : 0xFFFFE080u;
            }
    return px;
}

void BM_GlowFilter(benchmark::State& state) {
    const std::vector<uint32_t> label = banner();
    std::vector<uint32_t> pixels(label.size());
    rt::PixelView view{pixels.data(), kWidth, kHeight, kWidth};
    rt::PixelView::Glow near{.color = 0x402000, .rx = 1, .ry = 1};
    rt::PixelView::Glow far{.color = 0x000000, .rx = 2, .ry = 2, .strength = 2};
    for (auto _ : state) {
        pixels = label;
        view.glow(near);
        view.glow(far);
        benchmark::DoNotOptimize(pixels.data());
    }
}

}  // namespace

BENCHMARK(BM_GlowFilter)->Unit(benchmark::kMicrosecond);
