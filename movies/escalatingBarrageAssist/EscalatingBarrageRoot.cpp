/*
 * Plays one of three barrages on a single timeline, chosen by a number kept on the owner's root. A
 * stored value below 1 plays on from frame 6, 1 jumps to "s1", and 2 jumps to "s1" and from there
 * to "s2". Each passage writes the number for the next call before its first wave, launches waves
 * every six frames and calls finish. The poses are keyed to the same six-frame beat.
 */
#include "EscalatingBarrageRoot.h"

namespace escalatingBarrage {

using kit::Mark;
using kit::Pose;

EscalatingBarrageRoot::EscalatingBarrageRoot()
    : AssistRoot(330, {
          {"jc", 0, 10, 0, 0, 2000, 0, false},
          {"sd", 3, 4, 0, 0, 1000, 0, false},
      }) {
    const kit::Child ahead = kit::child<WaveClip>("sq", 1).at(40, 0);
    const kit::Child behind = kit::child<WaveClip>("sq1", -1).at(-40, 0);
    const kit::Launch flat{.gravity = false};
    // The tests compare this copy and not the field itself, so a read has to come on a frame
    // before each test.
    const auto readStage = [this] { stageRead = stage; };
    const auto reached = [this](double s) { return kit::Test([this, s] { return stageRead >= s; }); };
    labels({{101, "s1"}, {200, "s2"}});
    at(2, ctrl.move(25, 0));
    at(3, ctrl.move(0, 0));
    at(4, readStage);
    at(5, when(reached(1), ctrl.gotoAndPlay("s1")));
    // Written before the waves, so a barrage that is cut short still counts as used.
    at(6, stage.set(1));
    every(10, 94, 6, ctrl.addAttacker(ahead, flat));
    at(100, ctrl.finish(true));
    at(102, readStage);
    // With 2 stored, frame 5 has already jumped here and this second test goes on to frame 200;
    // with 1 stored, it falls through to the 15 pairs.
    at(103, when(reached(2), ctrl.gotoAndPlay("s2")));
    at(104, stage.set(2));
    every(108, 192, 6, ctrl.addAttacker(behind, flat), ctrl.addAttacker(ahead, flat));
    at(199, ctrl.finish(true));
    // Resets the cycle, so the next call starts with the single waves again.
    at(200, stage.set(0));
    every(204, 318, 6, ctrl.addAttacker(behind, flat), ctrl.addAttacker(ahead, flat));
    at(328, ctrl.finish(true));

    // She sweeps her orb to one side and the other with each wave she raises.
    Pose glide{.lean = 25, .armFront = {60, 20}, .armBack = {-60, 20}, .legFront = {30, 20}, .legBack = {-40, 30}, .cloak = 50};
    Pose sweepOut{.lean = 5, .armFront = {110, 10}, .armBack = {-30, 40}, .legFront = {25, 15}, .legBack = {-25, 15}, .glow = 0.6, .cloak = 25, .open = 1};
    Pose sweepBoth{.lean = -5, .head = -10, .armFront = {100, 10}, .armBack = {-100, 10}, .legFront = {25, 15}, .legBack = {-25, 15}, .glow = 1, .cloak = 30, .open = 1};
    kit::PoseTrack track{{2, glide}, {4, Pose::stand()}};
    for (int f = 10; f <= 94; f += 6) track.key(f, sweepOut).key(f + 3, Pose::stand());
    track.key(101, Pose::stand());
    // One loop covers both paired passages, because 192 and 204 lie on the same six-frame beat.
    // The sweep keyed on 198 between them has no launch.
    for (int f = 108; f <= 318; f += 6) track.key(f, sweepBoth).key(f + 3, Pose::stand());
    art.actor({{.body = {.height = 120, .bulk = 0.8, .legs = 1.1, .shoulders = 0.88, .hips = 1.05, .arms = 1.05},
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Plain, .paint = true},
                .hair = kit::Build::Hair::Braid,
                .headgear = kit::Build::Headgear::Crown,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Sash, .scarf = true, .barefoot = true},
                .ears = kit::Build::Ears::Pointed, .wings = kit::Build::Wings::Feather, .weapon = kit::Build::Weapon::Orb, .weaponLength = 22},
               {.skin = 0xA8D0E0, .hair = 0x1A4A8A, .main = 0x2A70B0, .second = 0x163A5A, .trim = 0xE0F4FF, .weapon = 0x70C0F0,
                .eye = 0xE0F8FF, .glow = 0x40A0E0}},
              track);
    art.underMark({.kind = Mark::Kind::Splash, .from = 2, .to = 5, .x = -20, .y = -10, .size = 50, .angle = 180, .color = 0x70C0F0});
    art.underMark({.kind = Mark::Kind::Ring, .from = 104, .to = 112, .x = 0, .y = 0, .size = 90, .color = 0x40A0E0});
    art.underMark({.kind = Mark::Kind::Ring, .from = 200, .to = 210, .x = 0, .y = 0, .size = 120, .color = 0x2A70B0});
}

}  // namespace escalatingBarrage
