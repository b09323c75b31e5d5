#include "ui/movies/StgSelect.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "core/GameConfig.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TouchEvent.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

std::shared_ptr<rt::Sprite> pageButton(int dir) {
    auto button = std::make_shared<rt::Sprite>();
    button->addChild(UIArt::plate(-20, -13, 40, 26, 6, 0x2C3A5C, 0x121A30, UIArt::GOLD, 1.5));
    button->addChild(UIArt::arrow(dir, 14, UIArt::GOLD));
    button->buttonMode = true;
    return button;
}

// The band across the top, its gold edge stepping down to the right.
std::shared_ptr<rt::Shape> band() {
    auto band = std::make_shared<rt::Shape>();
    auto& g = band->graphics;
    g.beginGradientFill(rt::GradientType::Linear, {0x26305A, 0x10162E}, {0.95, 0.95}, {0, 255},
                        rt::Graphics::gradientBox(800, 64, std::numbers::pi / 2));
    g.moveTo(0, 0);
    g.lineTo(800, 0);
    g.lineTo(800, 50);
    g.lineTo(360, 50);
    g.lineTo(340, 64);
    g.lineTo(0, 64);
    g.lineTo(0, 0);
    g.endFill();
    g.beginFill(UIArt::GOLD);
    g.moveTo(0, 64);
    g.lineTo(340, 64);
    g.lineTo(360, 50);
    g.lineTo(800, 50);
    g.lineTo(800, 53);
    g.lineTo(362, 53);
    g.lineTo(342, 67);
    g.lineTo(0, 67);
    g.endFill();
    return band;
}

// Behind everything: the backdrop lit from behind the board, the sides' colours glowing up
// from the floor where their previews stand, the floor band the previews stand on, and the
// band across the top.
std::shared_ptr<rt::Sprite> backdrop() {
    auto art = std::make_shared<rt::Sprite>();
    art->addChild(UIArt::backdrop());
    art->addChild(UIArt::rays(400, 230, 0x6A80D0, 0.16, 18));
    auto sides = std::make_shared<rt::Shape>();
    auto& g = sides->graphics;
    for (auto [x, color] : {std::pair{140.0, UIArt::P1}, std::pair{660.0, UIArt::P2}}) {
        g.beginGradientFill(rt::GradientType::Radial, {color, color}, {0.45, 0}, {0, 255},
                            rt::Graphics::gradientBox(420, 360, 0, x - 210, 330));
        g.drawRect(x - 210, 330, 420, 270);
        g.endFill();
    }
    UIArt::floorBand(g, 500, 0x3A0C10, 0x140408, 0.9);
    art->addChild(sides);
    art->addChild(UIArt::vignette());
    art->addChild(band());
    return art;
}

// A heading of the grid: English in gold, its Chinese after it.
std::shared_ptr<rt::Sprite> heading(const char* name, const char* en, const char* cn) {
    auto art = std::make_shared<rt::Sprite>();
    art->name = name;
    auto caption = UIArt::heading(en, 30, UIArt::GOLD);
    caption->x = 180;
    caption->y = 10;
    art->addChild(caption);
    auto chinese = UIArt::caption(cn, 20, UIArt::WHITE);
    chinese->x = caption->x + caption->width() / 2 + 20;  // the heading is centred on its x
    chinese->y = 18;
    art->addChild(chinese);
    return art;
}

// The headings and the board the grids lie on, hidden together in the stage step. The
// headings stand right of the top-left corner, where the phone's select pad shows its back
// button; the assists' shows only while its grid does.
std::shared_ptr<rt::Sprite> header() {
    auto art = std::make_shared<rt::Sprite>();
    art->addChild(UIArt::plate(136, 86, 528, 270, 16, 0x1A2240, 0x0C1024, UIArt::RIM, 1.5, 0.82));
    art->addChild(UIArt::corners(130, 80, 540, 282, 26, 4, UIArt::GOLD));
    art->addChild(heading(StgSelect::FIGHTER_TITLE, "SELECT", "选择角色"));
    auto assists = heading(StgSelect::ASSIST_TITLE, "ASSIST", "选择辅助");
    assists->visible = false;
    art->addChild(assists);
    return art;
}

}  // namespace

StgSelect::StgSelect() : MovieClip(2) {
    place(1, 2, "backdrop", backdrop);
    place(1, 2, "title", header);
    place(1, 2, "bg", [] { return std::make_shared<rt::Sprite>(); });
    place(1, 2, "up", [] { return pageButton(-2); }).at(720, 25);
    place(1, 2, "down", [] { return pageButton(2); }).at(770, 25);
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
