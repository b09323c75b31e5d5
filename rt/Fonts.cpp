#include "rt/Fonts.h"

namespace rt {

namespace {
// Installed with the game; both hold the Chinese glyphs the captions need.
constexpr std::string_view kFallbacks = "WenQuanYi Micro Hei,Droid Sans Fallback";

std::string_view deviceAlias(std::string_view family) {
    if (family == "_sans") return "sans-serif";
    if (family == "_serif") return "serif";
    if (family == "_typewriter") return "monospace";
    return family;
}
}  // namespace

Fonts& Fonts::instance() {
    static Fonts fonts;
    return fonts;
}

std::string Fonts::familyList(std::string_view requested) const {
    std::string list(lockFont_.empty() ? deviceAlias(requested) : std::string_view(lockFont_));
    if (!list.empty()) list += ',';
    list += kFallbacks;
    return list;
}

}  // namespace rt
