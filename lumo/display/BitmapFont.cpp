/*
 * Reads a glyph table out of the font XML once, then lays texts out against it. translate works in
 * two passes: the first places glyphs and finds the total width, the second copies them from the
 * page into a picture of that size.
 */
#include "lumo/display/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glib.h>

namespace lumo {

namespace {

constexpr uint32_t kSpace = 32;

// The UTF-16 units of a UTF-8 text (invalid bytes become replacement characters).
std::vector<uint16_t> utf16Units(std::string_view text) {
    // The length is passed because a string_view need not end in a zero byte. Repairing comes
    // first, since the UTF-16 conversion returns null on invalid input.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    glong count = 0;
    // A character above U+FFFF becomes two units, each looked up as its own code.
    gunichar2* units = g_utf8_to_utf16(valid, -1, nullptr, &count, nullptr);
    std::vector<uint16_t> out(units, units + (units ? count : 0));
    g_free(units);
    g_free(valid);
    return out;
}

}  // namespace

pugi::xml_node BitmapFont::fontElement(const pugi::xml_node& fontXML) {
    if (auto font = fontXML.child("font")) return font;
    return fontXML;
}

BitmapFont::BitmapFont(const pugi::xml_node& fontXML, std::shared_ptr<rt::BitmapData> fontBitmap)
    : page_(std::move(fontBitmap)) {
    auto font = fontElement(fontXML);
    spaceSize_ = font.child("info").attribute("size").as_int();
    for (auto c : font.child("chars").children("char")) {
        InsCharVO vo;
        vo.id = c.attribute("id").value();
        vo.sx = c.attribute("x").as_int();
        vo.sy = c.attribute("y").as_int();
        vo.width = c.attribute("width").as_int();
        vo.height = c.attribute("height").as_int();
        vo.xoffset = c.attribute("xoffset").as_int();
        vo.yoffset = c.attribute("yoffset").as_int();
        vo.xadvance = c.attribute("xadvance").as_int();
        lineHeight_ = std::max(lineHeight_, vo.height);
        leastYOffset_ = std::min(leastYOffset_, vo.yoffset);
        chars_[c.attribute("id").as_uint()] = std::move(vo);
    }
}

std::optional<InsCharVO> BitmapFont::getChar(uint32_t code) const {
    auto it = chars_.find(code);
    if (it == chars_.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<rt::BitmapData> BitmapFont::translate(std::string_view str) const {
    double x = 0;
    std::vector<InsCharVO> placed;
    for (uint16_t c : utf16Units(str)) {
        // A non-zero spaceGap is the whole advance: charGap is not added, and a space glyph in the
        // font is ignored.
        if (c == kSpace && spaceGap != 0) {
            x += spaceGap;
            continue;
        }
        auto glyph = getChar(c);
        if (!glyph) {
            if (c == kSpace) x += spaceSize_ + charGap;
            continue;
        }
        // The glyph is a copy, so storing a position in it leaves the font's table unchanged.
        glyph->x = x;
        x += glyph->width + charGap;
        placed.push_back(std::move(*glyph));
    }
    // Takes back the last negative gap, which would cut into the final glyph. Two glyphs 20 wide
    // with charGap -8 start at 0 and 12; x ends at 24, and adding 8 gives the 32 pixels they
    // cover.
    if (charGap < 0) x -= charGap;

    const double width = std::trunc(x);
    if (width < 1 || lineHeight_ < 1) return nullptr;
    auto picture = rt::BitmapData::make(width, lineHeight_, true, 0);
    if (!page_) return picture;
    // Subtracting the least yoffset moves the highest glyph to the top row: yoffsets 4 and 10 draw
    // at 0 and 6, before offsetY.
    for (const auto& g : placed)
        picture->copyPixels(*page_, {double(g.sx), double(g.sy), double(g.width), double(g.height)},
                            {g.x + offsetX, double(g.yoffset) - leastYOffset_ + offsetY}, true);
    return picture;
}

}  // namespace lumo
