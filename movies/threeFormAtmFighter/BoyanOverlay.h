#pragma once
// Boyan's two screen overlays, put on top of the fight screen by the first form's clip;
// each plays by itself at the stage rate and takes itself off the screen on its last frame:
// - `CC` (63 frames), the intro's: an amber lamp beam sweeping across a dim road at night;
// - `JJ` (166 frames), the warning-lamp ultimate's: red and blue lamps flashing in turn at
//   both edges of the screen over a dark veil, a siren ring swelling between them.
#include "OverlayClip.h"
#include "ScreenCalls.h"

namespace threeFormAtmFighter {

class BoyanOverlay : public kit::OverlayClip {
public:
    enum class Picture { Intro, Lamps };

    RT_CLASS("threeFormAtmFighter::BoyanOverlay")
    explicit BoyanOverlay(Picture picture);

    static int lastFrame(Picture picture) { return picture == Picture::Intro ? 63 : 166; }
    static kit::Make make(Picture picture);
};

}  // namespace threeFormAtmFighter
