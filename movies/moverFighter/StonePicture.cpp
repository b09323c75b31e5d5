#include "StonePicture.h"

#include <algorithm>

#include "MoverLook.h"
#include "rt/Random.h"

namespace moverFighter {

StonePicture::StonePicture()
    : EffectClip({.frames = 10,
                  .marks = {{.kind = kit::Mark::Kind::Rock, .from = 1, .to = 10, .x = 0, .y = -50, .size = 40, .color = MoverLook::stoneColor}}}) {
    // A number drawn from 0 to 9, kept in `back`, and that frame held (0 shows frame 1).
    at(1, [this] {
        const int back = static_cast<int>(10 * rt::random());
        set("back", back);
        gotoAndStop(std::max(1, back));
    });
}

}  // namespace moverFighter
