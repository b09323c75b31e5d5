/*
 * Checks the bitmap font in the app's asset folder from three sides: the XML description against
 * the pixels of its page picture, the generator's output against the two files on disk, and the
 * generator's refusal of settings it cannot draw. The first test works from the files alone, read
 * through pugixml and cairo, while the other two run FontGenerator in the test process. The tests
 * write nothing and share only a constant folder path, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>

#include "tools/fontgen/FontGenerator.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFontDir = fs::path(QARN_APP_DIR) / "assets/font";

std::vector<std::uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The empty braces make the end-of-stream iterator, so the pair constructor reads the whole
    // file. A file that does not open gives an empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
}

// The page picture with straight (not premultiplied) channel access.
class Page {
public:
    explicit Page(const fs::path& png)
        : surface_(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {}
    // For a picture it cannot read, cairo returns an error surface rather than null, so this has
    // to be asked before sizes or pixels are used.
    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    std::uint32_t argb(int x, int y) const {
        // Cairo may pad its rows, so a row starts at y times the stride in bytes, not at y times
        // the width.
        const auto* row = cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    int alpha(int x, int y) const { return int(argb(x, y) >> 24); }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

struct Rect {
    int x, y, w, h;
};

}  // namespace

TEST(BitmapFont, ShippedFontDescribesEveryGlyphInsideItsPage) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kFontDir / "font1.xml").c_str()));
    const pugi::xml_node font = doc.child("font");
    EXPECT_STREQ(font.child("info").attribute("face").value(), "font1");
    EXPECT_GT(font.child("info").attribute("size").as_int(), 0);
    const pugi::xml_node common = font.child("common");
    EXPECT_EQ(common.attribute("pages").as_int(), 1);
    const pugi::xml_node page = font.child("pages").child("page");
    // The default of -1 makes a missing id fail; a default of 0 would pass for page 0.
    EXPECT_EQ(page.attribute("id").as_int(-1), 0);
    const Page pic(kFontDir / page.attribute("file").value());  // relative to the XML's folder
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(common.attribute("scaleW").as_int(), pic.width());
    EXPECT_EQ(common.attribute("scaleH").as_int(), pic.height());

    const pugi::xml_node chars = font.child("chars");
    std::set<unsigned> ids;
    std::vector<Rect> rects;
    for (pugi::xml_node c : chars.children("char")) {
        const unsigned id = c.attribute("id").as_uint();
        SCOPED_TRACE("char " + std::to_string(id));
        EXPECT_TRUE(ids.insert(id).second) << "listed twice";
        const Rect r{c.attribute("x").as_int(), c.attribute("y").as_int(), c.attribute("width").as_int(),
                     c.attribute("height").as_int()};
        // Fatal, because the pixel loops below read the page without a bounds check of their own.
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= pic.width() &&
                    r.y + r.h <= pic.height());
        EXPECT_EQ(r.h, common.attribute("lineHeight").as_int());
        // Cells overlap only if they do so on both axes. The strict comparisons let neighbours
        // touch: x 0 with width 10 and a cell at x 10 share no column.
        for (const Rect& o : rects)
            EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h) << "overlaps a cell";
        rects.push_back(r);

        // The game draws glyphs 5 pixels higher and cuts those rows: they must be empty.
        for (int y = r.y; y < r.y + 5; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ASSERT_EQ(pic.alpha(x, y), 0) << "ink in the cut-off rows";
        int inked = 0, whiteCore = 0, darkEdge = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const std::uint32_t p = pic.argb(x, y);
                inked += (p >> 24) > 0;
                whiteCore += p == 0xFFFFFFFFu;
                // Blue is looked at only where alpha is 0xFF, since cairo multiplies colour by
                // alpha: a white pixel at alpha 0x30 would read 0x30 and pass for dark.
                darkEdge += (p >> 24) == 0xFF && (p & 0xFF) < 0x40;
            }
        if (id == ' ') {
            EXPECT_EQ(inked, 0);
        } else {
            // White for tinting, outlined in a dark colour.
            EXPECT_GT(whiteCore, 0);
            EXPECT_GT(darkEdge, 0);
        }
    }
    EXPECT_EQ(chars.attribute("count").as_uint(), ids.size());
    std::set<unsigned> printable;
    for (unsigned id = 32; id <= 126; ++id) printable.insert(id);
    EXPECT_EQ(ids, printable);
}

TEST(BitmapFont, GenerationIsDeterministicAndIsWhatTheBuildShips) {
    const fontgen::FontGenerator gen;
    const fontgen::BitmapFontFiles a = gen.generate();
    const fontgen::BitmapFontFiles b = gen.generate();
    EXPECT_EQ(a.xml, b.xml);
    EXPECT_EQ(a.png, b.png);
    // Wrapping the comparison in EXPECT_TRUE keeps a mismatch from printing both files byte by
    // byte.
    EXPECT_TRUE(std::vector<std::uint8_t>(a.xml.begin(), a.xml.end()) == readFile(kFontDir / "font1.xml"));
    EXPECT_TRUE(a.png == readFile(kFontDir / "font1.png"));
}

// Each settings object changes one field of the defaults, which draw without an error in the test
// above, so the exception comes from that field.
TEST(BitmapFont, RefusesFontsAndGlyphSetsItCannotDraw) {
    fontgen::FontSettings missingFamily;
    missingFamily.family = "No Such Family";
    fontgen::FontSettings missingStyle;
    missingStyle.style = "Ultra Condensed Hairline";
    fontgen::FontSettings missingGlyph;
    missingGlyph.chars = {U'A', U'中'};  // not in the font, and no fallback to other fonts
    fontgen::FontSettings narrowPage;
    narrowPage.pageWidth = 16;
    for (const fontgen::FontSettings& s : {missingFamily, missingStyle, missingGlyph, narrowPage})
        EXPECT_THROW(fontgen::FontGenerator(s).generate(), std::runtime_error) << s.family << " " << s.style;
}
