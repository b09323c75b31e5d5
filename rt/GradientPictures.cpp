#include "rt/GradientPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace rt {

struct GradientPictures::Picture {
    std::vector<GradientFill::Stop> stops;  // alphas over the common alpha
    int side = 0;
    // None while the gradient has been filled once only.
    cairo_surface_t* surface = nullptr;
    size_t bytes = 0;
    ~Picture() { cairo_surface_destroy(surface); }
};

GradientPictures::GradientPictures() = default;

GradientPictures::~GradientPictures() = default;

cairo_surface_t* GradientPictures::picture(const std::vector<GradientFill::Stop>& stops, int side) {
    auto it = std::find_if(pictures_.begin(), pictures_.end(),
                           [&](const std::unique_ptr<Picture>& p) { return p->side == side && p->stops == stops; });
    if (it == pictures_.end()) {
        // Filled once: kept in mind, and rasterised exactly this time.
        auto p = std::make_unique<Picture>();
        p->stops = stops;
        p->side = side;
        pictures_.push_front(std::move(p));
        if (pictures_.size() > kMaxKept) {
            bytes_ -= pictures_.back()->bytes;
            pictures_.pop_back();
        }
        return nullptr;
    }
    pictures_.splice(pictures_.begin(), pictures_, it);
    Picture& p = *pictures_.front();
    if (p.surface) return p.surface;
    p.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    p.bytes = static_cast<size_t>(cairo_image_surface_get_stride(p.surface)) * static_cast<size_t>(side);
    // The gradient at each texel's centre, the box spread over the picture.
    cairo_t* cr = cairo_create(p.surface);
    cairo_scale(cr, side / (2 * GradientFill::kHalf), side / (2 * GradientFill::kHalf));
    cairo_translate(cr, GradientFill::kHalf, GradientFill::kHalf);
    cairo_pattern_t* radial = cairo_pattern_create_radial(0, 0, 0, 0, 0, GradientFill::kHalf);
    for (const GradientFill::Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(radial, s.offset, s.red, s.green, s.blue, s.alpha);
    cairo_pattern_set_extend(radial, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, radial);
    cairo_paint(cr);
    cairo_pattern_destroy(radial);
    cairo_destroy(cr);
    bytes_ += p.bytes;
    ++drawn_;
    return p.surface;
}

bool GradientPictures::fill(cairo_t* cr, const GradientFill& g) {
    const Matrix& m = g.matrix;
    if (g.colors.empty() || m.a * m.d - m.b * m.c == 0) return false;
    // The box's span in device pixels.
    const double box = 2 * GradientFill::kHalf;
    double ux = m.a * box, uy = m.b * box, vx = m.c * box, vy = m.d * box;
    cairo_user_to_device_distance(cr, &ux, &uy);
    cairo_user_to_device_distance(cr, &vx, &vy);
    const double span = std::max(std::hypot(ux, uy), std::hypot(vx, vy));
    if (!(span >= kMinSpan) || !std::isfinite(span)) return false;

    std::vector<GradientFill::Stop> stops(g.colors.size());
    double common = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        stops[i] = g.stop(i);
        common = std::max(common, stops[i].alpha);
    }
    // Wholly clear: nothing shows.
    if (common <= 0) return true;
    for (GradientFill::Stop& s : stops) s.alpha /= common;
    // The steepest change of a pictured (premultiplied) channel, in levels along the radius;
    // filtering rounds a peak or a bend off by about √2 of it over the side's texels. Of
    // the picture, not of the fill's alpha, so that a fade keeps its side.
    double steepest = 0;
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const GradientFill::Stop &a = stops[i], &b = stops[i + 1];
        double change = std::abs(a.alpha - b.alpha);
        for (auto [x, y] : {std::pair{a.red, b.red}, {a.green, b.green}, {a.blue, b.blue}})
            change = std::max(change, std::abs(x * a.alpha - y * b.alpha));
        if (change > 0) steepest = std::max(steepest, 255 * change / std::max(b.offset - a.offset, 1e-9));
    }
    const double forSteepness = std::numbers::sqrt2 * steepest / kLevels;
    if (forSteepness > kMaxSide) return false;
    // Over a large box the gradient bends little from texel to texel: the largest side serves.
    const double needed = std::max(forSteepness, std::min(span / kPixelsPerTexel, double(kMaxSide)));
    // An odd side puts the centre on a texel's centre, where filtering keeps the peak.
    int side = kMinSide;
    while (side < needed) side *= 2;
    side += 1;
    // Alphas at a quarter of a level's precision, so that the rounding of a fade's products
    // does not make it another picture.
    for (GradientFill::Stop& s : stops) s.alpha = std::round(s.alpha * 1020) / 1020;
    cairo_surface_t* picture = this->picture(stops, side);
    if (!picture) return false;

    // Texels to the box, the box to the shape's space.
    cairo_matrix_t toShape;
    cairo_matrix_init(&toShape, box / side, 0, 0, box / side, -GradientFill::kHalf, -GradientFill::kHalf);
    const cairo_matrix_t boxToShape{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_matrix_multiply(&toShape, &toShape, &boxToShape);
    if (cairo_matrix_invert(&toShape) != CAIRO_STATUS_SUCCESS) return false;
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture);
    cairo_pattern_set_matrix(pattern, &toShape);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_save(cr);
    cairo_set_source(cr, pattern);
    if (common >= 1) {
        cairo_fill_preserve(cr);
    } else {
        cairo_clip_preserve(cr);
        cairo_paint_with_alpha(cr, common);
    }
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    return true;
}

void GradientPictures::endFrame() {
    // The least lately used pictures' pixels go; the gradients stay in mind.
    for (auto it = pictures_.rbegin(); bytes_ > kBudget && it != pictures_.rend(); ++it) {
        Picture& p = **it;
        if (!p.surface) continue;
        cairo_surface_destroy(p.surface);
        p.surface = nullptr;
        bytes_ -= p.bytes;
        p.bytes = 0;
    }
}

}  // namespace rt
