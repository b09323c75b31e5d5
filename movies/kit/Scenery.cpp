/*
 * Draws backgrounds from gradients, ridges, bands and outlined shapes, and scatters details by a
 * seeded number sequence. The same seed gives the same sequence, so a picture redrawn for each
 * frame keeps its details in place as long as the numbers are taken in the same order. The two
 * classes at the end put such drawing on the stage: one paints once into a bitmap, the other
 * paints again on each frame.
 */
#include "Scenery.h"

#include <cmath>
#include <numbers>

#include "rt/Shape.h"

namespace kit {

namespace scenery {

double Scatter::next() {
    // The product wraps round in unsigned arithmetic. With a 32-bit state, dropping the low 8 bits
    // leaves 24, and the division gives a value from 0 up to but not including 1.
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / double(1u << 24);
}

double Scatter::between(double a, double b) { return a + (b - a) * next(); }

void vertical(rt::Graphics& g, double x, double y, double w, double h, const std::vector<uint32_t>& colors,
              const std::vector<double>& ratios, const std::vector<double>& alphas) {
    std::vector<double> a = alphas;
    // The copy is fitted to the colours: missing alphas become 1 and extra ones are cut. Two
    // colours with one alpha of 0.5 give 0.5 and 1.
    a.resize(colors.size(), 1);
    g.beginGradientFill(rt::GradientType::Linear, colors, a, ratios,
                        rt::Graphics::gradientBox(w, h, std::numbers::pi / 2, x, y));
    g.drawRect(x, y, w, h);
    g.endFill();
}

void glow(rt::Graphics& g, double cx, double cy, double r, uint32_t color, double alpha) {
    // Both ends have the same colour, so only the opacity falls off. The gradient box encloses the
    // circle exactly, which brings the fade to 0 at its rim.
    g.beginGradientFill(rt::GradientType::Radial, {color, color}, {alpha, 0}, {0, 255},
                        rt::Graphics::gradientBox(r * 2, r * 2, 0, cx - r, cy - r));
    g.drawCircle(cx, cy, r);
    g.endFill();
}

void ridge(rt::Graphics& g, uint32_t color, double x0, double x1, double base, const std::vector<double>& crest,
           double round, double alpha) {
    // A single point would make the step below divide by zero.
    if (crest.size() < 2) return;
    g.beginFill(color, alpha);
    g.moveTo(x0, base);
    g.lineTo(x0, crest[0]);
    const double step = (x1 - x0) / double(crest.size() - 1);
    for (size_t i = 1; i < crest.size(); ++i) {
        const double xa = x0 + step * double(i - 1), xb = x0 + step * double(i);
        // Five crest points from 0 to 800 are 200 apart, so a round of 1 puts the control point 30
        // above the middle of each stretch.
        if (round > 0)
            g.curveTo((xa + xb) / 2, (crest[i - 1] + crest[i]) / 2 - round * step * 0.15, xb, crest[i]);
        else
            g.lineTo(xb, crest[i]);
    }
    g.lineTo(x1, base);
    g.lineTo(x0, base);
    g.endFill();
}

void wavyBand(rt::Graphics& g, double width, double top, double bottom, double rise, double sag, uint32_t fill,
              double step) {
    // The step must be above 0, or the loops do not end. A width of 800 with a step of 100 gives
    // eight arcs along each edge, the lower ones drawn from right to left to close the outline.
    g.beginFill(fill);
    g.moveTo(0, top);
    for (double x = 0; x < width; x += step) g.curveTo(x + step / 2, top - rise, x + step, top);
    g.lineTo(width, bottom);
    for (double x = width; x > 0; x -= step) g.curveTo(x - step / 2, bottom + sag, x - step, bottom);
    g.lineTo(0, top);
    g.endFill();
}

void fall(int count, uint32_t seed, double x0, double x1, double top, double height, double t, int maxLaps,
          const std::function<void(double x, double y, double phase, double laps, int i)>& draw) {
    Scatter rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.between(x0, x1), y0 = rng.between(0, height), phase = rng.between(0, 6.2832);
        // Whole laps make the motion loop: at t = 1 each item is back where it was at t = 0. With
        // a height of 600, a start of 450, 2 laps and t = 0.25, the item has wrapped to 150.
        const double laps = std::floor(rng.between(1, maxLaps + 1));
        draw(x, top + std::fmod(y0 + height * laps * t, height), phase, laps, i);
    }
}

namespace {

// One filled shape drawn by `draw`, outlined when `thickness` is above 0.
template <class Draw>
void outlined(rt::Graphics& g, uint32_t fill, double thickness, uint32_t outline, Draw draw) {
    if (thickness > 0) g.lineStyle(thickness, outline);
    g.beginFill(fill);
    draw();
    g.endFill();
    // Clears the line style, so that an outline does not carry over to the next shape drawn on the
    // same graphics.
    g.lineStyle();
}

}  // namespace

void polygon(rt::Graphics& g, const std::vector<rt::Point>& points, uint32_t fill, double thickness,
             uint32_t outline) {
    if (points.empty()) return;
    outlined(g, fill, thickness, outline, [&] {
        g.moveTo(points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i) g.lineTo(points[i].x, points[i].y);
        // Returns to the first point so that the outline covers the last side too.
        g.lineTo(points[0].x, points[0].y);
    });
}

void block(rt::Graphics& g, double x, double y, double w, double h, uint32_t fill, double thickness,
           uint32_t outline) {
    outlined(g, fill, thickness, outline, [&] { g.drawRect(x, y, w, h); });
}

void rounded(rt::Graphics& g, double x, double y, double w, double h, double corner, uint32_t fill,
             double thickness, uint32_t outline) {
    outlined(g, fill, thickness, outline, [&] { g.drawRoundRect(x, y, w, h, corner, corner); });
}

void ellipse(rt::Graphics& g, double cx, double cy, double rx, double ry, uint32_t fill, double thickness,
             uint32_t outline) {
    outlined(g, fill, thickness, outline, [&] { g.drawEllipse(cx - rx, cy - ry, rx * 2, ry * 2); });
}

std::shared_ptr<rt::BitmapData> speckles(int w, int h, const std::vector<uint32_t>& tones, int oneIn, uint32_t seed) {
    auto pic = rt::BitmapData::make(w, h, true, 0);
    Scatter rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With oneIn at 4, values below 0.25 pass, about one pixel in four. A kept pixel takes
            // two more numbers, for opacity (0x60 to 0xBF) and tone. The tones must not be empty,
            // and their top byte must be 0 because the opacity is merged into it.
            if (rng.next() * oneIn >= 1) continue;
            const auto alpha = static_cast<uint32_t>(0x60 + rng.next() * 0x60);
            pic->setPixel32(x, y, alpha << 24 | tones[static_cast<size_t>(rng.next() * double(tones.size()))]);
        }
    return pic;
}

}  // namespace scenery

// The painting runs once, here, and the shape is then dropped. The bitmap is opaque, so whatever
// is left unpainted stays black.
Backdrop::Backdrop(const std::function<void(rt::Graphics&)>& paint) : Bitmap(rt::BitmapData::make(800, 600, false, 0xFF000000)) {
    rt::Shape art;
    paint(art.graphics);
    bitmapData->draw(art);
}

PropClip::PropClip(int frames, Paint paint) : MovieClip(frames) {
    for (int f = 1; f <= frames; ++f)
        frame(f, [this, f, paint] {
            // Without this the picture of the frame shown before would remain under the new one.
            graphics.clear();
            paint(graphics, f);
        });
}

}  // namespace kit
