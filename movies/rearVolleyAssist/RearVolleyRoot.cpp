/*
 * Holds two alternative endings on one 110-frame timeline. A powerless touch box opens on frame
 * 48; without contact, play goes on through the two blades and brief buffs and then jumps from 81
 * to "end", while a touch sends it to "hit" on 84 for the dash, its cuts and the longer buffs. The
 * poses, marks and boxes of both endings sit side by side, so a frame number also tells which
 * branch owns it.
 */
#include "RearVolleyRoot.h"

#include "BulletClip.h"
#include "RearVolleySword.h"
#include "RootMovie.h"

namespace rearVolley {

using kit::Mark;
using kit::Pose;

namespace {

// A blade of wind that speeds up along `dir` (1 ahead, -1 behind), for two seconds.
kit::Shot bladeShot(int dir) {
    // Start, add and max all carry the sign of dir, so both blades gain speed outward: 15, 17, 19
    // up to 30 ahead, or -15, -17, -19 down to -30 behind.
    return {.x = kit::Speed{.start = 15.0 * dir, .add = 2.0 * dir, .max = 30.0 * dir, .hit = 3}, .hold = 2, .hits = 1, .hp = 1000};
}

// Builds a new clip at each call, and the function itself is handed to place(), so the two blades
// do not share one. The hit area is centred on the clip, 28 wide and 60 high.
std::shared_ptr<kit::BulletClip> blade() {
    return std::make_shared<kit::BulletClip>(
        4,
        std::vector<Mark>{{.kind = Mark::Kind::Slash, .from = 1, .to = 4, .x = 0, .y = 0, .size = 34, .angle = 90, .color = 0xE03020},
                          {.kind = Mark::Kind::Orb, .from = 1, .to = 4, .x = 0, .y = 0, .size = 10, .color = 0xFF8060, .toX = 4, .toY = 0}},
        rt::Rectangle{-14, -30, 28, 60}, Mark{.kind = Mark::Kind::Blast, .size = 34, .color = 0xE03020});
}

}  // namespace

RearVolleyRoot::RearVolleyRoot()
    : AssistRoot(110, {
          {"k1atm", 70, 1, 3, 0, 1000, 0, false},
          {"k2atm", 100, 6, 0, -3, 1000, 0, true},
          {"k3atm", 100, 7, 10, -2, 1000, 1, true},
          {"k0atm", 0, 10, 0, 0, 1000, 0, false},
      }) {
    // Both names are jump targets used below; moving a label changes which frames a branch plays.
    labels({{84, "hit"}, {103, "end"}});
    at(3, ctrl.effect.bisha(false));
    at(31, ctrl.effect.endBisha());
    at(32, ctrl.moveToTarget(30, 0, true));
    // Armed on the very frame the k0atm box opens. That box lasts until 53, so the touch is
    // settled before the first blade flies on 54.
    at(48, ctrl.setHitTarget("k0atm", "hit"));
    // Main path: two blades, ahead and behind, and the short buffs.
    at(54, ctrl.fire("k3atm", bladeShot(1)));
    at(55, ctrl.fire("k3atm", bladeShot(-1)));
    at(61, ctrl.endAct());
    // Stronger but shorter than the buffs of the other branch: attackUp is 1 for 6 seconds here
    // against 0.5 for 15 there.
    at(63, ctrl.ownerBuff("attackUp", 1, 6), ctrl.ownerBuff("speedUp", 3.5, 6), ctrl.ownerBuff("defenseUp", 0.5, 6));
    // Without this jump, play would run on into the dash on 84 and grant the second set of buffs
    // as well.
    at(81, ctrl.gotoAndPlay("end"));
    // Hit branch: a dash through the opponent and the long buffs.
    at(89, ctrl.move(12, 0), ctrl.effect.shadow(200, 0, 0));
    at(91, ctrl.effect.shine(0xFFFFFF));
    at(92, ctrl.effect.shine(0xFFFFFF), ctrl.effect.shine(0xFFFFFF));
    // Slows the dash and ends its shadow only after the last cut, whose box closes on 96.
    at(98, ctrl.damping(2, 0), ctrl.effect.endShadow());
    at(100, ctrl.endAct());
    at(102, ctrl.ownerBuff("attackUp", 0.5, 15), ctrl.ownerBuff("speedUp", 2, 15), ctrl.ownerBuff("defenseUp", 0.3, 15));

    Pose ready{.lean = 10, .head = 5, .armFront = {60, 40}, .armBack = {40, 50}, .legFront = {35, 25}, .legBack = {-35, 15}, .weapon = -40};
    Pose swingHigh{.lean = -6, .armFront = {160, 20}, .armBack = {150, 30}, .legFront = {30, 15}, .legBack = {-30, 10}, .weapon = 10, .cloak = 20};
    Pose swingLow{.lean = 30, .armFront = {60, 0}, .armBack = {50, 10}, .legFront = {60, 50}, .legBack = {-40, 20}, .weapon = 20, .cloak = 35};
    Pose lunge{.lean = 38, .head = 6, .armFront = {85, 0}, .armBack = {-70, 20}, .legFront = {70, 60}, .legBack = {-55, 10}, .weapon = 0, .cloak = 45};
    art.actor({{.body = {.height = 116, .bulk = 1.1, .shoulders = 1.1},
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Stubble},
                .hair = kit::Build::Hair::Topknot,
                .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Full, .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Sash},
                .weapon = kit::Build::Weapon::Blade, .weaponLength = 50},
               {.skin = 0xD8A880, .hair = 0x141414, .main = 0x8A1E1E, .second = 0x2A1414, .trim = 0xD8D0C0, .weapon = 0xE8ECF4,
                .glow = 0xFF5040, .metal = 0x3A3A44}},
              {{2, Pose::stand()}, {20, ready}, {33, ready}, {48, ready}, {52, swingHigh}, {54, swingLow}, {55, swingHigh},
               {60, ready}, {81, Pose::stand()}, {84, ready}, {89, lunge}, {97, lunge}, {102, ready}, {108, Pose::stand()}});
    art.mark({.kind = Mark::Kind::Aura, .from = 3, .to = 31, .x = 0, .y = -50, .size = 50, .color = 0xFF5040});
    for (int f : {89, 92}) art.mark({.kind = Mark::Kind::Slash, .from = f, .to = f + 4, .x = 50, .y = -55, .size = 55, .angle = 150, .color = 0xFFE0E0});

    // The touch check in front of him, the two blades on his edge, and the dash's cuts.
    hitBox("k0atm", 48, 53, {0, -110, 70, 110});
    // The blade is in view for two frames before it is fired on 54; the rear one appears on 55,
    // the frame it flies, at the mirrored offset.
    place(52, 54, "k3atm", blade).at(45, -55);
    place(55, 55, "k3atm", blade).at(-45, -55);
    hitBox("k1atm", 89, 91, {-10, -110, 90, 110});
    hitBox("k2atm", 93, 96, {-10, -110, 90, 110});
    // Present only in the hit branch, from its label to just after the dash.
    place<RearVolleySword>(84, 100, "sword").at(40, -60);
}

}  // namespace rearVolley

RT_MOVIE(kit::RootMovie<rearVolley::RearVolleyRoot>)
