/*
 * Checks the frame label lookup and the hue filter of MCUtils on small runtime objects. The hue
 * tests look at the filter from two sides: its matrix entries, which may lie outside 0 to 1, and
 * the pixel that filtered() gets by drawing a 1 × 1 picture through it, where results are clamped.
 */
#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MovieClip.h"
#include "utils/MCUtils.h"

using qarn::MCUtils;

namespace {

struct BulletClip : rt::MovieClip {
    RT_CLASS("test.screens::BulletClip")
    BulletClip() : MovieClip(20) {
        label(1, "loop_start");
        label(12, "hit");
    }
};

// The colour of one pixel after the filter.
uint32_t filtered(const rt::ColorMatrixFilter& f, uint32_t argb) {
    rt::BitmapData src(1, 1, true, argb), dst(1, 1, true, 0);
    dst.applyFilter(src, src.rect(), {0, 0}, f);
    return dst.getPixel32(0, 0);
}

}  // namespace

TEST(MCUtils, FrameLabelTestComparesWholeLabelsOnAnyFrame) {
    auto mc = rt::make<BulletClip>();
    // A prefix or case-blind match would fail here: "loop" begins a real label and "Loop_start"
    // differs only in case.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"loop_start", true}, {"hit", true},    {"loop", false},
        {"Loop_start", false}, {"loop_start ", false}, {"", false},
    };
    for (const auto& [label, expected] : cases) EXPECT_EQ(MCUtils::hasFrameLabel(mc, label), expected) << label;
    EXPECT_FALSE(MCUtils::hasFrameLabel(nullptr, "hit"));
}

TEST(MCUtils, HueRotatesWithTheLuminanceMatrixAndZeroTakesTheFilterOff) {
    rt::Sprite d;
    MCUtils::setHUE(d, 120);
    ASSERT_EQ(d.filters.size(), 1u);
    MCUtils::setHUE(d, 180);
    ASSERT_EQ(d.filters.size(), 1u) << "replaces, does not add";
    // f and m refer into the filter that d.filters holds, so they are read before setHUE(d, 0)
    // empties the list.
    auto* f = dynamic_cast<rt::ColorMatrixFilter*>(d.filters[0].get());
    ASSERT_TRUE(f);
    const auto& m = f->matrix;
    // Pure red before the platform clamps: the first column.
    EXPECT_NEAR(m[0], -0.574, 1e-9);
    // At 180° the cosine is -1 and the sine 0, so green takes 0.213 + 0.213 = 0.426 of the red;
    // 0.426 × 255 = 108.63 gives the 109 (0x6D) checked below.
    EXPECT_NEAR(m[5], 0.426, 1e-9);
    EXPECT_NEAR(m[10], 0.426, 1e-9);
    // With rows of five, these are the alpha column, the offsets and the alpha row, except for 18,
    // alpha's own factor.
    for (int i : {3, 4, 8, 9, 13, 14, 15, 16, 17, 19}) EXPECT_EQ(m[i], 0) << i;
    EXPECT_EQ(m[18], 1);
    // Clamped only at the end: red goes to (0, 109, 109); greys keep their value.
    EXPECT_EQ(filtered(*f, 0xFFFF0000), 0xFF006D6Du);
    EXPECT_EQ(filtered(*f, 0xFF808080), 0xFF808080u);

    MCUtils::setHUE(d, 0);
    EXPECT_TRUE(d.filters.empty());
}

TEST(MCUtils, HueMatrixMatchesTheStandardAtAQuarterTurn) {
    // hueRotate 90°: cos 0, sin 1.
    const auto m = MCUtils::hueMatrix(90);
    const double expected[3][3] = {{0.213 - 0.213, 0.715 - 0.715, 0.072 + 0.928},
                                   {0.213 + 0.143, 0.715 + 0.140, 0.072 - 0.283},
                                   {0.213 - 0.787, 0.715 + 0.715, 0.072 + 0.072}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m[r * 5 + c], expected[r][c], 1e-9) << r << "," << c;
}
