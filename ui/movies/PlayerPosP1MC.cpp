/*
 * Draws a standing marker of one frame: a plate with a pointer beneath it, and the text "1P" in a
 * field laid over the plate.
 */
#include "ui/movies/PlayerPosP1MC.h"

#include "ui/movies/HudArt.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

PlayerPosP1MC::PlayerPosP1MC() : MovieClip(1) {
    place(1, 1, "tag", [] {
        auto tag = HudArt::rect(-16, -34, 32, 20, UIArt::P1, 0.9, HudArt::TEXT);
        // The pointer continues the plate's own graphics: its base lies on the plate's bottom edge
        // (-34 + 20 = -14) and it narrows to (0, -4).
        tag->graphics.beginFill(UIArt::P1, 0.9);
        tag->graphics.moveTo(-6, -14);
        tag->graphics.lineTo(6, -14);
        tag->graphics.lineTo(0, -4);
        tag->graphics.endFill();
        return tag;
    });
    place(1, 1, "txt", [] { return HudArt::text(32, 13, HudArt::TEXT, rt::TextFormat::Align::Center, "1P"); })
        .at(-16, -34);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
