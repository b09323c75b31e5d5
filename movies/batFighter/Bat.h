#pragma once
// The companion 青萤 (symbol `Bat`), an attack sprite of the fighter named "batmc" while
// the fighter is in its companion form. Idle ("青萤-站立") it floats 30 behind the fighter
// at its foot line, drawn under every other sprite, never a target; the character clip
// plays its own version of each move on it ("青萤-砍1" ... "青萤-抓取"), with hit boxes
// whose definitions stand in the fighter's table, claws, a shot, a blood burst, a grab
// with a close-up and a screen overlay. When the fighter is hurt as the idle section
// starts again it plays "青萤-招1"; once the fighter is knocked out or has lost it plays
// "青萤-消失" and leaves the fight at frame 468.
//
// A per-tick handler (on the companion sprite's logic ticks, started on the first frame 1)
// acts by the follow mode `Num` (0 follow, 1 still, 2 and 4 level flight, 3, 5, 7 and 8
// level flight holding the hurt opponent at its claws, 6 free flight) and shows the idle
// pose `zl` when still, `yd` when moving. Around its heavy hits it cuts one hit type's
// global hit-stop to 100 ms and switches hit flashes off for a few frames.
#include <memory>
#include <optional>
#include <string>

#include "AttackClip.h"
#include "EngineRef.h"
#include "GameSprites.h"
#include "NumberField.h"
#include "ScreenCalls.h"
#include "SpriteHooks.h"

namespace batFighter {

class Bat : public kit::AttackClip {
public:
    RT_CLASS("batFighter::Bat")
    Bat();

    static constexpr const char* IDLE = "青萤-站立";
    static constexpr int LAST_FRAME = 468;

    int mode() const { return mode_.toInt(); }
    bool clawOut() const { return zhuazi_; }
    bool grabClawOut() const { return zhuazi2_; }

private:
    // The companion's sprite, its owner (the fighter) and the owner's current target.
    qarn::GameSpritePtr me() const;
    qarn::GameSpritePtr owner() const;
    qarn::GameSpritePtr target() const;
    // The owner's action state (`actionState`), none without an owner.
    std::optional<int> ownerState() const;

    // The per-tick handler and its parts.
    void tick();
    void act();
    void pose();

    // Steps of the timeline.
    kit::Step setMode(int m);
    kit::Step ownersFacing();
    // The companion d behind the owner (negative: in front) and `up` above its foot line.
    kit::Step byOwner(double behind, double up);
    kit::Step velocityX0();
    // The companion's display at layer position k; the target's and the owner's displays
    // after it, at theirs.
    kit::Step layers(int self, std::optional<int> targetAt = std::nullopt, std::optional<int> ownerAt = std::nullopt);
    // While the target's hurt comes from `hitId`: its x `front` ahead of the companion
    // and, when given, its foot line `up` above the companion's.
    kit::Step pull(const std::string& hitId, double front, std::optional<double> up = std::nullopt);
    // The claws: launched, placed ahead and above with the companion's facing, released.
    kit::Step launchClaw(const std::string& claw);
    kit::Step placeClaw(const std::string& claw, double front, double up);
    kit::Step releaseClaw(const std::string& claw);
    // Any claw still out released: the first scripted frame of most moves.
    kit::Step releaseClaws();
    kit::Step camera(double zoom);
    kit::Step hitsOff(int hitType, bool flashes);
    kit::Step hitsOn(int hitType, bool flashes);
    kit::Step playIdle();

    void pullTo(const qarn::GameSpritePtr& t, double front, std::optional<double> up) const;
    void toLayer(const rt::DisplayObjectPtr& display, int index) const;

    const kit::ScreenCalls screen_{*this, attacker.ownerMachine};
    const kit::EngineRef owner_{[this] { return rt::ObjectPtr(owner()); }, "the companion's owner"};
    const kit::EngineRef target_{owner_, "getCurrentTarget"};
    kit::NumberField mode_{*this, "Num", 0};
    bool firstRun_ = false;
    bool zhuazi_ = false;
    bool zhuazi2_ = false;
    std::unique_ptr<kit::SpriteHooks> hooks_;
    // The claws' clips once launched (they leave the companion's timeline).
    std::weak_ptr<rt::DisplayObject> claws_[2];
};

}  // namespace batFighter
