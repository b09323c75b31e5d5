/*
 * Defines the clips that Boyan's moves launch, as shared constants that the character clips pass
 * to their launch steps. The strike and the projectile work alike: a checker box covers the
 * flight, contact jumps to the label "hit" where the striking boxes start, and a removal on the
 * last flight frame ends an untouched clip before it can play into them.
 */
#include "BoyanChildren.h"

#include "BoyanLook.h"
#include "BulletClip.h"
#include "EffectClip.h"
#include "HoldClip.h"

namespace threeFormAtmFighter {

using kit::Mark;
using L = BoyanLook;

namespace {

// The contact checker on the flight frames: no attack bears its name.
kit::Effect::Box checker(int to) { return {"pdatm", 2, to, {-30, -110, 90, 100}}; }

kit::Effect strike() {
    // Frames from 29 on are reached only by the jump to "hit", as the removal on 28 ends an
    // untouched flight. The checker's end, the removal, the label and the change from bolt to
    // blast therefore have to move together.
    return {.frames = 40,
            .labels = {{29, "hit"}},
            .boxes = {checker(28), {"bsatm", 29, 32, {-60, -150, 180, 160}}},
            .moves = {{2, 20, -2}},
            .dampings = {{29, 10, 10}},
            .hitTarget = kit::Effect::Checker{2, "pdatm", "hit"},
            .removals = {28},
            .marks = {{.kind = Mark::Kind::Bolt, .from = 2, .to = 28, .x = -40, .y = -60, .size = 30, .color = L::amberColor,
                       .toX = 40, .toY = -60},
                      {.kind = Mark::Kind::Blast, .from = 29, .to = 38, .x = 20, .y = -70, .size = 150, .color = L::lampColor}}};
}

// The ultimate's projectile: on contact it stops and bursts, the stun "cbs1" first, then
// the blast "cbs", each once.
kit::Effect projectile() {
    // The speed rises in stages: seven steps of 20 from frame 2 make 140 pixels, eight of 23 from
    // frame 9 make 184 more, then 26 holds from 17. The two burst boxes cover the same area under
    // separate ids, with frame 37 free between them.
    return {.frames = 75,
            .labels = {{33, "hit"}},
            .boxes = {checker(32), {"cbs1atm", 33, 36, {-90, -170, 220, 200}}, {"cbsatm", 38, 41, {-90, -170, 220, 200}}},
            .moves = {{2, 20, 0}, {9, 23, 0}, {17, 26, 0}},
            .dampings = {{33, 10, 0}},
            .hitTarget = kit::Effect::Checker{2, "pdatm", "hit"},
            .removals = {32, 73},
            .marks = {{.kind = Mark::Kind::Orb, .from = 2, .to = 32, .x = 10, .y = -70, .size = 44, .color = L::tealColor},
                      {.kind = Mark::Kind::Spark, .from = 2, .to = 32, .x = -30, .y = -70, .size = 30, .color = 0xE0FFF8},
                      {.kind = Mark::Kind::Blast, .from = 33, .to = 60, .x = 10, .y = -80, .size = 200, .color = L::tealColor},
                      {.kind = Mark::Kind::Ring, .from = 40, .to = 72, .x = 10, .y = -80, .size = 240, .color = L::tealColor}}};
}

kit::Child gust(const char* name, Mark::Kind kind, uint32_t color) {
    return kit::child<kit::EffectClip>(name, kit::Effect::marked({.endActOn = 10, .mark = kind, .color = color, .size = 90}, color));
}

}  // namespace

const kit::Child BoyanChildren::fff = gust("fff", Mark::Kind::Wind, L::amberColor);
const kit::Child BoyanChildren::zh3333 = gust("zh3333", Mark::Kind::Smoke, 0xB0A898);
// The hit rectangle is centred on the bolt, 22 to each side, and the clip starts 60 ahead and 70
// up.
const kit::Child BoyanChildren::zh1atm =
    kit::child<kit::BulletClip>("zh1atm", 4,
                                std::vector<Mark>{{.kind = Mark::Kind::Orb, .from = 1, .to = 4, .size = 22, .color = L::amberColor},
                                                  {.kind = Mark::Kind::Spark, .from = 1, .to = 4, .x = -14, .size = 16,
                                                   .color = L::lampColor}},
                                rt::Rectangle{-22, -22, 44, 44}, Mark{.kind = Mark::Kind::Blast, .size = 60, .color = L::amberColor})
        .at(60, -70);
const kit::Child BoyanChildren::bsbsbs = kit::child<kit::EffectClip>("bsbsbs", strike());
const kit::Child BoyanChildren::cb = kit::child<kit::EffectClip>("cb", projectile()).at(40, 0);
const kit::Child BoyanChildren::WImc = kit::child<HoldClip>("WImc").at(40, 0);

}  // namespace threeFormAtmFighter
