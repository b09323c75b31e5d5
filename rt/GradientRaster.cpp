#include "rt/GradientRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

// The premultiplied colour of the stops at `t` (0..1), as pixman works it out: the
// channels blended straight between the stops around `t`, then multiplied by the alpha.
uint32_t colourAt(const std::vector<GradientFill::Stop>& stops, double t) {
    size_t i = 0;
    while (i + 1 < stops.size() && stops[i + 1].offset < t) ++i;
    const GradientFill::Stop& a = stops[i];
    const GradientFill::Stop& b = i + 1 < stops.size() ? stops[i + 1] : a;
    const double f = b.offset > a.offset ? std::clamp((t - a.offset) / (b.offset - a.offset), 0.0, 1.0)
                                         : (t < a.offset ? 0.0 : 1.0);
    const auto mix = [f](double x, double y) { return x + (y - x) * f; };
    const double alpha = 255 * mix(a.alpha, b.alpha);
    const auto level = [](double v) { return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
    return level(alpha) << 24 | level(alpha * mix(a.red, b.red)) << 16 | level(alpha * mix(a.green, b.green)) << 8 |
           level(alpha * mix(a.blue, b.blue));
}

// The steepest change of a premultiplied channel, in levels along the whole gradient;
// infinite at a hard edge.
double steepest(const std::vector<GradientFill::Stop>& stops) {
    double most = 0;
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const GradientFill::Stop &a = stops[i], &b = stops[i + 1];
        const double alpha = std::abs(a.alpha - b.alpha);
        double change = alpha;
        for (auto [x, y] : {std::pair{a.red, b.red}, {a.green, b.green}, {a.blue, b.blue}})
            change = std::max(change, alpha + std::abs(x - y));
        if (change == 0) continue;
        if (!(b.offset > a.offset)) return INFINITY;
        most = std::max(most, 255 * change / (b.offset - a.offset));
    }
    return most;
}

#if defined(__SSE2__)
// Pixels `x` to `to` of a row, four at a time while four are left: `entries(xs)` gives the
// table entries of the pixels in the columns `xs`. Returns the first pixel left.
template <class Entries>
int fourAtATime(uint32_t* row, int x, int to, const uint32_t* colours, Entries entries) {
    const float f = static_cast<float>(x);
    __m128 xs = _mm_setr_ps(f, f + 1, f + 2, f + 3);
    const __m128 four = _mm_set1_ps(4);
    alignas(16) int32_t at[4];
    for (; x + 4 <= to; x += 4) {
        _mm_store_si128(reinterpret_cast<__m128i*>(at), entries(xs));
        row[x] = colours[at[0]];
        row[x + 1] = colours[at[1]];
        row[x + 2] = colours[at[2]];
        row[x + 3] = colours[at[3]];
        xs = _mm_add_ps(xs, four);
    }
    return x;
}
#endif

// Pixels `from` to `to` of a row of a radial gradient: the colour at each pixel's distance
// from the centre, in table entries, (u0, v0) at the row's first pixel and (du, dv) a pixel
// further. Four pixels at a time where the processor has vectors, with the same float
// arithmetic as one at a time.
void radialRow(uint32_t* row, int from, int to, const uint32_t* colours, float end, float u0, float du, float v0,
               float dv) {
    int x = from;
#if defined(__SSE2__)
    const __m128 vu0 = _mm_set1_ps(u0), vdu = _mm_set1_ps(du), vv0 = _mm_set1_ps(v0), vdv = _mm_set1_ps(dv);
    const __m128 vend = _mm_set1_ps(end), half = _mm_set1_ps(0.5f);
    x = fourAtATime(row, x, to, colours, [&](__m128 xs) {
        const __m128 u = _mm_add_ps(vu0, _mm_mul_ps(xs, vdu)), v = _mm_add_ps(vv0, _mm_mul_ps(xs, vdv));
        const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(v, v)));
        return _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(d, vend), half));
    });
#endif
    for (; x < to; ++x) {
        const float u = u0 + static_cast<float>(x) * du, v = v0 + static_cast<float>(x) * dv;
        row[x] = colours[static_cast<int>(std::min(std::sqrt(u * u + v * v), end) + 0.5f)];
    }
}

// Pixels `from` to `to` of a row of a linear gradient: the colour at each pixel's place
// along the gradient, in table entries (t0 at the row's first pixel, dt a pixel further),
// held to the table's ends. Four pixels at a time where the processor has vectors, with the
// same float arithmetic as one at a time.
void linearRow(uint32_t* row, int from, int to, const uint32_t* colours, float end, float t0, float dt) {
    int x = from;
#if defined(__SSE2__)
    const __m128 vt0 = _mm_set1_ps(t0), vdt = _mm_set1_ps(dt), vend = _mm_set1_ps(end);
    const __m128 zero = _mm_setzero_ps(), half = _mm_set1_ps(0.5f);
    x = fourAtATime(row, x, to, colours, [&](__m128 xs) {
        const __m128 t = _mm_min_ps(_mm_max_ps(_mm_add_ps(vt0, _mm_mul_ps(xs, vdt)), zero), vend);
        return _mm_cvttps_epi32(_mm_add_ps(t, half));
    });
#endif
    for (; x < to; ++x)
        row[x] = colours[static_cast<int>(std::clamp(t0 + static_cast<float>(x) * dt, 0.0f, end) + 0.5f)];
}

// How far each of the box's `h` rows from `top` reaches, in device x: from the leftmost to
// the rightmost of the path's edges (flattened, in device space, each figure closed) within
// the row; an empty reach (lo > hi) where none crosses it.
void rowReach(cairo_t* cr, double top, int h, std::vector<std::pair<double, double>>& reach) {
    reach.assign(static_cast<size_t>(h), {INFINITY, -INFINITY});
    const auto edge = [&](double xa, double ya, double xb, double yb) {
        if (ya > yb) std::swap(xa, xb), std::swap(ya, yb);
        // Rows worked out in doubles first: a point far off (or not a number) casts to no row.
        const double first = std::max(0.0, std::floor(ya - top)), lastRow = std::min(h - 1.0, std::floor(yb - top));
        if (!(first <= lastRow)) return;
        for (int r = static_cast<int>(first); r <= static_cast<int>(lastRow); ++r) {
            double xs = xa, xe = xb;
            if (yb > ya) {
                const double slope = (xb - xa) / (yb - ya);
                xs = xa + (std::max(ya, top + r) - ya) * slope;
                xe = xa + (std::min(yb, top + r + 1) - ya) * slope;
            }
            auto& [lo, hi] = reach[static_cast<size_t>(r)];
            lo = std::min({lo, xs, xe});
            hi = std::max({hi, xs, xe});
        }
    };
    cairo_path_t* path = cairo_copy_path_flat(cr);
    double sx = 0, sy = 0, px = 0, py = 0;
    bool open = false;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& d = path->data[i];
        switch (d.header.type) {
            case CAIRO_PATH_MOVE_TO:
                if (open) edge(px, py, sx, sy);
                sx = px = path->data[i + 1].point.x, sy = py = path->data[i + 1].point.y;
                open = true;
                break;
            case CAIRO_PATH_LINE_TO:
                edge(px, py, path->data[i + 1].point.x, path->data[i + 1].point.y);
                px = path->data[i + 1].point.x, py = path->data[i + 1].point.y;
                break;
            case CAIRO_PATH_CLOSE_PATH:
                if (open) edge(px, py, sx, sy);
                px = sx, py = sy;
                open = false;
                break;
            default:
                break;
        }
    }
    if (open) edge(px, py, sx, sy);
    cairo_path_destroy(path);
}

}  // namespace

const GradientRaster::Table* GradientRaster::table(const std::vector<GradientFill::Stop>& stops, int size) {
    auto it = std::find_if(tables_.begin(), tables_.end(), [&](const Table& t) {
        return t.colours.size() == static_cast<size_t>(size) && t.stops == stops;
    });
    if (it != tables_.end()) {
        tables_.splice(tables_.begin(), tables_, it);
        return &tables_.front();
    }
    Table t{stops, std::vector<uint32_t>(static_cast<size_t>(size))};
    for (int i = 0; i < size; ++i) t.colours[static_cast<size_t>(i)] = colourAt(stops, double(i) / (size - 1));
    tables_.push_front(std::move(t));
    if (tables_.size() > kKeptTables) tables_.pop_back();
    return &tables_.front();
}

bool GradientRaster::fill(cairo_t* cr, const GradientFill& g) {
    const Matrix& m = g.matrix;
    if (g.colors.empty() || m.a * m.d - m.b * m.c == 0) return false;
    std::vector<GradientFill::Stop> stops(g.colors.size());
    for (size_t i = 0; i < stops.size(); ++i) stops[i] = g.stop(i);
    // Neighbouring entries apart by at most a level: every pixel within half a level of
    // its exact colour, before rounding.
    const double steep = steepest(stops);
    if (!(steep <= kMaxTable)) return false;
    int size = 16;
    while (size < steep) size *= 2;
    size += 1;

    // Device pixels to the gradient box.
    cairo_matrix_t toBox;
    cairo_get_matrix(cr, &toBox);
    const cairo_matrix_t boxToUser{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_matrix_multiply(&toBox, &boxToUser, &toBox);
    if (cairo_matrix_invert(&toBox) != CAIRO_STATUS_SUCCESS) return false;

    // The path's box in device pixels, within the clip.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2, cx1, cy1, cx2, cy2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    const double left = std::floor(std::max(x1, cx1)), top = std::floor(std::max(y1, cy1));
    const double right = std::ceil(std::min(x2, cx2)), bottom = std::ceil(std::min(y2, cy2));
    if (!(right > left && bottom > top)) {
        cairo_restore(cr);
        return true;
    }
    const int w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
    if (static_cast<size_t>(w) > kMaxPixels) {
        cairo_restore(cr);
        return false;
    }
    rowReach(cr, top, h, reach_);
    cairo_restore(cr);
    // A box larger than the picture is filled a band of rows at a time, each clipped to its
    // band: a clip on whole pixels leaves the coverage within it as it was.
    const int bandRows = static_cast<int>(std::min<size_t>(static_cast<size_t>(h), kMaxPixels / static_cast<size_t>(w)));
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(bandRows));

    const uint32_t* colours = table(stops, size)->colours.data();
    // Each pixel's colour at its centre: the gradient box's coordinates, in table entries,
    // along the row (in floats, exact enough for the table's 4097 entries at most).
    const double last = size - 1, half = GradientFill::kHalf;
    const bool radial = g.type == GradientType::Radial;
    const double perUnit = radial ? last / half : last / (2 * half);
    const float end = static_cast<float>(last);
    auto paintBand = [&](int firstRow, int rows) {
        for (int y = 0; y < rows; ++y) {
            uint32_t* row = pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
            // Only the columns the row's reach takes, and a pixel more each side for the
            // flattening and antialiasing: a pixel outside has no coverage, so cairo never
            // reads its colour (worked out in doubles: a point far off casts to no column).
            const auto [lo, hi] = reach_[static_cast<size_t>(firstRow + y)];
            if (!(lo <= hi)) continue;
            const int a = static_cast<int>(std::clamp(std::floor(lo - left) - 1, 0.0, double(w)));
            const int b = static_cast<int>(std::clamp(std::ceil(hi - left) + 1, 0.0, double(w)));
            if (a >= b) continue;
            const double py = top + firstRow + y + 0.5;
            const double bx = toBox.xx * (left + 0.5) + toBox.xy * py + toBox.x0;
            const double by = toBox.yx * (left + 0.5) + toBox.yy * py + toBox.y0;
            if (radial) {
                radialRow(row, a, b, colours, end, static_cast<float>(bx * perUnit), static_cast<float>(toBox.xx * perUnit),
                          static_cast<float>(by * perUnit), static_cast<float>(toBox.yx * perUnit));
            } else if (std::abs(toBox.xx * perUnit) * w < 1e-3) {
                // The same colour along the row.
                std::fill(row + a, row + b, colours[static_cast<int>(std::clamp((bx + half) * perUnit, 0.0, last) + 0.5)]);
            } else {
                linearRow(row, a, b, colours, end, static_cast<float>((bx + half) * perUnit),
                          static_cast<float>(toBox.xx * perUnit));
            }
        }
        cairo_surface_t* box = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                                   CAIRO_FORMAT_ARGB32, w, rows, w * 4);
        cairo_set_source_surface(cr, box, left, top + firstRow);
        cairo_surface_destroy(box);
    };
    cairo_save(cr);
    cairo_identity_matrix(cr);
    if (bandRows == h) {
        paintBand(0, h);
        cairo_fill_preserve(cr);
    } else {
        cairo_path_t* path = cairo_copy_path(cr);
        for (int y = 0; y < h; y += bandRows) {
            const int rows = std::min(bandRows, h - y);
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, left, top + y, w, rows);
            cairo_clip(cr);
            cairo_append_path(cr, path);
            paintBand(y, rows);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
    }
    cairo_restore(cr);
    ++filled_;
    return true;
}

}  // namespace rt
