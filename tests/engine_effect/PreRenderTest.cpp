// Pre-rendering one record from small fixture symbols: which frames become entries, which
// entries are shared, which labels are kept, and the failure paths.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EffectLibraryFixture.h"
#include "data/EffectVO.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"
#include "rt/Shape.h"

namespace {

// One frame of a fixture symbol: a filled rectangle, or nothing when w or h is 0.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    uint32_t color = 0xFF0000;
};

// A symbol whose frame f shows boxes[f - 1]; its last frame is never drawn.
struct BoxClip : rt::MovieClip {
    RT_CLASS("test.fx::BoxClip")
    explicit BoxClip(std::vector<Box> frames, std::map<int, std::string> labels = {})
        : MovieClip(static_cast<int>(frames.size())) {
        for (auto& [f, text] : labels) label(f, text);
        // The index runs from 0 but frames count from 1, hence the shift. Each script holds its
        // own copy of its box, because it runs long after the constructor's vector is gone.
        for (size_t i = 0; i < frames.size(); ++i)
            frame(static_cast<int>(i) + 1, [this, b = frames[i]] {
                // Every frame draws on the same graphics, so without the clear a box from an
                // earlier frame would still show, and an empty box would not give an empty frame.
                graphics.clear();
                if (b.w <= 0 || b.h <= 0) return;
                graphics.beginFill(b.color);
                graphics.drawRect(b.x, b.y, b.w, b.h);
                graphics.endFill();
            });
    }
    using MovieClip::frame;
};

// A library holding one symbol, "fx", built by `make`.
qarn::EffectLibrary only(std::function<rt::ObjectPtr()> make) {
    // The factory is copied into the lookup, and each lookup of "fx" calls it again. Other names
    // raise rather than give null, which the lookup failure test relies on.
    return [make](const std::string& name) -> rt::ObjectPtr {
        if (name != "fx") throw rt::ScriptError("no " + name);
        return make();
    };
}

// Runs the whole pre-render and hands back the record with its caches filled. Boxes and labels are
// captured by copy.
qarn::EffectVOPtr render(std::vector<Box> frames, std::map<int, std::string> labels = {}) {
    auto vo = rt::make<qarn::EffectVO>("fx");
    vo->cacheBitmapData(only([=] { return rt::make<BoxClip>(frames, labels); }));
    return vo;
}

// The corner lies left of and above the symbol's origin, so the offsets of its entries are
// negative.
constexpr Box kBox{-10, -20, 20, 10};
constexpr Box kNothing{};

}  // namespace

TEST(PreRender, ASymbolOfNFramesGivesNMinusOneEntriesAndOneFrameGivesNone) {
    auto one = render({kBox}, {{1, "start"}});
    // Both caches must exist even when they end up empty; a null cache is what a failed lookup
    // leaves. The label on frame 1 is dropped because here frame 1 is also the last.
    ASSERT_TRUE(one->bitmapDataCache && one->frameLabelCache);
    EXPECT_TRUE(one->bitmapDataCache->empty());
    EXPECT_TRUE(one->frameLabelCache->empty());

    auto four = render({kBox, {0, 0, 5, 5}, {0, 0, 6, 6}, kBox});
    ASSERT_EQ(four->bitmapDataCache->size(), 3u);
    for (auto& e : *four->bitmapDataCache) EXPECT_TRUE(e);
}

TEST(PreRender, EntriesHoldTheFrameAtItsBoundsCornerCutToWholePixels) {
    // The size 30.75 by 12.5 is cut to 30 by 12 while the offset keeps its fractions. The trailing
    // empty box is the undrawn last frame, and pixel (15, 6) lies well inside the fill.
    auto vo = render({{-10.5, -20.25, 30.75, 12.5, 0x00FF00}, kNothing});
    auto& e = (*vo->bitmapDataCache)[0];
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->offsetX, -10.5);
    EXPECT_DOUBLE_EQ(e->offsetY, -20.25);
    EXPECT_EQ(e->bitmapData->width(), 30);
    EXPECT_EQ(e->bitmapData->height(), 12);
    EXPECT_TRUE(e->bitmapData->transparent());
    EXPECT_EQ(e->bitmapData->getPixel32(15, 6), 0xFF00FF00u);
}

TEST(PreRender, EqualFramesShareOneEntryAcrossOtherFramesButNotAcrossOffsets) {
    const Box shifted{kBox.x + 5, kBox.y, kBox.w, kBox.h};
    const Box tiny{0, 0, 0.5, 30};
    const Box blue{shifted.x, shifted.y, 20, 10, 0x0000FF};
    // Ten frames give nine entries, so index i below is frame i + 1. The width of tiny, 0.5, cuts
    // to zero pixels, which leaves no picture to store.
    auto vo = render({kBox, kBox, kNothing, tiny, kBox, shifted, blue, kBox, shifted, kNothing});
    auto& f = *vo->bitmapDataCache;
    ASSERT_EQ(f.size(), 9u);
    EXPECT_EQ(f[0], f[1]);
    EXPECT_FALSE(f[2]) << "nothing visible";
    EXPECT_FALSE(f[3]) << "less than a pixel wide";
    EXPECT_EQ(f[4], f[0]) << "the last entry made, even with empty entries between";
    ASSERT_TRUE(f[5]);
    EXPECT_NE(f[5], f[4]) << "the same picture at another offset";
    // The pixels match and only the offset differs, so comparing pictures alone is not enough to
    // share an entry.
    EXPECT_TRUE(f[5]->bitmapData->equals(*f[4]->bitmapData));
    ASSERT_TRUE(f[6]);
    EXPECT_NE(f[6], f[5]) << "same size and offset, other pixels";
    EXPECT_EQ(f[7], f[0]) << "a picture met again after others";
    EXPECT_EQ(f[8], f[5]);
}

TEST(PreRender, LabelsAreKeptByFrameNumberExceptOnTheLastFrame) {
    auto vo = render({kBox, kBox, kBox, kBox}, {{1, "start"}, {3, "loop"}, {4, "end"}});
    const qarn::FrameLabelMap expected{{1, "start"}, {3, "loop"}};
    EXPECT_EQ(*vo->frameLabelCache, expected);
}

TEST(PreRender, ASymbolThatJumpsBackIsStoppedWithATraceLine) {
    fixture::TraceCapture trace;
    auto vo = rt::make<qarn::EffectVO>("fx");
    vo->cacheBitmapData(only([] {
        auto clip = rt::make<BoxClip>(std::vector<Box>{kBox, kBox, kBox, kBox});
        // Stepping on from frame 2 runs this script and lands back on frame 1, so only the first
        // two of three expected entries are made. The raw pointer keeps the clip from holding a
        // reference to itself.
        clip->frame(3, [c = clip.get()] { c->gotoAndStop(1); });
        return clip;
    }));
    EXPECT_EQ(vo->bitmapDataCache->size(), 2u);
    EXPECT_TRUE(trace.contains("does not step past frame 2"));
}

TEST(PreRender, LookupErrorsAndSymbolsThatAreNoClipsRaise) {
    auto missing = rt::make<qarn::EffectVO>("absent");
    EXPECT_THROW(missing->cacheBitmapData(only([] { return rt::make<BoxClip>(std::vector<Box>{kBox}); })),
                 rt::ScriptError);
    // The lookup raised before a cache was set, so the record still reads as not rendered.
    EXPECT_FALSE(missing->bitmapDataCache);

    auto shape = rt::make<qarn::EffectVO>("fx");
    EXPECT_THROW(shape->cacheBitmapData(only([] { return rt::make<rt::Shape>(); })), rt::ScriptError);
}
