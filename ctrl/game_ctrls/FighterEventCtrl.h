#pragma once
// Turns the fight's fighter events into effects on the fight: bullets, attack sub-sprites
// and the assist added when they are launched or called, combos counted and shown on the
// HUD, the arcade score fed by landed hits, and the round ended when a fighter dies.
// One per fight: the fight controller makes it at set-up and destroys it at teardown; its
// set-up first clears the fighter-event channel, so an earlier fight's handlers never fire.
//
//   auto events = rt::make<FighterEventCtrl>();
//   events->initlize();
//   ...
//   events->destory();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/Listener.h"
#include "rt/Object.h"

namespace qarn {

class BaseGameSprite;
class FighterAttacker;
class IGameSprite;

class FighterEventCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::FighterEventCtrl")

    void initlize();
    void destory();
    // The first live attack sub-sprite this handler added whose clip is named `name` and
    // whose team has id `team`; none when there is no such one.
    std::shared_ptr<FighterAttacker> getAttacker(const std::string& name, int team) const;

private:
    void onFireBullet(rt::Event& e);
    void onAddAttacker(rt::Event& e);
    void onAddAssister(rt::Event& e);
    void onHitTarget(rt::Event& e);
    void onHurtEnd(rt::Event& e);
    void onDie(rt::Event& e);
    // One more hit in the combo of fighter on target; the HUD shows it from the second.
    static void addHits(const BaseGameSprite& fighter, const std::shared_ptr<IGameSprite>& target);
    // The combos on the sprite with that id end.
    static void clearHits(const BaseGameSprite& target);
    // Takes a launched or called sprite out of the fight, whole (an assist is called again).
    void removeSprite(const std::shared_ptr<IGameSprite>& sp);
    // What a launched or called sprite runs when it leaves: removeSprite, while this
    // handler lives.
    std::function<void(const std::shared_ptr<IGameSprite>&)> remover();

    // The attack sub-sprites added and not yet removed, in the order added.
    std::vector<std::shared_ptr<FighterAttacker>> _attackers;
};

using FighterEventCtrlPtr = std::shared_ptr<FighterEventCtrl>;

}  // namespace qarn
