#pragma once
// A shipped fighter in a fight for the roster's walk of every label, its moves started by
// label through the action machine's own start: HP kept full (no knock-out), the round
// clock stood still, and the helpers that run a move to its end (the fight and its forms
// as KeyFight has them).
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
#include "fighter/FighterActionState.h"
#include "fighter/FighterAttacker.h"
#include "fighter/MovieContract.h"
#include "rt/Array.h"
#include "rt/Random.h"
#include "support/KeyFight.h"

namespace roster {

class RosterRig : public testsupport::KeyFight {
protected:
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

    // HP kept full on both sides. HP loss stays off: a time stop's release turns it back on
    // for the fighter it held, and the opponent's one HP would go on the next blow.
    void keepAlive() {
        for (const auto& f : {me(), opponent()}) {
            f->hp = f->hpMax;
            f->isAllowLoseHP = false;
        }
    }
    // An attack clip the fighter handed to the fight is still in it.
    bool ownAttackClipsOut() const {
        return std::ranges::any_of(ctrl()->gameState->getGameSprites(), [this](const qarn::GameSpritePtr& s) {
            auto attacker = std::dynamic_pointer_cast<qarn::FighterAttacker>(s);
            return attacker && attacker->getOwner().get() == me().get();
        });
    }
    // No action runs, on the floor (standing, or with a counter stance armed), whether or not
    // the fight's logic runs.
    bool neutral() const {
        const int s = me()->actionState;
        return (s == qarn::FighterActionState::NORNAL || s == qarn::FighterActionState::HURT_ACT_ING) &&
               !machine().getCurAction() && !me()->isInAir;
    }
    std::string opponentLabel() const {
        auto mc = opponentClip();
        return mc ? mc->currentLabel() : "";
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
