/*
 * Holds the recipes for the clips that the fighter's moves launch, each with its instance name and
 * its offset from the fighter. Local builders fix the frame arithmetic shared by dust, impact
 * layers and shots, while clips with their own boxes or movement are written out in full. A
 * striking box is tied to its damage by name: `kj23atm` goes with the attack row `kj23` in the
 * root. The constants are initialised at load time, so no static initialiser in another source
 * file may depend on them. The wall crashes are functions instead, since each bounce needs a new
 * clip.
 */
#include "WallBounceClips.h"

#include "BackLayerClip.h"
#include "BulletClip.h"
#include "EffectClip.h"
#include "WallBounceLook.h"
#include "WallCrashClip.h"

namespace wallBounceFighter {

using K = kit::Mark::Kind;
using L = WallBounceLook;

namespace {

// A dust puff of a run start or a step: `endActOn` 14 or 16, out of the fight 40 frames later.
kit::Child dust(const char* name, int endActOn, double size) {
    // The removal frame has to lie inside the timeline, hence the two spare frames: with
    // `endActOn` 16 the puff leaves on 56 of 58 frames.
    const int leaves = endActOn + 40;
    return kit::child<kit::EffectClip>(name, kit::Effect{.frames = leaves + 2, .crossMap = true, .endActOn = endActOn,
                                                          .removals = {leaves}, .marks = {kit::Mark{.kind = K::Smoke, .from = 2, .to = 20, .y = -15, .size = size, .color = L::dust}}});
}

// A front impact layer: out of the stage's bounds, its attacking flag off on `endActOn`.
kit::Child front(const char* name, int endActOn, K kind, double size) {
    // The drawing lasts exactly as long as the attacking flag, and two frames follow: an
    // `endActOn` of 65 gives 67 frames. Unlike the dust, this layer has no removal frame in its
    // options.
    return kit::child<kit::EffectClip>(name, kit::Effect{.frames = endActOn + 2, .crossMap = true, .endActOn = endActOn,
                                                          .marks = {kit::Mark{.kind = kind, .from = 2, .to = endActOn, .y = -40, .size = size, .color = L::amber}}});
}

// The back layer of a pair: the same, sent under every sprite on frame 2 and on `backOn`.
kit::Child back(const char* name, int endActOn, std::vector<int> backOn, double size) {
    // Frame 2 is added here for each back layer, so callers list only the later frames: {55, 63}
    // becomes {2, 55, 63}. The list is taken by value, which keeps the caller's copy unchanged.
    backOn.insert(backOn.begin(), 2);
    return kit::child<BackLayerClip>(name, kit::Effect{.frames = endActOn + 2, .crossMap = true, .endActOn = endActOn,
                                                        .marks = {kit::Mark{.kind = K::Crack, .from = 2, .to = endActOn, .y = -5, .size = size, .color = L::dust}}},
                                     backOn);
}

// The name passed in is also the id of an attack row in the root, so the two must stay equal. The
// rectangle is centred on the shot, from -40 to 40 on both axes, and is larger than the orb drawn
// at size 36.
kit::Child shot(const char* name) {
    return kit::child<kit::BulletClip>(name, 4, std::vector<kit::Mark>{kit::Mark{.kind = K::Orb, .from = 1, .to = 4, .y = 0, .size = 36, .color = L::amber}},
                                       rt::Rectangle{-40, -40, 80, 80}, kit::Mark{.kind = K::Blast, .from = 1, .to = 6, .y = 0, .size = 60, .color = L::white});
}

}  // namespace

// A negative x sets the dust behind the fighter; of these five puffs only `step3` starts in front
// of him.
const kit::Child WallBounceClips::runStart = dust("runstart", 14, 70).at(-30, 0);
const kit::Child WallBounceClips::step = dust("setpstart", 16, 50).at(-10, 0);
const kit::Child WallBounceClips::step2 = dust("setpstart2", 16, 60).at(-30, 0);
const kit::Child WallBounceClips::step3 = dust("setpstart3", 16, 50).at(10, 0);
const kit::Child WallBounceClips::step4 = dust("setpstart4", 16, 60).at(-20, 0);
const kit::Child WallBounceClips::hits = front("wada", 65, K::Blast, 120).at(70, 0);
// Shares the offset and the end frame of `hits`, because `hitf` launches both on one frame; change
// them together. The larger size lets the cracks show around the front blast. The late frames are
// 10 and 2 before the end frame: 55 and 63 for 65.
const kit::Child WallBounceClips::hits100 = back("wada100", 65, {55, 63}, 160).at(70, 0);
const kit::Child WallBounceClips::ground = front("fxog", 65, K::Rock, 110).at(60, 0);
const kit::Child WallBounceClips::ground2 = back("fxog2", 65, {55, 63}, 150).at(60, 0);
const kit::Child WallBounceClips::hits2 = front("wada2", 118, K::Blast, 140).at(80, 0);
// The same spacing before the end frame applies to the longer layers: 108 and 116 for 118.
const kit::Child WallBounceClips::hits4 = back("wada4", 118, {108, 116}, 180).at(80, 0);
const kit::Child WallBounceClips::hits6 = back("wada600", 118, {108, 116}, 220).at(60, 0);
// Two blows from one clip, one after the other: `kj23` on frames 4 to 7, then the stronger `kj24`
// on 14 to 17 with a box 20 wider. The attacking flag must outlast the second box, so it ends on
// 24.
const kit::Child WallBounceClips::clone =
    kit::child<kit::EffectClip>("fenshen", kit::Effect{.frames = 30,
                                                       .boxes = {{"kj23atm", 4, 7, {-10, -120, 120, 110}},
                                                                 {"kj24atm", 14, 17, {-10, -120, 140, 110}}},
                                                       .endActOn = 24,
                                                       .marks = {kit::Mark{.kind = K::Shadow, .from = 2, .to = 28, .y = -60, .size = 120, .color = L::amber}}})
        .at(40, 0);
// The first 15 is the speed given on frame 2, the second is the frame on which braking by 4
// begins. The box on frames 3 to 6 therefore strikes while the clone is still at full speed.
const kit::Child WallBounceClips::clone2 =
    kit::child<kit::EffectClip>("fenshen2", kit::Effect{.frames = 26,
                                                        .boxes = {{"kj25atm", 3, 6, {-20, -120, 120, 110}}},
                                                        .endActOn = 22,
                                                        .moves = {{2, 15, 0}},
                                                        .dampings = {{15, 4, 0}},
                                                        .marks = {kit::Mark{.kind = K::Shadow, .from = 2, .to = 24, .y = -60, .size = 120, .color = L::violet}}})
        .at(20, 0);
// The box reaches from 200 above the clip's origin down to it, so it covers an opponent standing
// or already lifted.
const kit::Child WallBounceClips::riser =
    kit::child<kit::EffectClip>("UEEEEEEEEE", kit::Effect{.frames = 20,
                                                          .boxes = {{"zh32atm", 2, 5, {-20, -200, 140, 200}}},
                                                          .crossMap = true,
                                                          .endActOn = 15,
                                                          .marks = {kit::Mark{.kind = K::Wind, .from = 2, .to = 16, .y = -100, .size = 140, .angle = -90, .color = L::amber}}})
        .at(40, 0);
// The quake strikes late, while the screen shakes: its rumble while the opponent still
// staggers from the blow before it, then its shock that throws it down, where the last blow
// after it catches it for the wall bounce.
const kit::Child WallBounceClips::quake =
    kit::child<BackLayerClip>("whito", kit::Effect{.frames = 141,
                                                   .boxes = {{"bs3atm", 92, 95, {-200, -120, 400, 130}},
                                                             {"bsatm", 100, 103, {-200, -160, 400, 170}}},
                                                   .crossMap = true,
                                                   .endActOn = 139,
                                                   .marks = {kit::Mark{.kind = K::Crack, .from = 2, .to = 139, .y = -5, .size = 300, .color = L::dust}, kit::Mark{.kind = K::Rock, .from = 4, .to = 60, .y = -40, .size = 200, .color = L::dust}}},
                              std::vector<int>{2, 129, 137})
        .at(0, 0);
// Draws a blast but carries no box, so it does not strike by itself.
const kit::Child WallBounceClips::lastBlow =
    kit::child<kit::EffectClip>("tameno", kit::Effect{.frames = 24,
                                                      .endActOn = 12,
                                                      .marks = {kit::Mark{.kind = K::Blast, .from = 2, .to = 14, .y = -80, .size = 180, .color = L::amber}}})
        .at(60, 0);
// Its box opens on frame 2 and closes after 5, well before the attacking flag ends on 11.
const kit::Child WallBounceClips::finisher =
    kit::child<kit::EffectClip>("Pelda2", kit::Effect{.frames = 14,
                                                      .boxes = {{"sbs2atm", 2, 5, {-20, -140, 180, 140}}},
                                                      .endActOn = 11,
                                                      .marks = {kit::Mark{.kind = K::Slash, .from = 2, .to = 10, .y = -70, .size = 150, .color = L::white}}})
        .at(50, 0);
const kit::Child WallBounceClips::shot1 = shot("zh1").at(20, -60);
const kit::Child WallBounceClips::shot2 = shot("zh12").at(20, -70);
const kit::Child WallBounceClips::shot3 = shot("zh13").at(70, -40);

// A display object can have only one parent at a time, so each call makes a fresh clip. The two
// wall colours repeat the values of `dust` and `amber` in the look; a new tint has to be entered
// in both places.
rt::DisplayObjectPtr WallBounceClips::wall() { return std::make_shared<WallCrashClip>(wallColor); }

rt::DisplayObjectPtr WallBounceClips::wall2() { return std::make_shared<WallCrashClip>(wall2Color); }

}  // namespace wallBounceFighter
