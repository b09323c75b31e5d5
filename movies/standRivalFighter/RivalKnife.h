#pragma once
// A thrown knife of the rival (the character clip's children "I" to "VI"): it flies
// straight ahead ("start"), hangs where it is while a time stop runs (the owner's root
// flag `timeHalted` or the opponent's), flies on when it ends, plays its hit sequence
// ("hit", frame 24) when its checker `pz` meets the opponent's body, and removes itself at
// the end of its flight (frame 23) or of its hit sequence (frame 39). The knives differ in
// their hit box (none: the knife carries no blow of its own), their damping while time
// stands and their flight velocity; each symbol is a one-line class with its numbers.
#include <optional>
#include <string>

#include "AttackClip.h"
#include "Watch.h"

namespace standRivalFighter {

struct Knife {
    std::optional<std::string> hitBox{};
    double heldX = 100;
    double heldY = 0;
    double flyX = 40;
    double flyY = 0;
};

class RivalKnife : public kit::AttackClip {
public:
    explicit RivalKnife(Knife options);

    static constexpr int totalFrames = 40;

private:
    // The handler of every stage frame.
    void sword();
    bool stopped() const;

    Knife options_;
    kit::Watch sword_;
};

struct KnifeIV : RivalKnife {
    RT_CLASS("standRivalFighter::KnifeIV")
    KnifeIV() : RivalKnife({.hitBox = "zh1"}) {}
};
struct KnifeVII : RivalKnife {
    RT_CLASS("standRivalFighter::KnifeVII")
    KnifeVII() : RivalKnife({}) {}
};
struct KnifeVI : RivalKnife {
    RT_CLASS("standRivalFighter::KnifeVI")
    KnifeVI() : RivalKnife({.heldY = 100, .flyY = -1}) {}
};
struct KnifeV : RivalKnife {
    RT_CLASS("standRivalFighter::KnifeV")
    KnifeV() : RivalKnife({.heldY = 10, .flyY = -1}) {}
};

}  // namespace standRivalFighter
