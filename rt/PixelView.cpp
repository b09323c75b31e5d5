#include "rt/PixelView.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {

uint32_t clampChannel(double v) { return static_cast<uint32_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); }

// One box pass over `n` pixels at `step` apart, in place; `line` is scratch of n pixels.
void blurLine(uint32_t* p, int n, int step, int r, std::vector<uint32_t>& line) {
    line.resize(n);
    for (int i = 0; i < n; ++i) line[i] = p[static_cast<intptr_t>(i) * step];
    const uint64_t div = 2 * static_cast<uint64_t>(r) + 1;
    const uint64_t mul = ((uint64_t{1} << 32) + div - 1) / div;
    uint64_t s[4] = {0, 0, 0, 0};
    auto add = [&](uint32_t v) {
        s[0] += v & 0xFF, s[1] += (v >> 8) & 0xFF, s[2] += (v >> 16) & 0xFF, s[3] += v >> 24;
    };
    auto sub = [&](uint32_t v) {
        s[0] -= v & 0xFF, s[1] -= (v >> 8) & 0xFF, s[2] -= (v >> 16) & 0xFF, s[3] -= v >> 24;
    };
    for (int i = 0; i < std::min(r, n); ++i) add(line[i]);
    for (int i = 0; i < n; ++i) {
        if (i + r < n) add(line[i + r]);
        if (i - r - 1 >= 0) sub(line[i - r - 1]);
        auto ch = [&](int k) { return static_cast<uint32_t>((s[k] * mul + (uint64_t{1} << 31)) >> 32); };
        p[static_cast<intptr_t>(i) * step] = ch(0) | ch(1) << 8 | ch(2) << 16 | ch(3) << 24;
    }
}

}  // namespace

uint32_t PixelView::premultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return 0;
    auto m = [a](uint32_t v) { return (v * a + 127) / 255; };
    return a << 24 | m((c >> 16) & 0xFF) << 16 | m((c >> 8) & 0xFF) << 8 | m(c & 0xFF);
}

uint32_t PixelView::unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto u = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
    return a << 24 | u((p >> 16) & 0xFF) << 16 | u((p >> 8) & 0xFF) << 8 | u(p & 0xFF);
}

void PixelView::fill(uint32_t pixel) {
    for (int y = 0; y < height; ++y) std::fill_n(row(y), width, pixel);
}

void PixelView::colorTransform(const ColorTransform& ct) {
    if (ct.isIdentity()) return;
    // Each channel's 256 results, worked out once: the same rule as ColorTransform::apply.
    uint32_t table[4][256];
    for (uint32_t v = 0; v < 256; ++v) {
        uint32_t c = ct.apply(v << 24 | v << 16 | v << 8 | v);
        table[0][v] = c & 0xFF, table[1][v] = c & 0xFF00, table[2][v] = c & 0xFF0000, table[3][v] = c & 0xFF000000u;
    }
    for (int y = 0; y < height; ++y) {
        uint32_t* p = row(y);
        for (int x = 0; x < width; ++x) {
            uint32_t c = unpremultiply(p[x]);
            p[x] = premultiply(table[0][c & 0xFF] | table[1][(c >> 8) & 0xFF] | table[2][(c >> 16) & 0xFF] |
                               table[3][c >> 24]);
        }
    }
}

void PixelView::colorMatrix(const double (&m)[20]) {
    for (int y = 0; y < height; ++y) {
        uint32_t* p = row(y);
        for (int x = 0; x < width; ++x) {
            uint32_t c = unpremultiply(p[x]);
            double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF, a = c >> 24;
            auto out = [&](int i) { return clampChannel(m[i] * r + m[i + 1] * g + m[i + 2] * b + m[i + 3] * a + m[i + 4]); };
            p[x] = premultiply(out(15) << 24 | out(0) << 16 | out(5) << 8 | out(10));
        }
    }
}

void PixelView::boxBlur(int rx, int ry, int passes) {
    std::vector<uint32_t> line;
    for (int pass = 0; pass < passes; ++pass) {
        if (rx > 0)
            for (int y = 0; y < height; ++y) blurLine(row(y), width, 1, rx, line);
        if (ry > 0)
            for (int x = 0; x < width; ++x) blurLine(pixels + x, height, stride, ry, line);
    }
}

void PixelView::makeOpaque() {
    for (int y = 0; y < height; ++y) {
        uint32_t* p = row(y);
        for (int x = 0; x < width; ++x) p[x] = unpremultiply(p[x]) | 0xFF000000u;
    }
}

void PixelView::glow(const Glow& g) {
    // The glow's coverage: the source alpha (inverted for an inner glow), blurred.
    std::vector<uint32_t> cover(static_cast<size_t>(width) * height, 0);
    PixelView c{cover.data(), width, height, width};
    for (int y = 0; y < height; ++y) {
        uint32_t* dst = c.row(y);
        int sy = y - g.dy;
        if (sy < 0 || sy >= height) {
            if (g.inner) std::fill_n(dst, width, 0xFF000000u);
            continue;
        }
        const uint32_t* from = row(sy);
        for (int x = 0; x < width; ++x) {
            int sx = x - g.dx;
            uint32_t a = sx >= 0 && sx < width ? from[sx] >> 24 : 0;
            dst[x] = (g.inner ? 255 - a : a) << 24;
        }
    }
    c.boxBlur(g.rx, g.ry, g.passes);
    const uint32_t rgb = g.color & 0xFFFFFF;
    const double scale = std::clamp(g.alpha, 0.0, 1.0) * std::max(0.0, g.strength);
    for (int y = 0; y < height; ++y) {
        uint32_t* p = row(y);
        const uint32_t* cv = c.row(y);
        for (int x = 0; x < width; ++x) {
            uint32_t pa = p[x] >> 24;
            double ga = std::min(255.0, (cv[x] >> 24) * scale);
            if (g.inner) ga = ga * pa / 255.0;
            uint32_t glowPix = premultiply(static_cast<uint32_t>(ga + 0.5) << 24 | rgb);
            uint32_t base = g.hideObject ? 0 : p[x];
            uint32_t out;
            if (g.inner) {
                // Inside the picture: the glow on top, or the glow alone.
                out = g.knockout ? glowPix : over(glowPix, base);
            } else if (g.knockout) {
                out = scalePixel(glowPix, 255 - pa);
            } else {
                out = over(base, glowPix);
            }
            p[x] = out;
        }
    }
}

uint32_t PixelView::over(uint32_t top, uint32_t under) {
    uint32_t inv = 255 - (top >> 24);
    if (inv == 0) return top;
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) {
        uint32_t v = ((top >> s) & 0xFF) + (((under >> s) & 0xFF) * inv + 127) / 255;
        out |= std::min<uint32_t>(v, 255) << s;
    }
    return out;
}

uint32_t PixelView::scalePixel(uint32_t p, uint32_t by) {
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) out |= ((((p >> s) & 0xFF) * by + 127) / 255) << s;
    return out;
}

}  // namespace rt
