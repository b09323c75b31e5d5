/*
 * Checks text fields from three sides: the pixels they paint, the sizes and line counts they
 * report, and the formats they give back for ranges of characters. Most tests build a field
 * through one helper, which sets the default format before the text so that the text takes it on.
 * Pixel checks paint the field into an image of the size of its box and count colours there. Font
 * locking is shared state outside the fields, so the tests that use it run in a fixture that
 * resets it.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "rt/Fonts.h"
#include "rt/PaintContext.h"
#include "rt/ScriptError.h"
#include "rt/TextField.h"
#include "Probe.h"

using rt::TextField;
using rt::TextFormat;

namespace {

std::shared_ptr<TextField> field(std::string_view text, TextFormat format = {}) {
    auto tf = rt::make<TextField>();
    // The order matters: a default format applies to text set after it, so setting the text first
    // would leave it in the field's initial format.
    tf->setDefaultTextFormat(format);
    tf->setText(text);
    return tf;
}

// Paints the field into a transparent picture of its box and counts the pixels of each
// colour class.
struct Painted {
    int inked = 0;   // any coverage
    int reddish = 0; // red clearly above green and blue
};

Painted paint(const TextField& tf) {
    auto b = tf.contentBounds();
    // The casts drop any fraction of a pixel, so a box 50.7 wide is painted into an image 50 wide.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(b.width),
                                                    static_cast<int>(b.height));
    cairo_t* cr = cairo_create(s);
    rt::PaintContext ctx{cr};
    tf.paintContent(ctx);
    // Cairo may still hold back drawing, so the surface must be flushed before its pixels are read
    // directly.
    cairo_surface_flush(s);
    Painted p;
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int yy = 0; yy < cairo_image_surface_get_height(s); ++yy)
        for (int xx = 0; xx < cairo_image_surface_get_width(s); ++xx) {
            // ARGB32 pixels are native 32-bit words with alpha in the top byte, so reading whole
            // words and shifting works on either byte order. Stride may exceed width * 4, which is
            // why rows are reached through it.
            uint32_t px = *reinterpret_cast<const uint32_t*>(data + yy * stride + xx * 4);
            if (px >> 24) ++p.inked;
            uint32_t r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, bl = px & 0xFF;
            // Colour values are premultiplied by alpha, so a faint edge pixel of red text has a
            // low red value too. At an alpha of 50 its red is at most 50, and it counts as inked
            // but not as reddish.
            if (r > 64 && r > g * 2 && r > bl * 2) ++p.reddish;
        }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return p;
}

class LockFont : public ::testing::Test {
protected:
    // The lock sits in the one Fonts instance that tests share, so a lock left behind would change
    // the fonts of tests that run later.
    void TearDown() override { rt::Fonts::instance().setLockFont(""); }
};

}  // namespace

TEST(TextField, ChineseTextPaintsInkInItsColourEvenFromAMissingFamily) {
    for (const char* family : {"WenQuanYi Micro Hei", "Droid Sans Fallback", "NoSuchFamily"}) {
        SCOPED_TRACE(family);
        auto tf = field("中文字体测试", {.font = family, .size = 24, .color = 0xFF0000});
        tf->setAutoSize(TextField::AutoSize::Left);
        auto p = paint(*tf);
        EXPECT_GT(p.inked, 200);
        // Half is enough because the smoothed edges of the glyphs fall below the red threshold.
        EXPECT_GT(p.reddish, p.inked / 2);
        // Six characters at size 24 must average more than 20 units each, so glyphs without a
        // proper width fail here.
        EXPECT_GT(tf->textWidth(), 6 * 20);
    }
    // With no text, and with background and border left at their defaults, nothing may be painted.
    EXPECT_EQ(paint(*field("")).inked, 0);
}

TEST(TextField, BackgroundAndBorderFillTheBox) {
    auto tf = field("");
    tf->setWidth(20);
    tf->setHeight(10);
    tf->setBackground(true);
    tf->setBackgroundColor(0xFF0000);
    EXPECT_EQ(paint(*tf).reddish, 200);
    tf->setBorder(true);  // black frame: 20 + 20 + 8 + 8 pixels
    // The sides add 8 each because their corners already count in the rows of 20. The frame covers
    // the background inside the box, leaving 144 of 200 pixels red.
    EXPECT_EQ(paint(*tf).reddish, 200 - 56);
}

TEST(TextField, TextWidthGrowsWithTextAndSize) {
    double small = field("ab", {.size = 12})->textWidth();
    EXPECT_GT(small, 0);
    // Doubling the text or the size should about double the width; 1.5 leaves room for rounding in
    // the glyph widths.
    EXPECT_GT(field("abab", {.size = 12})->textWidth(), small * 1.5);
    EXPECT_GT(field("ab", {.size = 24})->textWidth(), small * 1.5);
    EXPECT_GT(field("ab", {.size = 24})->textHeight(), field("ab", {.size = 12})->textHeight());
    auto tf = field("ab");
    double before = tf->textWidth();
    tf->appendText("cd");
    EXPECT_GT(tf->textWidth(), before);
}

TEST(TextField, DefaultFormatAppliesToTextSetAfterwardsOnly) {
    auto tf = field("before");
    tf->setDefaultTextFormat({.size = 30, .color = 0x00FF00});
    EXPECT_EQ(tf->getTextFormat().size, 12);  // the text already there keeps its format
    EXPECT_EQ(tf->defaultTextFormat().font, "Times New Roman");  // merged, not replaced
    tf->appendText(" after");
    // Ranges leave out their end: "before" is 0 to 6 and " after" is 6 to 12. A query over both
    // finds sizes 12 and 30, which disagree, so it reports no size.
    EXPECT_EQ(tf->getTextFormat(0, 6).size, 12);
    EXPECT_EQ(tf->getTextFormat(6, 12).size, 30);
    EXPECT_FALSE(tf->getTextFormat().size.has_value());  // mixed over the whole text
    tf->setText("again");
    EXPECT_EQ(tf->getTextFormat().size, 30);
    EXPECT_EQ(tf->getTextFormat().color, 0x00FF00u);
}

TEST(TextField, RangeFormatChangesOnlyItsRangeCountingCharacters) {
    auto tf = field("你好 world");
    // Two Chinese characters, a space and five letters make 8, although the UTF-8 text has 12
    // bytes.
    ASSERT_EQ(tf->length(), 8);
    // Characters 1 to 3 are the second Chinese character, the space and the "w".
    tf->setTextFormat({.color = 0xFF0000, .bold = true}, 1, 4);
    EXPECT_EQ(tf->getTextFormat(1, 4).bold, true);
    EXPECT_EQ(tf->getTextFormat(0).bold, false);
    EXPECT_EQ(tf->getTextFormat(4, 8).bold, false);
    EXPECT_EQ(tf->getTextFormat(4, 8).color, 0u);
    EXPECT_EQ(tf->getTextFormat().size, 12);  // fields the range format leaves unset
    tf->setTextFormat({.italic = true}, 7);   // one character
    EXPECT_EQ(tf->getTextFormat(7).italic, true);
    EXPECT_EQ(tf->getTextFormat(6).italic, false);
    // With 8 characters, these ranges end past the text, start below zero, end before they start,
    // and start past the text. Setting and reading must refuse the same ranges.
    for (auto [b, e] : {std::pair{0, 9}, {-2, 3}, {5, 4}, {9, -1}}) {
        EXPECT_THROW(tf->setTextFormat({.bold = true}, b, e), rt::ScriptError) << b << "," << e;
        EXPECT_THROW(tf->getTextFormat(b, e), rt::ScriptError) << b << "," << e;
    }
}

TEST(TextField, WordWrapBreaksLinesInANarrowBox) {
    // The second text has no spaces, so its lines have to break between characters.
    for (const char* text : {"the quick brown fox jumps over the lazy dog", "这是一段没有空格的中文长句子用来测试换行"}) {
        SCOPED_TRACE(text);
        auto tf = field(text, {.size = 14});
        EXPECT_EQ(tf->numLines(), 1);
        tf->setWidth(80);
        tf->setWordWrap(true);
        EXPECT_GT(tf->numLines(), 2);
        // The box keeps a gutter of 2 on either side, which leaves 80 - 4 = 76 for a line.
        EXPECT_LE(tf->textWidth(), 76);
        EXPECT_DOUBLE_EQ(tf->width(), 80);
    }
    // A line ends at "\n", at "\r\n" taken as one break, or at "\r". The break after "three" opens
    // an empty fourth line.
    EXPECT_EQ(field("one\ntwo\r\nthree\r")->numLines(), 4);
}

TEST(TextField, AutoSizeMovesTheBoxByItsAnchor) {
    struct Case {
        TextField::AutoSize mode;
        double x;  // where the box starts once it holds the text
    };
    auto probe = field("a fairly long line of text");
    double w = probe->textWidth() + 4;
    ASSERT_GT(w, 100);
    // Before the text arrives the box spans 100 to 200. Left keeps the left edge, Center the
    // middle at 150 and Right the right edge at 200. For a w of 140 the box would start at 100, 80
    // and 60.
    const Case cases[] = {{TextField::AutoSize::None, 100},
                          {TextField::AutoSize::Left, 100},
                          {TextField::AutoSize::Center, 150 - w / 2},
                          {TextField::AutoSize::Right, 200 - w}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto tf = rt::make<TextField>();
        tf->x = 100;
        tf->y = 7;
        tf->setAutoSize(c.mode);  // on an empty text: one empty line
        // Switching the mode fits the box to the empty text, which can shrink it and shift x, so
        // both position and width are set again to give the modes the same starting box.
        tf->x = 100;
        tf->setWidth(100);
        tf->setText("a fairly long line of text");
        EXPECT_DOUBLE_EQ(tf->x, c.x);
        EXPECT_DOUBLE_EQ(tf->y, 7);
        bool fits = c.mode != TextField::AutoSize::None;
        EXPECT_DOUBLE_EQ(tf->width(), fits ? w : 100);
        EXPECT_DOUBLE_EQ(tf->height(), fits ? tf->textHeight() + 4 : 100);
    }
    // With word wrap only the height follows.
    auto tf = rt::make<TextField>();
    tf->setWordWrap(true);
    tf->setWidth(60);
    tf->setAutoSize(TextField::AutoSize::Center);
    tf->setText("a fairly long line of text");
    // Wrapping fixes the width at 60, so centring has no change of width to make up for and x
    // stays put.
    EXPECT_EQ(tf->x, 0);
    EXPECT_EQ(tf->width(), 60);
    EXPECT_GT(tf->height(), 2 * field("a")->textHeight());
}

TEST(TextField, BoxSizingLeavesTheScaleAndChangesBumpTheVersion) {
    auto tf = field("x");
    EXPECT_FALSE(tf->mouseEnabled);
    auto v = tf->contentVersion();
    tf->setWidth(300);
    tf->setHeight(40);
    EXPECT_EQ(tf->scaleX, 1);
    EXPECT_EQ(tf->contentBounds(), (rt::Rectangle{0, 0, 300, 40}));
    EXPECT_GT(tf->contentVersion(), v);
    for (auto change : std::initializer_list<std::function<void()>>{
             [&] { tf->setText("y"); }, [&] { tf->setTextFormat({.bold = true}); },
             [&] { tf->setBorder(true); }, [&] { tf->setWordWrap(true); }}) {
        // The version is read anew before each change, so one change cannot pass on the strength
        // of an earlier one.
        v = tf->contentVersion();
        change();
        EXPECT_GT(tf->contentVersion(), v);
    }
}

// A label set every frame to what it shows is not drawn again.
TEST(TextField, TheSameTextAgainChangesNothingUnlessItsFormatMoved) {
    auto tf = field("100%", {.size = 12});
    auto v = tf->contentVersion();
    tf->setText("100%");
    EXPECT_EQ(tf->contentVersion(), v);
    tf->setDefaultTextFormat({.size = 20});  // for text set afterwards
    // Read after the default format changed, so the rise checked below must come from setText
    // itself.
    v = tf->contentVersion();
    const double width = tf->textWidth();
    // The string is equal, but it would now be laid out at size 20 instead of 12. Skipping equal
    // text is right only while its format is equal as well.
    tf->setText("100%");
    EXPECT_GT(tf->contentVersion(), v);
    EXPECT_GT(tf->textWidth(), width);
    v = tf->contentVersion();
    tf->setText("99%");
    EXPECT_GT(tf->contentVersion(), v);
}

TEST_F(LockFont, ReplacesEveryRequestedFamily) {
    auto latin = field("a", {.font = "DejaVu Serif"});
    EXPECT_EQ(latin->fontFamilyAt(0), "DejaVu Serif");
    auto kai = field("楷", {.font = "楷体"});
    EXPECT_EQ(kai->fontFamilyAt(0), "WenQuanYi Micro Hei");  // the first fallback with the glyph

    rt::Fonts::instance().setLockFont("Droid Sans Fallback");
    // The text is the same as before, yet the new lock has to show in the family, so equal text
    // alone is no reason to keep the old layout.
    kai->setText("楷");  // laid out again under the lock
    EXPECT_EQ(kai->fontFamilyAt(0), "Droid Sans Fallback");
    EXPECT_EQ(kai->getTextFormat().font, "楷体");  // the format keeps what was asked for
    rt::Fonts::instance().setLockFont("DejaVu Sans");
    EXPECT_EQ(field("a", {.font = "DejaVu Serif"})->fontFamilyAt(0), "DejaVu Sans");
    // Index 5 lies past the single character, and the query answers without raising.
    EXPECT_EQ(latin->fontFamilyAt(5), "");
}

TEST(TextField, ParagraphsAlignInTheBoxWithOrWithoutWrap) {
    using A = TextFormat::Align;
    for (bool wrap : {false, true})
        for (auto [align, factor] : {std::pair{A::Left, 0.0}, {A::Center, 0.5}, {A::Right, 1.0}}) {
            SCOPED_TRACE(testing::Message() << "wrap " << wrap << " align " << static_cast<int>(align));
            auto tf = field("left\nab", {.size = 12});
            tf->setWidth(200);
            tf->setWordWrap(wrap);
            // Indexes 0 to 3 are "left", 4 is the line break, 5 is "a" and 6 is "b". Formatting
            // "b" alone must align the whole second paragraph.
            tf->setTextFormat({.align = align}, 6);  // the second paragraph only
            // Three quarters of the text height below the top gutter falls inside the second of
            // two lines; one quarter falls inside the first.
            double y = 2 + tf->textHeight() * 0.75;
            // The free space is 200 less both gutters, 196, less the width of "ab". If "ab" were
            // 12 wide, Center would start at 2 + 92 = 94 and Right at 2 + 184 = 186. The tolerance
            // covers the half-unit steps of the search.
            EXPECT_NEAR(xOf(*tf, 5, y), 2 + (196 - field("ab")->textWidth()) * factor, 1);
            EXPECT_NEAR(xOf(*tf, 0, 2 + tf->textHeight() * 0.25), 2, 1);
            EXPECT_EQ(tf->getTextFormat(5).align, align);  // the whole paragraph takes it
        }
}

TEST(TextField, LeadingAddsSpaceBetweenLinesOnly) {
    auto plain = field("一\n二\n三", {.size = 20});
    auto spaced = field("一\n二\n三", {.size = 20, .leading = 10});
    // Three lines have two gaps of 10, which makes 20; nothing is added below the last line.
    EXPECT_DOUBLE_EQ(spaced->textHeight(), plain->textHeight() + 20);
    auto wrapped = field("一二三", {.size = 20, .leading = 10});
    wrapped->setWordWrap(true);
    // A width of 30 leaves 26 inside the gutters, room for one character of size 20 but not for
    // two. Breaks made by wrapping must then take the same leading as line breaks in the text.
    wrapped->setWidth(30);
    ASSERT_EQ(wrapped->numLines(), 3);
    EXPECT_DOUBLE_EQ(wrapped->textHeight(), spaced->textHeight());
}
