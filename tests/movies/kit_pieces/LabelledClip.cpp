/*
 * Declares the shared labels during construction, so that derived clips add only their own moves.
 */
#include "LabelledClip.h"

namespace kitPieces {

LabelledClip::LabelledClip(int totalFrames, kit::Figure figure) : EngineLabels(totalFrames, std::move(figure)) {
    engineLabels();
}

}  // namespace kitPieces
