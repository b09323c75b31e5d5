#pragma once
// A wind courier who whirls her fan over her caller to quicken its step, then calls a
// column of gale down on the opponent wherever it stands.
#include "AssistRoot.h"

namespace speedBoostStrike {

struct SpeedBoostStrikeRoot : kit::AssistRoot {
    RT_CLASS("speedBoostStrikeAssist::SpeedBoostStrikeRoot")
    SpeedBoostStrikeRoot();
};

}  // namespace speedBoostStrike
