#pragma once
// The boss-mode fighter's character clip (`mc` of its root): every pose and move on one
// timeline of 2011 frames. Besides its moves it keeps, in boss mode, exactly one boss bonus
// running (frame 1, on every return to the standing pose), trails cyan while standing and
// may cut its counter's follow-up short; its rising special starts the walk in the air, in
// which the moves whose labels end in "w" are offered, and a ground attack started in the
// hover turns into the air attack.
#include "CharacterClip.h"
#include "FlagField.h"

namespace bossModeFighter {

class BossClip : public kit::CharacterClip {
public:
    RT_CLASS("bossModeFighter::BossClip")
    BossClip();

    // The share of passes on which the counter's follow-up jumps to "砍3" in boss mode.
    static constexpr double shortcutChance = 0.35;

    // Every move drawn in the boss's wrath; before the clip is first drawn.
    void wearWrath();

private:
    void standAndAir();
    void attackChain();
    void specials();
    void supers();
    void closingMoves();
    void hoverMoves();

    kit::Test boss() const;
    kit::Test hovering() const;
    kit::Step walkInAir(bool on) const;
    // Frame 1: the one boss bonus of the fight, or none.
    kit::Step keepBonus();
    // Frame 183: out of the hover into the air attack.
    kit::Step intoAirAttack() const;

    kit::FlagField isZhao3ing{*this, "isZhao3ing"};
};

}  // namespace bossModeFighter
