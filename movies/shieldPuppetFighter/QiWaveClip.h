#pragma once
// The qi wave (`qiWave` of the volley, `qiWave3` of the energy rush): it hands itself to the
// fight on frame 1, may leave the stage, keeps the owner's `zhao2` closed from frame 1 to 240
// (the listener `zh2ban`; "招2" opens again then when the owner stands) and leaves on 241.
#include "CoolDownClip.h"

namespace shieldPuppetFighter {

class QiWaveClip : public kit::CoolDownClip {
public:
    RT_CLASS("shieldPuppetFighter::QiWaveClip")
    QiWaveClip();
};

}  // namespace shieldPuppetFighter
