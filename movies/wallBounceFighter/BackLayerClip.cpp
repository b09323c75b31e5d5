/*
 * Queues the same move-to-back action on each listed frame when constructed.
 */
#include "BackLayerClip.h"

namespace wallBounceFighter {

BackLayerClip::BackLayerClip(const kit::Effect& options, std::vector<int> backOn) : EffectClip(options) {
    for (int frameNumber : backOn) at(frameNumber, toBack());
}

}  // namespace wallBounceFighter
