#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "LumoTestSupport.h"
#include "lumo/display/BitmapFont.h"

using lumo::BitmapFont;

namespace {

// Two glyphs on a tiny page: a red "A" 20 × 10 (yoffset 2) and a green "B" 12 × 8
// (yoffset 4); no space glyph; a missing space advances 7.
constexpr const char* kTinyFont = R"(<?xml version="1.0"?>
<font>
  <info face="tiny" size="7"/>
  <pages><page id="0" file="tiny.png"/></pages>
  <chars count="2">
    <char id="65" x="0" y="0" width="20" height="10" yoffset="2"/>
    <char id="66" x="20" y="0" width="12" height="8" yoffset="4" xoffset="-1" xadvance="11"/>
  </chars>
</font>)";
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

std::shared_ptr<BitmapFont> tinyFont() {
    pugi::xml_document doc;
    doc.load_string(kTinyFont);
    auto page = rt::BitmapData::make(40, 10, true, 0);
    page->fillRect({0, 0, 20, 10}, kRed);
    page->fillRect({20, 0, 12, 8}, kGreen);
    return std::make_shared<BitmapFont>(doc, page);
}

}  // namespace

TEST(BitmapFont, ReadsGlyphRecordsWithMissingAttributesAsZero) {
    auto font = tinyFont();
    EXPECT_EQ(font->lineHeight(), 10);
    EXPECT_EQ(font->leastYOffset(), 2);
    EXPECT_EQ(font->spaceSize(), 7);
    auto a = font->getChar('A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->id, "65");
    EXPECT_EQ(a->xoffset, 0);
    EXPECT_EQ(a->xadvance, 0);
    auto b = font->getChar('B');
    ASSERT_TRUE(b);
    EXPECT_EQ(b->sx, 20);
    EXPECT_EQ(b->xoffset, -1);
    EXPECT_EQ(b->xadvance, 11);
    EXPECT_FALSE(font->getChar(' '));

    pugi::xml_document empty;
    empty.load_string("<font><info size='5'/></font>");
    BitmapFont none(empty, nullptr);
    EXPECT_EQ(none.lineHeight(), 0);
    EXPECT_EQ(none.leastYOffset(), 999);
    EXPECT_EQ(none.translate("A"), nullptr);
}

TEST(BitmapFont, LayoutWidthFollowsGapsSpacesAndMissingGlyphs) {
    struct Case {
        const char* text;
        double charGap;
        double spaceGap;
        std::optional<int> width;  // none: no picture
    };
    const Case cases[] = {
        {"A", -8, 0, 20},           // the last glyph keeps its full width
        {"AB", 0, 0, 32},
        {"AB", -8, 0, 24},          // 12 + 4, then the gap given back once
        {"A B", 0, 0, 39},          // a space without a glyph advances info/size
        {"A B", -8, 0, 23},         // ... plus the gap
        {"A B", -8, 10, 34},        // the space gap replaces both
        {"A?\xC3\xA9\xF0\x9F\x98\x80" "B", 0, 0, 32},  // characters without glyphs move nothing
        {"", -8, 0, 8},
        {"", 0, 0, std::nullopt},
        {"??", 0, 0, std::nullopt},
    };
    auto font = tinyFont();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" gap " + std::to_string(c.charGap));
        font->charGap = c.charGap;
        font->spaceGap = c.spaceGap;
        auto picture = font->translate(c.text);
        if (!c.width) {
            EXPECT_EQ(picture, nullptr);
            continue;
        }
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), *c.width);
        EXPECT_EQ(picture->height(), 10);
    }
}

TEST(BitmapFont, GlyphsAreDrawnAtTheirOffsetsAndCutAtTheEdges) {
    auto font = tinyFont();
    auto plain = font->translate("AB");
    EXPECT_EQ(plain->getPixel32(0, 0), kRed);
    EXPECT_EQ(plain->getPixel32(19, 9), kRed);
    EXPECT_EQ(plain->getPixel32(20, 1), 0u);  // B sits 2 rows lower than the least yoffset
    EXPECT_EQ(plain->getPixel32(20, 2), kGreen);
    EXPECT_EQ(plain->getPixel32(31, 9), kGreen);  // its last row is cut by the picture's height

    font->offsetX = 3;
    font->offsetY = -1;
    auto moved = font->translate("AB");
    EXPECT_EQ(moved->getPixel32(2, 0), 0u);
    EXPECT_EQ(moved->getPixel32(3, 0), kRed);    // the top row of A is cut off
    EXPECT_EQ(moved->getPixel32(3, 9), 0u);
    EXPECT_EQ(moved->getPixel32(23, 1), kGreen);
    EXPECT_EQ(moved->getPixel32(31, 5), kGreen);  // B's right side falls off the picture
}

TEST(BitmapFont, OffsetsAtTheIntegerLimitsDrawNothingOutsideThePicture) {
    // The least and the greatest yoffset are 2^32 - 1 apart; glyph places far off the
    // picture, either way, are cut like any other.
    pugi::xml_document doc;
    doc.load_string(R"(<font><info size="7"/><chars>
        <char id="65" x="0" y="0" width="20" height="10" yoffset="2147483647"/>
        <char id="66" x="20" y="0" width="12" height="8" yoffset="-2147483648"/></chars></font>)");
    auto page = rt::BitmapData::make(40, 10, true, 0);
    page->fillRect({0, 0, 40, 10}, kRed);
    BitmapFont font(doc, page);
    EXPECT_EQ(font.leastYOffset(), -2147483647 - 1);
    auto picture = font.translate("AB");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPixel32(0, 0), 0u) << "A lies 2^32 - 1 rows below";
    EXPECT_EQ(picture->getPixel32(20, 0), kRed) << "B sits at the least yoffset";
    for (double far : {4294967295.0, -4294967296.0, 1e300, -1e300, std::nan("")}) {
        picture->copyPixels(*page, {0, 0, 20, 10}, {far, 0}, true);
        picture->copyPixels(*page, {0, 0, 20, 10}, {0, far}, true);
    }
    EXPECT_EQ(picture->getPixel32(0, 0), 0u);
}

TEST(BitmapFont, LayoutsNeverChangeTheStoredGlyphs) {
    auto font = tinyFont();
    auto first = font->translate("AB");
    font->translate("BBA");
    EXPECT_TRUE(font->translate("AB")->equals(*first));
    EXPECT_EQ(font->getChar('B')->x, 0);
}

TEST(BitmapFont, GameFontSpaceAdvancesTenAndGlyphsLoseTheirTopFiveRows) {
    auto font = gameFont();
    auto page = font->page();
    auto a = *font->getChar('A');
    auto b = *font->getChar('B');
    ASSERT_GT(font->getChar(' ')->width, 10);

    auto both = font->translate("A B");
    ASSERT_NE(both, nullptr);
    const int bAt = a.width - 8 + 10;
    EXPECT_EQ(both->width(), bAt + b.width);
    EXPECT_EQ(both->height(), font->lineHeight());
    // B alone and B after "A " are the same pixels, 5 rows higher than on the page.
    auto alone = font->translate("B");
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint32_t expected = y + 5 < b.height ? page->getPixel32(b.sx + x, b.sy + y + 5) : 0u;
            ASSERT_EQ(alone->getPixel32(x, y), expected) << x << "," << y;
            ASSERT_EQ(both->getPixel32(bAt + x, y), expected) << x << "," << y;
        }
}
