#include "utils/MCUtils.h"

#include <cmath>
#include <numbers>

#include "rt/ColorMatrixFilter.h"

namespace qarn {

bool MCUtils::hasFrameLabel(const rt::MovieClipPtr& mc, std::string_view label) { return mc && mc->hasLabel(label); }

std::array<double, 20> MCUtils::hueMatrix(double hue) {
    const double a = hue * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    constexpr double r = 0.213, g = 0.715, b = 0.072;
    return {
        r + c * (1 - r) - s * r, g - c * g - s * g,       b - c * b + s * (1 - b), 0, 0,
        r - c * r + s * 0.143,   g + c * (1 - g) + s * 0.140, b - c * b - s * 0.283, 0, 0,
        r - c * r - s * (1 - r), g - c * g + s * g,       b + c * (1 - b) + s * b, 0, 0,
        0,                       0,                       0,                       1, 0,
    };
}

void MCUtils::setHUE(rt::DisplayObject& d, double hue) {
    d.filters.clear();
    if (hue == 0) return;
    auto m = hueMatrix(hue);
    d.filters.push_back(std::make_shared<rt::ColorMatrixFilter>(m));
}

}  // namespace qarn
