/*
 * Runs the warden's 68-frame act: the super screen from 15 to 35, a flash at 45, the summoning at
 * 46, then the end of the act and her exit at 66. The constructor sets the scripts, the cage and
 * her drawn poses on the same frame count. summon then builds a TigerRoot, enters it as a fighter
 * on her side and tells its clip who the owner is.
 */
#include "TigerSummonRoot.h"

#include "CageClip.h"
#include "GameSprites.h"
#include "NestedFighter.h"
#include "TigerRoot.h"
#include "rt/ScriptError.h"

namespace tigerSummon {

using kit::Mark;
using kit::Pose;

TigerSummonRoot::TigerSummonRoot() : AssistRoot(68, {}) {
    at(15, ctrl.effect.bisha(false));
    at(35, ctrl.effect.endBisha());
    at(45, ctrl.effect.shine(255));
    at(46, [this] { summon(); });
    at(55, ctrl.endAct());
    at(66, ctrl.finish());

    // Counted from root frame 2, the cage's burst at its frame 44 falls on 45, with the flash and
    // the staff's swing, one frame before the tiger is summoned.
    place<CageClip>(2, 67, "cage").at(50, 0);

    // Kneeling by the cage she has set down, she rises, beats the drum at her hip through the
    // super screen and flings the bars open with her staff.
    Pose kneel{.lift = 18, .lean = 30, .head = 10, .armFront = {80, 40}, .armBack = {60, 50}, .legFront = {80, 110}, .legBack = {-20, 120}};
    Pose beat{.lean = 5, .head = -10, .armFront = {120, 60}, .armBack = {40, 90}, .legFront = {25, 15}, .legBack = {-25, 10}, .weapon = 40,
              .cloak = 20, .face = kit::Expression::Fierce};
    Pose beatB{.lean = 5, .head = -5, .armFront = {60, 90}, .armBack = {110, 50}, .legFront = {25, 15}, .legBack = {-25, 10}, .weapon = -10,
               .cloak = 30, .face = kit::Expression::Fierce};
    Pose fling{.lean = 20, .armFront = {100, 0}, .armBack = {-50, 30}, .legFront = {45, 25}, .legBack = {-35, 10}, .weapon = 20,
               .glow = 1, .cloak = 50, .open = 1, .face = kit::Expression::Fierce};
    Pose proud{.lean = -5, .head = -10, .armFront = {10, 40}, .armBack = {-20, 40}, .legFront = {15, 8}, .legBack = {-15, 8},
               .weapon = 0, .cloak = 15, .face = kit::Expression::Win};
    kit::PoseTrack track{{2, kneel}, {10, kneel}, {14, Pose::stand()}};
    // The drum beats start at 16, 22, 28 and 34, each with its second pose three frames later, so
    // the last key is 37 and the track stays in order before 42.
    for (int f = 16; f <= 36; f += 6) track.key(f, beat).key(f + 3, beatB);
    track.key(42, beat).key(45, fling).key(50, fling).key(58, proud).key(67, proud);
    art.actor({{.body = kit::Body::brawny(),
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .paint = true},
                .hair = kit::Build::Hair::Braid,
                .headgear = kit::Build::Headgear::Cowl,
                .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Rope,
                            .collar = kit::Costume::Collar::Fur, .cape = 0.4, .barefoot = true},
                .weapon = kit::Build::Weapon::Staff, .weaponLength = 90},
               {.skin = 0xC88A5A, .hair = 0x2A1A10, .main = 0xE0A030, .second = 0x6A1A14, .trim = 0x1E140C, .weapon = 0x8A5A2A,
                .eye = 0x6A3A10, .glow = 0x60A0FF, .leather = 0x5A3A20}},
              track);
    art.underMark({.kind = Mark::Kind::Aura, .from = 15, .to = 35, .x = 0, .y = -60, .size = 60, .color = 0xE0A030});
    art.mark({.kind = Mark::Kind::Ring, .from = 45, .to = 55, .x = 60, .y = -10, .size = 160, .color = 0x60A0FF});
}

// Both lookups throw when they fail, but a tiger already standing for this side is a normal case
// and returns quietly. Side 1 looks for "tiger1" among the children of the warden's parent.
void TigerSummonRoot::summon() {
    auto self = kit::sprites::own(*this);
    if (!self) throw rt::ScriptError("summon: the assist is not in the fight");
    const auto side = kit::sprites::sideId(self);
    if (!side) throw rt::ScriptError("summon: the assist has no side");
    const std::string tigerId = tigerName(*side);
    if (parent()->getChildByName(tigerId)) return;
    auto tigerMc = rt::make<TigerRoot>();
    // The name is what the check above finds on a later call, so it is set before the root enters
    // the fight.
    tigerMc->name = tigerId;
    auto fighterTiger = kit::summonFighter(tigerMc, self, {.mainField = ""});
    // TigerClip's handler looks its summoner up under this name and requires it, so it is set in
    // the same call as the summoning, before the handler's work depends on it.
    tigerMc->get("mc").as<rt::Object>()->set("$owner_main", rt::Value(ctrl.owner.resolve()));
    // The root's record of its last summon.
    set("tigerMc", rt::Value(rt::ObjectPtr(tigerMc)));
    set("fighterTiger", rt::Value(std::dynamic_pointer_cast<rt::Object>(fighterTiger)));
}

}  // namespace tigerSummon
