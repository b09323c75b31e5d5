#pragma once
// The warcaller's second-form character clip (`mc` of root frame 3), the form it enters the
// fight in, 983 frames: the shared stretch (WarcallerClip) with a cyan dash trail and a
// counter stance that may also be left into "必杀2", then its strengthened pack: `强化戈弥`
// in place of the grab, `强化诺萨`, `guang` and `爆炸` set down beyond the opponent, the
// artillery `炮兵`, `强化尖牙` and `强化戈弥和塔茵`; a final super that puts it beside the
// opponent and holds it at a carry point this clip lacks (so the opponent only stops), and
// the form switch ("万解S", to root frame 2).
//
// Its last span stands under the lose pose "失败", which the continue screen shows as a
// still. Played through, it asks for a further form the root does not have, so it returns
// to neutral on its last frame instead of stopping there: a stopped clip would leave the
// fighter unable to act or be hit.
#include "WarcallerClip.h"

namespace secondFormFighter {

class SecondFormClip : public WarcallerClip {
public:
    RT_CLASS("secondFormFighter::SecondFormClip")
    SecondFormClip();

private:
    // The carry the final super asks for at `bs1atm`, which this clip does not hold: the
    // engine zeroes the opponent's velocity once and then finds no point to move it to.
    kit::Step holdAtMissingPoint() const;
};

}  // namespace secondFormFighter
