/*
 * Stops on each of its three frames, so a label shown stays up until another is played.
 */
#include "OverlayFigure.h"

namespace bloodDrainFighter {

OverlayFigure::OverlayFigure() : MovieClip(3) {
    label(1, "A");
    label(2, "B");
    label(3, "D");
    for (int f = 1; f <= 3; ++f) frame(f, [this] { stop(); });
}

}  // namespace bloodDrainFighter
