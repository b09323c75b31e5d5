/*
 * Builds the whole effect, marks and hit boxes together, before the clip exists and hands it to
 * EffectClip; the constructor body then adds only the change of layer and the screen shakes.
 */
#include "SpikeClip.h"

#include "GiantFormLook.h"

namespace giantFormFighter {

using kit::Mark;

namespace {

constexpr int frames = 30;

// The "1" and "11" boxes while the spikes rise, the "12" and "122" ones as they stand; the
// "11" and "122" variants behind the owner, pushing backwards.
kit::Effect spikes(const std::vector<std::string>& boxes) {
    kit::Effect e{.frames = frames,
                  .crossMap = true,
                  .marks = {{.kind = Mark::Kind::Shards, .from = 2, .to = 26, .x = 0, .y = -50, .size = 260,
                             .color = GiantFormLook::stoneColor},
                            {.kind = Mark::Kind::Crack, .from = 2, .to = 28, .x = 0, .y = 0, .size = 300,
                             .color = GiantFormLook::jadeColor}}};
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The ending of an id picks its side and its time: "zh1" strikes in front on frames 3 to
        // 6, "zh11" behind on the same frames, "zh12" in front on 10 to 13. "122" needs its own
        // test, since "zh122" does not end in "12".
        const bool behind = boxes[i].ends_with("11") || boxes[i].ends_with("122");
        const bool rising = !boxes[i].ends_with("12") && !boxes[i].ends_with("122");
        e.boxes.push_back({boxes[i] + "atm", rising ? 3 : 10, rising ? 6 : 13,
                           behind ? rt::Rectangle{-260, -110, 260, 110} : rt::Rectangle{0, -110, 200, 110}});
    }
    return e;
}

}  // namespace

SpikeClip::SpikeClip(const std::vector<std::string>& boxes) : EffectClip(spikes(boxes)) {
    // Index 2 exists only in a layer of three children or more; in a smaller one the clip keeps
    // its place.
    at(1, [this] {
        if (auto layer = parent(); layer && layer->numChildren() > 2) layer->setChildIndex(self<rt::DisplayObject>(), 2);
    });
    at({4, 8}, attacker.effect.shake(3, 5));
    at(16, attacker.effect.shake(3, 5), attacker.effect.shine());
}

}  // namespace giantFormFighter
