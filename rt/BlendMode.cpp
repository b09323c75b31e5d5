/*
 * Converts blend modes to and from their text names through one table, searched by name in one
 * direction and by mode in the other.
 */
#include "rt/BlendMode.h"

#include <array>
#include <utility>

namespace rt {

namespace {
// A new mode needs a row here and a larger count, or it prints as "normal".
constexpr std::array<std::pair<std::string_view, BlendMode>, 14> kModes{{
    {"normal", BlendMode::Normal},     {"layer", BlendMode::Layer},        {"add", BlendMode::Add},
    {"subtract", BlendMode::Subtract}, {"lighten", BlendMode::Lighten},    {"darken", BlendMode::Darken},
    {"multiply", BlendMode::Multiply}, {"screen", BlendMode::Screen},      {"overlay", BlendMode::Overlay},
    {"hardlight", BlendMode::HardLight}, {"difference", BlendMode::Difference}, {"invert", BlendMode::Invert},
    {"alpha", BlendMode::Alpha},       {"erase", BlendMode::Erase},
}};
}  // namespace

BlendMode blendModeFromText(std::string_view text) {
    // The match is exact, case included: "Add" falls through to Normal.
    for (auto& [name, mode] : kModes)
        if (name == text) return mode;
    return BlendMode::Normal;
}

std::string blendModeText(BlendMode mode) {
    for (auto& [name, m] : kModes)
        if (m == mode) return std::string(name);
    return "normal";
}

}  // namespace rt
