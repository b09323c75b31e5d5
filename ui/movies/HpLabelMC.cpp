/*
 * Nests the percentage text in a sprite and flips that sprite on frame 2, where it cancels the
 * mirroring of the parent bar.
 */
#include "ui/movies/HpLabelMC.h"

#include "rt/Sprite.h"
#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

HpLabelMC::HpLabelMC() : MovieClip(2) {
    place(1, 2, "mc", [] {
        auto mc = std::make_shared<rt::Sprite>();
        auto txt = HudArt::text(WIDTH, 12, HudArt::TEXT, rt::TextFormat::Align::Left, "100%");
        txt->name = "hptxt";
        mc->addChild(txt);
        return mc;
    }).at(0, 2);
    for (int f : {1, 2}) {
        frame(f, [this, f] {
            stop();
            if (auto mc = getChildByName("mc")) {
                mc->scaleX = f == 1 ? 1 : -1;
                // At scaleX -1 the content runs leftward from x, so x = 58 keeps it over 0 to 58.
                mc->x = f == 1 ? 0 : WIDTH;
            }
        });
    }
}

}  // namespace qarn::uimovies
