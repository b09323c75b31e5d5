#pragma once
// The runner's character clip (`mc` of root frame 4), the third form, fast and light: the
// stand, the walk with footsteps, the dash, a gathering (55 to 92), the jump attack, the
// diving "跳招" (looping on "跳招loop" until the floor plays "跳招end"), the chain "砍1" to
// "砍5", "砍技2" (put 100 pixels beyond and 150 above the opponent, into the dive), the
// passing dash "砍技1", the bolt "招1", the switch "招2" (back to root frame 2 on 344), the
// rising "招3", the throws ("摔2" carries onto a point the clip does not have), the super
// "必杀", the up-super's eight slashes put beside the opponent, the ultimate "超必杀" with
// the projectile `cb`, the intro, the win and the lose, then the engine's labels. It has no
// air super.
#include "BoyanClip.h"

namespace threeFormAtmFighter {

class BoyanThirdClip : public BoyanClip {
public:
    RT_CLASS("threeFormAtmFighter::BoyanThirdClip")
    BoyanThirdClip();

    static constexpr int lastMoveFrame = 893;
};

}  // namespace threeFormAtmFighter
