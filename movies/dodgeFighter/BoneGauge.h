#pragma once
// The bone gauge over the fighter's head: seven bone pips, lit for each bone of the stock
// `gutou` on its parent, the root. Eight two-frame loops, one a stock count (0 to 6 and 7
// or more); each loop's second frame reads the stock and plays on from the loop of that
// count, so the gauge follows a change within two frames.
// It shows only while its fighter stands in the fight (not, say, on the continue screen,
// which shows the beaten fighter large), and it keeps below the HUD's top band: a fighter
// jumping high takes it up to the band's edge, no further.
#include "KitClip.h"

namespace dodgeFighter {

struct BoneGauge : kit::KitClip {
    RT_CLASS("dodgeFighter::boneGauge")
    BoneGauge();
    static constexpr int pips = 7;
    // Where it sits on the root: over the fighter's head.
    static constexpr double homeX = -30, homeY = -150;

protected:
    void paintFrame(int frameNumber) override;

private:
    void keepInView();
};

}  // namespace dodgeFighter
