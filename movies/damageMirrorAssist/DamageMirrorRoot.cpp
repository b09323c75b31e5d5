/*
 * Adds a mirror shard, then starts follower and mirror for the ward. Two methods act on the owner:
 * followOwner puts the assist at the owner's position, and mirrorHurt takes hurt off the owner and
 * charges it to the target. The super screen opens at 2 and closes at 11, so both are started
 * before it ends.
 */
#include "DamageMirrorRoot.h"

#include "GameSprites.h"
#include "MirrorShardClip.h"
#include "RootMovie.h"

namespace damageMirror {

using kit::Mark;
using kit::Pose;

DamageMirrorRoot::DamageMirrorRoot()
    : AssistRoot(102, {
          {"atm1", 50, 5, 0, 0, 2000, 0, false},
      }) {
    const kit::Child shard = kit::child<MirrorShardClip>("返镜");
    at(2, ctrl.effect.bisha(false), ctrl.addAttacker(shard, {.gravity = false}));
    // The aura mark appears on this frame and ends at 100, where mirror stops, so the glow shows
    // how long hurt is sent back.
    at(7, follower.start(), mirror.start());
    at(11, ctrl.effect.endBisha());
    at(100, mirror.stop());

    Pose raise{.lean = -5, .head = -10, .armFront = {150, 30}, .armBack = {-40, 60}, .legFront = {25, 15}, .legBack = {-25, 15}, .glow = 1};
    Pose ward{.lean = 0, .armFront = {80, 40}, .armBack = {70, 50}, .legFront = {35, 20}, .legBack = {-35, 20}, .glow = 0.5};
    art.actor({{.body = {.height = 126, .bulk = 1.2, .head = 0.9, .legs = 1.05, .shoulders = 1.25, .hips = 1.1},
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None, .cover = kit::Face::Cover::Visor},
                .hair = kit::Build::Hair::Long,
                .headgear = kit::Build::Headgear::Crown,
                .costume = {.lower = kit::Costume::Lower::Skirt, .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band, .cape = 0.7, .boots = true},
                .wings = kit::Build::Wings::Feather, .weapon = kit::Build::Weapon::None, .shield = true},
               {.skin = 0xE0E8F0, .hair = 0xC0D8F0, .main = 0x8AB0D0, .second = 0x3A5070, .trim = 0xF0F8FF, .weapon = 0xE0F4FF,
                .eye = 0xFFFFFF, .glow = 0xC8E8F8, .metal = 0xB8D0E8}},
              {{2, raise}, {11, raise}, {16, ward}, {100, ward}, {101, Pose::stand()}});
    art.underMark({.kind = Mark::Kind::Aura, .from = 7, .to = 100, .x = 0, .y = -60, .size = 80, .color = 0xC8E8F8});
}

// Copies the position outright, with no easing or offset, so each call puts the assist exactly on
// the owner and overwrites any movement of its own.
void DamageMirrorRoot::followOwner() {
    auto owner = kit::sprites::require(ctrl.owner);
    x = owner->x();
    y = owner->y();
}

// The hurt the owner takes goes to the opponent instead, once.
void DamageMirrorRoot::mirrorHurt() {
    // The hurt is taken from the owner first, and the target loses hp only if a value came back.
    // Owner and target are looked up on each call, so the loss falls on whoever is the target at
    // that moment.
    if (auto power = kit::sprites::takeHurt(kit::sprites::require(ctrl.owner)))
        kit::sprites::loseHp(kit::sprites::require(ctrl.target.sprite), *power);
}

}  // namespace damageMirror

RT_MOVIE(kit::RootMovie<damageMirror::DamageMirrorRoot>)
