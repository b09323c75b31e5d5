#pragma once
// The stage-overlay fighter's character clip (`mc` of its root), built on the
// character-clip template: every pose and move on one timeline of 5008 frames, frame 1 the
// standing frame. Its moves are written in several files, each a stretch of the timeline:
// the neutral moves and sequences (frames 1 to 483, StageOverlayClip.cpp), the strike and
// skill chains and air moves (484 to 948, `strikeMoves`), the specials and the throw (949
// to 1324, `specialMoves`), the supers and the long combo (1325 to 4463, `superMoves`) and
// the ultimate with its stage overlays (4464 to 5008, `ultimateMoves`).
//
// Every return to neutral runs the reset of frame 1: the facing recorder `Stepback` (the
// template's `stepback`, the root's `face`) and the speed lock on, the stage, the HUD's
// layer and the HUD shown, super dimming, shake and after-images ended, both fighters
// shown and solid, every overlay the ultimate left on the fight screen taken off, both
// fighters' gravity on and hittable-while-hurt off.
//
// The clip's routines, as steps for the move files:
// - `Speed(on)`: the speed lock `SpeedFigtherMove` (speed 8 on every stage frame).
// - `hitsUp(on)`: the template's hittable-while-hurt watch.
// - `HitTheWall(crash, hit, time)`: the template's wall-crash watch with the wall clip
//   `crash` ("wall" or "wall1") and up to six sparks `xiao`.
// - `overlay(name, left, right, where)`: the ultimate's overlay of that name, the variant
//   by the side the fighter stands on as it is made, kept in the clip's field `name`.
// - `removeOverlays()`: `GG`, `spdline`, `spdup`, `BPLANET`, `bgspeed` and `startblow`
//   taken off whatever still holds them, in this order.
#include <string>

#include "FightScreenCalls.h"
#include "FighterHandles.h"
#include "NumberField.h"
#include "ScreenCalls.h"
#include "TemplateClip.h"
#include "Watch.h"

namespace stageOverlayFighter {

class StageOverlayClip : public kit::TemplateClip {
public:
    RT_CLASS("stageOverlayFighter::StageOverlayClip")
    StageOverlayClip();

    static constexpr int frameCount = 5008;

protected:
    // Routines of the move files.
    kit::Step Speed(bool on);
    using kit::TemplateClip::hitsUp;
    kit::Step HitTheWall(const char* crash, const char* hit, int time) const;
    // A launch of the child without gravity; a second launch by name of a child launched
    // on the same frame (the engine finds it gone and looks for it again on later ticks);
    // two launches of `fer` on one frame.
    kit::Step launch(const kit::Child& c) const;
    kit::Step launchName(const std::string& child) const;
    kit::Step fer2() const;
    kit::Step teleport(double dx, double dy, bool turn) const;
    kit::Step carry(const char* point, double speed = 0) const;
    // The fighter's and the opponent's gravity off.
    kit::Step gravityOffBoth() const;
    kit::Step opponentGravity(bool on) const;
    // The push of a strike: forward with a light damping.
    kit::Step push(double ahead = 1) const;

    enum class Where { top, backdrop };
    kit::Step overlay(const std::string& field, const std::string& left, const std::string& right, Where where = Where::top) const;
    kit::Step removeOverlays() const;
    // A new instance of the movie's symbol `name`.
    kit::Make symbolMaker(std::string symbolName) const;
    // The own sprite put at `share` of the stage's right bound, on its floor.
    kit::Step ownAt(double share) const;
    // The own sprite stands left of the opponent (own x minus opponent x below 0).
    kit::Test leftOfOpponent() const;

    const kit::ScreenCalls screen{*this, machine};
    const kit::FightScreenCalls view{*this, fighter};
    // The opponent's controllers (its action machine is its root's `$mc_ctrler`); quiet without one.
    const kit::FighterHandles opposing{fighter.targetSprite, true};
    kit::NumberField run{home, "run"};

    kit::Watch speedLock;
    // `砍3重击`: the super dimming and the shake ended on every stage frame.
    kit::Watch endUltimate;

private:
    void neutralMoves();
    void strikeMoves();
    void specialMoves();
    void superMoves();
    void ultimateMoves();

    kit::Step standingReset();
};

}  // namespace stageOverlayFighter
