#pragma once
// The fixture's cut-scene: 30 frames with a copy of the opponent following the marker XY.
#include "CutScene.h"

namespace kitPieces {

class PiecesScene : public kit::CutScene {
public:
    RT_CLASS("kitPieces::PiecesScene")
    PiecesScene();
};

}  // namespace kitPieces
