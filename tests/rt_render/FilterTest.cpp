#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/BlurFilter.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DropShadowFilter.h"
#include "rt/GlowFilter.h"

using rt::BitmapData;

namespace {

// A 20 × 20 transparent buffer with an opaque white 6 × 6 square at (7, 7).
std::shared_ptr<BitmapData> square() {
    auto b = BitmapData::make(20, 20, true, 0);
    b->fillRect({7, 7, 6, 6}, 0xFFFFFFFF);
    return b;
}

uint32_t alphaAt(const BitmapData& b, int x, int y) { return b.getPixel32(x, y) >> 24; }

}  // namespace

TEST(Filters, GlowColoursAroundTheShapeAndKnockoutLeavesOnlyTheGlow) {
    auto b = square();
    rt::GlowFilter glow(0xFF0000, 1, 4, 4, 2, 1);
    b->applyFilter(*b, b->rect(), {0, 0}, glow);
    EXPECT_EQ(b->getPixel32(10, 10), 0xFFFFFFFFu);            // the shape stays on top
    EXPECT_EQ(b->getPixel32(6, 10) & 0xFFFFFF, 0xFF0000u);    // red just outside
    EXPECT_GT(alphaAt(*b, 6, 10), 100u);
    EXPECT_EQ(alphaAt(*b, 2, 10), 0u);                        // beyond the blur's reach
    EXPECT_EQ(alphaAt(*b, 6, 6), alphaAt(*b, 13, 13));        // even on all sides

    auto k = square();
    rt::GlowFilter knockout(0xFF0000, 1, 4, 4, 2, 1, false, true);
    k->applyFilter(*k, k->rect(), {0, 0}, knockout);
    EXPECT_EQ(alphaAt(*k, 10, 10), 0u);  // the shape is cut out
    EXPECT_EQ(k->getPixel32(6, 10), b->getPixel32(6, 10));

    auto in = square();
    rt::GlowFilter inner(0x0000FF, 1, 4, 4, 2, 1, true);
    in->applyFilter(*in, in->rect(), {0, 0}, inner);
    EXPECT_EQ(alphaAt(*in, 6, 10), 0u);  // nothing outside
    uint32_t edge = in->getPixel32(7, 10), centre = in->getPixel32(10, 10);
    EXPECT_LT(edge >> 16 & 0xFF, centre >> 16 & 0xFF);  // bluer at the edge than in the middle
    EXPECT_EQ(edge >> 24, 255u);
}

TEST(Filters, MarginsGrowWithBlurAndQuality) {
    BitmapData b(10, 10);
    rt::Rectangle src{2, 2, 4, 4};
    EXPECT_EQ(b.generateFilterRect(src, rt::BlurFilter(4, 2, 1)), (rt::Rectangle{0, 1, 8, 6}));
    EXPECT_EQ(b.generateFilterRect(src, rt::BlurFilter(4, 4, 3)), (rt::Rectangle{-4, -4, 16, 16}));
    EXPECT_EQ(b.generateFilterRect(src, rt::GlowFilter(0, 1, 6, 6, 2, 1, true)), src);  // inner: none
    EXPECT_EQ(b.generateFilterRect(src, rt::ColorMatrixFilter()), src);
    EXPECT_EQ(b.generateFilterRect(src, rt::DropShadowFilter(4, 0, 0, 1, 0, 0)), (rt::Rectangle{2, 2, 8, 4}));
}

TEST(Filters, BlurSpreadsAPixelAndKeepsItsWeight) {
    BitmapData b(21, 1, true, 0);
    b.setPixel32(10, 0, 0xFFFFFFFF);
    b.applyFilter(b, b.rect(), {0, 0}, rt::BlurFilter(4, 0, 1));  // one pass of a 5-wide box
    for (int x = 8; x <= 12; ++x) EXPECT_EQ(alphaAt(b, x, 0), 51u) << x;
    EXPECT_EQ(alphaAt(b, 7, 0), 0u);

    BitmapData twice(21, 1, true, 0);
    twice.setPixel32(10, 0, 0xFFFFFFFF);
    twice.applyFilter(twice, twice.rect(), {0, 0}, rt::BlurFilter(4, 0, 2));
    EXPECT_GT(alphaAt(twice, 6, 0), 0u);  // two passes reach twice as far
    EXPECT_GT(alphaAt(twice, 10, 0), alphaAt(twice, 8, 0));
}

TEST(Filters, ApplyFromOneBufferIntoAnotherAtAPoint) {
    auto src = square();
    BitmapData dst(40, 40, true, 0);
    // The square's rectangle lands with its corner on (20, 20), its glow around it.
    dst.applyFilter(*src, {7, 7, 6, 6}, {20, 20}, rt::GlowFilter(0x00FF00, 1, 4, 4, 2, 1));
    EXPECT_EQ(dst.getPixel32(22, 22), 0xFFFFFFFFu);
    EXPECT_EQ(dst.getPixel32(19, 22) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(alphaAt(dst, 10, 10), 0u);
    EXPECT_EQ(alphaAt(*src, 6, 10), 0u);  // the source is left alone
}

TEST(Filters, ColorMatrixClampsOnlyAtTheEnd) {
    BitmapData b(1, 1, true, 0xFFC86432);  // r 200, g 100, b 50
    // Red doubled then pulled back: 400 - 255 = 145 when clamped at the end (0 if clamped
    // in between). Green takes minus red plus 2 × green: -200 + 200 = 0 → +40 offset = 40.
    const double m[20] = {2, 0, 0, 0, -255,  -1, 2, 0, 0, 40,  0, 0, 1, 0, 0,  0, 0, 0, 1, 0};
    b.applyFilter(b, b.rect(), {0, 0}, rt::ColorMatrixFilter(m));
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF912832u);

    const double grey[20] = {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0};
    BitmapData g(1, 1, true, 0xFFFF0000);
    g.applyFilter(g, g.rect(), {0, 0}, rt::ColorMatrixFilter(grey));
    EXPECT_EQ(g.getPixel32(0, 0), 0xFF4D4D4Du);  // 0.3 × 255 = 76.5 → 77
}

TEST(Filters, DropShadowFallsAtItsAngleAndClonesAreIndependent) {
    BitmapData b(10, 10, true, 0);
    b.fillRect({2, 2, 2, 2}, 0xFFFFFFFF);
    rt::DropShadowFilter shadow(4, 0, 0x000000, 1, 0, 0);  // 4 px to the right, sharp
    b.applyFilter(b, b.rect(), {0, 0}, shadow);
    EXPECT_EQ(b.getPixel32(6, 2), 0xFF000000u);
    EXPECT_EQ(b.getPixel32(2, 2), 0xFFFFFFFFu);
    EXPECT_EQ(alphaAt(b, 2, 6), 0u);

    // Thrown farther than the picture is wide, either way: no shadow falls in it, and an
    // inner shadow covers all of the shape.
    for (double angle : {0.0, 180.0}) {
        BitmapData far(10, 10, true, 0);
        far.fillRect({2, 2, 2, 2}, 0xFFFFFFFF);
        far.applyFilter(far, far.rect(), {0, 0}, rt::DropShadowFilter(12, angle, 0x000000, 1, 0, 0));
        EXPECT_EQ(far.getPixel32(2, 2), 0xFFFFFFFFu) << angle;
        EXPECT_EQ(alphaAt(far, 6, 2) + alphaAt(far, 0, 2), 0u) << angle;
        BitmapData in(10, 10, true, 0);
        in.fillRect({2, 2, 2, 2}, 0xFFFFFFFF);
        in.applyFilter(in, in.rect(), {0, 0}, rt::DropShadowFilter(12, angle, 0x000000, 1, 0, 0, 1, 1, true));
        EXPECT_EQ(in.getPixel32(3, 3), 0xFF000000u) << angle;
        EXPECT_EQ(alphaAt(in, 6, 2), 0u) << angle;
    }
    // Blurred wider than the picture: the shadow spreads evenly over all of it.
    BitmapData wide(6, 6, true, 0);
    wide.fillRect({0, 0, 6, 3}, 0xFFFFFFFF);
    wide.applyFilter(wide, wide.rect(), {0, 0}, rt::DropShadowFilter(0, 0, 0x000000, 1, 40, 40, 10));
    EXPECT_GT(alphaAt(wide, 0, 5), 0u);
    EXPECT_EQ(alphaAt(wide, 0, 5), alphaAt(wide, 5, 5));
    EXPECT_EQ(alphaAt(wide, 0, 5), alphaAt(wide, 2, 3));

    auto copy = std::static_pointer_cast<rt::DropShadowFilter>(shadow.clone());
    EXPECT_EQ(copy->signature(), shadow.signature());
    copy->distance = 8;
    EXPECT_EQ(shadow.distance, 4);
    EXPECT_NE(copy->signature(), shadow.signature());
}
