/*
 * Turns a set of font settings into a PNG glyph page and the XML that describes it. generate()
 * finds the font file, opens it as a FontSource and passes that to a GlyphSheet, which does all
 * measuring and drawing in its constructor. describe() then only reads the finished cells and
 * metrics back out. writeTo() has both results in memory before it writes the first file, so a
 * missing font or glyph leaves the files on disk as they were.
 */
#include "tools/fontgen/FontGenerator.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

#include "tools/AssetFile.h"
#include "tools/fontgen/FontSource.h"
#include "tools/fontgen/GlyphSheet.h"

namespace fontgen {

namespace {

std::string describe(const FontSettings& s, const GlyphSheet& sheet) {
    pugi::xml_document doc;
    pugi::xml_node font = doc.append_child("font");
    pugi::xml_node info = font.append_child("info");
    info.append_attribute("face") = s.face.c_str();
    info.append_attribute("size") = s.pixelSize;
    // Substring test, case-sensitive: "Bold" and "Bold Oblique" both give 1, "Book" gives 0.
    info.append_attribute("bold") = s.style.find("Bold") != std::string::npos ? 1 : 0;
    info.append_attribute("italic") = 0;
    info.append_attribute("charset") = "";
    info.append_attribute("unicode") = 1;
    info.append_attribute("stretchH") = 100;
    info.append_attribute("smooth") = 1;
    info.append_attribute("aa") = 1;
    // The order is up, right, down, left, so padX 4 gives "0,4,0,4". The rows of padTop are not in
    // it; they are counted in lineHeight.
    const std::string padding = "0," + std::to_string(s.padX) + ",0," + std::to_string(s.padX);
    info.append_attribute("padding") = padding.c_str();
    const std::string spacing = std::to_string(s.spacing) + "," + std::to_string(s.spacing);
    info.append_attribute("spacing") = spacing.c_str();
    info.append_attribute("outline") = s.outline;

    pugi::xml_node common = font.append_child("common");
    common.append_attribute("lineHeight") = sheet.lineHeight();
    common.append_attribute("base") = sheet.base();
    common.append_attribute("scaleW") = sheet.pageWidth();
    common.append_attribute("scaleH") = sheet.pageHeight();
    common.append_attribute("pages") = 1;
    common.append_attribute("packed") = 0;

    pugi::xml_node page = font.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = s.pageFile.c_str();

    pugi::xml_node chars = font.append_child("chars");
    // Taken from the vector the loop walks, so it equals the number of char elements, blank cells
    // such as the space included.
    chars.append_attribute("count") = static_cast<unsigned>(sheet.cells().size());
    for (const GlyphCell& c : sheet.cells()) {
        pugi::xml_node ch = chars.append_child("char");
        ch.append_attribute("id") = static_cast<unsigned>(c.id);
        ch.append_attribute("x") = c.x;
        ch.append_attribute("y") = c.y;
        ch.append_attribute("width") = c.width;
        ch.append_attribute("height") = c.height;
        ch.append_attribute("xoffset") = c.xoffset;
        ch.append_attribute("yoffset") = c.yoffset;
        ch.append_attribute("xadvance") = c.xadvance;
        ch.append_attribute("page") = 0;
        ch.append_attribute("chnl") = 15;
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace

FontGenerator::FontGenerator(FontSettings settings) : settings_(std::move(settings)) {}

BitmapFontFiles FontGenerator::generate() const {
    // The sheet lays out text through this font's map, so the source has to exist before it and
    // stay alive while the sheet is constructed.
    const FontSource source(FontSource::locate(settings_.family, settings_.style));
    const GlyphSheet sheet(source, settings_);
    return {describe(settings_, sheet), sheet.png()};
}

void FontGenerator::writeTo(const std::filesystem::path& dir) const {
    const BitmapFontFiles files = generate();
    tools::AssetFile::write(dir / (settings_.face + ".xml"), files.xml.data(), files.xml.size());
    tools::AssetFile::write(dir / settings_.pageFile, files.png.data(), files.png.size());
}

}  // namespace fontgen
