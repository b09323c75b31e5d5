#pragma once
// Gradient fills rasterised by a loop of our own. Pixman works a gradient out pixel by
// pixel through its general compositing path: a figure's shaded limb costs five times its
// flat fill, and shading is half of the drawing of every figure. Here the colours of the
// path's box are looked up in a table of the gradient, fine enough that every pixel stays
// within a level of the exact gradient (the steepest stretch of the stops sets its size),
// and cairo fills the path from that picture of the box: coverage, clip, fill rule and
// operator stay cairo's own. Only the part of each row between the path's edges is
// worked out. Stops too steep for the largest table (hard edges) are left
// to cairo's exact gradient.
// Internal to the platform layer: the compositor keeps one for the pictures it draws.
//
//   rt::GradientRaster raster;
//   raster.fill(cr, gradient);   // fills cr's path, which stays set
#include <cairo.h>

#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "rt/Graphics.h"

namespace rt {

class GradientRaster {
public:
    // The largest table, and how many tables are kept by their stops.
    static constexpr int kMaxTable = 4096;
    static constexpr size_t kKeptTables = 64;
    // The most pixels of the picture a box is filled from (kept between fills: about a view's
    // worth, so that an overlay across the screen is one band); a larger box is filled a
    // band of rows at a time.
    static constexpr size_t kMaxPixels = size_t{1} << 19;

    // Fills the current path of `cr` with `g`; false when left to cairo (no colours, a flat
    // matrix, stops too steep, a row wider than the picture), leaving `cr` as it was. The
    // path stays set.
    bool fill(cairo_t* cr, const GradientFill& g);
    // Fills drawn from tables so far.
    uint64_t filled() const { return filled_; }

private:
    struct Table {
        std::vector<GradientFill::Stop> stops;
        std::vector<uint32_t> colours;  // premultiplied, evenly along the gradient
    };
    const Table* table(const std::vector<GradientFill::Stop>& stops, int size);

    std::list<Table> tables_;  // most lately used first
    std::vector<uint32_t> pixels_;
    // How far the path reaches along each row of the box, in device x (lo, hi).
    std::vector<std::pair<double, double>> reach_;
    uint64_t filled_ = 0;
};

}  // namespace rt
