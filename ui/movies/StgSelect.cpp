#include "ui/movies/StgSelect.h"

#include <cmath>
#include <cstdlib>

#include "core/GameConfig.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TouchEvent.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

std::shared_ptr<rt::Sprite> pageButton(int dir) {
    auto button = std::make_shared<rt::Sprite>();
    button->addChild(UIArt::box(-20, -12, 40, 24, UIArt::NIGHT, 0.8));
    button->addChild(UIArt::arrow(dir, 14, UIArt::GOLD));
    button->buttonMode = true;
    return button;
}

}  // namespace

StgSelect::StgSelect() : MovieClip(2) {
    place(1, 2, "backdrop", [] {
        auto shape = UIArt::box(0, 0, 800, 600, 0x0B1020, 1, 0);
        auto& g = shape->graphics;
        g.beginFill(0x16203A);
        g.drawRect(0, 0, 800, 70);
        g.endFill();
        g.beginFill(0x8A1C1C);
        g.drawRect(0, 500, 800, 100);
        g.endFill();
        return shape;
    });
    // Right of the top-left corner, where the phone's select pad shows its back button.
    place(1, 2, "title", [] { return UIArt::caption("SELECT  选择角色", 26, 0xFFFFFF); }).at(112, 18);
    place(1, 2, "bg", [] { return std::make_shared<rt::Sprite>(); });
    place(1, 2, "up", [] { return pageButton(-2); }).at(720, 35);
    place(1, 2, "down", [] { return pageButton(2); }).at(770, 35);
    downListener_ = [this](rt::Event&) { pageDown(); };
    upListener_ = [this](rt::Event&) { pageUp(); };
    frameListener_ = [this](rt::Event&) { step(); };
    frame(2, [this] {
        stop();
        setUpPages();
    });
}

void StgSelect::setUpPages() {
    stops_.clear();
    for (int i = 0; i < 5; ++i) stops_.push_back(-PAGE * i);
    target_ = 0;
    enabled_ = true;
    const char* type = GameConfig::TOUCH_MODE ? rt::TouchEvent::TOUCH_TAP : rt::MouseEvent::CLICK;
    if (auto down = getChildByName("down")) down->addEventListener(type, downListener_);
    if (auto up = getChildByName("up")) up->addEventListener(type, upListener_);
}

void StgSelect::pageDown() {
    auto bg = getChildByName("bg");
    if (!bg || !enabled_) return;
    const long want = std::lround(std::abs(bg->y) + PAGE);
    for (double s : stops_)
        if (std::lround(std::abs(s)) == want) return scrollTo(s);
}

void StgSelect::pageUp() {
    auto bg = getChildByName("bg");
    if (!bg || !enabled_) return;
    const long want = std::lround(std::abs(bg->y) - PAGE);
    if (want < 0) return;
    for (double s : stops_)
        if (std::lround(std::abs(s)) == want) return scrollTo(s);
}

void StgSelect::scrollTo(double target) {
    target_ = target;
    scrolling_ = true;
    enabled_ = false;
    addEventListener(rt::Event::ENTER_FRAME, frameListener_);
}

void StgSelect::step() {
    auto bg = getChildByName("bg");
    if (!bg) return;
    const double d = target_ - bg->y;
    if (std::abs(d) <= SPEED) {
        bg->y = target_;
        enabled_ = true;
        scrolling_ = false;
        removeEventListener(rt::Event::ENTER_FRAME, frameListener_);
        return;
    }
    bg->y += d > 0 ? SPEED : -SPEED;
}

}  // namespace qarn::uimovies
