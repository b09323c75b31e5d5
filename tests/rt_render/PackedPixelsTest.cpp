/*
 * Packs small pictures with PackedPixels::of, unpacks them with into, and expects the same pixels
 * back. Hand-written rows cover the kinds of run one by one, and a seeded generator then mixes
 * them at many offsets. The last test pins the packed size of uniform pictures and checks that
 * packed forms compare equal or unequal as their pixels do.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rt/PackedPixels.h"
#include "rt/PixelView.h"

namespace {

// Rows of premultiplied pixels, each row `width` pixels wide within a stride of width + 3
// (the padding holds a marker that must be left alone).
struct Picture {
    static constexpr uint32_t kPad = 0xDEADBEEF;
    int width, height;
    std::vector<uint32_t> store;
    // The pixels start as the marker too, so one that unpacking fails to write, even a clear one,
    // shows up when whole stores are compared.
    Picture(int w, int h) : width(w), height(h), store(static_cast<size_t>(w + 3) * h, kPad) {}
    rt::PixelView view() { return {store.data(), width, height, width + 3}; }
};

// Takes the width from the first row, so there must be at least one row and none may be shorter
// than it.
Picture picture(const std::vector<std::vector<uint32_t>>& rows) {
    Picture p(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.view().row(y)[x] = rows[y][x];
    return p;
}

constexpr uint32_t A = 0xFF102030, B = 0x80402010, C = 0x01010101;

}  // namespace

TEST(PackedPixels, EveryKindOfRunComesBackAsItWas) {
    const std::vector<std::pair<std::string, std::vector<std::vector<uint32_t>>>> cases = {
        {"one pixel", {{A}}},
        {"one clear pixel", {{0}}},
        {"clear rows", {{0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"one colour", {{A, A, A, A, A}, {B, B, B, B, B}}},
        {"all different", {{A, B, C, A, B}, {C, A, B, C, A}}},
        {"runs too short for their own", {{A, A, B, B, C, C, A}}},
        {"runs of each length at the ends", {{A, A, A, B, C, B, B, B}, {0, A, A, 0, 0, B, B, B}}},
        {"literal then clear then run", {{A, B, 0, 0, C, C, C, C}}},
        {"a run across rows", {{0, 0, A, A}, {A, A, 0, 0}}},
        {"rows like the ones above, in part",
         {{A, B, C, A, B}, {A, B, C, A, B}, {A, B, 0, 0, B}, {C, B, 0, 0, A}, {C, C, C, 0, A}}},
    };
    for (const auto& [name, rows] : cases) {
        Picture from = picture(rows);
        const auto packed = rt::PackedPixels::of(from.view());
        Picture to(from.width, from.height);
        packed.into(to.view());
        EXPECT_EQ(to.store, from.store) << name;
    }
}

TEST(PackedPixels, LongRowsOfMixedRunsComeBackAsTheyWere) {
    // Runs of 1 to 6 pixels, clear, of one pixel or all different, falling on every offset
    // within the rows (which are scanned several pixels at a time).
    // Every other row takes stretches of the row above.
    Picture from(37, 60);
    uint32_t seed = 11;
    // The fixed seed and wrapping unsigned arithmetic give the same picture on every run; each
    // call steps the seed, then yields its upper 16 bits.
    auto next = [&] { return seed = seed * 1103515245 + 12345, seed >> 16; };
    for (int y = 0; y < from.height; ++y)
        for (int x = 0; x < from.width;) {
            const int n = 1 + static_cast<int>(next() % 6), kind = static_cast<int>(next() % 4);
            // The alpha is 1 to 255, so a colour is never mistaken for a clear pixel.
            const uint32_t colour = 0x01000000u * (1 + next() % 255) | next();
            // Advances x for the outer loop too, and cuts a run off at the row's end. Kind 3
            // copies from above on odd rows only, so row 0 never looks above itself; on even rows
            // it gives differing pixels, like kind 2.
            for (int i = 0; i < n && x < from.width; ++i, ++x)
                from.view().row(y)[x] = kind == 3 && y % 2 ? from.view().row(y - 1)[x]
                                        : kind == 0     ? 0
                                        : kind == 1     ? colour
                                                        : colour + static_cast<uint32_t>(i);
        }
    const auto packed = rt::PackedPixels::of(from.view());
    Picture to(from.width, from.height);
    packed.into(to.view());
    EXPECT_EQ(to.store, from.store);
    // The bound counts the padding: 40 × 60 words, or 9600 bytes.
    EXPECT_LT(packed.bytes(), from.store.size() * 4);
}

TEST(PackedPixels, ClearAndOneColourPackSmallAndEqualFormsMeanEqualPixels) {
    Picture clear(500, 40), solid(500, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 500; ++x) clear.view().row(y)[x] = 0, solid.view().row(y)[x] = A;
    EXPECT_EQ(rt::PackedPixels::of(clear.view()).bytes(), 40u * 4) << "a word a row";
    EXPECT_EQ(rt::PackedPixels::of(solid.view()).bytes(), 8u + 39 * 4) << "two words, then a word a row like it";

    Picture other = solid;
    EXPECT_EQ(rt::PackedPixels::of(other.view()), rt::PackedPixels::of(solid.view()));
    // Changes only the very last pixel, so the comparison must take in the end of the data.
    other.view().row(39)[499] = B;
    EXPECT_NE(rt::PackedPixels::of(other.view()), rt::PackedPixels::of(solid.view()));
}
