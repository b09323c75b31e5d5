/*
 * Lays five snow drifts along the bottom edge, each a clip of its own drawn around its foot and
 * then positioned. Widths and positions are paired by index.
 */
#include "SnowDrifts.h"

#include <memory>
#include <string>

#include "Scenery.h"
#include "SnowLayout.h"

namespace snowPass {

namespace {

using namespace kit::scenery;

constexpr double kBase = kBottom - kit::StageLayout::kFrontSink;

// A drift of snow with a rock showing through, `w` wide.
std::shared_ptr<kit::PropClip> drift(double w, bool rock) {
    return std::make_shared<kit::PropClip>(1, [w, rock](rt::Graphics& g, int) {
        // The rock is drawn first, so that the snow covers its foot and only the top shows
        // through.
        if (rock) polygon(g, {{-w * 0.2, 0}, {-w * 0.1, -w * 0.34}, {w * 0.16, -w * 0.4}, {w * 0.3, 0}}, kRock, 2);
        g.lineStyle(2, kOutline);
        g.beginFill(kSnow);
        g.moveTo(-w / 2, 10);
        g.curveTo(-w * 0.3, -w * 0.3, 0, -w * 0.18);
        g.curveTo(w * 0.3, -w * 0.3, w / 2, 10);
        g.lineTo(-w / 2, 10);
        g.endFill();
        g.lineStyle();
        ellipse(g, -w * 0.1, -w * 0.08, w * 0.2, w * 0.05, kSnowShade, 0);
    });
}

}  // namespace

SnowDrifts::SnowDrifts() : MovieClip(1) {
    const double xs[] = {-80, 260, 740, 1150, 1600};
    const double ws[] = {220, 140, 180, 130, 240};
    // Even indexes get a rock, so the drifts 220, 180 and 240 wide have one. The last, centred on
    // 1600, spans 1480 to 1720 and so runs past the stage's right edge.
    for (size_t i = 0; i < std::size(xs); ++i)
        place(1, 1, "drift" + std::to_string(i), [w = ws[i], i] { return drift(w, i % 2 == 0); }).at(xs[i], kBase + 14);
}

}  // namespace snowPass
