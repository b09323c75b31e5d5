#pragma once
// Makes the game's bitmap font: the page picture and its description in the AngelCode
// BMFont XML form, with the page file named relative to the XML.
//
//   fontgen::FontGenerator gen;                 // default settings: "font1"
//   gen.writeTo("build/app/assets/font");       // font1.xml and font1.png
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/fontgen/FontSettings.h"

namespace fontgen {

struct BitmapFontFiles {
    std::string xml;
    std::vector<std::uint8_t> png;
};

class FontGenerator {
public:
    explicit FontGenerator(FontSettings settings = {});

    // Both files in memory; the same settings and font file always give the same bytes.
    // Throws std::runtime_error when the font is not installed or cannot draw the set.
    BitmapFontFiles generate() const;
    // Writes `<face>.xml` and the page file into `dir` (created when missing).
    void writeTo(const std::filesystem::path& dir) const;

    const FontSettings& settings() const { return settings_; }

private:
    FontSettings settings_;
};

}  // namespace fontgen
