/*
 * Builds the sliding front layer from five bushes of different sizes and one shape of grass
 * blades, all set from kBottom - kFrontSink.
 */
#include "Map0Front.h"

#include <cstdlib>
#include <string>

#include "Map0Bush.h"
#include "Map0Layout.h"
#include "rt/Shape.h"

namespace map0 {

namespace {

// Blades of grass over the bottom edge; wider than the stage, since the layer slides.
std::shared_ptr<rt::Shape> blades() {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics;
    g.beginFill(0x1E3F22);
    for (double x = -160; x < kWidth + 160; x += 14) {
        // Taking abs before the remainder keeps heights within 10 to 22 for negative x too: x =
        // -160 gives 1120 % 13 = 2, so 12.
        double h = 10 + std::abs(static_cast<int>(x * 7)) % 13;
        g.moveTo(x, kBottom - kFrontSink);
        g.lineTo(x + 5, kBottom - kFrontSink - h);
        g.lineTo(x + 10, kBottom - kFrontSink);
    }
    g.endFill();
    return s;
}

}  // namespace

Map0Front::Map0Front() : MovieClip(1) {
    const double xs[] = {-60, 300, 760, 1180, 1560};
    const double sizes[] = {1.2, 0.9, 1.0, 0.8, 1.3};
    for (size_t i = 0; i < std::size(xs); ++i)
        place<Map0Bush>(1, 1, "bush" + std::to_string(i)).at(xs[i], kBottom - kFrontSink + 6).scale(sizes[i], sizes[i]);
    place(1, 1, "blades", [] { return blades(); });
}

}  // namespace map0
