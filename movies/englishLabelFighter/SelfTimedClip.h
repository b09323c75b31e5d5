#pragma once
// The English-label fighter's attack and effect clips that only time their own end: each
// ends its act on one frame of its own, some after moving behind every sprite on frame 2,
// some holding hit boxes of the fighter's attacks (one after another over the clip's
// attacking frames) and some shaking the screen on fixed frames. They differ only in
// these data, so one class serves them all; each of the movie's symbols (`Timeline_5` ...
// `gbgfgfcopy_570`) is one row of the table, a symbol class of its own through
// SelfTimedClipOf.
//
//   movie.linked<SelfTimedClipOf<Timed::T726>>("Wave");      // kj25atm, ends its act on 29
#include <string>
#include <vector>

#include "EffectClip.h"

namespace englishLabelFighter {

// The symbols, by their numbers: T5 is `Timeline_5`, Gbgfgf180 `gbgfgf_180`, GbgfgfCopy570
// `gbgfgfcopy_570`.
enum class Timed {
    T5, T50, T137, T182, T215, T235, T299, T724, T726, T739, T849, T859, T927,
    T1051, T1063, T1090, T1124, T1180, T1334, Gbgfgf180, GbgfgfCopy570
};

// A one-off screen shake of the owner on every frame from..to.
struct ShakeOn {
    int from;
    int to;
    double x;
    double y;
};

struct SelfTimed {
    // The end of the act, the move to the back and the art.
    kit::Effect effect;
    // The hit boxes, each on its share of frames 2 to the end of the act, in this order.
    std::vector<std::string> boxes{};
    std::vector<ShakeOn> shakes{};
};

class SelfTimedClip : public kit::EffectClip {
public:
    RT_CLASS("englishLabelFighter::SelfTimedClip")
    SelfTimedClip() : SelfTimedClip(Timed::T5) {}
    explicit SelfTimedClip(Timed which);

    static const SelfTimed& row(Timed which);
};

// One row as a symbol class of its own.
template <Timed W>
struct SelfTimedClipOf : SelfTimedClip {
    SelfTimedClipOf() : SelfTimedClip(W) {}
};

}  // namespace englishLabelFighter
