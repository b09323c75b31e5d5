/*
 * Lays the assist's steps, poses and marks on an 82-frame timeline. The seal watch starts on frame
 * 16 and stops on frame 80, and while it runs it calls ban(), which closes the opponent's action
 * slots.
 */
#include "ActionBanRoot.h"

#include "RootMovie.h"
#include "SealMarkClip.h"

namespace actionBan {

using kit::Mark;
using kit::Pose;

ActionBanRoot::ActionBanRoot() : AssistRoot(82, {}) {
    const kit::Axis onTarget{.moveToTarget = true, .followTarget = true, .offset = 0};
    const kit::Child mark = kit::child<SealMarkClip>("buffEffect");
    // The mark's x and y axes both follow the target with offset 0 and gravity is off, so it stays
    // on the opponent. The bisha effect begun here is ended on frame 38.
    at(16, ctrl.effect.bisha(false), ctrl.addAttacker(mark, {.x = onTarget, .y = onTarget, .gravity = false}), seal.start());
    at(38, ctrl.effect.endBisha());
    // The watch stops before the moves are opened; in the other order a further ban() could close
    // them again.
    at(80, seal.stop(), ctrl.target.machine.setAllAct());

    Pose swing{.lean = 10, .armFront = {150, 60}, .armBack = {-60, 60}, .legFront = {40, 25}, .legBack = {-35, 20}, .glow = 0.5};
    Pose cast{.lean = 20, .head = -5, .armFront = {95, 0}, .armBack = {90, 10}, .legFront = {50, 40}, .legBack = {-40, 15}, .glow = 1, .open = 1, .face = kit::Expression::Fierce};
    kit::PoseTrack track{{2, swing}};
    // Three swings, on frames 4, 8 and 12, each back on guard two frames later. The bolts below
    // use the same frames, so both loops have to change together.
    for (int f = 4; f <= 12; f += 4) track.key(f, swing).key(f + 2, Pose::guard());
    track.key(16, cast).key(70, cast).key(80, Pose::stand());
    art.actor({{.body = {.height = 134, .bulk = 1.4, .head = 0.85, .legs = 0.9, .shoulders = 1.45, .arms = 1.2},
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
                .hair = kit::Build::Hair::Short,
                .headgear = kit::Build::Headgear::Hood,
                .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full, .belt = kit::Costume::Belt::Rope, .collar = kit::Costume::Collar::Fur, .cape = 0.6, .boots = true, .gloves = true},
                .horns = kit::Build::Horns::Long, .weapon = kit::Build::Weapon::Hammer, .weaponLength = 70},
               {.skin = 0xB08878, .hair = 0x1A1020, .main = 0x4A2A6A, .second = 0x1E1428, .trim = 0x9A60E0, .weapon = 0x8A8A98,
                .eye = 0xD0B0FF, .glow = 0x9A60E0, .metal = 0x6A6A78, .leather = 0x2A1A14}},
              track);
    for (int f = 4; f <= 12; f += 4)
        art.mark({.kind = Mark::Kind::Bolt, .from = f, .to = f + 2, .x = 40, .y = -70, .size = 10, .color = 0x9A60E0, .toX = 160, .toY = -60});
    art.mark({.kind = Mark::Kind::Aura, .from = 16, .to = 37, .x = 0, .y = -60, .size = 70, .color = 0x9A60E0});
}

void ActionBanRoot::ban() {
    using S = kit::Slot;
    // closes() returns a step; the trailing call runs it at once instead of putting it on the
    // timeline. Slots not listed are left as they are.
    for (auto slot : {S::defense, S::dash, S::attack, S::skill1, S::skill2, S::zhao1, S::zhao2, S::zhao3, S::catch1, S::catch2,
                      S::bisha, S::bishaUP, S::bishaSUPER, S::waiKai, S::attackAIR, S::skillAIR, S::bishaAIR})
        ctrl.target.machine.closes(slot)();
}

}  // namespace actionBan

RT_MOVIE(kit::RootMovie<actionBan::ActionBanRoot>)
