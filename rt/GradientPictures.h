#pragma once
// Radial gradient fills drawn from kept pictures of their gradients. Rasterising a radial
// gradient works out each pixel's distance from the centre; a glow the size of the screen
// costs three times the fill of its shape from a picture. A picture of the gradient's box,
// kept by its colour stops, is filtered through the fill's matrix instead: its texels fine
// enough that every pixel stays within a level or two of the gradient (the steepest
// stretch of the stops sets how fine; the centre, where filtering rounds the peak off,
// is where it shows). Gradients drawn small, and stops too steep for the largest picture,
// are left to be rasterised exactly, and so is a gradient's first fill: one filled once
// (a picture drawn once, an effect's frames drawn ahead) costs no more than before. A
// fill's common alpha is drawn as its opacity, so that a fading glow keeps one picture.
// Internal to the platform layer: the compositor keeps one for the pictures it draws.
//
//   rt::GradientPictures pictures;
//   pictures.fill(cr, gradient);   // fills cr's path, which stays set
//   pictures.endFrame();           // drops the least lately used past the budget
#include <cairo.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "rt/Graphics.h"

namespace rt {

class GradientPictures {
public:
    GradientPictures();
    ~GradientPictures();
    GradientPictures(const GradientPictures&) = delete;
    GradientPictures& operator=(const GradientPictures&) = delete;

    // The bytes of pictures kept past a frame, and how many gradients are kept in mind.
    static constexpr size_t kBudget = size_t{4} << 20;
    static constexpr size_t kMaxKept = 256;
    // Gradients whose box spans fewer device pixels are rasterised exactly (they cost little).
    static constexpr double kMinSpan = 64;
    // Pictures' sides (a power of two between these, and one): at most this many device
    // pixels a texel (up to the largest side), and fine enough that filtering strays at
    // most `kLevels` (of 255) from the gradient.
    static constexpr double kPixelsPerTexel = 3;
    static constexpr double kLevels = 2;
    static constexpr int kMinSide = 16;
    static constexpr int kMaxSide = 512;

    // Fills the current path of `cr` (its fill rule, antialiasing and clip as set) with
    // radial gradient `g` from a picture; false when it is better rasterised exactly (drawn
    // small, too steep, no colours or a flat matrix), leaving `cr` as it was. The path
    // stays set.
    bool fill(cairo_t* cr, const GradientFill& g);
    void endFrame();
    size_t bytes() const { return bytes_; }
    // Pictures rasterised so far.
    uint64_t drawn() const { return drawn_; }

private:
    struct Picture;
    // The picture of stops (alphas over the common alpha) at `side` texels; none at their
    // first fill.
    cairo_surface_t* picture(const std::vector<GradientFill::Stop>& stops, int side);

    std::list<std::unique_ptr<Picture>> pictures_;  // most lately used first
    size_t bytes_ = 0;
    uint64_t drawn_ = 0;
};

}  // namespace rt
