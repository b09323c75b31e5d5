#pragma once
// The warden's character clip (`mc` of root frame 2), the first form: the stand, whose
// frame 1 starts the intro watch; the walk, the dash, a gathering (55 to 92), the jump
// attack and air skill, the chain "砍1" to "砍5", the skills, the bolt "招1", the switch
// "招2" (to root frame 3 on 380), the rising "招3", the throws, the super "必杀" (its
// strike `bsbsbs` sent after a landed "bs"), the up-super with the holding clip, the air
// super's dive, the ultimate "超必杀" and the warning-lamp ultimate "警灯闪光" it turns
// into while the root's `cbslop` is exactly 5, the intro (the overlay `CC`, the label
// "kaichang" on 1115), the win and the lose, then the engine's labels.
//
// The intro watch `kc` runs on every stage frame: while the root's `kaichang` is 0 it sends
// the clip to "kaichang", so the intro plays once a fight whatever the engine starts; it
// outlives the clip and does nothing once the clip is off its root.
#include "BoyanClip.h"
#include "FightScreenCalls.h"
#include "NumberField.h"
#include "ScreenCalls.h"
#include "Watch.h"

namespace threeFormAtmFighter {

class BoyanFirstClip : public BoyanClip {
public:
    RT_CLASS("threeFormAtmFighter::BoyanFirstClip")
    BoyanFirstClip();

    static constexpr int lastMoveFrame = 1301;

private:
    void forceIntro();

    kit::NumberField kaichang{home, "kaichang"};
    kit::NumberField cbslop{home, "cbslop"};
    const kit::FightScreenCalls view{*this, fighter};
    const kit::ScreenCalls screen{*this, machine};
    kit::Watch kc{*this, [this] { forceIntro(); }};
};

}  // namespace threeFormAtmFighter
