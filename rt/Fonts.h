#pragma once
// Device fonts: which font families text fields are drawn in. Families are found by name
// through the system's font matcher; a family that is missing, or that lacks a glyph,
// falls back to fonts that hold Chinese glyphs. A lock font, when set, replaces every
// family a format asks for (the phone sets one at start-up so that every caption is drawn
// in a font it is sure to have).
//
//   rt::Fonts::instance().setLockFont("Droid Sans Fallback");
//   rt::Fonts::instance().familyList("楷体");   // "Droid Sans Fallback,WenQuanYi Micro Hei,..."
//
// The lock applies to text laid out after it is set.
#include <string>
#include <string_view>
#include <utility>

namespace rt {

class Fonts {
public:
    static Fonts& instance();

    // An empty family clears the lock.
    void setLockFont(std::string family) { lockFont_ = std::move(family); }
    const std::string& lockFont() const { return lockFont_; }

    // The comma-separated family list handed to the font matcher for a requested family:
    // the lock font when set, otherwise the request (the device aliases "_sans", "_serif"
    // and "_typewriter" mapped to the generic families), then the fallback families.
    std::string familyList(std::string_view requested) const;

private:
    std::string lockFont_;
};

}  // namespace rt
