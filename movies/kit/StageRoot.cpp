#include "StageRoot.h"

#include "rt/Shape.h"

namespace kit {

namespace {

// A marker: only its position counts. A small cross, so that a root can be looked at.
rt::DisplayObjectPtr marker() {
    auto s = std::make_shared<rt::Shape>();
    s->graphics.lineStyle(1, 0xFF00FF);
    s->graphics.moveTo(-6, 0);
    s->graphics.lineTo(6, 0);
    s->graphics.moveTo(0, -6);
    s->graphics.lineTo(0, 6);
    return s;
}

// The platforms: one span a platform, its width the platform's; the root is never shown.
rt::DisplayObjectPtr floorOf(const std::vector<StageLayout::Platform>& platforms) {
    auto floor = std::make_shared<rt::MovieClip>();
    for (const auto& p : platforms) {
        auto span = std::make_shared<rt::Shape>();
        span->graphics.beginFill(0xFF00FF, 0.5);
        span->graphics.drawRect(0, 0, p.width, 8);
        span->graphics.endFill();
        span->x = p.x;
        span->y = p.y;
        floor->addChild(span);
    }
    return floor;
}

}  // namespace

StageRoot::StageRoot(const StageLayout& layout, const StageLayers& layers) : KitClip(1) {
    at(1, [this] { stop(); });
    if (layers.bg) place(1, 1, "bg", layers.bg);
    if (layers.map) place(1, 1, "map", layers.map);
    if (layers.frontFix) place(1, 1, "front_fix", layers.frontFix);
    if (layers.front) place(1, 1, "front", layers.front);
    place(1, 1, "floor", [platforms = layout.platforms] { return floorOf(platforms); });
    place(1, 1, "line_left", marker).at(layout.left, layout.bottom);
    place(1, 1, "line_right", marker).at(layout.right, layout.bottom);
    place(1, 1, "line_bottom", marker).at(layout.width / 2, layout.bottom);
    place(1, 1, "line_player_bottom", marker).at(layout.width / 2, layout.floor);
    place(1, 1, "p1", marker).at(layout.p1x, layout.floor);
    place(1, 1, "p2", marker).at(layout.p2x, layout.floor);
}

}  // namespace kit
