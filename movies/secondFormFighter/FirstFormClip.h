#pragma once
// The warcaller's first-form character clip (`mc` of root frame 2), 933 frames: after the
// shared stretch (WarcallerClip) the grab that carries the opponent at `bsatm`, the
// four-blow skill chain, the summons of its pack (`霍坦`, `诺萨`, `尖牙`), two supers
// with `戈弥` and `塔茵`, the final super that puts it beside the opponent, the form switch
// ("万解S", to root frame 3) and the transformation "万解", which gives back the 300 qi
// it cost and asks the engine for the next form.
#include "WarcallerClip.h"

namespace secondFormFighter {

class FirstFormClip : public WarcallerClip {
public:
    RT_CLASS("secondFormFighter::FirstFormClip")
    FirstFormClip();
};

}  // namespace secondFormFighter
