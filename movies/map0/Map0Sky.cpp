/*
 * Paints the background from back to front: sky gradient, sun with its glow, clouds, then the far
 * and the near hills. Each later part covers the earlier ones, so the order of the calls matters.
 */
#include "Map0Sky.h"

#include <numbers>

namespace map0 {

namespace {

constexpr double kW = 800, kH = 600;

void hills(rt::Graphics& g, uint32_t colour, double base, const double (&peaks)[9]) {
    g.beginFill(colour);
    g.moveTo(0, peaks[0]);
    const double step = kW / 8;
    for (int i = 1; i < 9; ++i) {
        // Each control point sits midway, 18 above the mean of its two peaks, to round the slope
        // upwards: 400 and 370 give 367.
        double x0 = step * (i - 1), x1 = step * i;
        g.curveTo((x0 + x1) / 2, (peaks[i - 1] + peaks[i]) / 2 - 18, x1, peaks[i]);
    }
    g.lineTo(kW, base);
    g.lineTo(0, base);
    g.endFill();
}

void cloud(rt::Graphics& g, double x, double y, double w) {
    // One fill per puff: overlapping parts of one fill would cancel out.
    g.beginFill(0xFFF6E8, 0.55);
    g.drawEllipse(x, y, w, w * 0.28);
    g.endFill();
    g.beginFill(0xFFF6E8, 0.55);
    g.drawEllipse(x + w * 0.2, y - w * 0.12, w * 0.5, w * 0.3);
    g.endFill();
}

}  // namespace

Map0Sky::Map0Sky() {
    auto& g = graphics;
    // The gradient is only 460 high; the near hills cover what lies below it.
    g.beginGradientFill(rt::GradientType::Linear, {0x1D3566, 0x4C7FBE, 0xF2C48D}, {1, 1, 1}, {0, 140, 255},
                        rt::Graphics::gradientBox(kW, 460, std::numbers::pi / 2));
    g.drawRect(0, 0, kW, kH);
    g.endFill();

    // The 240 box at (440, 230) is centred on the sun at (560, 350), so the glow reaches alpha 0
    // at its circle's rim.
    g.beginGradientFill(rt::GradientType::Radial, {0xFFF1C0, 0xFFD98A}, {0.45, 0}, {0, 255},
                        rt::Graphics::gradientBox(240, 240, 0, 440, 230));
    g.drawCircle(560, 350, 120);
    g.endFill();
    g.beginFill(0xFFEBB0);
    g.drawCircle(560, 350, 42);
    g.endFill();

    cloud(g, 90, 120, 180);
    cloud(g, 420, 80, 140);
    cloud(g, 640, 170, 120);

    const double far[9] = {400, 370, 395, 350, 380, 360, 390, 365, 385};
    hills(g, 0x7A84B0, kH, far);
    const double near[9] = {440, 430, 415, 435, 420, 440, 425, 410, 430};
    hills(g, 0x53707E, kH, near);
}

}  // namespace map0
