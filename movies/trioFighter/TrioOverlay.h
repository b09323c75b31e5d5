#pragma once
// The trio's screen pictures, each drawn for where and when its move shows it; each stands
// (looping) until the clip that showed it takes it down:
// - `teten`: the first fighter's banner on the HUD while the ball winds up, a streak of
//   its blink colour across the top with the ball glowing in it;
// - `d1`: the hold's first backdrop behind the fighters while the fighter glides back,
//   a dark field with speed lines streaming past;
// - `d2`: the hold's long backdrop, a still field of shadow under a slow wide ring;
// - `ngu`: the cut that ends the hold, two crossed slashes over a dim veil;
// - `kv`: the release after it, a pale flash bursting into shards;
// - `bbb`: the long-range attack's gathering, an aura drawing bolts to its centre;
// - `bbbb`: its discharge, a blast ringed with sparks;
// - `tuoigi`: the third fighter's finisher, a vast orb over a violet dusk with smoke
//   rising from the ground.
#include <string>
#include <utility>
#include <vector>

#include "OverlayClip.h"
#include "ScreenCalls.h"

namespace trioFighter {

class TrioOverlay : public kit::OverlayClip {
public:
    enum class Picture { Banner, GlideBackdrop, HoldBackdrop, Cut, Release, Gathering, Discharge, Finisher };

    RT_CLASS("trioFighter::TrioOverlay")
    explicit TrioOverlay(Picture picture);

    // The symbol names of the pictures, as the movie defines them.
    static const std::vector<std::pair<std::string, Picture>>& symbols();
    // Makes the picture, for the screen steps.
    static kit::Make make(Picture picture);
};

}  // namespace trioFighter
