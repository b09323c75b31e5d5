#pragma once
// One installed font file behind a private fontconfig configuration, so that text laid
// out with it never falls back to other fonts and never follows the machine's rendering
// settings: the same file always gives the same glyphs.
//
//   fontgen::FontSource src(fontgen::FontSource::locate("DejaVu Sans", "Bold"));
//   PangoContext* ctx = pango_font_map_create_context(src.fontMap());
#include <string>

struct _PangoFontMap;
struct _FcConfig;

namespace fontgen {

class FontSource {
public:
    // The file of the installed font of that family and style, found through the
    // machine's fontconfig. Throws std::runtime_error when no such font is installed
    // (fontconfig's nearest match of another family does not count).
    static std::string locate(const std::string& family, const std::string& style);

    // Throws std::runtime_error when the file cannot be read as a font.
    explicit FontSource(const std::string& file);
    ~FontSource();
    FontSource(const FontSource&) = delete;
    FontSource& operator=(const FontSource&) = delete;

    _PangoFontMap* fontMap() const { return map_; }
    const std::string& file() const { return file_; }

private:
    std::string file_;
    _FcConfig* config_ = nullptr;
    _PangoFontMap* map_ = nullptr;
};

}  // namespace fontgen
