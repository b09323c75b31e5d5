#pragma once
// A shipped fighter in a fight for the roster suites, its moves started by label through
// the action machine's own start: HP and the gauges kept full (no knock-out, no price
// stops a move), the round clock stood still, and the helpers that run a move to its end.
//
//   class Checks : public RosterRig, public testing::WithParamInterface<std::string> {};
//   ASSERT_NO_FATAL_FAILURE(enter(GetParam(), ""));   // against the fixture fighter
//   ASSERT_TRUE(settle(900));
//   playMove("砍1", [&] { ... once a frame ... });
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/RosterCatalogue.h"
#include "ctrl/EffectCtrl.h"
#include "data/GameMode.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterAttacker.h"
#include "fighter/MovieContract.h"
#include "rt/Array.h"
#include "rt/Random.h"
#include "support/MovieRig.h"

namespace roster {

class RosterRig : public testsupport::MovieRig {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }

    // The fight of `id` against `opponentId` (its endless-stock entry for the dodge
    // fighter), with no round clock and no HP lost; `extra` entries join the catalogue.
    void enter(const std::string& id, const std::string& opponentId, std::vector<testsupport::ExtraFighter> extra = {}) {
        // Every run plays alike: the movies' random draws start from one seed.
        rt::seedRandom(17);
        if (opponentId == ENDLESS_OPPONENT) {
            extra.push_back({ENDLESS_OPPONENT, OPPONENT_MOVIE, 2});
            ASSERT_NO_FATAL_FAILURE(fight(id, "", extra, ENDLESS_OPPONENT));
            // The dodge fighter's intro leaves its opening attack pending: it stands plainly.
            if (auto rival = std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc())) rival->set("yidongzhong", 0);
        } else {
            ASSERT_NO_FATAL_FAILURE(fight(id, "", extra, opponentId));
        }
        // No round clock and no HP lost: a long list of moves never ends the round by time,
        // nor by a hit that no dodge can take.
        ctrl()->gameRunData->gameTimeMax = -1;
        ctrl()->gameRunData->setAllowLoseHP(false);
        ASSERT_TRUE(clip()) << "no character clip";
    }

    // HP kept full on both sides, and with `fullGauges` the super, assist and stamina
    // gauges too, so that no price turns a move aside. HP loss stays off: a time stop's
    // release turns it back on for the fighter it held, and the opponent's one HP would go
    // on the next blow.
    void keepAlive() {
        for (const auto& f : {me(), opponent()}) {
            f->hp = f->hpMax;
            f->isAllowLoseHP = false;
            if (!fullGauges) continue;
            if (!spendQi || f != me()) f->qi = qarn::FighterMain::qiMax;
            f->fzqi = qarn::FighterMain::fzqiMax;
            f->energy = f->energyMax;
        }
    }
    bool fullGauges = false;
    // With it the fighter's super gauge is left as its move spends and gains it.
    bool spendQi = false;
    std::string opponentLabel() const {
        auto mc = opponentClip();
        return mc ? mc->currentLabel() : "";
    }
    // No action runs, on the floor (standing, or with a counter stance armed).
    bool neutral() const {
        const int s = me()->actionState;
        return (s == qarn::FighterActionState::NORNAL || s == qarn::FighterActionState::HURT_ACT_ING) &&
               !machine().getCurAction() && !me()->isInAir;
    }
    // Neutral for a few frames running, with the fight's logic running (not held by the
    // hit-stop of an attack clip still hitting): a landing or a get-up the engine starts by
    // itself has had its chance to come, and the next action can start.
    bool settle(int limit) {
        int calm = 0;
        return run([&] { return (calm = neutral() && !ctrl()->isPause() ? calm + 1 : 0) > 6; }, limit);
    }
    // Runs frames (both fighters kept alive) until `done`, at most `limit`.
    bool run(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            keepAlive();
            frames(1);
        }
        return done();
    }
    // The labels the clip shows stopped: the engine's own and those the kit declares so.
    std::set<std::string> heldLabels() const {
        std::set<std::string> held(qarn::MovieContract::heldLabels().begin(), qarn::MovieContract::heldLabels().end());
        if (clip()->hasMethod("kitHeld"))
            if (auto list = clip()->call("kitHeld").as<rt::Array>())
                for (const auto& l : list->items) held.insert(l.toString());
        return held;
    }
    // The form frames of a kit root, or the frame the root shows for another.
    std::vector<int> forms() const {
        std::vector<int> out;
        if (root()->hasMethod("kitForms"))
            if (auto list = root()->call("kitForms").as<rt::Array>())
                for (const auto& f : list->items) out.push_back(f.toInt());
        if (out.empty()) out.push_back(root()->currentFrame());
        return out;
    }
    // Back on that form frame of the root, in neutral; false when the fighter does not
    // settle there.
    bool onForm(int form) {
        // The new form's entrance plays out first: a form switch may leave a super screen
        // open for the new form's entrance to end. A counter that changes the form (a hit
        // taken while the move's end armed it) is seen once the settling is over.
        const bool settled = settle(900);
        if (root()->currentFrame() == form) return settled;
        me()->getCtrler()->doWanKai(form);
        frames(1);
        return settle(900);
    }
    // An attack clip the fighter handed to the fight is still in it.
    bool ownAttackClipsOut() const {
        return std::ranges::any_of(ctrl()->gameState->getGameSprites(), [this](const qarn::GameSpritePtr& s) {
            auto attacker = std::dynamic_pointer_cast<qarn::FighterAttacker>(s);
            return attacker && attacker->getOwner().get() == me().get();
        });
    }
    // The fight as a new round finds it, after a move that left it held: any super-move
    // dimming ended, the logic running at its own speed with its hit tests on, both
    // fighters' actions ended and gravity on; whether the fighter then settles on `form`.
    bool recover(int form) {
        qarn::EffectCtrl::I()->endBisha(me());
        ctrl()->resume();
        ctrl()->slowResume();
        ctrl()->setRenderHit(true);
        for (const auto& f : {me(), opponent()}) {
            f->getCtrler()->getMcCtrl()->idle();
            f->isApplyG = true;
        }
        frames(1);
        return onForm(form);
    }
    // Up in a jump from neutral, at the top of its rise (where an air move has the most
    // air under it), or `fall` times the rise's time later on the way down; false when it
    // is not in the air then.
    bool jumpUp(double fall = 0) {
        press({"jump"}, 1);
        qarn::GameInputer::clearInput();
        int rise = 0;
        if (!run([this] { return me()->isInAir; }, 20) || !run([&] { return ++rise, me()->getVecY() >= 0; }, 120)) return false;
        const int late = static_cast<int>(fall * rise);
        return run([&] { return !me()->isInAir; }, late) ? false : me()->isInAir;
    }
    // Starts the move of that label in the air, as the air attack input starts one from
    // a jump (`fall` as in jumpUp); whether the machine now runs it.
    bool startInAir(const std::string& labelName, double fall = 0) {
        if (!jumpUp(fall)) return false;
        machine().getAction()->attackAIR = labelName;
        press({"attack"}, 1);
        qarn::GameInputer::clearInput();
        return machine().getCurAction() == labelName;
    }
    std::string stateLine() const {
        return "state " + std::to_string(me()->actionState) + ", label " + label() + ", running " +
               machine().getCurAction().value_or("none") + ", in the air " + std::to_string(me()->isInAir) +
               ", fighters act " + std::to_string(ctrl()->actionEnable) + ", logic paused " +
               std::to_string(ctrl()->isPause()) + ", hurt by " +
               (me()->hurtHit ? me()->hurtHit->id : std::string("nothing"));
    }
    // Plays one move from neutral, `each` before every frame it runs, at most `limit`
    // frames; what went wrong, or nothing. `start` starts it (by default the action machine's start, startAction).
    std::string playMove(const std::string& labelName, const std::function<void()>& each = {}, int limit = 6000,
                         const std::function<bool()>& start = {}) {
        // A fighter's own allies (summoned clones) strike by themselves: the hit-stop of
        // one of their hits can swallow the start's one frame of input, so it is tried again.
        const auto begin = [&] { return start ? start() : startAction(labelName); };
        bool started = begin();
        for (int retry = 0; retry < 3 && !started; ++retry) {
            settle(120);
            started = begin();
        }
        if (!started)
            return labelName + ": the action machine did not start it (" + stateLine() + ", opponent " +
                   std::to_string(opponent()->actionState) + " " + opponentLabel() + ", logic paused " +
                   std::to_string(ctrl()->isPause()) + ")";
        return finishMove(each, limit) ? "" : "it never came back to neutral (frame " + std::to_string(frame()) + ")";
    }
    // Runs the move under way to its end, `each` before every frame: until neutral, a
    // loop or a rest on a stop; false when none comes within `limit` frames.
    bool finishMove(const std::function<void()>& each = {}, int limit = 6000) {
        std::set<int> shown;
        int still = 0, last = frame();
        for (int i = 0; i < limit; ++i) {
            if (neutral()) return true;
            if (!shown.insert(frame()).second && frame() != last) return true;  // it loops
            still = frame() == last ? still + 1 : 0;
            if (still > 40) return true;  // at rest on a stop
            last = frame();
            keepAlive();
            if (each) each();
            frames(1);
        }
        return false;
    }
};

}  // namespace roster
