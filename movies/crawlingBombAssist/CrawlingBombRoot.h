#pragma once
// A squat sapper who holds the fight in a long super screen while he winds a clockwork
// bomb, then sets it down: it crawls forward on its own, shoving whatever it meets, and
// ends in a blast no one survives.
#include "AssistRoot.h"

namespace crawlingBomb {

struct CrawlingBombRoot : kit::AssistRoot {
    RT_CLASS("crawlingBombAssist::CrawlingBombRoot")
    CrawlingBombRoot();
};

}  // namespace crawlingBomb
