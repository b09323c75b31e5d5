/*
 * Builds the assist as one 82-frame timeline: a prayer, a flaming run, five quick blows and a
 * final palm. Step scripts, poses, flame marks and hit boxes are separate tables tied together
 * only by frame numbers, so moving a phase means changing all of them. The run's box atm1 leads to
 * the label at frame 56, where the blows begin.
 */
#include "ChargeBlazeRoot.h"

#include "RootMovie.h"

namespace chargeBlaze {

using kit::Mark;
using kit::Pose;

ChargeBlazeRoot::ChargeBlazeRoot()
    : AssistRoot(82, {
          {"atm2", 5, 4, 12, 0, 700, 0, false},
          {"atm3", 80, 7, 12, 0, 2000, 1, true},
      }) {
    labels({{56, "碰到"}});
    at(8, ctrl.effect.bisha(false));
    at(23, ctrl.effect.endBisha());
    // The hit target is set on the frame where the atm1 box appears, so a touch is answered from
    // the first frame of the run.
    at(24, ctrl.move(15, 0), ctrl.setHitTarget("atm1", "碰到"));
    at(72, ctrl.damping(1, 0));
    at(75, ctrl.effect.shine(0x906038));

    Pose pray{.lean = -4, .head = 10, .armFront = {70, 110}, .armBack = {60, 120}, .legFront = {15, 10}, .legBack = {-15, 10}, .glow = 1};
    Pose run{.lean = 30, .armFront = {-60, 90}, .armBack = {-70, 90}, .legFront = {70, 60}, .legBack = {-50, 20}, .cloak = 50};
    Pose runB{.lean = 30, .armFront = {-60, 90}, .armBack = {-70, 90}, .legFront = {-30, 30}, .legBack = {60, 70}, .cloak = 50};
    Pose jabA{.lean = 15, .armFront = {95, 0}, .armBack = {30, 110}, .legFront = {40, 30}, .legBack = {-30, 15}, .glow = 0.5};
    Pose jabB{.lean = 15, .armFront = {30, 110}, .armBack = {95, 0}, .legFront = {40, 30}, .legBack = {-30, 15}, .glow = 0.5};
    Pose palm{.lean = 35, .head = 5, .armFront = {90, 0}, .armBack = {85, 5}, .legFront = {70, 40}, .legBack = {-55, 10}, .glow = 1, .cloak = 40};
    kit::PoseTrack track{{2, Pose::stand()}, {8, pray}, {23, pray}};
    // Two running poses alternate every three frames: 24 and 27, 30 and 33, and so on.
    for (int f = 24; f <= 54; f += 6) track.key(f, run).key(f + 3, runB);
    // The two jabs swap arms on neighbouring frames, starting at 56, 59, 62, 65 and 68, the same
    // starts as the atm2 boxes.
    for (int f = 56; f <= 68; f += 3) track.key(f, jabA).key(f + 1, jabB);
    track.key(72, pray).key(75, palm).key(78, palm).key(81, Pose::stand());
    art.actor({{.body = kit::Body::heavy(), .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .paint = true},
                .hair = kit::Build::Hair::None,
                .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Sash, .scarf = true, .barefoot = true}},
               {.skin = 0xC89068, .hair = 0x201810, .main = 0xD86020, .second = 0x702010, .trim = 0xF0D040, .glow = 0xFF7020}},
              track);
    art.mark({.kind = Mark::Kind::Aura, .from = 8, .to = 23, .x = 0, .y = -60, .size = 65, .color = 0xFF7020});
    art.mark({.kind = Mark::Kind::Flame, .from = 24, .to = 55, .x = -10, .y = -60, .size = 70, .angle = 180, .color = 0xFF6010});
    for (int f = 56; f <= 68; f += 3)
        art.mark({.kind = Mark::Kind::Flame, .from = f, .to = f + 2, .x = 65, .y = -65, .size = 30, .color = 0xFFA030});
    // The blast starts on frame 75 together with the palm pose, the shine and the atm3 box.
    art.mark({.kind = Mark::Kind::Blast, .from = 75, .to = 80, .x = 80, .y = -60, .size = 75, .color = 0xFF5010});

    // The checker is the burning body of the run; the blows follow the touch.
    hitBox("atm1", 24, 55, {-10, -115, 60, 115});
    // Each box stands two frames and leaves the third empty (56 and 57, then 59 and 60), which
    // keeps the five blows apart.
    for (int f = 56; f <= 68; f += 3) hitBox("atm2", f, f + 1, {10, -100, 80, 70});
    hitBox("atm3", 75, 77, {10, -120, 110, 120});
}

}  // namespace chargeBlaze

RT_MOVIE(kit::RootMovie<chargeBlaze::ChargeBlazeRoot>)
