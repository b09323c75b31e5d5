// A figure's shaded limb as the renderer rasterises it: an ellipse of 360 × 260 pixels
// filled from a gradient turned across it, drawn by the renderer's own loop
// (GradientRaster) into a picture of its size. BM_GradientFill/0 is a linear gradient,
// /1 a radial one; each reports the time of one fill.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "rt/GradientRaster.h"
#include "rt/Graphics.h"
#include "rt/PaintContext.h"

namespace {

void BM_GradientFill(benchmark::State& state) {
    const auto type = state.range(0) == 0 ? rt::GradientType::Linear : rt::GradientType::Radial;
    rt::Graphics limb;
    limb.beginGradientFill(type, {0x203040, 0xC08060, 0xFFF0E0}, {1, 1, 0.8}, {0, 160, 255},
                           rt::Graphics::gradientBox(360, 260, 0.7, 0, 0));
    limb.drawEllipse(0, 0, 360, 260);
    limb.endFill();
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 362, 262);
    rt::GradientRaster raster;
    for (auto _ : state) {
        cairo_t* cr = cairo_create(picture);
        cairo_translate(cr, 1, 1);
        rt::PaintContext ctx{cr, 1, true, &raster};
        rt::paintGraphics(limb, ctx);
        cairo_destroy(cr);
    }
    benchmark::DoNotOptimize(cairo_image_surface_get_data(picture));
    cairo_surface_destroy(picture);
    if (raster.filled() == 0) state.SkipWithError("the fill was left to cairo");
}

}  // namespace

BENCHMARK(BM_GradientFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
