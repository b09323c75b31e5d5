/*
 * Assembles the key prompt in an 800 × 600 space, back to front: a dimming sheet, the panel, two
 * empty sprites and an empty text field. The sprites and the field are named so that code outside
 * can find and fill them.
 */
#include "ui/movies/KeySetDialogMC.h"

#include <memory>

#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

KeySetDialogMC::KeySetDialogMC() : MovieClip(1) {
    place(1, 1, "dim", [] {
        auto dim = std::make_shared<rt::Shape>();
        dim->graphics.beginFill(0x000000, 0.6);
        dim->graphics.drawRect(0, 0, 800, 600);
        dim->graphics.endFill();
        return dim;
    });
    place(1, 1, "bgart", [] {
        auto art = std::make_shared<rt::Sprite>();
        art->addChild(UIArt::rays(400, 300, 0xFFC070, 0.12, 16, 260));
        art->addChild(UIArt::plate(170, 196, 460, 208, 14, 0x2A3654, 0x101828, UIArt::GOLD, 3, 0.98));
        art->addChild(UIArt::plate(170, 196, 460, 56, 14, 0x6A2C1A, 0x2A0E08, UIArt::GOLD, 0, 1));
        // The rule lies at y 252, just where the header strip ends (196 + 56).
        art->addChild(UIArt::box(184, 252, 432, 2, UIArt::GOLD, 0.8, 0));
        // The Chinese prompt's strip: the page sets its own text format, dark on light.
        art->addChild(UIArt::plate(188, 346, 424, 38, 8, 0xFFF8E6, 0xCFC4A2, UIArt::INK, 1.5));
        art->addChild(UIArt::corners(162, 188, 476, 224, 22, 4, UIArt::GOLD));
        return art;
    });
    // x 400 is the panel's middle, 170 + 460 / 2.
    place(1, 1, "ct_msg", [] { return std::make_shared<rt::Sprite>(); }).at(400, 242);
    place(1, 1, "ct_keyname", [] { return std::make_shared<rt::Sprite>(); }).at(400, 318);
    place(1, 1, "txt", [] {
        auto txt = std::make_shared<rt::TextField>();
        rt::TextFormat format{.size = 20, .color = UIArt::WHITE};
        format.align = rt::TextFormat::Align::Center;
        txt->setDefaultTextFormat(format);
        txt->selectable = false;
        txt->mouseEnabled = false;
        // A field 408 wide at x 196 leaves 8 units free at either end of the strip, which runs
        // from 188 to 612.
        txt->setWidth(408);
        txt->setHeight(30);
        return txt;
    }).at(196, 350);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
