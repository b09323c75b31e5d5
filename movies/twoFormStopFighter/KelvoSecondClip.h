#pragma once
// Kelvo's second-form character clip (`mc` of root frame 3): standing (whose first frames
// end a super-move or transformation screen the fighter still holds, register the guard
// stance and whose frame 17 shows the HUD again), the walk, the dash, the jump attack, the
// rising cut ("砍技2", up and attack), the air skill whose window opens the dive "kj", the
// blade chain, the teleport past the opponent ("招1"), the movie's `BAKACNA_77` launched
// as "TEO" (the super "必杀"), the time stop launched as "lua" ("招2"), the rush that
// carries the opponent into "u2" and "hide", the throw, the feint ("招3") that ends in the
// draining "grab", the switch back to root frame 2 ("万解S", frame 785, the first form in
// neutral), the supers: the thrown orb "iaia" behind the "morvak" screen, the guard aura
// "WOA" under a close-up ("万解W"; its presence turns the move into the rush "newWI" and
// a hit on the fighter into "moto"), the ultimate with "U" kept on the opponent while the
// opponent stays hittable, then the intro that the transformation enters by (its frame
// 1796 ends the transformation screen), the win and the lose, the transformation move,
// which finds no further form and plays on into the backstep chain that repeats itself at
// random, and the engine's labels. Every move is reached from a key: the form switch and
// the aura take the transformation keys.
#include "FightScreenCalls.h"
#include "KelvoClip.h"
#include "Watch.h"

namespace twoFormStopFighter {

class KelvoSecondClip : public KelvoClip {
public:
    RT_CLASS("twoFormStopFighter::KelvoSecondClip")
    KelvoSecondClip();

    static constexpr int lastMoveFrame = 2244;

private:
    // While the fighter's own "WOA" is in the fight, a hit on it plays "moto".
    void guard();

    // The fight screen four parents up: its third child (the HUD) shown and hidden, the
    // camera's close-up.
    const kit::FightScreenCalls view{*this, fighter};
    const kit::Step guardStance = kit::when(machine.hasAttacker("WOA"), machine.setHurtAction("moto"));
    const kit::Step keepHittable = fighter.hitsUpHandler();
    kit::Watch moto{*this, [this] { guard(); }};
    kit::Watch hitsUp{*this, [this] {
        if (parent()) keepHittable();
    }};
};

}  // namespace twoFormStopFighter
