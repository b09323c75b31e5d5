/*
 * Builds a two-frame tab whose frame picks the plate, with one text clip shared by both frames.
 */
#include "ui/movies/Ckmc.h"

#include "rt/TextField.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

std::shared_ptr<rt::TextField> centredField(double size, double height) {
    auto f = std::make_shared<rt::TextField>();
    rt::TextFormat format{.size = size, .color = UIArt::WHITE, .bold = true};
    format.align = rt::TextFormat::Align::Center;
    f->setDefaultTextFormat(format);
    f->selectable = false;
    f->mouseEnabled = false;
    // As wide as the tab, so centring in the field centres the text on the tab.
    f->setWidth(Ckmc::WIDTH);
    f->setHeight(height);
    return f;
}

// The option's text holder: the field "txt", centred on the tab, and under it the field
// "txt_en" for an English name.
class CkmcText : public rt::MovieClip {
public:
    CkmcText() : MovieClip(1) {
        // The title's field covers y 8 to 38 and the one below it 25 to 43, which keeps both
        // inside the tab's height of 44.
        place(1, 1, "txt", [] { return centredField(20, 30); }).at(0, 8);
        place(1, 1, "txt_en", [] { return centredField(12, 18); }).at(0, 25);
        frame(1, [this] { stop(); });
    }
};

}  // namespace

Ckmc::Ckmc() : MovieClip(2) {
    place(1, 1, "off", [] { return UIArt::plate(0, 0, WIDTH, HEIGHT, 8, 0x2E3A5E, 0x10162C, UIArt::RIM, 1.5); });
    place(2, 2, "on", [] { return UIArt::plate(0, 0, WIDTH, HEIGHT, 8, 0xF0604A, 0x9A1A14, UIArt::GOLD, 2.5); });
    // Spans both frames, so text written once stays when the selection changes; placed last, it
    // lies over the plates.
    place(1, 2, "txtmc", [] { return rt::make<CkmcText>(); });
    // Both frames stop, so the tab stays on the one it was sent to.
    frame(1, [this] { stop(); });
    frame(2, [this] { stop(); });
}

}  // namespace qarn::uimovies
