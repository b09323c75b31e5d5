#pragma once
// A view of premultiplied 32-bit ARGB pixels (the layout cairo keeps: one uint32_t per
// pixel, alpha in the top byte, colour channels already multiplied by alpha), with the
// per-pixel operations that pixel buffers, filters and the renderer share. It owns
// nothing. Internal to the platform layer.
//
//   rt::PixelView v{data, width, height, strideBytes / 4};
//   v.colorTransform(ct);             // in place
//   v.boxBlur(2, 2, 2);               // two passes of a 5 × 5 box
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "rt/BlendMode.h"
#include "rt/ColorTransform.h"

namespace rt {

struct PixelView {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels per row

    uint32_t* row(int y) const { return pixels + static_cast<intptr_t>(y) * stride; }
    // The part of the view from (x, y) on, `w` × `h` pixels (the caller keeps it inside).
    PixelView sub(int x, int y, int w, int h) const { return {row(y) + x, w, h, stride}; }

    // Non-premultiplied 0xAARRGGBB to the stored form and back.
    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t pixel);
    // The first x from `x` on (before `width`) whose pixel in `row` differs from `p`.
    static int runEnd(const uint32_t* row, int x, int width, uint32_t p);

    void fill(uint32_t pixel);
    // Each channel c becomes c × multiplier + offset, on the non-premultiplied colour; in
    // place, or taking the pixels of `from` (the same size) as they are transformed.
    void colorTransform(const ColorTransform& ct) { colorTransform(ct, *this); }
    void colorTransform(const ColorTransform& ct, const PixelView& from);
    // A 4 × 5 colour matrix on the non-premultiplied colour, offsets in 0..255 units;
    // results are clamped only at the end.
    void colorMatrix(const double (&m)[20]);
    // `passes` box blurs of (2 rx + 1) × (2 ry + 1) pixels; pixels beyond the edges count
    // as transparent.
    void boxBlur(int rx, int ry, int passes);
    // Every pixel's alpha set to 255, keeping its non-premultiplied colour.
    void makeOpaque();

    // The glow family (glow, drop shadow): the picture's alpha, blurred, scaled by
    // `strength`, in `color` (0xRRGGBB) at `alpha`, moved by (dx, dy), then put under the
    // picture (outer), inside it (inner), alone (knockout) or without it (hideObject).
    struct Glow {
        uint32_t color = 0;
        double alpha = 1;
        int rx = 0, ry = 0, passes = 1;
        double strength = 1;
        bool inner = false, knockout = false, hideObject = false;
        int dx = 0, dy = 0;
    };
    void glow(const Glow& g);

    // `top` (a view of the same size), every channel of it first times `opacity` / 255,
    // drawn over these pixels, or added to them (each channel at most 255): the very
    // results the cairo renderer gives for a picture painted at whole pixels with that
    // opacity (wide vector steps where the processor has them).
    void overlay(const PixelView& top, uint32_t opacity = 255, bool add = false);

    // Where a picture is wholly clear (every channel 0), wholly opaque or neither, as runs
    // along each row at steps of eight pixels: what an overlay of it may skip or copy.
    struct Coverage {
        enum Kind : uint8_t { Clear, Solid, Mixed };
        struct Run {
            int x0, x1;
            Kind kind;
        };
        // The runs of row y are runs[rows[y]] up to runs[rows[y + 1]].
        std::vector<uint32_t> rows;
        std::vector<Run> runs;
        static Coverage of(const PixelView& picture);
    };
    // The same overlay, where `top` is the part from (x, y) on of a picture measured as
    // `coverage`: clear runs are skipped and opaque ones copied where that gives the same.
    void overlay(const PixelView& top, uint32_t opacity, bool add, const Coverage& coverage, int x, int y);

    // The separable blends the next call takes: darken, lighten, multiply, screen,
    // difference, overlay and hard light.
    static bool separable(BlendMode mode);
    // `top` (a view of the same size), every channel of it first times `opacity` / 255,
    // combined with these pixels by a separable blend: the very results the cairo renderer
    // gives for a picture painted at whole pixels with that opacity and blend (wide steps
    // for darken and lighten, the full-screen flashes' blends, where the processor has them).
    void blend(const PixelView& top, uint32_t opacity, BlendMode mode);

    // Premultiplied `top` over `under`; `p` with every channel times by / 255.
    static uint32_t over(uint32_t top, uint32_t under);
    static uint32_t scalePixel(uint32_t p, uint32_t by);

private:
    // ceil(2^32 / a) for each alpha a: a channel's division by its alpha as a product, the
    // same quotient for every 16-bit dividend.
    static constexpr auto kReciprocals = [] {
        std::array<uint64_t, 256> r{};
        for (uint64_t a = 1; a < 256; ++a) r[a] = ((uint64_t{1} << 32) + a - 1) / a;
        return r;
    }();
};

inline uint32_t PixelView::premultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return 0;
    auto m = [a](uint32_t v) { return (v * a + 127) / 255; };
    return a << 24 | m((c >> 16) & 0xFF) << 16 | m((c >> 8) & 0xFF) << 8 | m(c & 0xFF);
}

inline uint32_t PixelView::unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // (v × 255 + a / 2) / a, rounded down.
    auto u = [a, r = kReciprocals[a]](uint32_t v) {
        return std::min<uint32_t>(255, static_cast<uint32_t>((uint64_t{v * 255 + a / 2} * r) >> 32));
    };
    return a << 24 | u((p >> 16) & 0xFF) << 16 | u((p >> 8) & 0xFF) << 8 | u(p & 0xFF);
}

inline uint32_t PixelView::over(uint32_t top, uint32_t under) {
    uint32_t inv = 255 - (top >> 24);
    if (inv == 0) return top;
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) {
        uint32_t v = ((top >> s) & 0xFF) + (((under >> s) & 0xFF) * inv + 127) / 255;
        out |= std::min<uint32_t>(v, 255) << s;
    }
    return out;
}

inline uint32_t PixelView::scalePixel(uint32_t p, uint32_t by) {
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) out |= ((((p >> s) & 0xFF) * by + 127) / 255) << s;
    return out;
}

}  // namespace rt
