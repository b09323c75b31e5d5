#pragma once
// The energy-bar fighter's character clip (`mc` of its root): every pose and move on one
// timeline of 2740 frames, which the engine's action machine jumps between labels and
// steps one frame per animation tick. Its frame scripts steer each move through the root's
// controllers and the clip's own operations:
//
// - the hurt-type rewrite `zhuaqu` (started on frame 1, never stopped): on every stage
//   frame thirteen attacks deal damage without a hurt reaction (hurt type 2) while the
//   root's `stoned` stands (the opponent pinned), and get their own hurt types back once
//   it falls ("kj1" gets 0, a stagger, although it is registered as a knock-down);
// - `hurt1` (the fight logic resumed on every stage frame) and `xianshi` (the fighter
//   drawn behind every other sprite), started and stopped by move frames;
// - `setMove` (the fighter turned to the held direction, its velocity with it), the hit
//   types' freezes in the shared effect table (kit::hitFreezes, for every fighter until set
//   again: frame 1 puts types 3, 5, 6, 7 and 11 back to 400), the wall hit `HitTheWall` (the
//   kit's watch with `wall2` and 20 frames) and the energy bars over the own HP bar,
//   `Running_Energy_UI` below 60 frames per second and `Running_Energy_UI2` at 60 (the
//   root's `Ui`, `$Fighter_Ui`, `$Fighter_Ui2`).
//
// Its state lives in the root's fields (`stoned`, `cxztz`, `Ui`, `wj`) and in the
// handlers; two fighters of this movie in one fight share nothing.
#include <string>
#include <utility>
#include <vector>

#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "FighterHandles.h"
#include "GameSprites.h"
#include "FlagField.h"
#include "HudBar.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "WallCrash.h"
#include "Watch.h"

namespace energyBarFighter {

class EnergyClip : public kit::CharacterClip {
public:
    RT_CLASS("energyBarFighter::EnergyClip")
    EnergyClip();

private:
    // The attacks `zhuaqu` rewrites, each with its hurt type outside the pin (2 within).
    static const std::vector<std::pair<std::string, int>>& rewritten();
    // The thirteen hurt types set by the pin flag, once.
    void rewriteHurtTypes();
    kit::Step rewriteK1() const;
    kit::Step setMove() const;
    kit::Step hitTheWall(const char* hit) const;
    // The opponent's root turned; its sprite moved down; its action machine playing a label
    // or with gravity on or off.
    kit::Step targetTurned(double degrees) const;
    kit::Step targetSunk(double dy) const;
    kit::Test targetIsFighter() const;
    kit::Step targetPlays(const std::string& label) const;
    kit::Step targetGravity(bool on) const;
    // The opponent held on a follow point of the clip, or pulled there at a speed.
    kit::Step hold(const char* point) const;
    kit::Step pull(const char* point, double speed) const;
    // Held at "xF" facing right, else at "xF2".
    kit::Step holdFacing() const;
    kit::Test facingRight() const;
    // The fighter's root moved behind every other sprite of the player layer.
    kit::Step toBackOfLayer() const;

    const kit::FightScreenCalls view{*this, fighter};
    const kit::OwnKeys keys{[this] { return kit::sprites::own(*this); }};
    const kit::WallCrash wallCrash{*this, fighter, machine};
    // The opponent's own controllers, quiet while it has none.
    const kit::FighterHandles rival{kit::EngineRef(fighter.targetSprite), true};
    kit::HudBar bar30;
    kit::HudBar bar60;
    kit::NumberField wj{home, "wj"};
    kit::FlagField stoned{home, "stoned"};
    kit::FlagField cxztz{home, "cxztz"};
    kit::Watch zhuaqu;
    kit::Watch hurt1;
    kit::Watch xianshi;
};

}  // namespace energyBarFighter
