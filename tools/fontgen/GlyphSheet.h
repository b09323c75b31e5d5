#pragma once
// The page picture of a bitmap font: every glyph of the set drawn white with a dark
// outline into its own cell, the cells packed in rows, and each cell's place and metrics.
#include <cstdint>
#include <vector>

#include "tools/fontgen/FontSettings.h"

struct _cairo_surface;

namespace fontgen {

class FontSource;

// One cell of the page, in the terms of the font file's `char` element.
struct GlyphCell {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    bool blank = false;  // nothing visible (the space)
};

class GlyphSheet {
public:
    // Lays out and draws every glyph of `settings.chars`. Throws std::runtime_error when
    // the font has no glyph for one of them or the cells do not fit the page width.
    GlyphSheet(const FontSource& source, const FontSettings& settings);
    ~GlyphSheet();
    GlyphSheet(const GlyphSheet&) = delete;
    GlyphSheet& operator=(const GlyphSheet&) = delete;

    const std::vector<GlyphCell>& cells() const { return cells_; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    // The page as PNG bytes.
    std::vector<std::uint8_t> png() const;

private:
    std::vector<GlyphCell> cells_;
    int pageWidth_ = 0, pageHeight_ = 0, lineHeight_ = 0, base_ = 0;
    _cairo_surface* page_ = nullptr;
};

}  // namespace fontgen
