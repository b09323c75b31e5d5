#pragma once
// The summoned clone's character clip (`mc` of the clone's root): a wooden puppet of the
// summoner's shape that walks, dashes, jumps, strikes and fires its bolt as the computer
// chooses, on a timeline of 446 frames. Its listener `dis` keeps its own hit counter
// (the root's `hp`, shown by its bar): it never guards, loses no engine HP, loses the
// registered power of each hit it takes, and falls once the counter is spent or its side's
// summoner or the opponent is beaten (or the summoner's qi runs out). Its exit marker,
// shown on the knock-down frames, then takes the fallen clone out of the fight.
#include "CharacterClip.h"
#include "Watch.h"

namespace cloneSummonFighter {

class CloneClip : public kit::CharacterClip {
public:
    RT_CLASS("cloneSummonFighter::CloneClip")
    CloneClip();

    static constexpr int FRAMES = 446;

private:
    void dis();

    kit::Watch disWatch{*this, [this] { dis(); }};
};

}  // namespace cloneSummonFighter
