#pragma once
// The self-launching spark (`xiao`): a small attack clip, with no hit box, that the
// wall-crash watch adds to the character clip. On its launch frame (1, or 2 for the
// later body) it hands itself to the fight (AttackClip::registerSelf, gravity off) and
// moves onto the opponent through its new controller; the engine ends it like every
// attack clip.
//
//   symbol<kit::SparkClip>("xiao");
//   struct LateSpark : kit::SparkClip {
//       RT_CLASS("cine::xiao")
//       LateSpark() : SparkClip({.launchOn = 2}) {}
//   };
#include <cstdint>

#include "AttackClip.h"

namespace kit {

struct Spark {
    int launchOn = 1;
    int frames = 12;
    uint32_t color = 0xFFE8A0;
};

class SparkClip : public AttackClip {
public:
    RT_CLASS("kit::SparkClip")
    SparkClip() : SparkClip(Spark{}) {}
    explicit SparkClip(Spark options);
};

// A clip that moves itself behind its parent's other children on its frame 2 (`nbmn`):
// behind the fighter's art while on the character clip, behind every sprite once it is an
// attack clip in the player layer. A movie gives it its art.
class BackClip : public AttackClip {
public:
    RT_CLASS("kit::BackClip")
    explicit BackClip(int totalFrames = 20);
};

}  // namespace kit
