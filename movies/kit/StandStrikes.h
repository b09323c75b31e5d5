#pragma once
// What a stand fighter's character clip does when a blow of its own or of its stand
// lands, by name on the clip (the stand calls them through its `ownerClip` step), and its
// once-a-fight measure of the stage:
//
//   kit::StandStrikes strikes{*this, home, machine, fighter, {.spark = ..., .wall = ..., .left = ..., .right = ...}};
//   move("站立", 1, ...).at(1, handlers.start(), strikes.start());
//
// - `hitE(id, sx = 4, sy = 4)`: while the opponent's hurt comes from `id` (a guard does
//   not count), a new spark (`spark`, named "hit", alpha 0.7, turned by a random angle
//   over the whole turn) is added to the clip and launched without gravity; the root's
//   `shakeX`/`shakeY` become sx/sy for its shake. Each call while the hurt lasts adds one.
// - `hitFly(id, includeDefense, px, py = 0)`: while the opponent's hurt (or with
//   `includeDefense` its guard) comes from `id`, it turns to the fighter and is moved once
//   by (-px, py) along its own facing: px away from the fighter.
// - `TouWall(id)`: while no own attack sprite "TW" is out, the opponent's hurt comes from
//   `id` and it stands at a side of the stage, a wall touch (`wall`) is launched as "TW".
// - `Distance(a, b)`: |a - b|.
// - the map-line check (`start()` starts it with the clip's neutral frame; it runs on
//   every stage frame): while neither `leftLine` nor `rightLine` of the root is set, a
//   `left` marker "LL" at x -1000000 and a `right` marker "LR" at x 1000000 are launched
//   without gravity (each only while none of its name is out, or with `everyFrame` a pair
//   on every frame); once one is set, the markers still out are removed and the check
//   stops for good.
// Without an opponent fighter the three hit operations do nothing.
#include <functional>

#include "EngineRef.h"
#include "FighterCalls.h"
#include "KitClip.h"
#include "MachineCalls.h"
#include "Watch.h"

namespace kit {

struct StandStrikeParts {
    std::function<std::shared_ptr<KitClip>()> spark{};
    std::function<std::shared_ptr<KitClip>()> wall{};
    std::function<std::shared_ptr<KitClip>()> left{};
    std::function<std::shared_ptr<KitClip>()> right{};
    // The markers launched on every frame until a side is recorded (else one of each name).
    bool everyFrame = false;
};

class StandStrikes {
public:
    StandStrikes(KitClip& clip, const EngineRef& root, const MachineCalls& machine, const FighterCalls& fighter,
                 StandStrikeParts parts);
    StandStrikes(const StandStrikes&) = delete;
    StandStrikes& operator=(const StandStrikes&) = delete;

    void hitE(const std::string& id, double shakeX = 4, double shakeY = 4) const;
    void hitFly(const std::string& id, bool includeDefense, double px, double py = 0) const;
    void touWall(const std::string& id) const;

    // The map-line check; started again it changes nothing, and once done it stays done.
    Step start();

private:
    void launch(const std::shared_ptr<KitClip>& made, const std::string& name, double atX = 0) const;
    void judgeMapLine();

    KitClip& clip_;
    const EngineRef& root_;
    const MachineCalls& machine_;
    const FighterCalls& fighter_;
    StandStrikeParts parts_;
    Watch mapLine_;
    bool measured_ = false;
};

}  // namespace kit
