/*
 * Registers the hit operations on the clip by name and turns their results into child clips
 * launched as attackers, root shake values or a push on the opponent. Each hit operation first
 * asks `justHit` and leaves everything untouched when it fails. The map-line watch shares the same
 * `launch` path, but is driven by the root's two line flags instead of by hits.
 */
#include "StandStrikes.h"

#include <cmath>

#include "Launch.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Random.h"

namespace kit {

StandStrikes::StandStrikes(KitClip& clip, const EngineRef& root, const MachineCalls& machine, const FighterCalls& fighter,
                           StandStrikeParts parts)
    : clip_(clip), root_(root), machine_(machine), fighter_(fighter), parts_(std::move(parts)),
      mapLine_(clip, [this] { judgeMapLine(); }) {
    // The optional arguments let callers by name leave the shake out; both then fall back to 4.
    clip_.method("hitE", [this](std::string id, std::optional<double> sx, std::optional<double> sy) {
        hitE(id, sx.value_or(4), sy.value_or(4));
    });
    clip_.method("hitFly", [this](std::string id, bool includeDefense, double px, std::optional<double> py) {
        hitFly(id, includeDefense, px, py.value_or(0));
    });
    clip_.method("TouWall", [this](std::string id) { touWall(id); });
    clip_.method("Distance", [](double a, double b) { return std::abs(a - b); });
    const std::pair<const char*, const std::function<std::shared_ptr<KitClip>()>*> made[] = {
        {"hit", &parts_.spark}, {"TW", &parts_.wall}, {"LL", &parts_.left}, {"LR", &parts_.right}};
    // Only parts that were supplied are registered, since calling an empty function would throw.
    for (const auto& [name, build] : made)
        if (*build) clip_.creates(name, *build);
}

// The clip is named and added as a child before `addAttacker`, which is given only the name. The
// trailing call runs the returned step at once.
void StandStrikes::launch(const std::shared_ptr<KitClip>& made, const std::string& name, double atX) const {
    if (!made) return;
    made->name = name;
    made->x = atX;
    clip_.addChild(made);
    machine_.addAttacker(name, {.gravity = false})();
}

void StandStrikes::hitE(const std::string& id, double shakeX, double shakeY) const {
    if (!fighter_.justHit(id, false)()) return;
    if (parts_.spark) {
        auto spark = parts_.spark();
        spark->alpha = 0.7;
        // The draw is scaled to eight steps of 45 degrees but not rounded, so any angle can come
        // out: 0.5 gives 180, 0.3 gives 108.
        spark->rotation = 45 * (rt::random() * 8);
        launch(spark, "hit");
    }
    root_.put("shakeX", shakeX);
    root_.put("shakeY", shakeY);
}

void StandStrikes::hitFly(const std::string& id, bool includeDefense, double px, double py) const {
    if (!fighter_.justHit(id, includeDefense)()) return;
    const EngineRef pushed(fighter_.target, "$fighter_ctrler");
    // The turn must come before the move, because the move follows the opponent's own facing: once
    // it faces the fighter, a px of 20 is passed as -20 and drives it backwards.
    pushed.call("setDirectToTarget");
    pushed.call("moveOnce", {-px, py});
}

void StandStrikes::touWall(const std::string& id) const {
    // The wall clip is built only after all the tests pass, and the "TW" test keeps repeated calls
    // during one hurt from stacking touches.
    if (!parts_.wall || machine_.hasAttacker("TW")() || !fighter_.justHit(id, false)()) return;
    auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(fighter_.targetSprite.resolve());
    if (!sprite || !sprite->getIsTouchSide()) return;
    launch(parts_.wall(), "TW");
}

Step StandStrikes::start() {
    return [this] {
        if (!measured_) mapLine_.on(true);
    };
}

void StandStrikes::judgeMapLine() {
    // Leaving the root stops the watch but does not set `measured_`, so a later `start` can resume
    // an unfinished check.
    if (!clip_.parent() || !root_.resolve()) return mapLine_.on(false);
    if (!root_.read("leftLine").toBool() && !root_.read("rightLine").toBool()) {
        const std::pair<const char*, const std::function<std::shared_ptr<KitClip>()>*> markers[] = {
            {"LL", &parts_.left}, {"LR", &parts_.right}};
        for (const auto& [name, build] : markers)
            if (*build && (parts_.everyFrame || !machine_.hasAttacker(name)()))
                launch((*build)(), name, name[1] == 'L' ? -1000000 : 1000000);
        return;
    }
    for (const char* name : {"LL", "LR"}) machine_.removeAttacker(name)();
    // Set only once a side is recorded; from then on `start` does nothing for this clip.
    measured_ = true;
    mapLine_.on(false);
}

}  // namespace kit
