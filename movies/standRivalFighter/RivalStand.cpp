#include "RivalStand.h"

#include "StandRivalLook.h"
#include "rt/Sprite.h"

namespace standRivalFighter {

kit::Stand RivalStand::options(RivalStand& self) {
    return {.clashDamping = 1000,
            .clashShake = std::array<double, 2>{3, 3},
            .clashClearsWithoutStand = false,
            .cascades = true,
            // The owner's own opponent logic, while switched on, starts the attack itself.
            .beforeOwnerAttack =
                [&self](const std::optional<std::string>&) {
                    if (self.attacker.ownerFlag("CWAI")()) self.ownerClip("doAction", {10, "k6"})();
                },
            .rushCloses = {kit::Slot::attack, kit::Slot::zhao2, kit::Slot::skill2, kit::Slot::bisha, kit::Slot::dash}};
}

RivalStand::RivalStand() : StandClip(totalFrames, options(*this)) {
    labels({{6, "end"},  {11, "kj1"}, {104, "kj12"}, {122, "zh2"}, {138, "zh22"},
            {154, "kj2"}, {162, "kj22"}, {179, "bs"}, {284, "tz"}, {316, "sh1"}});
    const auto hitE = [this](const char* id) { return ownerClip("hitE", {id}); };
    const auto hitFly = [this](const char* id) { return ownerClip("hitFly", {id, true, 300, 0}); };
    const auto touWall = [this](const char* id) { return ownerClip("TouWall", {id}); };
    // The opponent is the hero and the two stands' clash boxes meet.
    const kit::Test meetsHero = [marked = targetMarked("HERO_MARK"), clash = clashing()] { return marked() && clash(); };
    const auto& owner = attacker.effect;

    // Frames | What happens (one line a row)
    at(6, attacker.damping(100, 100), stopSound("rush"), ownerSpeed(5, 10));
    at(7, state(-1));
    at(9, end());
    // The rush.
    at(11, state(10));
    at(19, play("rush", "rushcry"), attacker.move(5, 0), ownerSpeed(10, 5));
    at(20, ownerMove(), flag("walk", true), recordFacing(), kj1Null());
    every(21, 89, 4, hitE("kj1"));
    at(92, hitE("kj1"));
    during(21, 94, kj1Null());
    at(94, kit::when(meetsHero, sendOpposingStand("kj1_end"), owner.endShake()));
    at(95, attacker.damping(100, 100), ownerSpeed(5, 10), flag("walk", false), flag("forHit", false));
    at(96, state(12), ownerZhao(2, "招2"), ownerSkill(2, "砍技2"), ownerAttack("k6"), ownerBisha(1, "必杀"), owner.endShake());
    at(103, attacker.gotoAndPlay("end"));
    // The launching strike.
    at(104, state(10), owner.slowDown(0.1), flag("forHit", false));
    at(106, attacker.move(15, -5));
    at(110, attacker.damping(100, 100), owner.shake(6, 6));
    at(112, hitFly("zh22"));
    at(114, touWall("zh22"));
    at(121, attacker.gotoAndPlay("end"));
    // The rising strike and its follow-up.
    at(122, state(10));
    at(127, attacker.move(10, -10), attacker.damping(1, 1), owner.shake(5, 5));
    at(131, kit::when(attacker.ownerFighter.justHit("zh2", false), attacker.gotoAndPlay("zh22")));
    at(137, attacker.gotoAndPlay("end"));
    at(138, state(10), attacker.move(10, -10));
    at(141, attacker.damping(100, 100), owner.shake(15, 15));
    at(143, hitFly("zh22"));
    at(145, touWall("zh22"));
    at(148, state(-1));
    at(153, attacker.gotoAndPlay("end"));
    // The dash strike and its follow-up.
    at(154, state(10));
    at(156, attacker.move(40, 0), attacker.setHitTarget("pz", "kj22"));
    at(161, attacker.gotoAndPlay("end"));
    at(162, attacker.damping(200, 0));
    at(163, owner.shake(7, 7));
    at(168, state(13), ownerZhao(2, "招2"), ownerBisha(1, "必杀"));
    at(178, attacker.gotoAndPlay("end"));
    // The super rush.
    at(179, state(10));
    at(183, owner.shake(5, 5), attacker.move(10, -10), attacker.damping(2, 1));
    at(195, recordFacing(), play("super", "rushcry"));
    every(196, 248, 2, hitE("bs2"));
    during(196, 250, targetHittable());
    at(250, kit::when(meetsHero, owner.endShake()));
    at(255, owner.startShake(3, 3));
    at(262, owner.endShake(), owner.shake(6, 6));
    at(264, hitFly("bs3"));
    during(265, 270, touWall("bs3"));
    at(266, owner.slowDown(1));
    at(283, attacker.gotoAndPlay("end"));
    // The diving strike, and the throw's blow.
    at(284, state(10));
    at(287, recordFacing());
    at({288, 292, 296, 300}, hitE("tz"));
    at(303, kit::when(meetsHero, owner.endShake()));
    at(304, hitE("tz"), attacker.move(15, 15), flag("forHit", false));
    at(306, attacker.damping(2, 2));
    at(315, attacker.gotoAndPlay("end"));
    at(316, state(10));
    at(329, attacker.gotoAndPlay("end"));
    drawn();
}

void RivalStand::drawn() {
    hitBox("forHit", 1, totalFrames, {-40, -150, 80, 140});
    place(1, totalFrames, "move_mc", [] { return rt::make<rt::Sprite>(); }).at(70, -10);
    hitBox("pz", 154, 161, {0, -120, 90, 110});
    // The blows, ahead of the stand's fists: one a blow (a box no longer than the hit gap),
    // but for the rush, the super rush's barrage and the diving strike, which strike on.
    const rt::Rectangle fist{20, -120, 90, 80};
    const rt::Rectangle rising{10, -170, 90, 130};
    hitBox("kj1", 21, 94, fist);
    hitBox("zh22", 108, 111, fist);
    hitBox("zh2", 127, 130, rising);
    hitBox("zh22", 139, 142, rising);
    // The dash strike's fist reaches past its checker by more than the 40 px the stand dashes
    // a tick, so that it lands before the checker turns the dash into its follow-up.
    hitBox("kj2", 156, 159, {20, -120, 150, 80});
    // Its follow-up strikes as the dash strike's hit gap ends.
    hitBox("tz2", 163, 166, {0, -160, 140, 150});
    hitBox("bs", 183, 186, {10, -170, 150, 130});
    hitBox("bs2", 196, 250, {20, -160, 150, 150});
    hitBox("bs3", 262, 264, {20, -130, 120, 100});
    hitBox("tz", 288, 304, {0, -100, 100, 110});
    hitBox("sh2", 318, 321, fist);
    // The rush strikes as each hit gap ends (21 to 93, the table's sparks to 92); the super
    // rush keeps the opponent hittable on every frame of its barrage; the dive sparks five
    // times (288 to 304).
    repeats("kj1", 19);
    repeats("bs2", 55);
    repeats("tz", 5);

    using P = kit::Pose;
    const P hover = P::guard();
    const P punch{.lean = 18, .armFront = {90, 0}, .armBack = {-20, 60}, .legFront = {30, 40}, .legBack = {-20, 30}};
    const P barrage{.lean = 22, .armFront = {84, 0}, .armBack = {84, 14}, .legFront = {30, 40}, .legBack = {-20, 30}};
    const P uppercut{.lean = -8, .armFront = {165, 10}, .armBack = {-30, 50}, .legFront = {20, 30}, .legBack = {-20, 30}};
    const P dive{.lean = 40, .armFront = {120, 0}, .armBack = {120, 10}, .legFront = {-10, 20}, .legBack = {-30, 20}};
    art.actor(StandRivalLook::stand(),
              {{1, hover},     {20, barrage}, {95, hover},   {106, punch},    {115, hover},  {127, uppercut},
               {132, hover},   {139, uppercut}, {146, hover}, {156, punch},    {162, punch},  {170, hover},
               {183, uppercut}, {195, barrage}, {251, hover}, {262, punch},    {272, hover},  {287, dive},
               {306, hover},   {318, punch},  {326, hover}});
    art.mark({.kind = kit::Mark::Kind::Aura, .from = 1, .to = totalFrames, .x = 0, .y = -70, .size = 90,
              .color = StandRivalLook::violetColor});
}

}  // namespace standRivalFighter
