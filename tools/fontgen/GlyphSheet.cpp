/*
 * Measures every glyph of the set, packs them into cells and paints them on one cairo surface, all
 * in the constructor. The work takes three passes: the first collects ink boxes and the common
 * band of rows, the second places cells from left to right and top to bottom, the third draws.
 * They can't be merged, since the row height needs all measures and the page height needs all
 * placements. One Pango layout is reused throughout, its text replaced for each glyph. png()
 * encodes the finished surface afterwards.
 */
#include "tools/fontgen/GlyphSheet.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/fontgen/FontSource.h"

namespace fontgen {

namespace {

template <typename T>
struct GObjectDeleter {
    void operator()(T* p) const { g_object_unref(p); }
};
template <typename T>
using GObject = std::unique_ptr<T, GObjectDeleter<T>>;

std::string utf8(char32_t c) {
    gchar buf[8] = {};
    // The call writes no terminator, so the string is built from the returned length.
    const gint n = g_unichar_to_utf8(static_cast<gunichar>(c), buf);
    return std::string(buf, static_cast<std::size_t>(n));
}

// Rounds towards minus infinity: -100 units give -1, where a plain cast would give 0 and cut ink
// left of the pen.
int floorPx(int pangoUnits) { return static_cast<int>(std::floor(pangoUnits / double(PANGO_SCALE))); }
int ceilPx(int pangoUnits) { return static_cast<int>(std::ceil(pangoUnits / double(PANGO_SCALE))); }

// Where one glyph's ink lies relative to its pen position at the layout's top, in pixels.
struct Measure {
    // Right and bottom are exclusive edges, so right minus left is the width.
    int inkLeft = 0, inkRight = 0, inkTop = 0, inkBottom = 0, advance = 0;
    bool blank = true;
};

// 300 gives 512, 512 stays 512, and anything below 2 gives 1.
int smallestPowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

}  // namespace

GlyphSheet::GlyphSheet(const FontSource& source, const FontSettings& settings) {
    GObject<PangoContext> context(pango_font_map_create_context(source.fontMap()));
    // Fixed rendering options: no hinting, so glyph shapes and advances depend on the
    // font file alone.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context.get(), 96);

    PangoFontDescription* desc = pango_font_description_from_string(
        (settings.family + " " + settings.style).c_str());
    // An absolute size is in device units, so pixelSize 26 means 26 pixels whatever the
    // resolution.
    pango_font_description_set_absolute_size(desc, settings.pixelSize * PANGO_SCALE);
    GObject<PangoLayout> layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), desc);
    pango_font_description_free(desc);

    std::vector<Measure> measures;
    // The band starts inverted; if no glyph has ink it stays so, which the check after the loop
    // detects.
    int bandTop = INT_MAX, bandBottom = INT_MIN, baseline = 0;
    for (char32_t c : settings.chars) {
        const std::string text = utf8(c);
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        // The map holds a single font, so a missing glyph shows up here instead of being borrowed
        // from another font.
        if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
            throw std::runtime_error("font has no glyph for U+" + std::to_string(unsigned(c)));
        PangoRectangle ink, logical;
        pango_layout_get_extents(layout.get(), &ink, &logical);
        baseline = pango_layout_get_baseline(layout.get());
        Measure m;
        m.advance = static_cast<int>(std::lround(logical.width / double(PANGO_SCALE)));
        m.blank = ink.width == 0 || ink.height == 0;
        if (!m.blank) {
            // Edges round outwards before the outline is added, so partly covered pixels stay
            // inside the box.
            m.inkLeft = floorPx(ink.x) - settings.outline;
            m.inkRight = ceilPx(ink.x + ink.width) + settings.outline;
            m.inkTop = floorPx(ink.y) - settings.outline;
            m.inkBottom = ceilPx(ink.y + ink.height) + settings.outline;
            bandTop = std::min(bandTop, m.inkTop);
            bandBottom = std::max(bandBottom, m.inkBottom);
        }
        measures.push_back(m);
    }
    if (bandTop > bandBottom) throw std::runtime_error("no visible glyph in the set");

    // Every cell spans the same rows, so every glyph has yoffset 0 and sits on one
    // baseline; the band of ink of the whole set starts padTop rows down.
    lineHeight_ = settings.padTop + (bandBottom - bandTop);
    // With padTop 5 and bandTop 3 the layout starts at row 2, which puts the highest ink at row 5.
    const int penY = settings.padTop - bandTop;  // layout top inside a cell
    base_ = penY + ceilPx(baseline);
    pageWidth_ = settings.pageWidth;

    int x = settings.spacing, y = settings.spacing;
    for (std::size_t i = 0; i < settings.chars.size(); ++i) {
        const Measure& m = measures[i];
        GlyphCell cell;
        cell.id = settings.chars[i];
        cell.blank = m.blank;
        // The cell keeps padX on both sides of the advance, widened where ink sticks out.
        const int left = std::min(-settings.padX, m.blank ? 0 : m.inkLeft);
        // With padX 4, advance 10 and ink from -1 to 12, left is -4, right is 14 and the cell is
        // 18 wide; ink starting at -6 would move left to -6.
        const int right = std::max(m.advance + settings.padX, m.blank ? 0 : m.inkRight);
        cell.width = right - left;
        cell.height = lineHeight_;
        cell.xoffset = left;
        cell.xadvance = m.advance;
        // Tested before wrapping, because a new row can't help such a cell. A 512 page with
        // spacing 1 takes cells up to 510.
        if (cell.width + 2 * settings.spacing > pageWidth_)
            throw std::runtime_error("glyph wider than the page: U+" + std::to_string(unsigned(cell.id)));
        // For cells 18 wide, x runs 1, 20, 39 and so on; at 495 the sum is 514, so the 27th cell
        // starts a new row.
        if (x + cell.width + settings.spacing > pageWidth_) {
            x = settings.spacing;
            y += lineHeight_ + settings.spacing;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width + settings.spacing;
        cells_.push_back(cell);
    }
    pageHeight_ = smallestPowerOfTwoAtLeast(y + lineHeight_ + settings.spacing);

    page_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageWidth_, pageHeight_);
    cairo_t* cr = cairo_create(page_);
    pango_cairo_update_context(cr, context.get());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on the path, so an outline of 2 needs a width of 4; the fill then covers
    // the inner half.
    cairo_set_line_width(cr, 2.0 * settings.outline);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const GlyphCell& cell = cells_[i];
        if (cell.blank) continue;
        const std::string text = utf8(cell.id);
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        // Clipping can only shrink the region, so each glyph's clip is undone by the matching
        // restore.
        cairo_save(cr);
        cairo_rectangle(cr, cell.x, cell.y, cell.width, cell.height);
        cairo_clip(cr);
        // xoffset is negative for a positive padX: -4 puts the pen 4 pixels inside the cell.
        cairo_move_to(cr, cell.x - cell.xoffset, cell.y + penY);
        pango_cairo_layout_path(cr, layout.get());
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
        // Keeps the path for the fill, which must come second to stay on top of the outline.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(page_);
}

GlyphSheet::~GlyphSheet() { cairo_surface_destroy(page_); }

std::vector<std::uint8_t> GlyphSheet::png() const {
    std::vector<std::uint8_t> bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(
        page_,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo delivers the PNG in chunks; each is appended to the vector passed as closure.
            auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot encode the page: ") + cairo_status_to_string(status));
    return bytes;
}

}  // namespace fontgen
