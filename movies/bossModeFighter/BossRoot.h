#pragma once
// The boss-mode fighter's root: one form on frame 2, in two variants chosen by the load
// path's parameter "isBoss" (exactly "true": boss; anything else: normal). The boss gets
// its own super-move faces, 1200 HP and 200 energy, the rage flame `fire`, whose frame and
// the fighter's attack rate follow the HP lost, and the look of its wrath (a red-flushed
// palette and violet glow, in the fight and in its pictures); the normal fighter hides the
// flame.
//
// In both variants the root hooks its own sprite's logic tick and animation tick (through
// the kit's TickRegistry) and the stage frame, so that the fighter can walk in the air: a
// hover, switched on by the character clip's rising special (`setWalkInAir`), in which
// gravity stays off and the fighter counts as standing, until it moves vertically, is hurt
// or dies.
//
// Fields other clips read: `isBoss`, `walkInAir`, `$self_fighter` (the own sprite, found as
// the owner of the attack "getself" registered with no values).
#include <vector>

#include "Attack.h"
#include "FighterRoot.h"
#include "FlagField.h"
#include "TickRegistry.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"

namespace bossModeFighter {

struct BossRoot : kit::FighterRoot {
    RT_CLASS("bossModeFighter::BossRoot")
    BossRoot();

    // The attack table frame 2 registers, in order ("getself" comes before it).
    static const std::vector<kit::Attack>& attacks();
    // The rage of an HP share: the share to the nearest hundredth (halves up), the attack
    // rate 2 - share, and the flame's frame (the per cent lost, truncated; 1 at none lost).
    static double rageShare(double hp, double hpMax);
    static double rageRate(double share) { return 2 - share; }
    static int flameFrame(double share);

    // On: gravity off, the sprite marked standing, `walkInAir` raised. Off: the reverse.
    void setWalkInAir(bool on);

    // Whether the load path's parameter "isBoss" is exactly "true".
    bool bossLoad() const;

    // The own sprite (`$self_fighter`), or none before the effect controller came.
    qarn::GameSpritePtr self() const;

    kit::FlagField isBoss{*this, "isBoss"};
    kit::FlagField walkInAir{*this, "walkInAir"};

private:
    void initRender();
    void renderWalkInAir();
    void onEnterFrame();
    void eve();
    void bossSetUp();
    // Whether the sprite moves vertically or is hurt or dead, and whether its state is one
    // in which the hover's end gives gravity back at once.
    static bool movesVertically(const qarn::GameSpritePtr& f);
    static bool fallsAtOnce(const qarn::GameSpritePtr& f);
    // The stage-frame listeners end with the root off the stage or the sprite destroyed.
    bool listenerEnds();

    bool placed_ = false;
    kit::TickRegistry ticks{*this};
    kit::Watch stageFrame{*this, [this] { onEnterFrame(); }};
    kit::Watch rage{*this, [this] { eve(); }};
};

}  // namespace bossModeFighter
