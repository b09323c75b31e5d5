#pragma once
// The placeholder art of each effect symbol: how many frames it shows, its frame labels
// and a painter for each shown frame. Every symbol has one more, empty, frame at its end,
// the frame the effect table never draws.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Pen.h"

namespace fx {

struct EffectArt {
    // Shown frames; the symbol has shown + 1 frames.
    int shown = 1;
    std::vector<std::pair<int, std::string>> labels;
    // Paints frame f (1 to shown) at progress t = (f - 1) / shown, so that the last shown
    // frame still shows something.
    std::function<void(Pen&, int f, double t)> paint;

    // The art of an effect symbol by its class name; a name without art gives one empty frame.
    static EffectArt of(std::string_view symbol);
};

}  // namespace fx
