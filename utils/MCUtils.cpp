/*
 * Provides stateless clip helpers: a null-tolerant label test, a manual one-frame step for child
 * clips, and a hue filter whose matrix is computed separately so that it can be used alone.
 */
#include "utils/MCUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rt/ColorMatrixFilter.h"

namespace qarn {

bool MCUtils::hasFrameLabel(const rt::MovieClipPtr& mc, std::string_view label) { return mc && mc->hasLabel(label); }

void MCUtils::stepChildren(const rt::MovieClipPtr& mc, const std::function<bool(std::string_view name)>& skip) {
    if (!mc) return;
    auto onStopFrame = [](const rt::MovieClip& clip) {
        const auto& labels = clip.labels();
        return std::any_of(labels.begin(), labels.end(), [&](const rt::MovieClip::FrameLabel& l) {
            return l.frame == clip.currentFrame() && l.name == "stop";
        });
    };
    // A copy: child scripts may add or remove children.
    const auto children = mc->children();
    for (const auto& c : children) {
        auto child = std::dynamic_pointer_cast<rt::MovieClip>(c);
        // The copied list may still hold a child that an earlier sibling's script has removed, so
        // the parent is checked again before stepping.
        if (!child || child->parent().get() != mc.get()) continue;
        if (skip(child->name)) continue;
        if (child->totalFrames() < 2 || onStopFrame(*child)) continue;
        // The scope is opened per child, before the frame changes, so that it covers the scripts
        // which the move sets off.
        rt::MovieClip::PropagateScriptErrors scope(child);
        if (child->currentFrame() == child->totalFrames())
            child->gotoAndStop(rt::Value(1));
        else
            child->nextFrame();
    }
}

std::array<double, 20> MCUtils::hueMatrix(double hue) {
    const double a = hue * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    constexpr double r = 0.213, g = 0.715, b = 0.072;
    // The three colour weights of each row sum to 1 at any angle, so greys stay as they are. At
    // hue 180 the first row is -0.574, 1.43 and 0.144; at 0 the matrix is the identity.
    return {
        r + c * (1 - r) - s * r, g - c * g - s * g,       b - c * b + s * (1 - b), 0, 0,
        r - c * r + s * 0.143,   g + c * (1 - g) + s * 0.140, b - c * b - s * 0.283, 0, 0,
        r - c * r - s * (1 - r), g - c * g + s * g,       b + c * (1 - b) + s * b, 0, 0,
        0,                       0,                       0,                       1, 0,
    };
}

void MCUtils::setHUE(rt::DisplayObject& d, double hue) {
    // Filters set by other code go too, whatever the hue, so add those after this call.
    d.filters.clear();
    if (hue == 0) return;
    auto m = hueMatrix(hue);
    d.filters.push_back(std::make_shared<rt::ColorMatrixFilter>(m));
}

}  // namespace qarn
