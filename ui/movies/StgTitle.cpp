#include "ui/movies/StgTitle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/GameConfig.h"
#include "rt/Bitmap.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Navigate.h"
#include "rt/Random.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/TouchEvent.h"
#include "ui/movies/GameLogo.h"
#include "ui/movies/TitleKeyArt.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr int SHAKE_FRAMES = 17;
// The intro: the key art rises in (2 to ART_IN), the logo drops in (LOGO_FROM to LOGO_IN),
// the prompt blinks from LOGO_IN. The menu part moves the art and the logo aside by
// MENU + MOVE.
constexpr int ART_IN = 22, LOGO_FROM = 12, LOGO_IN = 30, MOVE = 14;

// Where things stand in the intro and once the menu is open.
struct Spot {
    double x, y, scale, alpha;
};
constexpr Spot ART_INTRO{20, 160, 1, 1}, ART_MENU{-150, 250, 0.82, 0.7};
constexpr Spot LOGO_INTRO{170, 16, 1, 1}, LOGO_MENU{14, 12, 0.52, 1};
constexpr Spot SPARK_INTRO{400, 80, 1, 1}, SPARK_MENU{134, 42, 0.5, 0.8};

double ease(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

void put(const rt::DisplayObjectPtr& d, const Spot& a, const Spot& b, double t) {
    if (!d) return;
    d->x = a.x + (b.x - a.x) * t;
    d->y = a.y + (b.y - a.y) * t;
    d->scaleX = d->scaleY = a.scale + (b.scale - a.scale) * t;
    d->alpha = a.alpha + (b.alpha - a.alpha) * t;
}

// The logo and its subtitle, which keeps its place on the logo's blade.
void placeLogo(rt::DisplayObjectContainer& title, const Spot& from, const Spot& to, double t) {
    put(title.getChildByName("logo"), from, to, t);
    if (auto cn = title.getChildByName("logo_cn")) {
        const double s = from.scale + (to.scale - from.scale) * t;
        put(cn, from, to, t);
        cn->x += GameLogo::SUBTITLE.x * s;
        cn->y += GameLogo::SUBTITLE.y * s;
    }
}

// The backdrop: a dusk sky over the red floor, lit from behind the group, and a darker
// band on the right where the menu's rows go.
std::shared_ptr<rt::Sprite> backdrop() {
    auto art = std::make_shared<rt::Sprite>();
    auto sky = std::make_shared<rt::Shape>();
    auto& g = sky->graphics;
    g.beginGradientFill(rt::GradientType::Linear, {UIArt::DEEP, 0x1C1446, 0x5A1A36, 0x9A3A2A}, {1, 1, 1, 1},
                        {0, 110, 190, 255}, rt::Graphics::gradientBox(800, StgTitle::FLOOR_TOP, std::numbers::pi / 2));
    g.drawRect(0, 0, 800, StgTitle::FLOOR_TOP);
    g.endFill();
    art->addChild(sky);
    art->addChild(UIArt::rays(400, 380, 0xFFC080, 0.18, 22));
    auto floor = std::make_shared<rt::Shape>();
    auto& f = floor->graphics;
    UIArt::floorBand(f, StgTitle::FLOOR_TOP, 0x6A1418, 0x200408);
    f.beginGradientFill(rt::GradientType::Radial, {0xFFC070, 0xFFC070}, {0.4, 0}, {0, 255},
                        rt::Graphics::gradientBox(700, 90, 0, 50, StgTitle::FLOOR_TOP - 40));
    f.drawEllipse(50, StgTitle::FLOOR_TOP - 40, 700, 90);
    f.endFill();
    art->addChild(floor);
    return art;
}

// The shade that comes over the right half with the menu, so that its rows read clearly.
std::shared_ptr<rt::Shape> menuShade() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginGradientFill(rt::GradientType::Linear, {UIArt::DEEP, UIArt::DEEP}, {0, 0.75}, {0, 160},
                        rt::Graphics::gradientBox(560, 600, 0, 240, 0));
    g.drawRect(240, 0, 560, 600);
    g.endFill();
    return shape;
}

// A spark behind the logo whose 17 frames are 17 sizes; it keeps the one drawn at random.
class TitleShake : public rt::MovieClip {
public:
    TitleShake() : MovieClip(SHAKE_FRAMES) {
        for (int f = 1; f <= SHAKE_FRAMES; ++f) {
            place(f, f, "spark", [f] {
                auto shape = std::make_shared<rt::Shape>();
                auto& g = shape->graphics;
                g.beginGradientFill(rt::GradientType::Radial, {0xFFF0B0, 0xFFE08A}, {0.7, 0}, {0, 255},
                                    rt::Graphics::gradientBox(80 + 8 * f, 80 + 8 * f, 0, -40 - 4 * f, -40 - 4 * f));
                g.drawCircle(0, 0, 40 + 4 * f);
                g.endFill();
                return shape;
            });
        }
        frame(1, [this] { gotoAndStop(std::max(1, static_cast<int>(std::floor(rt::random() * SHAKE_FRAMES)))); });
    }
};

// The prompt, blinking by itself.
class Prompt : public rt::MovieClip {
public:
    Prompt() : MovieClip(30) {
        place(1, 30, "line", [] {
            auto line = std::make_shared<rt::Sprite>();
            line->addChild(UIArt::plate(-210, -4, 420, 40, 12, 0x2A0C14, 0x0A0206, UIArt::GOLD, 1.5, 0.75));
            line->addChild(UIArt::heading("PRESS ANY KEY  按任意键开始", 22, UIArt::WHITE));
            return line;
        });
        for (int f = 1; f <= 30; ++f)
            frame(f, [this, f] {
                if (auto line = getChildByName("line")) line->alpha = f <= 20 ? 1 : 0.25;
            });
    }
};

}  // namespace

StgTitle::StgTitle() : MovieClip(MENU_END) {
    label(MENU, "menu");
    place(1, MENU_END, "bgart", backdrop);
    place(2, MENU_END, "keyart", [] { return std::make_shared<rt::Bitmap>(std::make_shared<TitleKeyArt>()); })
        .at(ART_INTRO.x, ART_INTRO.y);
    place(MENU, MENU_END, "shade", menuShade);
    place(1, MENU_END, "shake", [] { return rt::make<TitleShake>(); }).at(SPARK_INTRO.x, SPARK_INTRO.y);
    // The logo stays clear of the menu, whose rows step down to the left from (470, 100).
    place(2, MENU_END, "logo", [] { return rt::make<GameLogo>(false); }).at(LOGO_INTRO.x, LOGO_INTRO.y);
    place(2, MENU_END, "logo_cn", GameLogo::subtitle)
        .at(LOGO_INTRO.x + GameLogo::SUBTITLE.x, LOGO_INTRO.y + GameLogo::SUBTITLE.y);
    place(LOGO_IN, INTRO_END, "press", [] { return rt::make<Prompt>(); }).at(400, 548);
    place(1, MENU_END, "btnct", [] { return std::make_shared<rt::Sprite>(); });
    place(LINK_ARMED, MENU_END, "bu2", [] {
        auto link = std::make_shared<rt::Sprite>();
        link->addChild(UIArt::plate(0, 0, 110, 30, 8, 0x2C3A5C, 0x101628, UIArt::GOLD, 1.5));
        auto caption = UIArt::caption("MORE  更多", 16, UIArt::WHITE);
        caption->x = (110 - caption->width()) / 2;
        caption->y = (30 - caption->height()) / 2;
        link->addChild(caption);
        // The key cursor's frame, shown while the menu's keys stand on the link.
        auto focus = UIArt::frame(-4, -4, 118, 38, 3, UIArt::WHITE);
        focus->name = "focus";
        focus->visible = false;
        link->addChild(focus);
        link->buttonMode = true;
        return link;
    }).at(14, 560);
    openLink_ = [](rt::Event&) { openLink(); };
    frame(1, [this] { stop(); });
    for (int f = 2; f <= INTRO_END; ++f) {
        frame(f, [this, f] {
            const double art = ease(std::min(1.0, double(f - 1) / (ART_IN - 1)));
            put(getChildByName("keyart"), {ART_INTRO.x, ART_INTRO.y + 80, 1, 0}, ART_INTRO, art);
            const double logo = ease(std::clamp(double(f - LOGO_FROM) / (LOGO_IN - LOGO_FROM), 0.0, 1.0));
            placeLogo(*this, {LOGO_INTRO.x, LOGO_INTRO.y - 140, 1.3, 0}, LOGO_INTRO, logo);
        });
    }
    for (int f = MENU; f <= MENU_END; ++f) {
        frame(f, [this, f] {
            const double t = ease(std::min(1.0, double(f - MENU + 1) / MOVE));
            put(getChildByName("keyart"), ART_INTRO, ART_MENU, t);
            placeLogo(*this, LOGO_INTRO, LOGO_MENU, t);
            put(getChildByName("shake"), SPARK_INTRO, SPARK_MENU, t);
            if (auto shade = getChildByName("shade")) shade->alpha = t;
        });
    }
    frame(LINK_ARMED, [this] { armLink(); });
    for (int f : {INTRO_END, MENU_END}) {
        frame(f, [this] {
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

void StgTitle::armLink() {
    auto link = getChildByName("bu2");
    if (!link) return;
    // Without an address the button would do nothing: it is not shown.
    link->visible = !LINK_URL.empty();
    link->addEventListener(GameConfig::TOUCH_MODE ? rt::TouchEvent::TOUCH_TAP : rt::MouseEvent::CLICK, openLink_);
}

bool StgTitle::linkShown() const {
    auto link = getChildByName("bu2");
    return link && link->visible && !LINK_URL.empty();
}

void StgTitle::focusLink(bool on) {
    auto link = child<rt::DisplayObjectContainer>("bu2");
    if (auto focus = link ? link->getChildByName("focus") : nullptr) focus->visible = on;
}

bool StgTitle::linkFocused() const {
    auto link = child<rt::DisplayObjectContainer>("bu2");
    auto focus = link ? link->getChildByName("focus") : nullptr;
    return focus && focus->visible;
}

void StgTitle::openLink() {
    if (!LINK_URL.empty()) rt::navigateToURL(LINK_URL);
}

}  // namespace qarn::uimovies
