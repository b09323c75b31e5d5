#include "rt/PackedPixels.h"

#include <algorithm>
#include <cstring>

namespace rt {

namespace {

constexpr uint32_t kClear = 0u << 30;
constexpr uint32_t kRepeat = 1u << 30;
constexpr uint32_t kLiteral = 2u << 30;
constexpr uint32_t kLengthMask = (1u << 30) - 1;
// Shorter runs of one pixel stay in a literal run: a run costs two words.
constexpr int kShortestRepeat = 3;

// How many pixels from `x` on equal the one at `x`.
int runAt(const uint32_t* row, int x, int width) {
    int end = x + 1;
    while (end < width && row[end] == row[x]) ++end;
    return end - x;
}

}  // namespace

PackedPixels PackedPixels::of(const PixelView& pixels) {
    PackedPixels p;
    p.width_ = pixels.width;
    p.height_ = pixels.height;
    // At most two words a pixel (a clear pixel and a literal one by turns), written in
    // place and then kept at their number.
    std::vector<uint32_t> words(2 * static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height));
    uint32_t* w = words.data();
    for (int y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.row(y);
        int x = 0;
        while (x < pixels.width) {
            const int run = runAt(row, x, pixels.width);
            if (row[x] == 0) {
                *w++ = kClear | static_cast<uint32_t>(run);
                x += run;
            } else if (run >= kShortestRepeat) {
                *w++ = kRepeat | static_cast<uint32_t>(run);
                *w++ = row[x];
                x += run;
            } else {
                // A literal run, up to the next clear pixel or run worth its own.
                int end = x + run;
                while (end < pixels.width && row[end] != 0) {
                    const int next = runAt(row, end, pixels.width);
                    if (next >= kShortestRepeat) break;
                    end += next;
                }
                *w++ = kLiteral | static_cast<uint32_t>(end - x);
                std::memcpy(w, row + x, static_cast<size_t>(end - x) * 4);
                w += end - x;
                x = end;
            }
        }
    }
    p.words_.assign(words.data(), w);
    return p;
}

void PackedPixels::into(const PixelView& to) const {
    const uint32_t* word = words_.data();
    for (int y = 0; y < height_; ++y) {
        uint32_t* row = to.row(y);
        for (int x = 0; x < width_;) {
            const uint32_t kind = *word & ~kLengthMask;
            const int n = static_cast<int>(*word++ & kLengthMask);
            if (kind == kClear) {
                std::memset(row + x, 0, static_cast<size_t>(n) * 4);
            } else if (kind == kRepeat) {
                std::fill_n(row + x, n, *word++);
            } else {
                std::memcpy(row + x, word, static_cast<size_t>(n) * 4);
                word += n;
            }
            x += n;
        }
    }
}

}  // namespace rt
