/*
 * Scripts a charge that branches on whether the grasp connects. A touch by "qc1atm" jumps to
 * "get", where the catch is noted, the spot is stored and the watch starts calling pin(). A miss
 * runs into the jump to "end" on 23 and leaves through "ed1". A catch leaves through "ed", either
 * by a jump on 120 or, under `IS_SD`, by playing on through 150. Both endings stop the watch and
 * then finish.
 */
#include "PinGrabRoot.h"

#include "FighterNumbers.h"
#include "GameSprites.h"
#include "RootMovie.h"
#include "ShackleClip.h"
#include "rt/ScriptError.h"

namespace pinGrab {

using kit::Mark;
using kit::Pose;

PinGrabRoot::PinGrabRoot()
    : AssistRoot(172, {
          {"qcatm", 20, 2, 0, 0, 6000, 0, true},
          {"qc1atm", 40, 3, 0, 0, 6000, 0, true},
          {"qcfatm", 0, 0, 0, 0, 1000, 0, true},
      }) {
    // Kept as a test and not a value, so the flag is read when a step runs and not while the
    // timeline is being built.
    const kit::Test sd = [this] { return carries("IS_SD"); };
    labels({{24, "get"}, {125, "end"}, {151, "ed"}, {161, "ed1"}});
    // Clears the catch and the watch before the charge, so nothing left from an earlier pass can
    // count as a hold.
    at(2, ctrl.move(55, 0), pinHandler.stop(), [this] { caught = 0; });
    at(4, ctrl.move(0, 0),
       either(sd, ctrl.addAttacker(kit::child<ShackleClip>("mut"), {.gravity = false}),
              ctrl.addAttacker(kit::child<ShackleClip>("mu"), {.gravity = false})));
    at({8, 11, 14, 16, 19}, ctrl.effect.shake(0, 1));
    at(21, ctrl.setHitTarget("qc1atm", "get"), ctrl.effect.shake(0, 1));
    at(23, ctrl.gotoAndPlay("end"));
    // Read once at the catch, so a later change of the owner's flag does not switch which sprite
    // is held.
    at(24, [this] { backdamage = ctrl.ownerFighter.self.read("backdamage").toNumber() == 1; caught = 1; });
    // Has to come before the watch starts on 27, because pin() writes this point to the held
    // sprite and would otherwise use the initial 0, 0.
    at(26, [this] {
        const auto self = kit::sprites::require(ctrl.self);
        pointX = self->x();
        pointY = self->y();
    });
    at(27, pinHandler.start());
    at(120, unless(sd, ctrl.gotoAndPlay("ed")));
    // Both a miss and the longer hold arrive here. With `caught` still 0 the jump goes to "ed1";
    // with 1 play runs on into "ed" on the next frame.
    at(150, when([this] { return caught == 0; }, ctrl.gotoAndPlay("ed1")));
    at({152, 161}, pinHandler.stop());
    at({160, 169}, ctrl.finish(true));

    hitBox("qcatm", 6, 19, {0, -120, 90, 110});
    hitBox("qc1atm", 21, 23, {10, -120, 80, 120});
    // The boxes open on 30, 42, 54 and so on up to 138. The shorter hold leaves on 120, after the
    // one on 114, and the longer one also plays those on 126 and 138.
    for (int f = 30; f <= 140; f += 12) hitBox("qcfatm", f, f + 1, {-20, -130, 110, 130});

    // He charges shoulder first, grabs, and hauls the chain taut, a foot on the coils.
    Pose charge{.lean = 40, .head = -10, .armFront = {70, 20}, .armBack = {-60, 50}, .legFront = {70, 60}, .legBack = {-50, 20},
                .face = kit::Expression::Fierce};
    Pose grab{.lean = 20, .armFront = {95, 5}, .armBack = {80, 30}, .legFront = {45, 20}, .legBack = {-35, 15}, .open = 1,
              .face = kit::Expression::Fierce};
    Pose haul{.lean = -15, .head = 10, .armFront = {40, 80}, .armBack = {20, 100}, .legFront = {50, 10}, .legBack = {-40, 20}, .glow = 1};
    Pose stumble{.lift = 10, .lean = 55, .head = 20, .armFront = {-20, 40}, .armBack = {-60, 30}, .legFront = {30, 60}, .legBack = {-20, 30},
                 .face = kit::Expression::Hurt};
    kit::PoseTrack track{{2, charge}, {20, charge}, {22, grab}, {24, grab}, {28, haul}};
    // The pairs start on 36 and the last is 116 and 124, just before the stumble on 125. A further
    // pair would cross the keys added below.
    for (int f = 36; f <= 118; f += 16) track.key(f, grab).key(f + 8, haul);
    track.key(125, stumble).key(140, stumble).key(150, Pose::stand()).key(151, haul).key(160, Pose::stand()).key(161, stumble)
        .key(169, Pose::stand());
    art.actor({{.body = kit::Body::brawny(),
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short, .scar = true},
                .hair = kit::Build::Hair::None,
                .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Bare, .armour = kit::Costume::Armour::Light,
                            .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::Fur, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Claws},
               {.skin = 0xB07850, .hair = 0x2A2018, .main = 0x4A4038, .second = 0x2A2420, .trim = 0x9A9080, .weapon = 0xB0A898,
                .eye = 0xE04020, .glow = 0xC0B8A8, .metal = 0x8A8478, .leather = 0x5A3A22}},
              track);
    art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = 20, .x = -40, .y = -10, .size = 50, .color = 0x807868});
    for (int f = 28; f <= 118; f += 10)
        art.mark({.kind = Mark::Kind::Bolt, .from = f, .to = f + 4, .x = 60, .y = -60, .size = 60, .color = 0xC0B8A8});
}

bool PinGrabRoot::carries(const char* name) const { return ctrl.ownerFighter.self.read(name).toBool(); }

qarn::GameSpritePtr PinGrabRoot::opponent() const { return kit::sprites::require(ctrl.ownerFighter.targetSprite); }

void PinGrabRoot::pin() {
    const kit::EngineRef opponentsTarget(ctrl.ownerFighter.targetSprite, "getCurrentTarget");
    // Looked up again on each call, so the hold passes to another sprite if the target changes.
    const auto held = backdamage ? kit::sprites::require(opponentsTarget) : opponent();
    // Must be stored before `pinned` is used, since those handles find their object through this
    // weak pointer, which does not keep the sprite alive.
    pinned_ = held;
    held->x(pointX);
    held->y(pointY);
    // Without either flag only the position is held, and the opponent's own state is left as it
    // is.
    if (!backdamage && !carries("IS_SD")) return;
    if (pinned.fighter.ref().resolve()) {
        pinned.machine.gotoAndStop("被打")();
        pinned.sprite.put("actionState", kit::state::hurt);
    }
}

}  // namespace pinGrab

RT_MOVIE(kit::RootMovie<pinGrab::PinGrabRoot>)
