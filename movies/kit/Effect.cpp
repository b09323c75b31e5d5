/*
 * Turns a short look into full options; with `endActOn` 20 and no `frames`, the clip has max(12,
 * 23) = 23 frames and its mark stands on 2 to 22.
 */
#include "Effect.h"

#include <algorithm>

namespace kit {

Effect Effect::marked(const MarkEffect& look, uint32_t tint) {
    const int last = look.frames ? look.frames : std::max(12, look.endActOn + 3);
    Effect e{.frames = last, .toBackOn = look.toBack ? 2 : 0, .endActOn = look.endActOn};
    e.marks = {{.kind = look.mark, .from = 2, .to = last - 1, .x = 0, .y = -50, .size = look.size,
                .color = look.color ? look.color : tint}};
    // The box ends two frames before the clip does when that comes before 5: a clip of 6 frames
    // holds it on 2 to 4.
    if (look.hitBox) e.boxes = {{*look.hitBox, 2, std::min(last - 2, 5), {-60, -120, 120, 120}}};
    return e;
}

}  // namespace kit
