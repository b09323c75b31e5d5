/*
 * Builds the foreground props from small drawing functions and places them along one base line.
 * Each prop is a one-frame clip drawn upwards from its own origin, so the point given to it on
 * placement is where its foot stands.
 */
#include "HarbourFront.h"

#include <memory>
#include <string>

#include "HarbourLayout.h"
#include "Scenery.h"

namespace harbour {

namespace {

using namespace kit::scenery;

// Props are set 8 to 12 px below this line, so their feet are not all level.
constexpr double kBase = kBottom - kit::StageLayout::kFrontSink;

// Sizes grow with scale but outline widths do not: 1.2 gives a barrel of 55.2 by 74.4 px.
std::shared_ptr<kit::PropClip> barrel(double scale) {
    return std::make_shared<kit::PropClip>(1, [scale](rt::Graphics& g, int) {
        const double w = 46 * scale, h = 62 * scale;
        rounded(g, -w / 2, -h, w, h, 14 * scale, 0x5C3A22, 2.5);
        // Shifting a hoop up by half its thickness centres it at 20% or 80% of the height.
        for (double y : {0.2, 0.8}) block(g, -w / 2, -h * (1 - y) - 3 * scale, w, 6 * scale, 0x2E2A2A, 1.5);
        block(g, -w * 0.3, -h + 6 * scale, w * 0.12, h - 12 * scale, 0x7A5232, 0);
    });
}

std::shared_ptr<kit::PropClip> ropeCoil() {
    return std::make_shared<kit::PropClip>(1, [](rt::Graphics& g, int) {
        // Each turn lies 7 px higher and has a radius 6 px smaller, from 40 down to 22.
        for (int i = 0; i < 4; ++i) ellipse(g, 0, -8 - i * 7, 40 - i * 6, 10, 0xB59A6A, 2);
    });
}

// A fishing net heaped over a crate, its mesh drawn over the heap.
std::shared_ptr<kit::PropClip> net() {
    return std::make_shared<kit::PropClip>(1, [](rt::Graphics& g, int) {
        block(g, -50, -50, 100, 50, 0x7A5636, 2);
        polygon(g, {{-70, 0}, {-56, -58}, {-10, -72}, {40, -60}, {72, 0}}, 0x3E5A50, 2);
        g.lineStyle(1, 0x8EA89A, 0.8);
        // Strands lean inwards to follow the heap: the one from x -60 ends at -36.
        for (double x = -60; x <= 60; x += 12) {
            g.moveTo(x, 0);
            g.lineTo(x * 0.6, -62);
        }
        // The cross strands shorten as they rise, from about 126 px at y -10 to 115 px at y -58.
        for (double y = -10; y > -62; y -= 12) {
            g.moveTo(-64 + (-y) * 0.1, y);
            g.lineTo(64 - (-y) * 0.12, y);
        }
        g.lineStyle();
    });
}

}  // namespace

HarbourFront::HarbourFront() : MovieClip(1) {
    place(1, 1, "barrel0", [] { return barrel(1.2); }).at(-40, kBase + 8);
    place(1, 1, "barrel1", [] { return barrel(1); }).at(10, kBase + 12);
    place(1, 1, "coil", [] { return ropeCoil(); }).at(420, kBase + 10);
    place(1, 1, "net", [] { return net(); }).at(980, kBase + 12);
    place(1, 1, "barrel2", [] { return barrel(1.1); }).at(1500, kBase + 10);
    place(1, 1, "coil1", [] { return ropeCoil(); }).at(1640, kBase + 8);
}

}  // namespace harbour
