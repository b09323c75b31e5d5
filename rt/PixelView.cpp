/*
 * Works on premultiplied ARGB32 pictures in place: laying one picture over another, blending,
 * recolouring, blurring and drawing glows. Public methods go row by row through the view and hand
 * each row to a helper, in an eight-pixel AVX2 form where the processor has it and one exists,
 * with the plain loop finishing the pixels left over. Overlaying can be sped up by first building
 * a Coverage of the top picture, whose runs tell which stretches can be skipped or copied. The
 * glow blurs an alpha plane with the same box blur that serves whole pictures. Views passed in as
 * the top or source must have at least the rows and columns of the view being written, since only
 * the latter's size is checked.
 */
#include "rt/PixelView.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rt {

namespace {

// Box blurs of interleaved 8-bit channels: `channels` bytes per sample, `pitch` bytes
// per row. Samples beyond the edges count as 0. Rows are blurred along, then columns
// through running sums over whole rows, which keeps memory access in order.
void blurBytes(uint8_t* data, int width, int height, std::ptrdiff_t pitch, int channels, int rx, int ry, int passes) {
    // Sums are kept per byte of a row, so the column pass can treat channels and pixels alike.
    const int rowBytes = width * channels;
    std::vector<uint32_t> sums(static_cast<size_t>(rowBytes));
    std::vector<uint8_t> line(static_cast<size_t>(rowBytes));
    std::vector<uint8_t> copy;
    // The factor is 2^32 divided by the window size, rounded up, so a multiplication and a shift
    // replace a division per sample. For r = 1 the window is 3: a sum of 101 gives 34 and a full
    // sum of 765 gives exactly 255.
    auto scale = [](int r) {
        uint64_t div = 2 * static_cast<uint64_t>(r) + 1;
        return ((uint64_t{1} << 32) + div - 1) / div;
    };
    auto out = [](uint64_t sum, uint64_t mul) { return static_cast<uint8_t>((sum * mul + (uint64_t{1} << 31)) >> 32); };
    for (int pass = 0; pass < passes; ++pass) {
        if (rx > 0) {
            const uint64_t mul = scale(rx);
            for (int y = 0; y < height; ++y) {
                uint8_t* p = data + y * pitch;
                // The window still needs samples to the left that have already been overwritten,
                // so it reads from a copy of the row.
                std::copy_n(p, rowBytes, line.begin());
                // Between `lo` and `hi` the window lies wholly inside the row.
                const int lo = std::min(width, rx + 1), hi = std::max(lo, width - rx);
                // Channels lie interleaved, so each is summed on its own with a step of `channels`
                // bytes.
                for (int c = 0; c < channels; ++c) {
                    uint32_t sum = 0;
                    const uint8_t* in = line.data() + c;
                    uint8_t* to = p + c;
                    // Starts with the samples to the right of a window centred just before the
                    // row; the first step then adds sample rx. At i the sum thus covers i - rx to
                    // i + rx.
                    for (int i = 0; i < std::min(rx, width); ++i) sum += in[i * channels];
                    auto edge = [&](int i) {
                        if (i + rx < width) sum += in[(i + rx) * channels];
                        if (i - rx - 1 >= 0) sum -= in[(i - rx - 1) * channels];
                        to[i * channels] = out(sum, mul);
                    };
                    // With width 10 and rx 2 the checked steps are 0 to 2 and 8 to 9. When the
                    // window is wider than the row, lo and hi meet and the checked steps do the
                    // whole row.
                    for (int i = 0; i < lo; ++i) edge(i);
                    for (int i = lo; i < hi; ++i) {
                        sum += in[(i + rx) * channels];
                        sum -= in[(i - rx - 1) * channels];
                        to[i * channels] = out(sum, mul);
                    }
                    for (int i = hi; i < width; ++i) edge(i);
                }
            }
        }
        if (ry > 0) {
            const uint64_t mul = scale(ry);
            // Rows are packed without the padding of `pitch`. The copy is taken after the row
            // pass, so the column pass blurs its result, and it keeps the rows above that are
            // overwritten on the way down.
            copy.resize(static_cast<size_t>(rowBytes) * height);
            for (int y = 0; y < height; ++y) std::copy_n(data + y * pitch, rowBytes, copy.begin() + std::ptrdiff_t(y) * rowBytes);
            auto src = [&](int y) { return copy.data() + std::ptrdiff_t(y) * rowBytes; };
            // The sums still hold the last window of the pass before, so they are cleared before
            // being primed with the first ry rows.
            std::fill(sums.begin(), sums.end(), 0);
            for (int y = 0; y < std::min(ry, height); ++y)
                for (int i = 0; i < rowBytes; ++i) sums[i] += src(y)[i];
            for (int y = 0; y < height; ++y) {
                // The row entering the window is added before the one leaving is taken away. A row
                // taken away was added earlier, so the unsigned sums do not go below zero.
                if (y + ry < height)
                    for (int i = 0; i < rowBytes; ++i) sums[i] += src(y + ry)[i];
                if (y - ry - 1 >= 0)
                    for (int i = 0; i < rowBytes; ++i) sums[i] -= src(y - ry - 1)[i];
                uint8_t* p = data + y * pitch;
                for (int i = 0; i < rowBytes; ++i) p[i] = out(sums[i], mul);
            }
        }
    }
}

// A channel times another, divided by 255 with rounding, as the cairo renderer does it.
inline uint32_t times(uint32_t a, uint32_t b) {
    // Exact rounding without a division: 128 times 128 gives 16512 after the 0x80, then 64, where
    // 16384 / 255 is 64.25. Both factors must be at most 255.
    uint32_t t = a * b + 0x80;
    return (t + (t >> 8)) >> 8;
}

// Puts n pixels of s over d: top + under * (255 - top alpha) / 255, or a plain sum when adding.
// Opacity scales the colour channels along with alpha, because premultiplied colour has to shrink
// with it.
void overlayRow(uint32_t* d, const uint32_t* s, int n, uint32_t opacity, bool add) {
    for (int i = 0; i < n; ++i) {
        uint32_t top = s[i];
        if (opacity != 255)
            top = times(top >> 24, opacity) << 24 | times((top >> 16) & 0xFF, opacity) << 16 |
                  times((top >> 8) & 0xFF, opacity) << 8 | times(top & 0xFF, opacity);
        // What stays of the pixel under: all of it when adding.
        uint32_t keep = add ? 255 : 255 - (top >> 24);
        // An opaque pixel hides what is under it, so the result is the top pixel itself.
        if (keep == 0) {
            d[i] = top;
            continue;
        }
        // Tests the whole pixel and not just its alpha, because when adding a pixel with zero
        // alpha may still bring colour.
        if (top == 0) continue;
        uint32_t under = d[i], out = 0;
        for (int sh = 0; sh < 32; sh += 8) {
            uint32_t u = (under >> sh) & 0xFF;
            // The sum is capped at 255, otherwise a channel would carry into the next one up.
            uint32_t v = ((top >> sh) & 0xFF) + (keep == 255 ? u : times(u, keep));
            out |= std::min<uint32_t>(v, 255) << sh;
        }
        d[i] = out;
    }
}

#if defined(__x86_64__)
// `times` on 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i times16(__m256i a, __m256i b) {
    // Taking the high half of a product with 0x101 equals (t + (t >> 8)) >> 8, so lanes round just
    // as `times` does. The largest t is 255 * 255 + 128 = 65153, which still fits 16 unsigned
    // bits.
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x101));
}

// Eight pixels a step, the same arithmetic in 16-bit lanes.
__attribute__((target("avx2"))) void overlayRowWide(uint32_t* d, const uint32_t* s, int n, uint32_t opacity,
                                                    bool add) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(0xFF), by = _mm256_set1_epi16(static_cast<short>(opacity));
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // Copies the 16-bit alpha lane of each pixel over its four lanes, so one multiplication
    // handles a whole pixel.
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6, 7,
                                            14, 15, 14, 15, 14, 15, 14, 15);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i top = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        // Unpacking works within each 128-bit half, and so does the packing later on; the two
        // orders cancel out and pixels land where they came from.
        __m256i topLo = _mm256_unpacklo_epi8(top, zero), topHi = _mm256_unpackhi_epi8(top, zero);
        if (opacity != 255) {
            topLo = times16(topLo, by);
            topHi = times16(topHi, by);
            top = _mm256_packus_epi16(topLo, topHi);
        }
        // Bytes saturate at 255 in the addition, like the cap in the plain loop.
        if (add) {
            __m256i* at = reinterpret_cast<__m256i*>(d + i);
            _mm256_storeu_si256(at, _mm256_adds_epu8(_mm256_loadu_si256(at), top));
            continue;
        }
        __m256i a = _mm256_and_si256(top, alphaMask);
        // In premultiplied pixels zero alpha means zero colour too, so there is nothing to draw.
        // This test comes after the opacity step, since a low opacity can round the alpha down to
        // zero.
        if (_mm256_testz_si256(a, a)) continue;  // all transparent
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1) {  // all opaque
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), top);
            continue;
        }
        __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i keepLo = _mm256_sub_epi16(full, _mm256_shuffle_epi8(topLo, alphas));
        __m256i keepHi = _mm256_sub_epi16(full, _mm256_shuffle_epi8(topHi, alphas));
        __m256i lo = times16(_mm256_unpacklo_epi8(under, zero), keepLo);
        __m256i hi = times16(_mm256_unpackhi_epi8(under, zero), keepHi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_adds_epu8(top, _mm256_packus_epi16(lo, hi)));
    }
    // Fewer than eight pixels are left here, possibly none, and they take the plain loop.
    overlayRow(d + i, s + i, n - i, opacity, add);
}

// For each whole step of eight pixels of a row: 0 when every channel of the eight is 0,
// 1 when all eight are opaque, 2 otherwise.
__attribute__((target("avx2"))) void classifyRowWide(const uint32_t* p, int steps, uint8_t* kinds) {
    // The zero test looks at all channels, so a pixel with colour but no alpha makes its step a 2.
    // That lets a 0 be skipped even when the picture is added.
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int i = 0; i < steps; ++i) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 8 * i));
        if (_mm256_testz_si256(v, v)) {
            kinds[i] = 0;
            continue;
        }
        __m256i a = _mm256_and_si256(v, alphaMask);
        kinds[i] = _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1 ? 1 : 2;
    }
}
#endif

void classifyRow(const uint32_t* p, int steps, uint8_t* kinds) {
#if defined(__x86_64__)
    // The processor is asked once, on the first call, and the answer is kept for later rows.
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) return classifyRowWide(p, steps, kinds);
#endif
    for (int i = 0; i < steps; ++i) {
        // The OR of the eight pixels is zero only if they all are, and the top byte of their AND
        // is 0xFF only if every alpha is.
        uint32_t any = 0, all = 0xFFFFFFFFu;
        for (int k = 0; k < 8; ++k) any |= p[8 * i + k], all &= p[8 * i + k];
        kinds[i] = any == 0 ? 0 : (all >> 24) == 0xFF ? 1 : 2;
    }
}

// The separable blends of a channel (d of the pixel under, at alpha da; s of the top one,
// at alpha sa), in 255 × 255 units, as the cairo renderer works them out.
template <BlendMode Mode>
inline int32_t blendChannel(int32_t d, int32_t da, int32_t s, int32_t sa) {
    // Products are compared at a common scale, each colour times the other's alpha, so no division
    // is needed. With both opaque, d = 100 and s = 200 give min(51000, 25500), which comes back as
    // 100.
    if constexpr (Mode == BlendMode::Darken) return std::min(da * s, sa * d);
    if constexpr (Mode == BlendMode::Lighten) return std::max(da * s, sa * d);
    if constexpr (Mode == BlendMode::Screen) return d * sa + s * da - s * d;
    if constexpr (Mode == BlendMode::Difference) return std::abs(s * da - d * sa);
    // Overlay picks its half by the pixel under, HardLight by the top one; the formulas are
    // otherwise the same. With both opaque, d = 64 and s = 128 take the first half: 2 * 128 * 64 =
    // 16384, which comes back as 64.
    if constexpr (Mode == BlendMode::Overlay) return 2 * d < da ? 2 * s * d : sa * da - 2 * (da - d) * (sa - s);
    if constexpr (Mode == BlendMode::HardLight) return 2 * s < sa ? 2 * s * d : sa * da - 2 * (da - d) * (sa - s);
    return 0;
}

// A value in 255 × 255 units back to a channel, rounded.
inline uint32_t fromSquare(uint32_t v) { return (v + 0x80 + ((v + 0x80) >> 8)) >> 8; }

// Blends n pixels of s onto d in place. The parts of either pixel not covered by the other are
// added as they are, so a clear top pixel leaves the one under it unchanged.
template <BlendMode Mode>
void blendRow(uint32_t* d, const uint32_t* s, int n, uint32_t opacity) {
    for (int i = 0; i < n; ++i) {
        uint32_t top = s[i];
        if (opacity != 255)
            top = times(top >> 24, opacity) << 24 | times((top >> 16) & 0xFF, opacity) << 16 |
                  times((top >> 8) & 0xFF, opacity) << 8 | times(top & 0xFF, opacity);
        const uint32_t under = d[i];
        const uint32_t sa = top >> 24, da = under >> 24;
        if constexpr (Mode == BlendMode::Multiply) {
            // Each of the three terms rounded on its own, summed with saturation.
            uint32_t out = 0;
            // The alpha goes through the same sum as the colours here, unlike in the other modes.
            for (int sh = 0; sh < 32; sh += 8) {
                const uint32_t tc = (top >> sh) & 0xFF, uc = (under >> sh) & 0xFF;
                const uint32_t v = std::min<uint32_t>(times(tc, 255 - da) + times(uc, 255 - sa), 255);
                out |= std::min<uint32_t>(v + times(uc, tc), 255) << sh;
            }
            d[i] = out;
        } else {
            // Alpha is that of a normal overlay, whatever the mode: two alphas of 128 give 32640 +
            // 32640 - 16384 = 48896, which comes back as 192.
            uint32_t out = fromSquare(da * 255 + sa * 255 - sa * da) << 24;
            for (int sh = 0; sh < 24; sh += 8) {
                const int32_t tc = static_cast<int32_t>((top >> sh) & 0xFF), uc = static_cast<int32_t>((under >> sh) & 0xFF);
                // The sum is worked out in signed 32 bits and clamped before rounding, so a term
                // out of range cannot spill into another channel.
                const int32_t v = static_cast<int32_t>(255 - sa) * uc + static_cast<int32_t>(255 - da) * tc +
                                  blendChannel<Mode>(uc, static_cast<int32_t>(da), tc, static_cast<int32_t>(sa));
                out |= fromSquare(static_cast<uint32_t>(std::clamp(v, 0, 255 * 255))) << sh;
            }
            d[i] = out;
        }
    }
}

#if defined(__x86_64__)
// Darkens (or lightens) pixels spread to 16-bit lanes, `t` on `u`: (255 - sa) u + (255 - da) t
// + min(da t, sa u), clamped to 255 × 255 and rounded back, which for the alpha lanes gives
// the blend's alpha.
template <bool Lighten>
__attribute__((target("avx2"))) inline __m256i darkenLanes(__m256i t, __m256i u) {
    // Products go up to 65025, which fits a 16-bit lane only when read as unsigned; hence the
    // unsigned minimum, maximum and saturating additions.
    const __m256i full = _mm256_set1_epi16(0xFF), most = _mm256_set1_epi16(static_cast<short>(65025));
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6, 7,
                                            14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i ta = _mm256_shuffle_epi8(t, alphas), ua = _mm256_shuffle_epi8(u, alphas);
    // In the alpha lanes both products are sa * da, so minimum and maximum agree and the total is
    // 255 da + 255 sa - sa da, the alpha blendRow works out.
    const __m256i a = _mm256_mullo_epi16(ua, t), b = _mm256_mullo_epi16(ta, u);
    __m256i v = _mm256_adds_epu16(_mm256_mullo_epi16(_mm256_sub_epi16(full, ta), u),
                                  _mm256_mullo_epi16(_mm256_sub_epi16(full, ua), t));
    // Limiting the sum to 65025 also leaves room for the rounding steps: 65025 + 128 + 254 stays
    // below 65536.
    v = _mm256_min_epu16(_mm256_adds_epu16(v, Lighten ? _mm256_max_epu16(a, b) : _mm256_min_epu16(a, b)), most);
    v = _mm256_add_epi16(v, _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}

// Darken (or lighten) eight pixels a step.
template <bool Lighten>
__attribute__((target("avx2"))) void darkenRowWide(uint32_t* d, const uint32_t* s, int n, uint32_t opacity) {
    const __m256i zero = _mm256_setzero_si256(), by = _mm256_set1_epi16(static_cast<short>(opacity));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i top = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i* at = reinterpret_cast<__m256i*>(d + i);
        const __m256i under = _mm256_loadu_si256(at);
        __m256i topLo = _mm256_unpacklo_epi8(top, zero), topHi = _mm256_unpackhi_epi8(top, zero);
        if (opacity != 255) {
            topLo = times16(topLo, by);
            topHi = times16(topHi, by);
        }
        const __m256i lo = darkenLanes<Lighten>(topLo, _mm256_unpacklo_epi8(under, zero));
        const __m256i hi = darkenLanes<Lighten>(topHi, _mm256_unpackhi_epi8(under, zero));
        _mm256_storeu_si256(at, _mm256_packus_epi16(lo, hi));
    }
    // The last pixels of the row go through the plain blend of the same mode, which gives the same
    // values.
    blendRow<Lighten ? BlendMode::Lighten : BlendMode::Darken>(d + i, s + i, n - i, opacity);
}
#endif

using OverlayRow = void (*)(uint32_t*, const uint32_t*, int, uint32_t, bool);

// The two forms share one signature, so callers pick once and call through the pointer for each
// row or run.
OverlayRow overlayRowFn() {
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide ? overlayRowWide : overlayRow;
#else
    return overlayRow;
#endif
}

}  // namespace

void PixelView::overlay(const PixelView& top, uint32_t opacity, bool add) {
    // Also skips the row work for a picture that would add nothing.
    if (opacity == 0) return;
    const OverlayRow rowFn = overlayRowFn();
    for (int y = 0; y < height; ++y) rowFn(row(y), top.row(y), width, opacity, add);
}

// Tells which modes `blend` can draw. The list must match the switch there, where a mode not
// listed returns without touching a pixel.
bool PixelView::separable(BlendMode mode) {
    switch (mode) {
        case BlendMode::Darken:
        case BlendMode::Lighten:
        case BlendMode::Multiply:
        case BlendMode::Screen:
        case BlendMode::Difference:
        case BlendMode::Overlay:
        case BlendMode::HardLight: return true;
        default: return false;
    }
}

void PixelView::blend(const PixelView& top, uint32_t opacity, BlendMode mode) {
    if (opacity == 0) return;
    using BlendRow = void (*)(uint32_t*, const uint32_t*, int, uint32_t);
    BlendRow rowFn = nullptr;
    switch (mode) {
        case BlendMode::Darken: rowFn = blendRow<BlendMode::Darken>; break;
        case BlendMode::Lighten: rowFn = blendRow<BlendMode::Lighten>; break;
        case BlendMode::Multiply: rowFn = blendRow<BlendMode::Multiply>; break;
        case BlendMode::Screen: rowFn = blendRow<BlendMode::Screen>; break;
        case BlendMode::Difference: rowFn = blendRow<BlendMode::Difference>; break;
        case BlendMode::Overlay: rowFn = blendRow<BlendMode::Overlay>; break;
        case BlendMode::HardLight: rowFn = blendRow<BlendMode::HardLight>; break;
        default: return;
    }
#if defined(__x86_64__)
    // The wide forms replace the choice made above for two modes only; the others keep the plain
    // loop.
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide && mode == BlendMode::Darken) rowFn = darkenRowWide<false>;
    if (wide && mode == BlendMode::Lighten) rowFn = darkenRowWide<true>;
#endif
    for (int y = 0; y < height; ++y) rowFn(row(y), top.row(y), width, opacity);
}

PixelView::Coverage PixelView::Coverage::of(const PixelView& picture) {
    // Clear and opaque stretches shorter than this are blended with the pixels around them:
    // skipping or copying them would save less than going from run to run costs.
    constexpr int kShortest = 32;
    Coverage c;
    // Runs of row y are those from rows[y] up to rows[y + 1], so one entry more than there are
    // rows is needed.
    c.rows.reserve(static_cast<size_t>(picture.height) + 1);
    std::vector<Run> line;
    const int steps = picture.width / 8;
    std::vector<uint8_t> kinds(static_cast<size_t>(steps) + 1);
    for (int y = 0; y < picture.height; ++y) {
        const uint32_t* p = picture.row(y);
        line.clear();
        classifyRow(p, steps, kinds.data());
        // A width that is not a multiple of 8 leaves a short last step, classified here. A width
        // of 20 has two whole steps, and kinds[2] stands for columns 16 to 19.
        if (picture.width % 8) {
            uint32_t any = 0, all = 0xFFFFFFFFu;
            for (int x = 8 * steps; x < picture.width; ++x) any |= p[x], all &= p[x];
            kinds[static_cast<size_t>(steps)] = any == 0 ? 0 : (all >> 24) == 0xFF ? 1 : 2;
        }
        for (int i = 0, x0 = 0; x0 < picture.width; ++i, x0 += 8) {
            const int x1 = std::min(x0 + 8, picture.width);
            // The classifier's 0, 1 and 2 are used directly as Kind values, so the two must be
            // kept in step.
            const auto kind = static_cast<Kind>(kinds[static_cast<size_t>(i)]);
            if (!line.empty() && line.back().kind == kind)
                line.back().x1 = x1;
            else
                line.push_back({x0, x1, kind});
        }
        // Noted before the row's runs are added. It also marks where merging must stop, so a run
        // is not joined to one of the row above.
        c.rows.push_back(static_cast<uint32_t>(c.runs.size()));
        for (Run run : line) {
            // Short runs turn Mixed only after equal steps have been joined, and are then joined
            // again. Clear 0-40, solid 40-48 and mixed 48-64 become clear 0-40 and mixed 40-64.
            if (run.kind != Mixed && run.x1 - run.x0 < kShortest) run.kind = Mixed;
            if (c.runs.size() > c.rows.back() && c.runs.back().kind == run.kind)
                c.runs.back().x1 = run.x1;
            else
                c.runs.push_back(run);
        }
    }
    // Closes the last row, so that it too has an end.
    c.rows.push_back(static_cast<uint32_t>(c.runs.size()));
    return c;
}

// The coverage describes a whole picture, and `top` is the part of it that starts at column x and
// row y. Rows y to y + height - 1 must therefore exist in the coverage.
void PixelView::overlay(const PixelView& top, uint32_t opacity, bool add, const Coverage& coverage, int x, int y) {
    if (opacity == 0) return;
    const OverlayRow rowFn = overlayRowFn();
    // Opaque pixels drawn over at full opacity replace what is under them.
    const bool copySolid = opacity == 255 && !add;
    for (int r = 0; r < height; ++r) {
        uint32_t* d = row(r);
        const uint32_t* s = top.row(r);
        const size_t row = static_cast<size_t>(y + r);
        for (uint32_t i = coverage.rows[row]; i < coverage.rows[row + 1]; ++i) {
            const Coverage::Run& run = coverage.runs[i];
            // Moves the run into this view's columns and clips it. With x = 10 and width 20, a run
            // 24-64 becomes 14-20.
            const int a = std::max(run.x0 - x, 0), b = std::min(run.x1 - x, width);
            // Runs go from left to right, so once one starts past the right edge the rest of the
            // row does too.
            if (run.x0 - x >= width) break;
            // Clear runs hold only zero pixels, so they change nothing in either way of drawing.
            if (a >= b || run.kind == Coverage::Clear) continue;
            if (run.kind == Coverage::Solid && copySolid)
                std::copy_n(s + a, b - a, d + a);
            else
                rowFn(d + a, s + a, b - a, opacity, add);
        }
    }
}

// Gives the first x at or after `x` whose pixel is not p, or `width` if there is none. An `x`
// already at `width` is returned as it is.
int PixelView::runEnd(const uint32_t* row, int x, int width, uint32_t p) {
#if defined(__x86_64__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(p));
    for (; x + 4 <= width; x += 4) {
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(q, v)));
        // The lowest bit is the leftmost pixel, so the trailing ones count the matches: a mask of
        // 0011 in binary means two more pixels belong to the run.
        if (same != 0xF) return x + std::countr_one(static_cast<unsigned>(same));
    }
#endif
    while (x < width && row[x] == p) ++x;
    return x;
}

void PixelView::fill(uint32_t pixel) {
    // Stores the value as given, so it must already be premultiplied. Padding between `width` and
    // the stride is left alone.
    for (int y = 0; y < height; ++y) std::fill_n(row(y), width, pixel);
}

void PixelView::colorTransform(const ColorTransform& ct, const PixelView& from) {
    // Nothing needs copying when both views start at the same pixels.
    if (ct.isIdentity()) {
        if (from.pixels != pixels)
            for (int y = 0; y < height; ++y) std::copy_n(from.row(y), width, row(y));
        return;
    }
    // Each channel's 256 results, worked out once: the same rule as ColorTransform::apply.
    uint32_t table[4][256];
    // One call fills an entry of all four tables, by putting v in each channel; this holds as long
    // as a result channel depends on its own input alone. Results stay in their bit positions, so
    // a pixel is put together with ORs.
    for (uint32_t v = 0; v < 256; ++v) {
        uint32_t c = ct.apply(v << 24 | v << 16 | v << 8 | v);
        table[0][v] = c & 0xFF, table[1][v] = c & 0xFF00, table[2][v] = c & 0xFF0000, table[3][v] = c & 0xFF000000u;
    }
    // Clear pixels (most of a figure's picture) stay clear unless alpha is added.
    const bool clearStays = table[3][0] == 0;
    // Opaque pixels that stay opaque (the inside of a figure) need neither step of
    // premultiplying.
    const bool opaqueStays = table[3][255] == 0xFF000000u;
    // The tables are for straight colour, so the pixel is un-premultiplied before the lookup and
    // premultiplied again with its new alpha.
    const auto transformed = [&table](uint32_t p) {
        const uint32_t c = unpremultiply(p);
        return premultiply(table[0][c & 0xFF] | table[1][(c >> 8) & 0xFF] | table[2][(c >> 16) & 0xFF] |
                           table[3][c >> 24]);
    };
    // The other pixels (soft edges, glows) take a thousand values or so over a figure's
    // picture: their results are kept by value (a table of 4096 for a large picture).
    struct Seen {
        uint32_t in, out;
    };
    std::array<Seen, 4096> seen;
    // 256 by 256 pixels is where the larger table starts; a small picture would not make up for
    // filling 4096 entries.
    const int seenBits = static_cast<int64_t>(width) * height >= 65536 ? 12 : 8;
    // Every slot in use starts as a true pair, the pixel 0 and its result, so a lookup needs no
    // test for an empty slot. Slots past that count stay unset and are not reached.
    std::fill_n(seen.begin(), size_t{1} << seenBits, Seen{0, transformed(0)});
    const auto result = [&](uint32_t p) {
        if (p >= 0xFF000000u && opaqueStays)
            return 0xFF000000u | table[0][p & 0xFF] | table[1][(p >> 8) & 0xFF] | table[2][(p >> 16) & 0xFF];
        // The top bits of the product choose the slot, 0 to 255 or 0 to 4095. Two pixels that
        // share a slot replace each other, which costs time but does not change results, since the
        // input is compared.
        Seen& s = seen[(p * 0x9E3779B1u) >> (32 - seenBits)];
        if (s.in != p) s = {p, transformed(p)};
        return s.out;
    };
    for (int y = 0; y < height; ++y) {
        const uint32_t* in = from.row(y);
        uint32_t* out = row(y);
        // Clear runs (the space around a figure) at once.
        for (int x = 0, w = width; x < w;) {
            // The source pixel is read before its place is written, so this works with `from`
            // being the view itself.
            const uint32_t p = in[x];
            if (p == 0 && clearStays) {
                const int end = runEnd(in, x + 1, w, 0);
                std::fill(out + x, out + end, 0u);
                x = end;
            } else {
                out[x++] = result(p);
            }
        }
    }
}

void PixelView::colorMatrix(const double (&m)[20]) {
    // Opaque pixels (most of a stage layer) take a fixed-point path; the others are
    // un-premultiplied first.
    constexpr int kShift = 16;
    // Four rows of five, for red, green, blue and alpha: the factors of the four input channels,
    // then an offset in units of 0 to 255.
    int64_t fixed[20];
    float k[20];
    for (int i = 0; i < 20; ++i) {
        fixed[i] = std::llround(m[i] * (1 << kShift));
        k[i] = static_cast<float>(m[i]);
    }
    auto fixedOut = [](int64_t v) {
        // Adds a half before the shift, then clamps. A factor of 0.5 is 32768, so 255 gives
        // 8355840 + 32768 = 8388608, which shifts to 128.
        return static_cast<uint32_t>(std::min<int64_t>(std::max<int64_t>((v + (1 << (kShift - 1))) >> kShift, 0), 255));
    };
    auto out = [](float v) { return static_cast<uint32_t>(std::min(std::max(v + 0.5f, 0.0f), 255.0f)); };
    for (int y = 0; y < height; ++y) {
        uint32_t* p = row(y);
        for (int x = 0; x < width; ++x) {
            uint32_t c = p[x], a = c >> 24;
            uint32_t oa, orr, og, ob;
            if (a == 255) {
                int64_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                // The input alpha is known to be 255 on this path, and straight and premultiplied
                // colour are then the same.
                auto ch = [&](int i) {
                    return fixedOut(fixed[i] * r + fixed[i + 1] * g + fixed[i + 2] * b + fixed[i + 3] * 255 + fixed[i + 4]);
                };
                orr = ch(0), og = ch(5), ob = ch(10), oa = ch(15);
            } else {
                // Zero alpha would divide by zero, so the colour counts as black; offsets in the
                // matrix can still make such a pixel visible.
                float u = a == 0 ? 0.0f : 255.0f / static_cast<float>(a);
                float r = ((c >> 16) & 0xFF) * u, g = ((c >> 8) & 0xFF) * u, b = (c & 0xFF) * u, af = float(a);
                auto ch = [&](int i) { return out(k[i] * r + k[i + 1] * g + k[i + 2] * b + k[i + 3] * af + k[i + 4]); };
                orr = ch(0), og = ch(5), ob = ch(10), oa = ch(15);
            }
            // The matrix gives straight colour, and alpha may have changed, so the result is
            // premultiplied with the new alpha.
            p[x] = premultiply(oa << 24 | orr << 16 | og << 8 | ob);
        }
    }
}

void PixelView::boxBlur(int rx, int ry, int passes) {
    // The stride counts pixels and the blur wants bytes, hence the 4. Averaging premultiplied
    // channels gives clear pixels no say in the colour of their neighbours.
    blurBytes(reinterpret_cast<uint8_t*>(pixels), width, height, std::ptrdiff_t(stride) * 4, 4, rx, ry, passes);
}

void PixelView::makeOpaque() {
    for (int y = 0; y < height; ++y) {
        uint32_t* p = row(y);
        // Colour is brought back to full strength before alpha is set; otherwise half-transparent
        // red would turn into an opaque dark red.
        for (int x = 0; x < width; ++x) p[x] = unpremultiply(p[x]) | 0xFF000000u;
    }
}

void PixelView::glow(const Glow& g) {
    // The glow's coverage: the source alpha (inverted for an inner glow), moved and blurred.
    std::vector<uint8_t> cover(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = cover.data() + static_cast<size_t>(y) * width;
        // The glow at row y comes from the source row dy above it. Rows from outside the picture
        // count as clear: 0 for an outer glow, as the plane was filled, and 255 for the inverted
        // inner one.
        int sy = y - g.dy;
        if (sy < 0 || sy >= height) {
            if (g.inner) std::fill_n(dst, width, uint8_t{255});
            continue;
        }
        // The columns whose source lies in the picture; outside them, no alpha.
        const uint32_t* from = row(sy);
        // In a width of 100, dx = 10 gives columns 10 to 100 and dx = -10 gives 0 to 90. With dx =
        // 150 both ends are 100 and the loop is empty, as x1 is held at or above x0.
        const int x0 = std::clamp(g.dx, 0, width), x1 = std::clamp(width + g.dx, x0, width);
        if (g.inner) {
            std::fill(dst, dst + x0, uint8_t{255});
            std::fill(dst + x1, dst + width, uint8_t{255});
            for (int x = x0; x < x1; ++x) dst[x] = static_cast<uint8_t>(255 - (from[x - g.dx] >> 24));
        } else {
            for (int x = x0; x < x1; ++x) dst[x] = static_cast<uint8_t>(from[x - g.dx] >> 24);
        }
    }
    // The plane has one byte per pixel and no padding, so its pitch is the width.
    blurBytes(cover.data(), width, height, width, 1, g.rx, g.ry, g.passes);
    // The glow pixel for each coverage, and how strongly it shows, worked out once.
    const uint32_t rgb = g.color & 0xFFFFFF;
    // Alpha is limited to 1 but strength may go beyond it, which hardens the glow: at alpha 1 and
    // strength 2 a coverage of 100 shows as 200, and 128 or more as 255.
    const double scale = std::clamp(g.alpha, 0.0, 1.0) * std::max(0.0, g.strength);
    uint32_t shown[256];
    for (int v = 0; v < 256; ++v) shown[v] = static_cast<uint32_t>(std::min(255.0, v * scale) + 0.5);
    uint32_t glowOf[256];
    for (uint32_t a = 0; a < 256; ++a) glowOf[a] = premultiply(a << 24 | rgb);
    // An outer glow drawn under the picture leaves the pixels it does not reach, and the
    // opaque ones, as they are.
    const bool under = !g.inner && !g.knockout && !g.hideObject;
    // The coverage plane was finished before this loop, so overwriting pixels here cannot disturb
    // the glow of later ones.
    for (int y = 0; y < height; ++y) {
        uint32_t* p = row(y);
        const uint8_t* cv = cover.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            uint32_t pa = p[x] >> 24;
            if (under && (cv[x] == 0 || pa == 255)) continue;
            uint32_t ga = shown[cv[x]];
            // An inner glow shows only as far as the pixel itself does: a glow of 200 on an alpha
            // of 128 comes to 100.
            if (g.inner) ga = (ga * pa + 127) / 255;
            uint32_t glowPix = glowOf[ga];
            // With the object hidden the base is clear, so the branches that lay glow and base
            // together leave the glow alone. An outer knockout instead weakens the glow by the
            // pixel's alpha, leaving none where the picture is opaque.
            uint32_t base = g.hideObject ? 0 : p[x];
            if (g.inner)  // inside the picture: the glow on top, or the glow alone
                p[x] = g.knockout ? glowPix : over(glowPix, base);
            else if (g.knockout)
                p[x] = scalePixel(glowPix, 255 - pa);
            else
                p[x] = over(base, glowPix);
        }
    }
}

}  // namespace rt
