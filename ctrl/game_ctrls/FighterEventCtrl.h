#pragma once
// Turns the fight's fighter events into effects on the fight: combos counted and shown on
// the HUD, the arcade score fed by landed hits, and the round ended when a fighter dies.
// One per fight: the fight controller makes it at set-up and destroys it at teardown; its
// set-up first clears the fighter-event channel, so an earlier fight's handlers never fire.
//
//   auto events = rt::make<FighterEventCtrl>();
//   events->initlize();
//   ...
//   events->destory();
#include <memory>

#include "rt/Listener.h"
#include "rt/Object.h"

namespace qarn {

class BaseGameSprite;
class IGameSprite;

class FighterEventCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::FighterEventCtrl")

    void initlize();
    void destory();

private:
    void onHitTarget(rt::Event& e);
    void onHurtEnd(rt::Event& e);
    void onDie(rt::Event& e);
    // One more hit in the combo of fighter on target; the HUD shows it from the second.
    static void addHits(const BaseGameSprite& fighter, const std::shared_ptr<IGameSprite>& target);
    // The combos on the sprite with that id end.
    static void clearHits(const BaseGameSprite& target);
};

using FighterEventCtrlPtr = std::shared_ptr<FighterEventCtrl>;

}  // namespace qarn
