#pragma once
// The clockwork bomb (`发射`): it crawls forward at 8 px a frame, its shell (`movemc`)
// pushing the opponent along, stops at its frame 220 and bursts (`boom`).
#include "AttackClip.h"

namespace crawlingBomb {

struct CrawlerClip : kit::AttackClip {
    RT_CLASS("crawlingBombAssist::CrawlerClip")
    CrawlerClip();
};

}  // namespace crawlingBomb
