#pragma once
// The clock-hold fighter's character clip (`mc` of its root): every move on one timeline
// of 1405 frames. Its first frame arms the fighter without a glow, lowers the shared
// hit-stop of heavy blows (hit type 3) to 40 ms for the rest of the program's run, starts
// `beida2` and picks one of the two standing loops. Its scripts launch the time stop `st`
// and the effect clips, knock opponents against the walls, rush with the opponent kept
// hittable (`hitsUp`), toggle the second special through the root's `z221` and finish the
// ultimate with the overlay kept in the field `RaT`.
//
// - `beida2`, every stage frame: while the opponent is in a super move (state 12 or 13) or
//   the fighter's own sprite holds a hurt, the fight logic is resumed from any hit-stop or
//   super screen (the time stop keeps the opponent in 13).
// - The wall knock of a move's knock-back hit: an opponent whose hit (or guard) comes from
//   it is thrown 1600 px back along its own facing, onto the stage's side behind it; a
//   hurting one is followed by sparks every 60 ms (at most 20) until it touches the side,
//   where the crash shows.
#include "CharacterClip.h"
#include "FighterHandles.h"
#include "MoveSketch.h"
#include "NumberField.h"
#include "ScreenCalls.h"
#include "WallCrash.h"
#include "Watch.h"

namespace clockHoldFighter {

class ClockHoldClip : public kit::CharacterClip {
public:
    RT_CLASS("clockHoldFighter::ClockHoldClip")
    ClockHoldClip();

    static constexpr int totalFrames = 1405;

private:
    void basicMoves();
    void skills();
    void supers();
    void ultimate();

    // The standing set-up of frame 1.
    kit::Step standingSetUp();
    // The wall knock of the knock-back hit `hit`.
    kit::Step wallKnock(const char* hit) const;
    kit::Step hitsUp(bool on);
    // A child of the clip launched without gravity.
    kit::Step launch(const kit::Child& child) const;
    // rush on / rush off: the held shake, the black afterimage and hitsUp.
    kit::Step rushOn();
    kit::Step rushOff();
    // The opponent's last hurting hit is `id`.
    kit::Test hurtBy(const char* id) const;
    // The fighter's own sprite holds a hurt.
    bool ownHurt() const;
    // The fighter's own sprite out of reach for the 4 animation ticks of a hurt's hit gap.
    kit::Step keepOffCounteredBlow() const;

    const kit::WallCrash wallCrash{*this, fighter, machine};
    const kit::FighterHandles rival{kit::EngineRef(fighter.targetSprite), true};
    const kit::ScreenCalls screen{*this, machine};
    const kit::NumberField z221{home, "z221"};
    kit::Watch beida2;
    kit::Watch hitsUpWatch;
    static const kit::MoveSketch M;
};

}  // namespace clockHoldFighter
