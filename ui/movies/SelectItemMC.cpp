#include "ui/movies/SelectItemMC.h"

#include <cmath>

#include "rt/Event.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr int PULSE_FRAMES = 16;

// A glow around the cell in the side's colour that swells and fades by itself.
class Pulse : public rt::MovieClip {
public:
    explicit Pulse(uint32_t color) : MovieClip(PULSE_FRAMES) {
        for (int f = 1; f <= PULSE_FRAMES; ++f)
            frame(f, [this, f, color] {
                const double t = 0.5 + 0.5 * std::sin(f * 2 * 3.14159265 / PULSE_FRAMES);
                graphics.clear();
                graphics.lineStyle(6 + 4 * t, color, 0.25 + 0.25 * t);
                graphics.drawRect(-6, -6, 62, 62);
                graphics.lineStyle();
            });
    }
};

// The frame of one side: a thick rim in the side's colour with gold brackets at its
// corners and the side's tag over its top edge.
std::shared_ptr<rt::Sprite> sideFrame(int side) {
    const uint32_t color = side == 1 ? UIArt::P1 : UIArt::P2;
    auto frame = std::make_shared<rt::Sprite>();
    frame->addChild(rt::make<Pulse>(color));
    frame->addChild(UIArt::frame(-4, -4, 58, 58, 4, color));
    frame->addChild(UIArt::corners(-7, -7, 64, 64, 14, 3, UIArt::GOLD));
    auto tag = std::make_shared<rt::Sprite>();
    tag->addChild(UIArt::plate(0, 0, 26, 15, 4, color, UIArt::shade(color, 0.6), UIArt::INK, 1));
    auto text = UIArt::caption(side == 1 ? "1P" : "2P", 10, 0xFFFFFF);
    text->x = 13 - text->width() / 2;
    text->y = -1;
    tag->addChild(text);
    tag->x = side == 1 ? -4 : 28;
    tag->y = -20;
    frame->addChild(tag);
    return frame;
}

// The two sides' frames on frames 1 and 2.
class SideMark : public rt::MovieClip {
public:
    SideMark() : MovieClip(2) {
        for (int f = 1; f <= 2; ++f) place(f, f, "side", [f] { return sideFrame(f); });
        frame(1, [this] { stop(); });
    }
};

}  // namespace

SelectItemMC::SelectItemMC() : MovieClip(LAST) {
    label(SELECT, "select");
    place(1, LAST, "mc", [] { return rt::make<SideMark>(); });
    place(SELECT, LAST, "flash", [] { return UIArt::plate(-4, -4, 58, 58, 7, 0xFFFFFF, 0xFFF0B0, UIArt::GOLD, 2); });
    frame(1, [this] { stop(); });
    for (int f = SELECT; f <= LAST; ++f)
        frame(f, [this, f] {
            if (auto flash = getChildByName("flash")) flash->alpha = 0.8 * double(LAST - f) / (LAST - SELECT);
        });
    frame(LAST, [this] {
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
}

}  // namespace qarn::uimovies
