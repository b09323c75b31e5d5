#pragma once
// The ram's character clip (`mc` of root frame 3), the second form, slow and heavy: the
// stand, the walk with footsteps, the dash, a gathering (55 to 92), the jump attack, the
// straight drop "跳招" (looping on "跳招1" until the floor plays "跳招2"), the chain "砍1"
// to "砍5", the leaping "砍技2", the counter stance of "砍技1" (a hit taken from 316 to 347
// plays the counter "砍技12" instead), the bolt "招1", the switch "招2" (to root frame 4 on
// 393), "招3", the throws, the super "必杀", the up-super (its super screen names no
// registered portrait) that plays on into the ultimate "超必杀", the intro, the win and the
// lose, then the engine's labels. It has no air super.
#include "BoyanClip.h"

namespace threeFormAtmFighter {

class BoyanSecondClip : public BoyanClip {
public:
    RT_CLASS("threeFormAtmFighter::BoyanSecondClip")
    BoyanSecondClip();

    static constexpr int lastMoveFrame = 1013;
};

}  // namespace threeFormAtmFighter
