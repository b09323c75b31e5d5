#pragma once
// What the character clips of 洛岑's movie share (the human, giant and stationary forms and
// the giant allies): the clip's own sprite (`$self_main`, the sprite whose display is the
// clip's root) as a fighter, the engine's standard poses after the scripted timeline, the
// shared hit-stop write (`setHit`) and the giants' two listeners: `attackerType`, which
// puts the fighter's own colours back on every stage frame, and `钢身不停帧`, which lifts
// any pause of the fight logic on every stage frame while the fighter holds a hurt hit.
#include "CharacterClip.h"
#include "FightSteps.h"
#include "MoveSketch.h"
#include "Watch.h"
#include "GameSprites.h"
#include "interfaces/IGameSprite.h"

namespace giantFormFighter {

class GiantFormClip : public kit::CharacterClip {
public:
    GiantFormClip(int totalFrames, kit::Figure figure);

    // The clip's own fighter (its root's sprite in the fight), or none off the fight.
    qarn::GameSpritePtr ownFighter() const;

protected:
    // The hit-stop of hit type `type` in the engine's shared table, for every fighter of the run.
    static kit::Step setHit(int type, int ms);
    // The frames standardPoses takes.
    static constexpr int STANDARD_POSES = 45;
    // The engine's poses the timeline leaves to the art, from frame `from` to the clip's
    // last (STANDARD_POSES frames): guard, jump and fall, hurt and knock-down held, each as
    // long as the engine plays it; the get-up (entry "起身") ends in neutral.
    void standardPoses(int from, const kit::MoveSketch& sketch);

    kit::Watch attackerType{*this, [this] {
        if (auto own = ownFighter()) own->call("resumeColor");
    }};
    kit::Watch steelUnfreeze{*this, [this] {
        if (kit::sprites::holdsHurt(ownFighter())) kit::fight::resume()();
    }};
};

}  // namespace giantFormFighter
