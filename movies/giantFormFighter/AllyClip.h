#pragma once
// A giant ally's character clip (`mc` of an AllyRoot): a stone guardian that walks and
// strikes as the computer chooses, in lasting super armour without its glow. Its
// listeners, from frame 1 on every stage frame: `无法移动2` keeps its jump, jump-down, dash
// and landing slots and its air steering closed; `钢身不停帧` lifts any pause of the fight
// logic while the fighter its enemy targets holds a hurt hit; `dis`, the life step, keeps
// it from guarding and from losing HP, clears each hurt it takes, and lets it fall once
// its root's `hp` is a number of 0 or below (its time bar ran out, or its enemy, or that
// enemy's own target, is down). The first ally leaves the fight after its closing move
// (frames 286 to 343).
#include "GiantFormClip.h"
#include "Watch.h"

namespace giantFormFighter {

class AllyClip : public GiantFormClip {
public:
    RT_CLASS("giantFormFighter::AllyClip")
    AllyClip() : AllyClip(true) {}
    explicit AllyClip(bool first);

    static constexpr int MOVES = 343;

private:
    void noMove();
    void unfreeze();
    void dis();
    // The ally's own fighter, written into its root's `main` by the summon.
    qarn::GameSpritePtr main() const;

    kit::Watch noMoveWatch{*this, [this] { noMove(); }};
    kit::Watch unfreezeWatch{*this, [this] { unfreeze(); }};
    kit::Watch disWatch{*this, [this] { dis(); }};
};

}  // namespace giantFormFighter
