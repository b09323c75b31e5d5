/*
 * Tests three display objects: a text field drawn into a bitmap, a row of digit clips, and a
 * filled rectangle. The text cases follow when the bitmap is redrawn, at each setter or only at
 * update(), and how its size comes from the field. The digit cases look at the frame and x
 * position of each child clip, and the rectangle is checked by its bounds and by drawing it into a
 * transparent picture.
 */
#include <gtest/gtest.h>

#include "LumoTestSupport.h"
#include "lumo/display/BitmapText.h"
#include "lumo/display/Box.h"
#include "lumo/display/MCNumber.h"
#include "rt/GlowFilter.h"
#include "rt/ScriptError.h"
#include "rt/Sprite.h"

using lumo::BitmapText;
using lumo::MCNumber;

namespace {

// Counts pixels whose alpha, the top byte of the 32-bit value, is not zero. Colour is ignored, so
// opaque black counts too.
int paintedPixels(const rt::BitmapData& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += (b.getPixel32(x, y) >> 24) != 0;
    return n;
}

// A digit clip 7 pixels wide with one frame per digit after a leading frame.
struct Digit : rt::MovieClip {
    RT_CLASS("lumo_test::Digit")
    Digit() : MovieClip(11) {
        // The drawn rectangle gives the clip its width of 7, which is the spacing expected when no
        // digit width is passed.
        graphics.beginFill(0xFFFFFF);
        graphics.drawRect(0, 0, 7, 10);
        graphics.endFill();
    }
};

}  // namespace

TEST(BitmapText, DrawsItsFieldWithRoomAroundTheText) {
    auto text = rt::make<BitmapText>(true, 0xFFFFFF);
    ASSERT_NE(text->bitmapData, nullptr);  // the first, empty picture
    EXPECT_TRUE(text->smoothing);
    text->setWidth(200);
    EXPECT_DOUBLE_EQ(text->scaleX, 1);  // the field's box, not the display object
    text->setText("木叶村");
    const auto& field = *text->textfield();
    // The picture is the field's width plus 10: 200 + 10. The height adds the same 10 to the
    // measured text height.
    EXPECT_EQ(text->bitmapData->width(), 210);
    EXPECT_EQ(text->bitmapData->height(), int(field.textHeight() + 10));
    EXPECT_GT(paintedPixels(*text->bitmapData), 0);
    EXPECT_EQ(text->color(), 0xFFFFFFu);
}

TEST(BitmapText, ANewSizeIsMeasuredBeforeTheHeightIsSet) {
    auto text = rt::make<BitmapText>();
    text->setFontSize(12);
    text->setText("Hello");
    const int small = text->bitmapData->height();
    // The height must come from the text as measured at size 40. Using the measure taken at size
    // 12 would leave the picture too low for the new text.
    text->setFontSize(40);
    EXPECT_GT(text->bitmapData->height(), small);
    EXPECT_EQ(text->bitmapData->height(), int(text->textfield()->textHeight() + 10));
}

TEST(BitmapText, WithoutAutoUpdateThePictureWaitsForUpdate) {
    auto text = rt::make<BitmapText>(false);
    EXPECT_EQ(text->bitmapData, nullptr);
    text->update();
    auto empty = text->bitmapData;
    text->setText("FIGHT");
    text->setColor(0xFF0000);
    // Compares pointers: neither setter may swap in a new picture before update() is called.
    EXPECT_EQ(text->bitmapData, empty);
    text->update();
    EXPECT_NE(text->bitmapData, empty);
    EXPECT_GT(paintedPixels(*text->bitmapData), 0);
}

TEST(BitmapText, FiltersRunOverThePictureInOrder) {
    auto plain = rt::make<BitmapText>(true, 0xFFFFFF);
    plain->setText("Stage");
    auto glowing = rt::make<BitmapText>(
        true, 0xFFFFFF, std::vector<rt::FilterPtr>{std::make_shared<rt::GlowFilter>(0x000000, 1, 3, 3, 3)});
    glowing->setText("Stage");
    EXPECT_TRUE(glowing->filters.empty());  // drawn into the picture, not applied on show
    // The glow paints pixels around the letters that the plain text leaves transparent, so its
    // count must be higher.
    EXPECT_GT(paintedPixels(*glowing->bitmapData), paintedPixels(*plain->bitmapData));
    // The glow is black around white text.
    bool dark = false;
    for (int y = 0; y < glowing->bitmapData->height() && !dark; ++y)
        for (int x = 0; x < glowing->bitmapData->width() && !dark; ++x) {
            uint32_t p = glowing->bitmapData->getPixel32(x, y);
            // Alpha has to be tested as well, since a fully transparent pixel of value 0 also has
            // black in its colour bits.
            dark = (p >> 24) != 0 && (p & 0xFFFFFF) == 0;
        }
    EXPECT_TRUE(dark);
}

TEST(BitmapText, DestoryLeavesItsParentAndStopsUpdating) {
    auto holder = rt::make<rt::Sprite>();
    auto text = rt::make<BitmapText>();
    holder->addChild(text);
    text->destory();
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(text->bitmapData, nullptr);
    EXPECT_EQ(text->textfield(), nullptr);
    text->setText("later");
    text->update();
    EXPECT_EQ(text->bitmapData, nullptr);
    EXPECT_NO_THROW(text->destory());  // no parent, nothing left
}

TEST(MCNumber, ShowsPaddedDigitsOnTheirFrames) {
    struct Case {
        // The number is cut to an unsigned integer and padded with zeros to at least `bits`
        // digits. Each digit shows frame startFrame + digit, and clips stand mcWidth apart, or
        // their own width apart for -1. With 5 and 2 bits the digits are 0 and 5, so the frames
        // are 1 and 6 at x 0 and 7. With 90 and startFrame 2 they are frames 11 and 2.
        double number;
        uint32_t bits;
        double mcWidth;
        int32_t startFrame;
        std::vector<int> frames;
        std::vector<double> xs;
    };
    const Case cases[] = {
        {5, 2, -1, 1, {1, 6}, {0, 7}},
        {123, 2, -1, 1, {2, 3, 4}, {0, 7, 14}},
        {420, 10, 10, 1, {1, 1, 1, 1, 1, 1, 1, 5, 3, 1}, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {9.9, 0, -1, 1, {10}, {0}},  // the fraction is cut
        {90, 0, 4, 2, {11, 2}, {0, 4}},
        {-1, 0, 1, 1, {5, 3, 10, 5, 10, 7, 8, 3, 10, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},  // 4294967295
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        auto row = rt::make<MCNumber>(rt::Class::of<Digit>(), c.number, c.startFrame, c.mcWidth, c.bits);
        ASSERT_EQ(row->numChildren(), int(c.frames.size()));
        for (int i = 0; i < row->numChildren(); ++i) {
            auto clip = std::dynamic_pointer_cast<rt::MovieClip>(row->getChildAt(i));
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->currentFrame(), c.frames[size_t(i)]);
            EXPECT_FALSE(clip->isPlaying());
            EXPECT_DOUBLE_EQ(clip->x, c.xs[size_t(i)]);
        }
    }
}

TEST(MCNumber, ANewNumberRebuildsTheDigits) {
    auto row = rt::make<MCNumber>(rt::Class::of<Digit>(), 123, 1, -1, 2);
    // Holding the old clip keeps it alive after the rebuild, so its missing parent can be checked.
    auto old = row->getChildAt(0);
    row->setNumber(5);
    EXPECT_EQ(row->number(), 5u);
    EXPECT_EQ(row->numChildren(), 2);
    EXPECT_EQ(old->parent(), nullptr);
    // A digit class has to be a MovieClip, because digits are chosen by frame; a plain Sprite is
    // refused with an exception.
    EXPECT_THROW(rt::make<MCNumber>(rt::Class::of<rt::Sprite>(), 1), rt::ScriptError);
}

TEST(Box, FillsItsRectangleFromTheOrigin) {
    auto plain = rt::make<lumo::Box>(40, 20, 0xFF0000, 0.5);
    EXPECT_EQ(plain->getBounds(plain.get()), (rt::Rectangle{0, 0, 40, 20}));
    // The point is the spot inside the box that lands on the origin, so {20, 10}, half of 40 by
    // 20, centres it.
    auto centred = rt::make<lumo::Box>(40, 20, 0x0000FF, 1, rt::Point{20, 10});
    EXPECT_EQ(centred->getBounds(centred.get()), (rt::Rectangle{-20, -10, 40, 20}));

    auto picture = rt::BitmapData::make(60, 30, true, 0);
    picture->draw(*plain);
    uint32_t inside = picture->getPixel32(10, 10);
    // Half of 255 is 127.5, so the tolerance accepts rounding either way.
    EXPECT_NEAR(double(inside >> 24), 128, 1);
    EXPECT_EQ(inside & 0xFFFFFF, 0xFF0000u);
    // x 45 lies past the box's width of 40 but inside the 60 pixel picture, so it must stay
    // transparent.
    EXPECT_EQ(picture->getPixel32(45, 10), 0u);
}
