#pragma once
// A hooded apothecary who sprays venom needles and mist at the opponent. Finding it still
// reeling from her venom, she sprays again; otherwise she sets a venom cloud on it that
// clings wherever it goes and keeps poisoning it long after she has left.
#include "AssistRoot.h"

namespace poisonFollow {

struct PoisonFollowRoot : kit::AssistRoot {
    RT_CLASS("poisonFollowAssist::PoisonFollowRoot")
    PoisonFollowRoot();
};

}  // namespace poisonFollow
