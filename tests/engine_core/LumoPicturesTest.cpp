// Picture snapshots, clip and filter helpers, text-field helpers, byte lengths and deep
// copies of the utility library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lumo/utils/IRecord.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/GlowFilter.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

using lumo::LumoUtils;

namespace {

// The offset is part of the drawing, while the shape itself stays at 0, 0. Bounds therefore begin
// at x, y, which lets tests build content at negative coordinates.
std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h, uint32_t rgb) {
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(rgb);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

// Content from (-10, -20) to (10, -10): red left half, blue right half.
rt::SpritePtr twoTone() {
    auto sp = rt::make<rt::Sprite>();
    sp->addChild(rect(-10, -20, 10, 10, 0xFF0000));
    sp->addChild(rect(0, -20, 10, 10, 0x0000FF));
    return sp;
}

// Colours are packed as ARGB, with the alpha in the top byte.
uint32_t alphaOf(uint32_t argb) { return argb >> 24; }

// A clip of three frames, each showing a 4 × 4 square of its own colour, with the
// label "win" on frame 3.
struct ColourClip : rt::MovieClip {
    RT_CLASS("test::ColourClip")
    ColourClip() : MovieClip(3) {
        // Frames count from 1. Each square is placed on a single frame, so the colour of a picture
        // tells which frame it shows.
        label(3, "win");
        place(1, 1, "a", [] { return rect(0, 0, 4, 4, 0xFF0000); });
        place(2, 2, "b", [] { return rect(0, 0, 4, 4, 0x00FF00); });
        place(3, 3, "c", [] { return rect(0, 0, 4, 4, 0x0000FF); });
    }
};

struct SettingsLike : rt::Object, lumo::IRecord {
    RT_CLASS("test::SettingsLike")
    int level = 1;
    std::string name;
    rt::Value extra;
    // Points at the members themselves, so values can be read and written through the same list.
    std::vector<lumo::RecordField> recordFields() override {
        return {{"level", &level}, {"name", &name}, {"extra", &extra}};
    }
};

}  // namespace

// The bounds run from -10 to 10 and from -20 to -10, which gives 20 by 10 pixels. Their corner
// moves to 0, 0, so pixel (2, 5) shows content point (-8, -15), in the red half, and pixel (15, 5)
// shows (5, -15), in the blue half.
TEST(LumoPictures, DrawDisplayAtItsBoundsCorner) {
    auto sp = twoTone();
    auto shot = LumoUtils::drawDisplay(sp.get());
    ASSERT_TRUE(shot);
    auto& pic = *shot->bitmapData;
    EXPECT_EQ(pic.width(), 20);
    EXPECT_EQ(pic.height(), 10);
    EXPECT_EQ(pic.getPixel32(2, 5), 0xFFFF0000u);
    EXPECT_EQ(pic.getPixel32(15, 5), 0xFF0000FFu);

    // Unfixed, the content stays at its own negative coordinates, outside the picture.
    auto unfixed = LumoUtils::drawDisplay(sp.get(), false);
    EXPECT_EQ(unfixed->bitmapData->getPixel32(2, 5), 0u);
}

// The content measures 20 by 10 and is shown at 10 by 5. As the drawing is not scaled, the picture
// holds just the top left quarter of the content: pixel (9, 4) is content point (-1, -16), the
// last red column.
TEST(LumoPictures, DrawDisplayOfAHalfSizeObjectIsHalfTheSizeAndDrawnUnscaled) {
    auto sp = twoTone();
    sp->scaleX = sp->scaleY = 0.5;
    auto shot = LumoUtils::drawDisplay(sp.get());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->bitmapData->width(), 10);
    EXPECT_EQ(shot->bitmapData->height(), 5);
    // The picture takes the shown size, the drawing the object's own: the red half fills it.
    EXPECT_EQ(shot->bitmapData->getPixel32(9, 4), 0xFFFF0000u);
}

TEST(LumoPictures, DrawDisplayFillOpacityAndColourTransform) {
    // Two squares at opposite corners: the middle of the bounds shows the fill.
    auto sp = rt::make<rt::Sprite>();
    sp->addChild(rect(0, 0, 4, 4, 0xFF0000));
    sp->addChild(rect(16, 6, 4, 4, 0xFF0000));
    rt::ColorTransform toBlue;
    // Red is multiplied away and blue raised to full, so 0xFF0000 becomes 0x0000FF. The green fill
    // keeps its colour, so the transform applies to the drawing and not to the background.
    toBlue.redMultiplier = 0;
    toBlue.blueOffset = 255;
    auto shot = LumoUtils::drawDisplay(sp.get(), true, false, 0xFF00FF00, toBlue);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->bitmapData->transparent());
    EXPECT_EQ(shot->bitmapData->getPixel32(10, 5), 0xFF00FF00u);
    EXPECT_EQ(shot->bitmapData->getPixel32(1, 1), 0xFF0000FFu);
}

// A null pointer, an object without content and one narrower than a pixel are all treated alike:
// the single-picture helpers return null and the frame helper an empty list, so callers have to
// check the result.
TEST(LumoPictures, NothingToDrawGivesNone) {
    auto empty = rt::make<rt::Sprite>();
    auto sliver = rect(0, 0, 0.5, 10, 0xFF0000);  // above 0 wide, under one pixel
    // The casts give the entries one common type, which the braced list needs for its element type
    // to be deduced.
    for (rt::DisplayObject* d : {static_cast<rt::DisplayObject*>(nullptr), static_cast<rt::DisplayObject*>(empty.get()),
                                 static_cast<rt::DisplayObject*>(sliver.get())}) {
        EXPECT_EQ(LumoUtils::drawDisplay(d), nullptr);
        EXPECT_EQ(LumoUtils::drawBitmapFilter(d, rt::GlowFilter()), nullptr);
        EXPECT_EQ(LumoUtils::drawInverted(d, 5), nullptr);
        EXPECT_TRUE(LumoUtils::getBitmapDatasByMC(d).empty());
    }
}

TEST(LumoPictures, FilterCopyLeavesRoomForTheGlowMargin) {
    auto square = rect(-5, -5, 10, 10, 0xFF0000);
    rt::GlowFilter glow(0x00FF00, 1, 8, 8, 2);
    // The margin is added on both sides: 10 + 2 × 10 = 30 wide and 10 + 2 × 6 = 22 high. The
    // square then covers columns 10 to 19 and rows 6 to 15.
    auto withMargin = LumoUtils::drawBitmapFilter(square.get(), glow, true, rt::Point{10, 6});
    ASSERT_TRUE(withMargin);
    EXPECT_EQ(withMargin->width(), 30);
    EXPECT_EQ(withMargin->height(), 22);
    EXPECT_EQ(withMargin->getPixel32(15, 11), 0xFFFF0000u) << "the content starts at the margin";
    // Each point lies two pixels outside one side of the square. Masking with 0xFF00FF keeps red
    // and blue, which must be zero in a green glow.
    for (auto [x, y] : {std::pair{8, 11}, {21, 11}, {15, 4}, {15, 17}}) {
        uint32_t p = withMargin->getPixel32(x, y);
        EXPECT_GT(alphaOf(p), 0u) << x << "," << y;
        EXPECT_EQ(p & 0xFF00FF, 0u) << "glow only, green: " << x << "," << y;
    }

    // Without a margin the picture is as large as the square, and the glow around it falls
    // outside.
    auto tight = LumoUtils::drawBitmapFilter(square.get(), glow);
    EXPECT_EQ(tight->width(), 10);
    EXPECT_EQ(tight->getPixel32(0, 0), 0xFFFF0000u);
}

// The sprite is 20 high, red above blue. Drawn 10 pixels further up into a picture 10 high, only
// its lower half remains, so pixel (5, 5) shows content point (5, 15), which is blue. The flip
// comes from scaleY and not from the pixels, and y is the content height plus the strip height
// divided by 1.7.
TEST(LumoPictures, ReflectionIsTheMovedUpDrawingShownUpsideDown) {
    auto sp = rt::make<rt::Sprite>();
    sp->addChild(rect(0, 0, 10, 10, 0xFF0000));
    sp->addChild(rect(0, 10, 10, 10, 0x0000FF));
    auto mirror = LumoUtils::drawInverted(sp.get(), 10, 0.4);
    ASSERT_TRUE(mirror);
    EXPECT_EQ(mirror->bitmapData->height(), 10);
    EXPECT_EQ(mirror->bitmapData->getPixel32(5, 5), 0xFF0000FFu);
    EXPECT_EQ(mirror->scaleY, -1);
    EXPECT_DOUBLE_EQ(mirror->y, 20 + 10 / 1.7);
    EXPECT_DOUBLE_EQ(mirror->alpha, 0.4);
}

// Taking the pictures means visiting the three frames, so both the frame and the playing state
// must be put back afterwards. An object that is not a clip gives a single picture.
TEST(LumoPictures, ClipFramesBecomePicturesAndThePlayheadIsKept) {
    auto clip = rt::make<ColourClip>();
    clip->gotoAndPlay(rt::Value(2));
    auto frames = LumoUtils::getBitmapDatasByMC(clip.get());
    ASSERT_EQ(frames.size(), 3u);
    const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i]->getPixel32(1, 1), colours[i]) << "frame " << i + 1;
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isPlaying());

    auto plain = rect(0, 0, 3, 3, 0xFF0000);
    EXPECT_EQ(LumoUtils::getBitmapDatasByMC(plain.get()).size(), 1u);
}

// Colours match when the upper four bits of each channel agree: 0x123456 and 0x1A3B5C both reduce
// to 1, 3, 5, while 0x223456 gives 2, 3, 5 and stays. The colour to drop can be given directly or
// as the position of a pixel; with neither, the result here is that of the pixel at 0, 0.
TEST(LumoPictures, TransparentDropsOneColourByItsUpperBits) {
    auto pic = rt::BitmapData::make(3, 1, false, 0xFF123456);
    pic->setPixel(1, 0, 0x1A3B5C);  // same upper four bits per channel
    pic->setPixel(2, 0, 0x223456);
    struct Case {
        rt::BitmapDataPtr out;
        std::vector<uint32_t> expected;
    } cases[] = {
        {LumoUtils::transparent(*pic), {0, 0, 0xFF223456}},
        {LumoUtils::transparent(*pic, 0x223456u), {0xFF123456, 0xFF1A3B5C, 0}},
        {LumoUtils::transparent(*pic, 2, 0), {0xFF123456, 0xFF1A3B5C, 0}},
        {LumoUtils::transparent(rt::Bitmap(pic)), {0, 0, 0xFF223456}},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(c.out && c.out->transparent());
        for (int x = 0; x < 3; ++x) EXPECT_EQ(c.out->getPixel32(x, 0), c.expected[static_cast<size_t>(x)]) << x;
    }
    EXPECT_EQ(pic->getPixel32(0, 0), 0xFF123456u) << "the source is left alone";
}

TEST(LumoClips, GreyMatrixAndItsRemovalKeepOtherFilters) {
    auto sp = twoTone();
    LumoUtils::grayMC(sp.get());
    ASSERT_EQ(sp->filters.size(), 1u);
    auto m = std::dynamic_pointer_cast<rt::ColorMatrixFilter>(sp->filters[0]);
    ASSERT_TRUE(m);
    // The three colour rows are equal, so red, green and blue get the same value. Their weights
    // add up to 1, which keeps white white, and the last row leaves alpha alone.
    const std::array<double, 20> grey = {0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                                         0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0};
    EXPECT_EQ(m->matrix, grey);

    auto glow = std::make_shared<rt::GlowFilter>();
    sp->filters.push_back(glow);
    // Removal goes by the kind of filter and not by its matrix, so this second colour matrix goes
    // as well while the glow stays.
    sp->filters.push_back(std::make_shared<rt::ColorMatrixFilter>());
    LumoUtils::grayMC(sp.get(), true);
    EXPECT_EQ(sp->filters, (std::vector<rt::FilterPtr>{glow}));
    // Null is accepted and does nothing.
    LumoUtils::grayMC(nullptr);
}

// The search passes through a plain sprite, which has no frames itself, to reach the clip inside
// it. Only the clip that owns the label moves and stops.
TEST(LumoClips, TranslateFindsTheLabelDepthFirstAndFrameScriptsRunOnTheLastFrame) {
    auto root = rt::make<rt::MovieClip>(5);
    auto holder = rt::make<rt::Sprite>();
    auto inner = rt::make<ColourClip>();
    holder->addChild(inner);
    root->addChild(holder);
    LumoUtils::translateMC(root.get(), "win");
    EXPECT_EQ(inner->currentFrame(), 3);
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_TRUE(root->isPlaying()) << "a clip without the label is not stopped";

    int lastFrameRuns = 0;
    auto clip = rt::make<ColourClip>();
    LumoUtils::addFrameScript(clip.get(), [&] { ++lastFrameRuns; });
    // From frame 1, six advances visit 2, 3, 1, 2, 3, 1, so the last of the three frames is
    // reached twice.
    for (int i = 0; i < 6; ++i) clip->advance();
    EXPECT_EQ(lastFrameRuns, 2);
}

// In GB2312 an ASCII letter takes one byte and a Chinese character or full-width comma two, so
// "a中b，" has 1 + 2 + 1 + 2 = 6. An unknown encoding name throws instead of giving a length.
TEST(LumoText, ByteLengthInAnEncoding) {
    struct Case {
        const char* text;
        const char* encoding;
        size_t bytes;
    } cases[] = {
        {"", "gb2312", 0},       {"abc", "gb2312", 3}, {"中文", "gb2312", 4}, {"a中b，", "gb2312", 6},
        {"😀x", "gb2312", 2},    // a character GB2312 lacks counts as its one-byte mark
        {"中", "utf-8", 3},
    };
    for (auto& c : cases) EXPECT_EQ(LumoUtils::string_length(c.text, c.encoding), c.bytes) << c.text << " " << c.encoding;
    EXPECT_EQ(LumoUtils::string_length("中文"), 4u) << "GB2312 by default";
    EXPECT_THROW(LumoUtils::string_length("x", "no-such-encoding"), rt::ScriptError);
}

TEST(LumoText, AutoSizeShrinksUntilTheTextFitsAndLogLinesScroll) {
    auto tf = rt::make<rt::TextField>();
    tf->setWidth(60);
    tf->setHeight(40);
    tf->setDefaultTextFormat({.size = 20});
    // Eight characters at size 20 are far wider than the field's 60 pixels, so the size has to go
    // down for the text to fit.
    LumoUtils::setText(*tf, "一二三四五六七八", true, "null", true);
    EXPECT_TRUE(tf->mouseEnabled);
    EXPECT_LE(tf->textWidth() + 4, 60);
    EXPECT_LT(tf->getTextFormat().size.value_or(20), 20);
    // With no text the placeholder is written, and mouseEnabled goes back to false because the
    // default for that argument applies.
    LumoUtils::setText(*tf, std::nullopt);
    EXPECT_EQ(tf->text(), "null");
    EXPECT_FALSE(tf->mouseEnabled);

    auto line = rt::make<rt::TextField>();
    line->setWidth(60);
    line->setText("ab");
    // The result tells whether a line break was inserted: "abc" still fits on the line, the long
    // text does not.
    EXPECT_FALSE(LumoUtils::appendTextAutoLine(*line, "c"));
    EXPECT_TRUE(LumoUtils::appendTextAutoLine(*line, "defghijklmnopqrstuvwxyz"));
    EXPECT_EQ(line->text(), "abc\ndefghijklmnopqrstuvwxyz");

    auto log = rt::make<rt::TextField>();
    log->setMultiline(true);
    // With 2, the log keeps three lines and pads them with empty ones at the top, so new text sits
    // at the bottom. The second call drops the oldest line to make room.
    LumoUtils::appendTextBottom(*log, "one", 2);
    EXPECT_EQ(log->text(), "\n\none");
    LumoUtils::appendTextBottom(*log, "two", 2);
    EXPECT_EQ(log->text(), "\none\ntwo");
}

TEST(LumoText, AlignTextsInARowWithAGap) {
    std::vector<rt::TextFieldPtr> row;
    for (const char* t : {"a", "bbbb", "cc"}) {
        auto tf = rt::make<rt::TextField>();
        tf->setText(t);
        tf->x = 7;
        row.push_back(tf);
    }
    // NAN for x leaves the first field where it is, at 7. The following ones are placed from the
    // previous field's x and width plus the gap of 3, and auto-sizing makes those widths follow
    // the text.
    LumoUtils::alignTexts(row, NAN, 0, std::nullopt, 3.0);
    EXPECT_EQ(row[0]->x, 7);
    EXPECT_DOUBLE_EQ(row[1]->x, 7 + row[0]->width() + 3);
    EXPECT_DOUBLE_EQ(row[2]->x, row[1]->x + row[1]->width() + 3);
    EXPECT_EQ(row[1]->autoSize(), rt::TextField::AutoSize::Left);
}

TEST(LumoReflection, CloneThroughAmf3IsDeep) {
    auto inner = rt::make<rt::Array>(std::vector<rt::Value>{1, "two"});
    auto o = rt::make<rt::Object>();
    o->set("list", rt::Value(inner));
    o->set("n", 2.5);
    o->set("sprite", rt::Value(rt::make<rt::Sprite>()));
    auto copy = LumoUtils::clone(rt::Value(o)).toObject();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, o);
    auto list = copy->get("list").as<rt::Array>();
    ASSERT_TRUE(list);
    EXPECT_NE(list, inner);
    // Changing the source after the copy was made shows that the nested array was copied too and
    // is not shared.
    inner->items.push_back(3);
    EXPECT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[1].toString(), "two");
    EXPECT_EQ(copy->get("n").toNumber(), 2.5);
    EXPECT_TRUE(copy->get("sprite").isNone()) << "a display object has no AMF3 form";
}

TEST(LumoReflection, ClassByNameAndSimpleClassCopies) {
    // getClass looks the class up by name, so it must be defined in a class space first.
    // ColourClip never is, hence the error at the end.
    rt::ClassSpace::application()->define<SettingsLike>();
    SettingsLike from;
    from.level = 4;
    from.name = "hard";
    auto shared = rt::make<rt::Object>();
    from.extra = rt::Value(shared);
    EXPECT_EQ(LumoUtils::getClass(from)->name(), "test::SettingsLike");
    auto copy = LumoUtils::cloneSimpleClassObject(from);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), &from);
    EXPECT_EQ(copy->level, 4);
    EXPECT_EQ(copy->name, "hard");
    // Unlike the AMF3 clone above, this copy is shallow: an object held in a field is shared by
    // both records, and changing it shows in both.
    EXPECT_EQ(copy->extra.toObject(), shared) << "objects are copied by reference";

    EXPECT_THROW(LumoUtils::getClass(ColourClip()), rt::ScriptError) << "not defined in any space";
}
