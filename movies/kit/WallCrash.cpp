#include "WallCrash.h"

#include <vector>

#include "KitClip.h"
#include "Launch.h"
#include "fighter/FighterMain.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Event.h"
#include "rt/ScriptError.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"

namespace kit {

// One call's countdown, timer and listeners. The watch keeps it (its listeners hold it
// weakly) until the call has ended and a later call drops it.
struct WallCrash::Run {
    const WallCrash* crash;
    HitTheWall options;
    int times;
    bool ended = false;
    std::shared_ptr<rt::Timer> timer;
    rt::Listener watch, giveUp, spark;

    qarn::BaseGameSprite& target() const {
        auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(crash->fighter_.targetSprite.resolve());
        if (!sprite) throw rt::ScriptError("HitTheWall: no opponent");
        return *sprite;
    }
    void end() {
        ended = true;
        if (timer) timer->stop();
        crash->clip_.removeEventListener(rt::Event::ENTER_FRAME, watch);
        crash->clip_.removeEventListener(rt::Event::ENTER_FRAME, giveUp);
        if (timer) timer->removeEventListener(rt::TimerEvent::TIMER, spark);
    }
    // The opponent is gone and the call ends with it.
    bool endedAlone() {
        if (!options.endsWithoutOpponent || crash->fighter_.targetSprite.resolve()) return false;
        end();
        return true;
    }
    void onWatch() {
        if (ended || endedAlone()) return;
        if (options.contact) return onContact();
        --times;
        auto& sprite = target();
        sprite.isApplyG = false;
        if (!options.holdLabel.empty()) crash->targetMachine_.call("gotoAndStop", {options.holdLabel});
        const bool touches = options.floor ? sprite.isTouchBottom : sprite.getIsTouchSide();
        if (!touches || !crash->fighter_.targetStateBetween(21, 24)()) return;
        end();
        sprite.isApplyG = true;
        // The crash clip's frame 1 (its impact) runs once it is handed to the fight.
        rt::MovieClip::DeferFirstFrames handOver;
        auto wall = options.crash();
        wall->name = options.name;
        crash->clip_.addChild(wall);
        const Launch onTarget{.x = Axis{.moveToTarget = true}, .y = Axis{.moveToTarget = true}, .gravity = false};
        crash->machine_.ref().call("addAttacker", {options.name, onTarget.options()});
    }
    // The contact watch: any hurt while touching crashes, and the hurt is cleared.
    void onContact() {
        auto fighter = std::dynamic_pointer_cast<qarn::FighterMain>(crash->fighter_.targetSprite.resolve());
        if (!fighter || !fighter->hurtHit) return;
        if (!(options.floor ? fighter->isTouchBottom : fighter->getIsTouchSide())) return;
        end();
        fighter->hurtHit = nullptr;
        // The crash clip's frame 1 (its registration) runs once it stands on the clip.
        rt::MovieClip::DeferFirstFrames handOver;
        auto wall = options.crash();
        if (wall->name.empty()) wall->name = options.name;
        crash->clip_.addChild(wall);
    }
    void onGiveUp() {
        if (ended || endedAlone() || options.contact || times >= 0) return;
        if (timer) timer->stop();
        target().isApplyG = true;
        crash->targetMachine_.call("damping", {1, 1});
        end();
    }
};

WallCrash::WallCrash(rt::MovieClip& clip, const FighterCalls& fighter, const MachineCalls& machine)
    : clip_(clip), fighter_(fighter), machine_(machine), targetMachine_(fighter.target, "$mc_ctrler") {}

Step WallCrash::hitTheWall(HitTheWall options) const {
    // The crash clip joins the clip's children for the kit's check: its boxes strike.
    if (auto* kitClip = dynamic_cast<KitClip*>(&clip_); kitClip && options.crash)
        kitClip->creates(options.name, [crash = options.crash] { return std::dynamic_pointer_cast<KitClip>(crash()); });
    return [this, options = std::move(options)] { start(options); };
}

void WallCrash::start(const HitTheWall& options) const {
    if (!options.crash) throw rt::ScriptError("HitTheWall: no crash clip given");
    if (!fighter_.justHit(options.hit)()) return;
    if (options.contact && options.sparks <= 0) return;
    std::erase_if(runs_, [](const auto& r) { return r->ended; });
    auto run = runs_.emplace_back(std::make_shared<Run>());
    run->crash = this;
    run->options = options;
    run->times = options.time;
    std::weak_ptr<Run> weak = run;
    run->watch = [weak] {
        if (auto r = weak.lock()) r->onWatch();
    };
    run->giveUp = [weak] {
        if (auto r = weak.lock()) r->onGiveUp();
    };
    clip_.addEventListener(rt::Event::ENTER_FRAME, run->watch);
    clip_.addEventListener(rt::Event::ENTER_FRAME, run->giveUp);
    if (options.contact || (options.spark && options.sparks > 0)) {
        run->timer = std::make_shared<rt::Timer>(options.contact ? 0 : options.sparkDelay, options.sparks);
        run->spark = [this, weak, make = options.spark] {
            auto r = weak.lock();
            if (!r || r->ended) return;
            if (r->options.contact) r->timer->setDelay(r->options.sparkDelay);
            if (make) {
                // The spark's frame 1 (its registration) runs once it stands on the clip.
                rt::MovieClip::DeferFirstFrames handOver;
                auto spark = make();
                if (spark->name.empty()) spark->name = "xiao";
                clip_.addChild(spark);
            }
            if (!r->options.contact) return;
            // A tick comes before the fight's logic of its stage frame, so the contact watch
            // also looks then: a touch the position fix made in the tick that started the
            // watch (a push into a side) is cleared by the next fix when the opponent moves
            // off the side again, before the frame's own look.
            r->onContact();
            // The contact watch lasts as long as its sparks.
            if (!r->ended && r->timer->currentCount() >= r->options.sparks) r->end();
        };
        run->timer->addEventListener(rt::TimerEvent::TIMER, run->spark);
        run->timer->start();
    }
}

}  // namespace kit
