#pragma once
// A bitmap font: glyphs cut from one page picture, as a font file in the AngelCode BMFont
// XML form describes them. `translate` lays a text out into a new transparent picture.
//
//   pugi::xml_document doc;
//   doc.load_file("assets/font/font1.xml");
//   auto font = std::make_shared<lumo::BitmapFont>(doc, rt::BitmapData::loadPng("assets/font/font1.png"));
//   font->charGap = -8;                       // glyph cells overlap by 8 pixels
//   auto picture = font->translate("PLAY");
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include <pugixml.hpp>

#include "lumo/display/InsCharVO.h"
#include "rt/BitmapData.h"
#include "rt/Object.h"

namespace lumo {

class BitmapFont : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.display::BitmapFont")

    // `fontXML` is the parsed font file (the document or its `font` element). The page
    // picture stays the caller's: the font reads it and never frees it.
    BitmapFont(const pugi::xml_node& fontXML, std::shared_ptr<rt::BitmapData> fontBitmap);

    // The `font` element of a parsed font file, given the document or the element itself.
    static pugi::xml_node fontElement(const pugi::xml_node& fontXML);

    // Added after every glyph's width; may be negative.
    double charGap = 0;
    // When not 0, the advance of every space.
    double spaceGap = 0;
    // Added to every glyph's drawing position.
    double offsetX = 0;
    double offsetY = 0;

    // The text laid out in one line, a transparent picture as high as the tallest glyph.
    // None when the layout is less than one pixel wide (an empty text without a negative
    // gap, or only characters without glyphs) or the font has no glyph.
    std::shared_ptr<rt::BitmapData> translate(std::string_view str) const;

    // A copy of the glyph of a character code, none when the font lacks it.
    std::optional<InsCharVO> getChar(uint32_t code) const;
    int lineHeight() const { return lineHeight_; }
    int leastYOffset() const { return leastYOffset_; }
    // The advance of a space that has no glyph.
    int spaceSize() const { return spaceSize_; }
    const std::shared_ptr<rt::BitmapData>& page() const { return page_; }

private:
    std::shared_ptr<rt::BitmapData> page_;
    int spaceSize_ = 0;
    int lineHeight_ = 0;
    int leastYOffset_ = 999;
    std::map<uint32_t, InsCharVO> chars_;
};

using BitmapFontPtr = std::shared_ptr<BitmapFont>;

}  // namespace lumo
