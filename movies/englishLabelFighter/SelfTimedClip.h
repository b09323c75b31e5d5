#pragma once
// The English-label fighter's attack and effect clips that only time their own end: each
// ends its act on one frame of its own, some after moving behind every sprite on frame 2,
// some holding hit boxes of the fighter's attacks (one after another over the attacking
// frames, a closing blow on a single frame) and some shaking the screen on fixed frames.
// They differ only in these data, so one class serves them all; each of the movie's
// symbols (`Timeline_5` ... `gbgfgfcopy_570`) is one row of the table, and a clip made
// from a row carries that symbol's name as its class name.
//
//   movie.linked("Wave", [] { return rt::DisplayObjectPtr(rt::make<SelfTimedClip>(Timed::T726)); });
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

// A hit box of one of the owner's attacks, standing on frames from..to.
struct BoxOn {
    std::string name;
    int from;
    int to;
};

// A one-off screen shake of the owner on every frame from..to.
struct ShakeOn {
    int from;
    int to;
    double x;
    double y;
};

struct SelfTimed {
    // The symbol's name, `Timeline_726` for T726.
    const char* symbol;
    // The end of the act, the move to the back and the art.
    kit::MarkEffect effect;
    std::vector<BoxOn> boxes{};
    std::vector<ShakeOn> shakes{};
};

class SelfTimedClip : public kit::EffectClip {
public:
    explicit SelfTimedClip(Timed which);

    // "englishLabelFighter::" and the row's symbol.
    std::string className() const override;

    static const SelfTimed& row(Timed which);

private:
    Timed which_;
};

}  // namespace englishLabelFighter
