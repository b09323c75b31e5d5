#include "rt/PackedPixels.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

constexpr uint32_t kClear = 0u << 30;
constexpr uint32_t kRepeat = 1u << 30;
constexpr uint32_t kLiteral = 2u << 30;
constexpr uint32_t kAbove = 3u << 30;
constexpr uint32_t kLengthMask = (1u << 30) - 1;
// Shorter runs of one pixel stay in a literal run: a run costs two words.
constexpr int kShortestRepeat = 3;

// The first x from `x` on (before `width`) whose pixel differs from the one above it.
int aboveEnd(const uint32_t* row, const uint32_t* above, int x, int width) {
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x));
        const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(q, a)));
        if (same != 0xF) return x + std::countr_one(static_cast<unsigned>(same));
    }
#endif
    while (x < width && row[x] == above[x]) ++x;
    return x;
}

// The first x from `x` on (before `width`) where a literal run stops: a clear pixel, one
// that starts a run worth its own, or two in a row like those above them.
int literalEnd(const uint32_t* row, const uint32_t* above, int x, int width) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 6 <= width; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 1));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 2));
        __m128i stop =
            _mm_or_si128(_mm_cmpeq_epi32(a, zero), _mm_and_si128(_mm_cmpeq_epi32(a, b), _mm_cmpeq_epi32(b, c)));
        if (above) {
            const __m128i ua = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x));
            const __m128i ub = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x + 1));
            stop = _mm_or_si128(stop, _mm_and_si128(_mm_cmpeq_epi32(a, ua), _mm_cmpeq_epi32(b, ub)));
        }
        if (const int m = _mm_movemask_ps(_mm_castsi128_ps(stop))) return x + std::countr_zero(static_cast<unsigned>(m));
    }
#endif
    for (; x < width; ++x) {
        const uint32_t q = row[x];
        if (q == 0 || (x + 2 < width && row[x + 1] == q && row[x + 2] == q)) break;
        if (above && x + 1 < width && q == above[x] && row[x + 1] == above[x + 1]) break;
    }
    return x;
}

// Walks the runs of a row (`above` is the row before it, none for the first):
// clear(n), repeat(n, pixel), literal(from, n) or same(n) as above. A run the same as
// above goes where it is the longest, or as long as a run of one pixel (one word to two),
// or where a literal would start.
template <class Clear, class Repeat, class Literal, class Above>
void runsOf(const uint32_t* row, const uint32_t* above, int width, Clear&& clear, Repeat&& repeat,
            Literal&& literal, Above&& same) {
    int x = 0;
    while (x < width) {
        const uint32_t p = row[x];
        int end = PixelView::runEnd(row, x + 1, width, p);
        if (above && above[x] == p) {
            const int up = aboveEnd(row, above, x + 1, width);
            if (up > end || (p != 0 && (up == end || end - x < kShortestRepeat))) {
                same(up - x);
                x = up;
                continue;
            }
        }
        if (p == 0) {
            clear(end - x);
        } else if (end - x >= kShortestRepeat) {
            repeat(end - x, p);
        } else {
            end = literalEnd(row, above, end, width);
            literal(x, end - x);
        }
        x = end;
    }
}

}  // namespace

PackedPixels PackedPixels::of(const PixelView& pixels) {
    PackedPixels p;
    p.width_ = pixels.width;
    p.height_ = pixels.height;
    // Written in one pass, into room for about a third of the pixels (a figure's pose packs
    // to a fourth of them), then kept at the size they took.
    std::vector<uint32_t> words;
    words.reserve(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) / 3 +
                  2 * static_cast<size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.row(y);
        runsOf(
            row, y ? pixels.row(y - 1) : nullptr, pixels.width,
            [&](int n) { words.push_back(kClear | static_cast<uint32_t>(n)); },
            [&](int n, uint32_t pixel) {
                words.push_back(kRepeat | static_cast<uint32_t>(n));
                words.push_back(pixel);
            },
            [&](int from, int n) {
                words.push_back(kLiteral | static_cast<uint32_t>(n));
                words.insert(words.end(), row + from, row + from + n);
            },
            [&](int n) { words.push_back(kAbove | static_cast<uint32_t>(n)); });
    }
    p.words_.assign(words.begin(), words.end());
    return p;
}

void PackedPixels::into(const PixelView& to) const {
    const uint32_t* word = words_.data();
    for (int y = 0; y < height_; ++y) {
        uint32_t* row = to.row(y);
        const uint32_t* above = y ? to.row(y - 1) : nullptr;
        for (int x = 0; x < width_;) {
            const uint32_t kind = *word & ~kLengthMask;
            const int n = static_cast<int>(*word++ & kLengthMask);
            if (kind == kClear) {
                std::memset(row + x, 0, static_cast<size_t>(n) * 4);
            } else if (kind == kRepeat) {
                std::fill_n(row + x, n, *word++);
            } else if (kind == kAbove) {
                std::memcpy(row + x, above + x, static_cast<size_t>(n) * 4);
            } else {
                std::memcpy(row + x, word, static_cast<size_t>(n) * 4);
                word += n;
            }
            x += n;
        }
    }
}

bool PackedPixels::operator==(const PackedPixels& other) const {
    return width_ == other.width_ && height_ == other.height_ && words_ == other.words_;
}

}  // namespace rt

