#pragma once
// The clock-stop fighter's character clip (`mc1` of its root): every move on one timeline
// of 1356 frames. Its standing frame arms the fighter without a glow, lowers the shared
// hit-stop of fire hits (hit type 7) to 30 ms for the rest of the program's run, starts
// `beida2` and gives the fighter 1 HP. Its moves launch the attack clips and, from the
// second special's follow-up "招22" and from the super, the time stop `st`; five attacks
// are dealt to the opponent directly; the grab ultimate plays on into "超必杀12" only when
// its catch "cbs11" has caught.
//
// - `beida2`, every stage frame: while the opponent is in a super move (state 12 or 13) or
//   the opponent's own target (this fighter) holds a hurt, the fight logic is resumed from
//   any hit-stop or super screen (the time stop keeps the opponent in 13).
#include "CharacterClip.h"
#include "FighterHandles.h"
#include "MoveSketch.h"
#include "Watch.h"

namespace clockStopFighter {

class ClockStopClip : public kit::CharacterClip {
public:
    RT_CLASS("clockStopFighter::ClockStopClip")
    ClockStopClip();

    static constexpr int totalFrames = 1356;

private:
    void basicMoves();
    void skills();
    void supers();

    // The standing set-up of frame 1.
    kit::Step standingSetUp();
    // Armour without its glow, as the moves switch it on again.
    kit::Step armour() const;
    // A child of the clip launched without gravity.
    kit::Step launch(const kit::Child& child) const;
    // The knock-down counter placed at the opponent, following it or not.
    kit::Step counterAt(bool follow) const;
    // The opponent's own target holds a hurt.
    bool targetsTargetHurt() const;

    const kit::FighterHandles rival{kit::EngineRef(fighter.targetSprite), true};
    kit::Watch beida2;
    static const kit::MoveSketch M;
};

}  // namespace clockStopFighter
