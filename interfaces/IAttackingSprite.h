#pragma once
// A sprite that attacks apart from a fighter's body: a bullet, an attack sub-sprite or an
// assist. The computer opponent's guard reads it for every such sprite among its targets:
// which kind it is (each kind has its own chance of being guarded against) and whether it
// can hit now.
//
//   if (auto* a = dynamic_cast<IAttackingSprite*>(sprite.get()); a && a->attackingNow()) ...
namespace qarn {

class IAttackingSprite {
public:
    enum class Kind { Bullet, Attacker, Assister };

    virtual ~IAttackingSprite() = default;

    virtual Kind attackingKind() const = 0;
    // A bullet that can hit; an attack sub-sprite or an assist whose `isAttacking` is set.
    virtual bool attackingNow() const = 0;
};

}  // namespace qarn
