/*
 * Finds a font file through the machine's fontconfig, then opens it in a configuration that holds
 * nothing else. locate() yields a path, the constructor takes one, and fontMap() then serves Pango
 * layouts for as long as the object lives.
 */
#include "tools/fontgen/FontSource.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <memory>
#include <stdexcept>

namespace fontgen {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// A pattern can list several family names, so each index is tried until fontconfig reports no
// further value. The comparison is exact.
bool hasFamily(FcPattern* p, const std::string& family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (family == reinterpret_cast<const char*>(value)) return true;
    return false;
}

}  // namespace

std::string FontSource::locate(const std::string& family, const std::string& style) {
    Pattern want(FcPatternCreate());
    FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(want.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    // Both substitutions must precede FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(nullptr, want.get(), &result));
    FcChar8* file = nullptr;
    FcChar8* foundStyle = nullptr;
    if (!found || !hasFamily(found.get(), family) ||
        FcPatternGetString(found.get(), FC_STYLE, 0, &foundStyle) != FcResultMatch ||
        style != reinterpret_cast<const char*>(foundStyle) ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error("font not installed: " + family + " " + style);
    // The string belongs to the pattern `found`; returning std::string copies it before the
    // pattern is destroyed.
    return reinterpret_cast<const char*>(file);
}

FontSource::FontSource(const std::string& file) : file_(file) {
    config_ = FcConfigCreate();
    if (!FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(file.c_str()))) {
        // A throwing constructor gets no destructor call, so the configuration is released here.
        FcConfigDestroy(config_);
        throw std::runtime_error("cannot read font file: " + file);
    }
    // The FreeType kind is requested because the cast below needs a fontconfig-based map.
    map_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), config_);
}

FontSource::~FontSource() {
    g_object_unref(map_);
    FcConfigDestroy(config_);
}

}  // namespace fontgen
