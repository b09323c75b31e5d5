#include "ui/movies/SelectItemMC.h"

#include "rt/Event.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// The two sides' frames.
class SideMark : public rt::MovieClip {
public:
    SideMark() : MovieClip(2) {
        for (int f = 1; f <= 2; ++f) {
            const uint32_t color = f == 1 ? UIArt::P1 : UIArt::P2;
            place(f, f, "rim", [color] { return UIArt::frame(-3, -3, 56, 56, 4, color); });
            place(f, f, "tag", [f, color] {
                auto tag = std::make_shared<rt::Sprite>();
                tag->addChild(UIArt::box(0, 0, 24, 14, color, 1, 0));
                auto text = UIArt::caption(f == 1 ? "1P" : "2P", 10, 0xFFFFFF);
                text->x = 3;
                text->y = -1;
                tag->addChild(text);
                return tag;
            }).at(f == 1 ? -3 : 29, -17);
        }
        frame(1, [this] { stop(); });
    }
};

}  // namespace

SelectItemMC::SelectItemMC() : MovieClip(LAST) {
    label(SELECT, "select");
    place(1, LAST, "mc", [] { return rt::make<SideMark>(); });
    place(SELECT, LAST, "flash", [] { return UIArt::box(0, 0, 50, 50, 0xFFFFFF, 0.6, 0); });
    frame(1, [this] { stop(); });
    for (int f = SELECT; f <= LAST; ++f)
        frame(f, [this, f] {
            if (auto flash = getChildByName("flash")) flash->alpha = double(LAST - f) / (LAST - SELECT);
        });
    frame(LAST, [this] {
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
}

}  // namespace qarn::uimovies
