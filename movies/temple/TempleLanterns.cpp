/*
 * Paints three stone lanterns and two shrubs and sets them out along the bottom of the court. Each
 * prop has its origin at its foot, so the constructor needs only a foot position and a size for
 * each, with heights measured from one shared base line.
 */
#include "TempleLanterns.h"

#include <memory>
#include <string>

#include "Scenery.h"
#include "TempleLayout.h"

namespace temple {

namespace {

using namespace kit::scenery;

constexpr double kBase = kBottom - kit::StageLayout::kFrontSink;

// Every coordinate is scaled by `s`, with y 0 at the foot: the roof's tip is at -108 * s, so a
// scale of 1.1 puts it 118.8 above the foot. The painter keeps `s` by value because the clip can
// run it after this call returns.
std::shared_ptr<kit::PropClip> stoneLantern(double s) {
    return std::make_shared<kit::PropClip>(1, [s](rt::Graphics& g, int) {
        block(g, -22 * s, -14 * s, 44 * s, 14 * s, kStoneDark, 2);
        block(g, -9 * s, -60 * s, 18 * s, 46 * s, kStone, 2);
        block(g, -20 * s, -86 * s, 40 * s, 26 * s, kStone, 2);
        block(g, -10 * s, -80 * s, 20 * s, 14 * s, 0xFFC870, 1.5);
        polygon(g, {{-32 * s, -86 * s}, {0, -108 * s}, {32 * s, -86 * s}}, kStoneDark, 2);
        ellipse(g, 0, -110 * s, 6 * s, 6 * s, kStone, 1.5);
    });
}

std::shared_ptr<kit::PropClip> shrub(double w) {
    return std::make_shared<kit::PropClip>(1, [w](rt::Graphics& g, int) {
        ellipse(g, -w * 0.25, -w * 0.22, w * 0.32, w * 0.24, 0x2A4A2A, 2);
        ellipse(g, w * 0.2, -w * 0.2, w * 0.3, w * 0.22, 0x335A32, 2);
        ellipse(g, 0, -w * 0.34, w * 0.26, w * 0.2, 0x3E6A3A, 2);
    });
}

}  // namespace

TempleLanterns::TempleLanterns() : MovieClip(1) {
    place(1, 1, "lantern0", [] { return stoneLantern(1.1); }).at(-30, kBase + 14);
    place(1, 1, "shrub0", [] { return shrub(120); }).at(380, kBase + 18);
    place(1, 1, "lantern1", [] { return stoneLantern(0.9); }).at(860, kBase + 14);
    place(1, 1, "shrub1", [] { return shrub(140); }).at(1280, kBase + 18);
    place(1, 1, "lantern2", [] { return stoneLantern(1.2); }).at(1640, kBase + 14);
}

}  // namespace temple
