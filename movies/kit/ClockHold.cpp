/*
 * Freezes the opponent, its attack sprites and the round clock for a stretch of a clip's timeline,
 * then pays out the hurt gathered meanwhile in one deduction. The rows switch watches on and off,
 * and each watch repeats its handler so that the held state is written again over whatever the
 * engine changes. Values saved by one row (facing, clock, tint, the opponent's clip) feed the
 * handlers and later rows, so the frames in the options must keep their order. Once the clip is
 * out of the fight, the next handler to run switches every watch off.
 */
#include "ClockHold.h"

#include <array>
#include <typeinfo>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameRunDataVO.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAttackerCtrler.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/HitVO.h"
#include "rt/ColorMatrixFilter.h"

namespace kit {

namespace {

// The labels in which a held opponent keeps falling and playing.
bool knockedDown(const std::string& label) {
    // These labels keep gravity in `holdClip`, so an opponent caught in the air still lands during
    // the hold; under another label it hangs where it was.
    for (const char* l : {"击飞", "击飞_倒", "击飞_落", "击飞_弹", "击飞_起", "起身"})
        if (label == l) return true;
    return false;
}

// A clip of no class of its own: a projectile or picture placed as it was drawn.
bool plainClip(const rt::DisplayObject& shown) { return typeid(shown) == typeid(rt::MovieClip); }

// The saturation matrix of the filter `bh_MC` carries (saturation −255, the usual
// luminance weights).
std::array<double, 20> saturationMatrix(double saturation) {
    // For -255, x is 1 - 2.55 = -1.55 and lr is 0.3086 * 2.55, about 0.787. The three weights add
    // up to 1, so each colour row sums to (1 - x) + x = 1: greys stay as they are and colours
    // swing past grey towards their opposites.
    const double x = 1 + saturation / 100;
    const double lr = 0.3086 * (1 - x), lg = 0.6094 * (1 - x), lb = 0.082 * (1 - x);
    return {lr + x, lg, lb, 0, 0, lr, lg + x, lb, 0, 0, lr, lg, lb + x, 0, 0, 0, 0, 0, 1, 0};
}

}  // namespace

// `attacker` and `clip` are kept by reference and the handlers capture `this`, so both must
// outlive this object, which in turn must stay in place while its watches or rows can run.
ClockHoldRun::ClockHoldRun(rt::MovieClip& clip, const AttackerCalls& attacker, Test inFight, ClockHold options)
    : clip_(clip),
      attacker_(attacker),
      inFight_(std::move(inFight)),
      o_(std::move(options)),
      lock_(clip, handler([this] { attacker_.ownerMachine.closes(o_.locked)(); })),
      stopAllAttacker_(clip, handler([this] {
          eachOpponentAttacker([](qarn::FighterAttackerCtrler& a, rt::DisplayObject&) {
              a.move(0, 0);
              a.stop();
          });
      })),
      stopAllShijian_(clip, handler([this] {
          // Writing the saved time back on every run cancels whatever the clock counted since the
          // last one.
          if (auto* ctrl = qarn::GameCtrl::I()) ctrl->gameRunData->gameTime = shijian_;
      })),
      stopAllRw_(clip, handler([this] { holdClip(); })),
      xie_(clip, handler([this] { sumHurt(); })),
      shouji_(clip, handler([this] {
          if (auto opp = opponent()) opp->isAllowBeHit = false;
      })),
      allfei_(clip, handler([this] {
          auto* layer = playerLayer();
          for (int i = 2; layer && i <= 18 && i < layer->numChildren(); ++i)
              if (auto shown = std::dynamic_pointer_cast<rt::MovieClip>(layer->getChildAt(i)); shown && plainClip(*shown))
                  shown->gotoAndStop(rt::Value(2));
      })),
      direct_(clip, handler([this] {
          if (auto opp = opponent()) opp->direct(bol_ == 1 ? 1 : -1);
      })),
      allfei2_(clip, handler([this] {
          // A child moving into a position already passed waits for the next frame.
          auto* layer = playerLayer();
          // With plain clips at 2, 3 and 4, one run removes the first and the third, which has
          // slid down to 3; the second, now at 2, goes on the next run.
          for (int i = 2; layer && i <= 18 && i < layer->numChildren(); ++i)
              if (plainClip(*layer->getChildAt(i))) layer->removeChildAt(i);
      })),
      stopAllAttacker2_(clip, handler([this] {
          eachOpponentAttacker([](qarn::FighterAttackerCtrler& a, rt::DisplayObject& shown) {
              if (auto* frames = dynamic_cast<rt::MovieClip*>(&shown))
                  a.gotoAndPlay(rt::Value(frames->currentFrame()));
          });
      })) {}

std::function<void()> ClockHoldRun::handler(std::function<void()> each) {
    // The fight test comes before the handler's own work, so the first run after the clip has left
    // touches no sprite and ends the other watches too.
    return [this, each = std::move(each)] {
        if (!inFight_()) return stopAll();
        each();
    };
}

void ClockHoldRun::stopAll() {
    for (Watch* w : {&lock_, &stopAllAttacker_, &stopAllShijian_, &stopAllRw_, &xie_, &shouji_, &allfei_, &direct_, &allfei2_,
                     &stopAllAttacker2_})
        w->on(false);
}

std::shared_ptr<qarn::FighterMain> ClockHoldRun::opponent() const {
    return std::dynamic_pointer_cast<qarn::FighterMain>(attacker_.ownerFighter.targetSprite.resolve());
}

std::shared_ptr<qarn::FighterMcCtrler> ClockHoldRun::opponentMachine() const {
    auto opp = opponent();
    return opp && opp->getCtrler() ? opp->getCtrler()->getMcCtrl() : nullptr;
}

rt::DisplayObjectContainer* ClockHoldRun::playerLayer() const { return clip_.parent().get(); }

void ClockHoldRun::eachOpponentAttacker(const std::function<void(qarn::FighterAttackerCtrler&, rt::DisplayObject&)>& each) const {
    auto machine = opponentMachine();
    auto* layer = playerLayer();
    if (!machine || !layer) return;
    // The loop walks a copy of the child list, so a callback that changes the layer cannot upset
    // the iteration.
    const auto children = layer->children();
    for (const auto& shown : children)
        if (auto ctrl = machine->getAttacker(shown->name)) each(*ctrl, *shown);
}

void ClockHoldRun::applyTint() const {
    auto* layer = playerLayer();
    auto game = layer ? layer->parent() : nullptr;
    auto screen = game ? game->parent() : nullptr;
    // In this order, up to the first index its layer does not have (a stage without a
    // background leaves the game layer at the fight screen's 0 and no 2).
    for (rt::DisplayObjectContainer* c : {screen.get(), game.get()})
        for (int i : {0, 2}) {
            // A missing screen ends the whole tint here, before the game layer is reached, because
            // the screen comes first.
            if (!c || i >= c->numChildren()) return;
            c->getChildAt(i)->colorTransform = b_;
        }
}

void ClockHoldRun::stopOpponentWalk() const {
    if (auto machine = opponentMachine()) {
        machine->getAction()->isMoving = false;
        machine->stopMove();
    }
}

void ClockHoldRun::strikeOpponent() const { attacker_.ownerFighter.strikeTarget(o_.releaseHit)(); }

void ClockHoldRun::holdClip() {
    auto opp = opponent();
    if (!opp) return;
    // The opponent's current target is the sprite shielded here. It is looked up anew on each run,
    // so the shield follows a change of target.
    if (auto own = std::dynamic_pointer_cast<qarn::BaseGameSprite>(opp->getCurrentTarget())) {
        own->isAllowBeHit = false;
        own->isAllowLoseHP = false;
    }
    auto machine = opp->getCtrler()->getMcCtrl();
    machine->getAction()->clearAction();
    opp->actionState = 13;
    auto held = loc1_.lock();
    // Without the clip remembered on frame 1 there is no label to judge by, so stop and gravity
    // are left alone; the shield, the cleared action and the state above still apply.
    if (!held) return;
    if (!knockedDown(held->currentLabel())) {
        machine->stop();
        machine->isApplyG(false);
    } else {
        machine->isApplyG(true);
    }
}

void ClockHoldRun::sumHurt() {
    auto opp = opponent();
    if (!opp) return;
    opp->isAllowLoseHP = false;
    // Clearing the hit after adding it makes each one count once: powers of 30 and then 50 leave a
    // sum of 80, however many runs lie between them.
    if (opp->hurtHit) {
        jianxie_ += opp->hurtHit->power;
        opp->hurtHit = nullptr;
    }
}

std::vector<std::pair<int, Step>> ClockHoldRun::rows() {
    // Leaves `lock_`, `shouji_` and `direct_` alone, since those end on rows of their own.
    const auto stopHolds = [this] {
        for (Watch* w : {&xie_, &stopAllAttacker_, &stopAllShijian_, &stopAllRw_, &allfei_, &allfei2_, &stopAllAttacker2_})
            w->on(false);
    };
    return {
        {1, seq([this] {
             auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(attacker_.ownerFighter.target.resolve());
             const int n = root ? root->numChildren() : 0;
             // The last child of the opponent's display root is taken as its character clip. Only
             // a weak reference is kept, so later rows must lock it and cope with its being gone.
             loc1_ = n > 0 ? std::dynamic_pointer_cast<rt::MovieClip>(root->getChildAt(n - 1)) : nullptr;
             if (auto* layer = playerLayer()) layer->setChildIndex(clip_.self<rt::DisplayObject>(), 0);
             lock_.on(true);
             if (auto bh = clip_.getChildByName("bh_MC"))
                 bh->filters = {std::make_shared<rt::ColorMatrixFilter>(saturationMatrix(-255))};
         })},
        {o_.freeze, seq([this] {
             jianxie_ = 0;
             auto opp = opponent();
             // A hurt the opponent took before the hold has cost it its HP already: not summed.
             if (opp) opp->hurtHit = nullptr;
             // The facing must be saved before `direct_` starts on the tint row, as that handler
             // writes it back on each run.
             if (opp) bol_ = opp->direct();
             stopOpponentWalk();
             stopAllAttacker_.on(true);
             // The time is read before its watch starts; the other way round, the handler could
             // set the clock to a stale value.
             if (auto* ctrl = qarn::GameCtrl::I()) shijian_ = ctrl->gameRunData->gameTime;
             stopAllShijian_.on(true);
             if (opp) opp->getCtrler()->getEffectCtrl()->endBisha();
             stopAllRw_.on(true);
             xie_.on(true);
             if (auto* layer = playerLayer()) layer->setChildIndex(clip_.self<rt::DisplayObject>(), 0);
             shouji_.on(true);
             allfei_.on(true);
             if (o_.freezeShake) attacker_.effect.shake(*o_.freezeShake, *o_.freezeShake)();
         })},
        {o_.freeze + 1, [this] { stopOpponentWalk(); }},
        {o_.tint, [this] {
             stopOpponentWalk();
             direct_.on(true);
             b_ = {.redMultiplier = o_.shade, .greenMultiplier = o_.shade, .blueMultiplier = o_.shade};
             applyTint();
         }},
        {o_.hittable - 1, shouji_.stop()},
        {o_.hittable, [this] {
             if (auto opp = opponent()) opp->isAllowBeHit = true;
             // Only the stored tint is reset here; the scenery stays dark until the `rearm` row
             // applies it. This row must therefore come after `tint`, or the shade would be stored
             // again and never lifted.
             b_.redMultiplier = b_.greenMultiplier = b_.blueMultiplier = 1;
         }},
        {o_.unpin, allfei2_.start()},
        {o_.resume, stopAllAttacker2_.start()},
        {o_.release, stopHolds},
        {o_.release + 1, [this, stopHolds] {
             // `xie_` forbids HP loss on each run, so it has to be off before the permission is
             // given back below, and that in turn precedes the deduction.
             stopHolds();
             direct_.on(false);
             if (auto opp = opponent()) opp->isAllowLoseHP = true;
         }},
        {o_.deduct, [this] {
             auto opp = opponent();
             if (!opp) return;
             // The hurt is taken as one loss of the whole sum, so whatever `loseHp` applies per
             // call applies once and not per hit.
             opp->getCtrler()->loseHp(jianxie_);
             if (auto own = std::dynamic_pointer_cast<qarn::BaseGameSprite>(opp->getCurrentTarget())) own->isCross = false;
             auto held = loc1_.lock();
             if (!held) return;
             const std::string shown = held->currentLabel();
             // A clip caught standing or walking has no move to resume, so the opponent is struck
             // instead; any other label plays on from the frame it was held at.
             if (shown != "站立" && shown != "走")
                 opp->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value(held->currentFrame()));
             else
                 strikeOpponent();
         }},
        {o_.rearm, [this] {
             auto opp = opponent();
             if (opp) {
                 opp->getCtrler()->getMcCtrl()->setAllAct();
                 // An opponent whose HP the deduction used up is struck here, after its slots have
                 // opened.
                 if (opp->hp <= 0) strikeOpponent();
                 if (auto own = std::dynamic_pointer_cast<qarn::BaseGameSprite>(opp->getCurrentTarget())) own->isAllowLoseHP = true;
             }
             applyTint();
         }},
        {o_.removeOn, seq([this] { stopAll(); }, attacker_.removeSelf())},
    };
}

}  // namespace kit
