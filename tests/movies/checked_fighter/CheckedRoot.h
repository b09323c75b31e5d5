#pragma once
// The checked fighter's root: one form on frame 2 with the clip's attacks.
#include "FighterRoot.h"

namespace checkedFighter {

class CheckedRoot : public kit::FighterRoot {
public:
    RT_CLASS("checkedFighter::CheckedRoot")
    CheckedRoot();
};

}  // namespace checkedFighter
