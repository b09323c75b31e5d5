#include "ui/movies/McWinAll.h"

#include <memory>

#include "rt/Shape.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

std::shared_ptr<rt::Shape> trophy() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.lineStyle(3, 0x996600);
    g.beginFill(UIArt::GOLD);
    g.moveTo(-60, 0);
    g.lineTo(60, 0);
    g.lineTo(40, 90);
    g.lineTo(-40, 90);
    g.lineTo(-60, 0);
    g.endFill();
    g.beginFill(UIArt::GOLD);
    g.drawRect(-10, 90, 20, 40);
    g.drawRect(-45, 130, 90, 20);
    g.endFill();
    return shape;
}

}  // namespace

McWinAll::McWinAll() : MovieClip(1) {
    place(1, 1, "frame", [] {
        auto frame = std::make_shared<rt::Shape>();
        frame->graphics.beginFill(0x000000, 0);
        frame->graphics.drawRect(0, 0, 800, 360);
        frame->graphics.endFill();
        return frame;
    });
    place(1, 1, "trophy", trophy).at(400, 20);
    place(1, 1, "line", [] { return UIArt::centredCaption("ALL STAGES CLEARED", 44, UIArt::GOLD); }).at(400, 200);
    place(1, 1, "line_cn", [] { return UIArt::centredCaption("全部关卡通过 · 感谢游玩", 26, UIArt::WHITE); })
        .at(400, 270);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
