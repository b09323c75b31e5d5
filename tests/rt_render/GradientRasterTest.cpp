#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rt/GradientRaster.h"
#include "rt/Graphics.h"
#include "rt/PaintContext.h"

namespace {

// What the drawing is made under: a clip, round or off whole pixels, or a group (drawn with
// a device offset, then painted over the canvas).
enum class Under { Nothing, RoundClip, BoxClip, Group };

// A canvas (by default the size of a fight picture), drawn on by cairo's gradients or the
// renderer's loop.
struct Canvas {
    explicit Canvas(int w = 400, int h = 300) : width(w), height(h) {}
    const int width, height;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    ~Canvas() { cairo_surface_destroy(s); }

    void draw(const rt::Graphics& g, rt::GradientRaster* raster, double scale, Under under) {
        cairo_t* cr = cairo_create(s);
        // A backdrop of its own, so that the blending over it counts too.
        cairo_set_source_rgb(cr, 0.2, 0.5, 0.3);
        cairo_paint(cr);
        if (under == Under::RoundClip) cairo_arc(cr, 200, 150, 90, 0, 7);
        if (under == Under::BoxClip) cairo_rectangle(cr, 30.5, 20.25, 200, 120);
        if (under == Under::Group) cairo_rectangle(cr, 50, 40, 300, 200);
        if (under != Under::Nothing) cairo_clip(cr);
        if (under == Under::Group) cairo_push_group(cr);
        cairo_scale(cr, scale, scale);
        rt::PaintContext ctx{cr, scale, true, raster};
        rt::paintGraphics(g, ctx);
        if (under == Under::Group) {
            cairo_pop_group_to_source(cr);
            cairo_identity_matrix(cr);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(s);
    }
    // The largest difference of any channel of any pixel from `other`.
    int largestDifference(const Canvas& other) const {
        const unsigned char* a = cairo_image_surface_get_data(s);
        const unsigned char* b = cairo_image_surface_get_data(other.s);
        const int stride = cairo_image_surface_get_stride(s);
        int most = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width * 4; ++x) most = std::max(most, std::abs(a[y * stride + x] - b[y * stride + x]));
        return most;
    }
};

rt::Graphics glow(double cx, double cy, double rx, double ry, double alpha, double rotation = 0) {
    rt::Graphics g;
    g.beginGradientFill(rt::GradientType::Radial, {0xFF60C0, 0xFF60C0, 0xFF60C0}, {alpha, alpha * 0.45, 0},
                        {0, 110, 255}, rt::Graphics::gradientBox(rx * 2, ry * 2, rotation, cx - rx, cy - ry));
    g.drawEllipse(cx - rx, cy - ry, rx * 2, ry * 2);
    g.endFill();
    return g;
}

// A shaded ball lit off its centre.
rt::Graphics ball(double cx, double cy, double r) {
    rt::Graphics g;
    g.beginGradientFill(rt::GradientType::Radial, {0xF0D0B0, 0xC08060, 0x604030}, {1, 1, 1}, {0, 120, 255},
                        rt::Graphics::gradientBox(r * 2.4, r * 2.4, 0, cx - r * 1.2, cy - r * 1.5));
    g.drawCircle(cx, cy, r);
    g.endFill();
    return g;
}

// A limb shaded across its width, turned, as the figures draw theirs.
rt::Graphics limb(double x, double y, double length, double width, double turn, double alpha = 1) {
    rt::Graphics g;
    g.beginGradientFill(rt::GradientType::Linear, {0xE8B090, 0x905030}, {alpha, alpha}, {0, 255},
                        rt::Graphics::gradientBox(width, length, turn, x - width / 2, y));
    g.drawRoundRect(x - width / 2, y, width, length, width, width);
    g.endFill();
    return g;
}

// A thin ray from a centre, shaded from it, its box mostly empty; with a ring around the
// centre cut out of it when `holed` (the even-odd fill of a second figure).
rt::Graphics ray(double turn, bool holed = false, double reach = 260) {
    rt::Graphics g;
    g.beginGradientFill(rt::GradientType::Radial, {0xFFC070, 0xFFC070}, {0.9, 0}, {0, 255},
                        rt::Graphics::gradientBox(500, 500, 0, 200 - 250, 150 - 250));
    g.moveTo(200, 150);
    g.lineTo(200 + reach * std::cos(turn - 0.08), 150 + reach * std::sin(turn - 0.08));
    g.lineTo(200 + reach * std::cos(turn + 0.08), 150 + reach * std::sin(turn + 0.08));
    g.lineTo(200, 150);
    if (holed) g.drawCircle(200, 150, 60);
    g.endFill();
    return g;
}

rt::Graphics bands(std::vector<double> ratios, rt::GradientType type = rt::GradientType::Linear) {
    rt::Graphics g;
    std::vector<uint32_t> colors(ratios.size(), 0x202040);
    for (size_t i = 0; i < colors.size(); i += 2) colors[i] = 0xFFFFFF;
    g.beginGradientFill(type, colors, std::vector<double>(ratios.size(), 1), ratios,
                        rt::Graphics::gradientBox(380, 280, 0.3, 10, 10));
    g.drawRect(10, 10, 380, 280);
    g.endFill();
    return g;
}

}  // namespace

// Filled by the loop, every pixel stays within a level of cairo's exact gradient, linear or
// radial, whatever the size, turn, zoom, alpha and steepness, under a clip of any shape and
// into a group; stops with hard edges are left to cairo.
TEST(GradientRaster, FillsStayWithinALevelOfTheExactGradient) {
    struct Case {
        const char* what;
        rt::Graphics g;
        double scale;
        Under under;
        bool byLoop;
    };
    const Case cases[] = {
        {"a glow over most of the canvas", glow(200, 150, 190, 140, 0.6), 1, Under::Nothing, true},
        {"a turned glow", glow(200, 150, 150, 60, 0.9, 0.7), 1, Under::Nothing, true},
        {"a glow under a zoom", glow(100, 75, 60, 50, 0.5), 2, Under::Nothing, true},
        {"a small faint glow", glow(50, 40, 12, 8, 0.2), 1, Under::Nothing, true},
        {"a shaded ball", ball(120, 100, 40), 1, Under::Nothing, true},
        {"a tiny ball", ball(30, 30, 4), 1, Under::Nothing, true},
        {"a limb", limb(100, 40, 90, 24, 0), 1, Under::Nothing, true},
        {"a turned limb under the fight's zoom", limb(50, 20, 45, 12, 1.1), 2.38, Under::Nothing, true},
        {"a fading limb", limb(100, 40, 90, 24, 2.5, 0.35), 1, Under::Nothing, true},
        {"a limb under a round clip", limb(150, 60, 200, 60, 0.4), 1, Under::RoundClip, true},
        {"a ball under a clip off whole pixels", ball(120, 100, 60), 1, Under::BoxClip, true},
        {"a glow into a group", glow(200, 150, 190, 140, 0.7), 1, Under::Group, true},
        {"a thin ray", ray(0.6), 1, Under::Nothing, true},
        {"a steep ray under a zoom", ray(1.45), 1.7, Under::Nothing, true},
        {"a ray with a ring cut out", ray(-2.4, true), 1, Under::Nothing, true},
        {"a ray reaching far off", ray(0.3, false, 1e9), 1, Under::Nothing, true},
        {"a limb wholly outside the canvas", limb(900, 900, 90, 24, 0), 1, Under::Nothing, false},
        {"steep stops", bands({0, 100, 116, 255}), 1, Under::Nothing, true},
        {"hard stops", bands({0, 100, 100, 255}), 1, Under::Nothing, false},
        {"a radial ring of hard stops", bands({0, 200, 200, 255}, rt::GradientType::Radial), 1, Under::Nothing, false},
    };
    for (const Case& c : cases) {
        Canvas exact, looped;
        rt::GradientRaster raster;
        exact.draw(c.g, nullptr, c.scale, c.under);
        looped.draw(c.g, &raster, c.scale, c.under);
        EXPECT_LE(looped.largestDifference(exact), 1) << c.what;
        EXPECT_EQ(raster.filled(), c.byLoop ? 1u : 0u) << c.what;
        if (!c.byLoop) {
            EXPECT_EQ(looped.largestDifference(exact), 0) << c.what;
        }
    }
}

// A box of more pixels than the loop's picture holds is filled a band at a time, with no
// seam where the bands meet (an edge crossing them keeps its coverage), and the path stays
// set for a line drawn after the fill.
TEST(GradientRaster, ABoxTooLargeIsFilledInBands) {
    for (double turn : {0.0, 0.8}) {
        Canvas exact(1300, 1000), looped(1300, 1000);
        rt::GradientRaster raster;
        rt::Graphics g;
        g.lineStyle(3, 0x203050);
        g.beginGradientFill(rt::GradientType::Radial, {0xFF60C0, 0x60A0FF}, {0.8, 0.3}, {0, 255},
                            rt::Graphics::gradientBox(1280, 960, turn, 10, 20));
        g.drawEllipse(10, 20, 1280, 960);
        g.endFill();
        exact.draw(g, nullptr, 1, Under::Nothing);
        looped.draw(g, &raster, 1, Under::Nothing);
        EXPECT_EQ(raster.filled(), 1u) << turn;
        EXPECT_LE(looped.largestDifference(exact), 1) << turn;
    }
}
