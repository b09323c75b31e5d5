#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rt/GradientPictures.h"
#include "rt/Graphics.h"
#include "rt/PaintContext.h"

namespace {

// A canvas the size of a fight picture, drawn on with or without gradient pictures.
struct Canvas {
    static constexpr int kW = 400, kH = 300;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    ~Canvas() { cairo_surface_destroy(s); }

    void draw(const rt::Graphics& g, rt::GradientPictures* pictures, double scale = 1) {
        cairo_t* cr = cairo_create(s);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_scale(cr, scale, scale);
        rt::PaintContext ctx{cr, scale, true, pictures};
        rt::paintGraphics(g, ctx);
        cairo_destroy(cr);
        cairo_surface_flush(s);
    }
    // The largest difference of any channel of any pixel from `other`.
    int largestDifference(const Canvas& other) const {
        const unsigned char* a = cairo_image_surface_get_data(s);
        const unsigned char* b = cairo_image_surface_get_data(other.s);
        const int stride = cairo_image_surface_get_stride(s);
        int most = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW * 4; ++x) most = std::max(most, std::abs(a[y * stride + x] - b[y * stride + x]));
        return most;
    }
    int alphaAt(int x, int y) const {
        return cairo_image_surface_get_data(s)[y * cairo_image_surface_get_stride(s) + x * 4 + 3];
    }
};

rt::Graphics glow(double cx, double cy, double rx, double ry, double alpha, double rotation = 0,
                  uint32_t color = 0xFF60C0) {
    rt::Graphics g;
    g.beginGradientFill(rt::GradientType::Radial, {color, color, color}, {alpha, alpha * 0.45, 0}, {0, 110, 255},
                        rt::Graphics::gradientBox(rx * 2, ry * 2, rotation, cx - rx, cy - ry));
    g.drawEllipse(cx - rx, cy - ry, rx * 2, ry * 2);
    g.endFill();
    return g;
}

// An opaque shaded ball lit off its centre, and a ring of hard stops.
rt::Graphics ball(double cx, double cy, double r) {
    rt::Graphics g;
    g.beginGradientFill(rt::GradientType::Radial, {0xF0D0B0, 0xC08060, 0x604030}, {1, 1, 1}, {0, 120, 255},
                        rt::Graphics::gradientBox(r * 2.4, r * 2.4, 0, cx - r * 1.2, cy - r * 1.5));
    g.drawCircle(cx, cy, r);
    g.endFill();
    return g;
}

rt::Graphics steep(double cx, double cy, double r, std::vector<double> ratios) {
    rt::Graphics g;
    std::vector<uint32_t> colors(ratios.size(), 0);
    for (size_t i = 0; i < colors.size(); i += 2) colors[i] = 0xFFFFFF;
    g.beginGradientFill(rt::GradientType::Radial, colors, std::vector<double>(ratios.size(), 1), ratios,
                        rt::Graphics::gradientBox(r * 2, r * 2, 0, cx - r, cy - r));
    g.drawCircle(cx, cy, r);
    g.endFill();
    return g;
}

}  // namespace

// Drawn from a picture of the gradient, every pixel stays within two levels of the exact
// gradient, whatever the size, shape, alpha, steepness or zoom; gradients drawn small or
// too steep for the largest picture are drawn exactly.
TEST(GradientPictures, FillsStayWithinTwoLevelsOfTheExactGradient) {
    struct Case {
        const char* what;
        rt::Graphics g;
        double scale;
        bool fromPicture;
    };
    const Case cases[] = {
        {"a glow over most of the canvas", glow(200, 150, 190, 140, 0.6), 1, true},
        {"a turned glow", glow(200, 150, 150, 60, 0.9, 0.7), 1, true},
        {"a glow under a zoom", glow(100, 75, 60, 50, 0.5), 2, true},
        {"a glow of a box far larger than the largest picture", glow(40, 30, 300, 420, 0.45), 5, true},
        {"a shaded ball", ball(120, 100, 40), 1, true},
        {"a ball under a zoom", ball(60, 50, 30), 2.5, true},
        {"white to black from the centre", steep(50, 37, 20, {0, 255}), 4, true},
        {"a small faint glow", glow(50, 40, 12, 8, 0.2), 1, false},
        {"a tiny ball", ball(30, 30, 4), 1, false},
        {"a ring of hard stops", steep(200, 150, 140, {0, 200, 204, 255}), 1, false},
    };
    for (const Case& c : cases) {
        Canvas exact, kept;
        rt::GradientPictures pictures;
        exact.draw(c.g, nullptr, c.scale);
        // The first fill is rasterised exactly; the next from the picture.
        kept.draw(c.g, &pictures, c.scale);
        EXPECT_EQ(kept.largestDifference(exact), 0) << c.what;
        EXPECT_EQ(pictures.drawn(), 0u) << c.what;
        kept.draw(c.g, &pictures, c.scale);
        EXPECT_LE(kept.largestDifference(exact), 2) << c.what;
        EXPECT_EQ(pictures.drawn(), c.fromPicture ? 1u : 0u) << c.what;
    }
}

// A glow fading out, or drawn smaller, keeps its one picture; another colour is a picture of its own
// from its second fill;
// past the budget the least lately used go at the frame's end.
TEST(GradientPictures, AFadeKeepsItsPictureAndTheBudgetHolds) {
    rt::GradientPictures pictures;
    Canvas c;
    for (double alpha = 1; alpha > 0.05; alpha -= 0.1) c.draw(glow(200, 150, 190, 140, alpha), &pictures);
    EXPECT_EQ(pictures.drawn(), 1u);
    c.draw(glow(200, 150, 40, 40, 0.5), &pictures);
    EXPECT_EQ(pictures.drawn(), 1u);
    c.draw(glow(200, 150, 190, 140, 0.5, 0, 0x40E0FF), &pictures);
    EXPECT_EQ(pictures.drawn(), 1u);
    c.draw(glow(200, 150, 190, 140, 0.4, 0, 0x40E0FF), &pictures);
    EXPECT_EQ(pictures.drawn(), 2u);

    // Wholly clear: nothing drawn, no picture made.
    c.draw(glow(200, 150, 190, 140, 0), &pictures);
    EXPECT_EQ(c.alphaAt(200, 150), 0);
    EXPECT_EQ(pictures.drawn(), 2u);

    // Large pictures of many colours overrun the budget within a frame.
    for (uint32_t i = 0; i < 12; ++i) {
        rt::Graphics g;
        g.beginGradientFill(rt::GradientType::Radial, {0x102030 + i, 0}, {1, 1}, {0, 255},
                            rt::Graphics::gradientBox(1400, 1400, 0, -500, -500));
        g.drawRect(0, 0, 400, 300);
        g.endFill();
        c.draw(g, &pictures);
        c.draw(g, &pictures);
    }
    EXPECT_GT(pictures.bytes(), rt::GradientPictures::kBudget);
    pictures.endFrame();
    EXPECT_LE(pictures.bytes(), rt::GradientPictures::kBudget);
    EXPECT_GT(pictures.bytes(), 0u);
}
