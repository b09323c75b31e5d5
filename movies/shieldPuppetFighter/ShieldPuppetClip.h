#pragma once
// The shield puppet's clip (`mc` of the Skeleton root). The puppet is a fighter of the
// summoner's side that never loses HP and is held 10000 px straight above the summoner
// (`skHandler`, on every stage frame from frame 1: no assist gauge, no HP loss, the
// summoner's place less 10000 and its facing, the opponent turned away from the puppet
// towards the summoner, every input slot closed). Its body box stands 10000 px below its
// origin, over the summoner, whom the shield's EfAttacker keeps unhittable: the hits
// aimed at the summoner land on the puppet, and its hurt reaction counts them.
//
// Fields (by name): `$owner_main` (the summoner's sprite, set by the summon),
// `recordLoseHp` (the damage counted, unset until the first count), `damage` (the last
// hit's), `hurtDownHitStorage` (the hit stored at the end of the last hurt, not counted
// again while stored), `isDisallowBeHit` (the puppet must stay unhittable; read by the
// EfAttacker).
//
// Frames: 26 loops the walk, 65 and 123 return to neutral, 72 (on "被打") counts the hurt
// hit's damage and breaks the shield at 400, 85 (on "击飞", the end of the hurt's first
// beat) stores the hit, clears the combo count and keeps the puppet unhittable for 0.4 s
// (`delayReturnBack`). `breakShield()` (also by name) ends the shield.
#include "FlagField.h"
#include "KitClip.h"
#include "MachineCalls.h"
#include "NumberField.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"

namespace shieldPuppetFighter {

class ShieldPuppetClip : public kit::KitClip {
public:
    RT_CLASS("shieldPuppetFighter::ShieldPuppetClip")
    ShieldPuppetClip();

    static constexpr double HEIGHT_ABOVE = 10000;
    static constexpr double BREAKS_AT = 400;

    void breakShield();
    void delayReturnBack();
    // The puppet's sprite: the fight's sprite whose display is the Skeleton root.
    qarn::GameSpritePtr selfMain() const;

private:
    qarn::GameSpritePtr owner() const;
    void skHandler();
    void countDamage();
    void endHurt();

    const kit::EngineRef home_;
    const kit::MachineCalls machine_;
    kit::NumberField recordLoseHp_{*this, "recordLoseHp", 0};
    kit::NumberField damage_{*this, "damage", 0};
    kit::FlagField isDisallowBeHit_{*this, "isDisallowBeHit", false};
    kit::Watch holder_;
};

}  // namespace shieldPuppetFighter
