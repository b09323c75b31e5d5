/*
 * Builds the constant descriptions of everything the fighter's clip can launch. Plain one-mark
 * flashes go through marked(), behind() and bullet() cover two other repeated shapes, and quake()
 * assembles the one effect that travels, hits and shakes the screen. A child's string name matches
 * its member name, and since the clip launches some children by that string, the two should change
 * together.
 */
#include "StageOverlayChildren.h"

#include "BulletClip.h"
#include "EffectClip.h"
#include "OverlayTimeStop.h"
#include "StageOverlayLook.h"
#include "TargetCameo.h"

namespace stageOverlayFighter {

using kit::Effect;
using kit::Mark;
using L = StageOverlayLook;

namespace {

kit::Child marked(const char* name, const kit::MarkEffect& e) {
    return kit::child<kit::EffectClip>(name, Effect::marked(e, L::goldColor));
}

// An attack clip that goes behind every sprite on its second frame and ends attacking on
// `endActOn`.
kit::Child behind(const char* name, int endActOn, Mark::Kind kind, uint32_t color, double size) {
    // Clip length and mark both derive from endActOn: 97 gives a 100-frame clip whose mark is
    // drawn through frame 97, which leaves three frames with nothing drawn after the attack has
    // ended.
    return kit::child<kit::EffectClip>(
        name, Effect{.frames = endActOn + 3,
                     .toBackOn = 2,
                     .endActOn = endActOn,
                     .marks = {{.kind = kind, .from = 1, .to = endActOn, .x = 0, .y = -60, .size = size, .color = color}}});
}

// The travelling quake: 12 px a frame along its facing from its second frame, out of the
// stage's bounds, shaking the screen while its two hits strike; damped from frame 38. Its
// first hit pushes the opponent along at its own pace, struck each time the hit gap runs
// out (six times over frames 3 to 26); the second strikes once.
Effect quake() {
    // At 12 px a frame over frames 2 to 37 it covers about 432 px before the damping sets in. The
    // first box spans 24 frames, so its six strikes come four frames apart, and the second box
    // takes over on the very next frame, 27. Both marks are finished by frame 40, although the
    // clip runs on to 88.
    Effect e{.frames = 88,
             .boxes = {{"kj23atm", 3, 26, {-50, -90, 100, 90}}, {"kj24atm", 27, 30, {-60, -120, 120, 120}}},
             .crossMap = true,
             .endActOn = 86,
             .moves = {{2, 12, 0}},
             .dampings = {{38, 2, 0}},
             .marks = {{.kind = Mark::Kind::Rock, .from = 1, .to = 37, .x = 0, .y = -40, .size = 70, .color = 0x9A7A5A},
                       {.kind = Mark::Kind::Flame, .from = 27, .to = 40, .x = 0, .y = -60, .size = 90, .color = L::goldColor}}};
    // The stronger 3, 3 entries sit on the turning points: the start, the second hit's first frame
    // and the first damped frame. The light 0, 1 entries fill the frames between, so moving a box
    // or the damping means moving these bounds as well.
    e.shakes.push_back({1, 3, 3});
    for (int f = 2; f <= 26; ++f) e.shakes.push_back({f, 0, 1});
    e.shakes.push_back({27, 3, 3});
    for (int f = 28; f <= 37; ++f) e.shakes.push_back({f, 0, 1});
    e.shakes.push_back({38, 3, 3});
    e.shakes.push_back({38, 0, 1});
    return e;
}

// Everything scales from size, and the box is centred on the bullet's origin: 50 gives a box from
// -25 to 25 on both axes, an orb of 25 and a spark of about 16.7 at x 16.7. The full-size blast is
// handed over apart from the two marks drawn on the bullet's four frames.
kit::Child bullet(const char* name, double size) {
    return kit::child<kit::BulletClip>(
        name, 4,
        std::vector<Mark>{{.kind = Mark::Kind::Orb, .from = 1, .to = 4, .x = 0, .y = 0, .size = size / 2, .color = L::goldColor},
                          {.kind = Mark::Kind::Spark, .from = 1, .to = 4, .x = size / 3, .y = 0, .size = size / 3, .color = L::blueColor}},
        rt::Rectangle{-size / 2, -size / 2, size, size}, Mark{.kind = Mark::Kind::Blast, .size = size, .color = L::goldColor});
}

}  // namespace

// These constants are initialised in the order written here, but C++ fixes no order against
// constants of other source files. Code that reads them should therefore run after start-up, as
// the clip does by reading them inside its member functions.
const kit::Child StageOverlayChildren::fer = marked("fer", {.mark = Mark::Kind::Shadow, .color = L::blueColor, .size = 70});
const kit::Child StageOverlayChildren::TT = marked("TT", {.endActOn = 8, .mark = Mark::Kind::Wind});
const kit::Child StageOverlayChildren::DD = marked("DD", {.endActOn = 20, .mark = Mark::Kind::Smoke, .color = 0xB0A090});
const kit::Child StageOverlayChildren::DD2 = marked("DD2", {.endActOn = 12, .mark = Mark::Kind::Wind, .color = L::blueColor, .size = 80});
const kit::Child StageOverlayChildren::floor1 = marked("floor1", {.endActOn = 30, .toBack = true, .mark = Mark::Kind::Crack, .color = L::goldColor, .size = 120});
const kit::Child StageOverlayChildren::FF = marked("FF", {.endActOn = 10, .mark = Mark::Kind::Shadow, .color = L::goldColor, .size = 80});
const kit::Child StageOverlayChildren::FT = marked("FT", {.endActOn = 10, .mark = Mark::Kind::Spark, .size = 50});
const kit::Child StageOverlayChildren::FA = marked("FA", {.endActOn = 10, .mark = Mark::Kind::Ring, .color = L::blueColor, .size = 60});
const kit::Child StageOverlayChildren::floor = behind("floor", 97, Mark::Kind::Crack, L::goldColor, 140);
const kit::Child StageOverlayChildren::rock = kit::child<kit::EffectClip>("rock", quake());
const kit::Child StageOverlayChildren::boom = behind("boom", 38, Mark::Kind::Blast, L::goldColor, 110);
// Has the same three-frame tail that behind() gives, but asks for no move to the back.
const kit::Child StageOverlayChildren::DUD = kit::child<kit::EffectClip>(
    "DUD", Effect{.frames = 21, .endActOn = 18,
                  .marks = {{.kind = Mark::Kind::Smoke, .from = 1, .to = 18, .x = 0, .y = -30, .size = 90, .color = 0xB0A090}}});
const kit::Child StageOverlayChildren::Glowwave = behind("Glowwave", 532, Mark::Kind::Aura, L::goldColor, 200);
const kit::Child StageOverlayChildren::May = kit::child<kit::EffectClip>(
    "May", Effect{.frames = 87, .endActOn = 84,
                  .marks = {{.kind = Mark::Kind::Aura, .from = 1, .to = 84, .x = 0, .y = -70, .size = 150, .color = L::blueColor}}});
// Differs from May in colour alone; May3 keeps this gold and swaps the aura for a bolt. The three
// share their timing, so a change of length belongs in all of them.
const kit::Child StageOverlayChildren::May2 = kit::child<kit::EffectClip>(
    "May2", Effect{.frames = 87, .endActOn = 84,
                   .marks = {{.kind = Mark::Kind::Aura, .from = 1, .to = 84, .x = 0, .y = -70, .size = 150, .color = L::goldColor}}});
const kit::Child StageOverlayChildren::May3 = kit::child<kit::EffectClip>(
    "May3", Effect{.frames = 87, .endActOn = 84,
                   .marks = {{.kind = Mark::Kind::Bolt, .from = 1, .to = 84, .x = 0, .y = -70, .size = 150, .color = L::goldColor}}});
const kit::Child StageOverlayChildren::TT5 = marked("TT5", {.endActOn = 10, .mark = Mark::Kind::Wind, .color = L::blueColor, .size = 100});
const kit::Child StageOverlayChildren::sheny = marked("sheny", {.endActOn = 14, .mark = Mark::Kind::Ring, .size = 110});
const kit::Child StageOverlayChildren::star4 = marked("star4", {.endActOn = 14, .mark = Mark::Kind::Spark, .color = L::blueColor, .size = 90});
// The long combo's last blow, from above the opponent: "zh120" throws it down, which ends
// the 45-second stagger the combo's blows hold it in.
const kit::Child StageOverlayChildren::TJ = kit::child<kit::EffectClip>(
    "TJ", Effect{.frames = 43, .boxes = {{"zh120atm", 3, 6, {-60, -60, 260, 240}}}, .endActOn = 40,
                 .marks = {{.kind = Mark::Kind::Blast, .from = 2, .to = 42, .x = 0, .y = -50, .size = 160, .color = L::goldColor}}});
const kit::Child StageOverlayChildren::Burst = marked("Burst", {.endActOn = 16, .mark = Mark::Kind::Blast, .color = L::blueColor, .size = 130});
const kit::Child StageOverlayChildren::ENDOFTL = marked("ENDOFTL", {.endActOn = 40, .mark = Mark::Kind::Orb, .color = L::goldColor, .size = 180});
const kit::Child StageOverlayChildren::STOPDA = kit::child<OverlayTimeStop>("STOPDA");
const kit::Child StageOverlayChildren::targetCameo = kit::child<TargetCameo>("targetCameo");
const kit::Child StageOverlayChildren::blow = marked("blow", {.endActOn = 8, .mark = Mark::Kind::Wind, .size = 70});
const kit::Child StageOverlayChildren::DU2 = marked("DU2", {.endActOn = 8, .mark = Mark::Kind::Smoke, .color = 0xB0A090, .size = 50});
const kit::Child StageOverlayChildren::cd = marked("cd", {.endActOn = 8, .mark = Mark::Kind::Spark, .color = L::blueColor});
const kit::Child StageOverlayChildren::fun = marked("fun", {.endActOn = 12, .mark = Mark::Kind::Shards, .size = 90});
const kit::Child StageOverlayChildren::SH = marked("SH", {.endActOn = 12, .mark = Mark::Kind::Slash, .size = 110});
const kit::Child StageOverlayChildren::SH1 = marked("SH1", {.endActOn = 12, .mark = Mark::Kind::Slash, .color = L::blueColor, .size = 110});
// The sizes are full box sides: kk3atm's 40 means a hit box of 40 by 40 px around an orb of 20.
const kit::Child StageOverlayChildren::zh1atm = bullet("zh1atm", 50);
const kit::Child StageOverlayChildren::zh2atm = bullet("zh2atm", 70);
const kit::Child StageOverlayChildren::kk3atm = bullet("kk3atm", 40);
const kit::Child StageOverlayChildren::tkatm = bullet("tkatm", 46);

}  // namespace stageOverlayFighter
