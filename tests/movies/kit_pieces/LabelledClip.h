#pragma once
// A character clip with every engine label on frames 1 to 24 and room for moves of the
// fixture's own from frame 25 on.
#include "EngineLabels.h"

namespace kitPieces {

class LabelledClip : public fixtures::EngineLabels<kit::CharacterClip> {
public:
    RT_CLASS("kitPieces::LabelledClip")
    LabelledClip(int totalFrames = 40, kit::Figure figure = {kit::Build{}, kit::Palette{}});
};

}  // namespace kitPieces
