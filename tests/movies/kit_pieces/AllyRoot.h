#pragma once
// The root of the fighter the fixture summons onto its own side.
#include "FighterRoot.h"

namespace kitPieces {

class AllyRoot : public kit::FighterRoot {
public:
    RT_CLASS("kitPieces::AllyRoot")
    AllyRoot();
};

}  // namespace kitPieces
