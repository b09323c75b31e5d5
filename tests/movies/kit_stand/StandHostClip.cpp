/*
 * Lays out a 50-frame character clip: stances on every frame, then one short span per move. Each
 * summoning move places its stand, summons it, sends it on if it has a route, and returns the
 * fighter to neutral. The `rival` flag picks the look, the stand's manner, the per-frame strikes
 * and whether the clip has wrappers of its own.
 */
#include "StandHostClip.h"

#include "AttackClip.h"
#include "FixtureStand.h"
#include "HitSparkClip.h"
#include "LineMarkerClip.h"
#include "WallTouchClip.h"
#include "rt/Sprite.h"

namespace kitStand {

namespace {

kit::Figure host(bool rival) {
    kit::Build build{.body = rival ? kit::Body::slender() : kit::Body::brawny()};
    build.hair = kit::Build::Hair::Short;
    return {build, {.main = rival ? 0x402030u : 0x204060u, .second = 0x181818}};
}

}  // namespace

StandHostClip::StandHostClip(bool rival)
    : LabelledClip(50, host(rival)),
      strikes(*this, home, machine, fighter,
              {.spark = [] { return std::make_shared<kit::HitSparkClip>(); },
               .wall = [] { return std::make_shared<kit::WallTouchClip>(); },
               .left = [] { return std::make_shared<kit::LineMarkerClip>(true); },
               .right = [] { return std::make_shared<kit::LineMarkerClip>(false); },
               .everyFrame = rival}) {
    // Both start on frame 1, so a form that shows this clip has its handlers and strikes running
    // before any move.
    at(1, handlers.start(), strikes.start());
    hitBox("vary", 1, 50, {-300, -100, 600, 100});
    // Empty sprites: the stances and walks need a child with the right name, not a drawing.
    for (const char* pose : {"idle1", "idle2", "walk", "run"}) place(1, 50, pose, [] { return rt::make<rt::Sprite>(); });
    const auto made = [rival] { return rt::make<FixtureStand>(rival); };
    move("招1", 25).at(26, stand.summon()).at(29, machine.idle());
    // `SP` exists on frame 26 alone, the frame that summons it; moving one without the other would
    // leave `summon` without its child.
    place(26, 26, "SP", made);
    // The send waits until frame 33, two frames after the summon.
    move("招2", 30).at(31, stand.summon()).at(33, stand.send("rush", {0})).at(36, machine.idle());
    place(31, 31, "SP", made);
    move("招3", 37).at(38, stand.summon()).at(40, stand.send("touch", {0})).at(43, machine.idle());
    place(38, 38, "SP", made);
    move("招4", 44).at(49, machine.idle());
    // The two clips differ in name alone, which lets the rival's `unshined` list tell them apart.
    for (const char* launched : {"glint", "shine"}) place(45, 48, launched, [] { return rt::make<kit::AttackClip>(12); });
    method("mark", [this](std::string text) { home.put("mark", text); });
    // The hero's form leaves `wrappers` null.
    if (rival)
        wrappers = std::make_unique<kit::ControllerWrappers>(
            *this, machine, fighter, effect, kit::Wrapping{.dashWrites = true, .launchShine = 0x93F6F6, .unshined = {"shine"}});
}

}  // namespace kitStand
