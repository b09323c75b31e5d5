// Every shipped fighter through its moves in a fight against the dodge fighter (its
// endless-stock entry, standing plainly): every label of its character clip, started
// through the action machine's own action start, plays back to neutral (or comes to rest
// on a stop, or loops, as a walk does) with no script failure logged but those the movie
// lists as its own (RosterExpect); the labels the
// engine or the clip shows stopped are shown so for a moment. HP is kept full and the
// round clock stands still, so that neither a knock-out nor the time ends the fight while
// the moves run (the whole fights of WholeFightTest end by knock-outs and time).
#include <algorithm>
#include <set>
#include <string>

#include "support/RosterCatalogue.h"
#include "fighter/FighterActionState.h"
#include "fighter/MovieContract.h"
#include "rt/Array.h"
#include "support/MovieRig.h"
#include "support/RosterExpect.h"

namespace {

class RosterMoves : public testsupport::MovieRig, public testing::WithParamInterface<std::string> {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }

    void keepAlive() {
        for (const auto& f : {me(), opponent()}) f->hp = f->hpMax;
    }
    std::string opponentLabel() const {
        auto root = std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc());
        auto mc = root ? root->get("mc").as<rt::MovieClip>() : nullptr;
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
    // Plays one move from neutral; what went wrong, or nothing.
    std::string playMove(const std::string& label) {
        // A fighter's own allies (summoned clones) strike by themselves: the hit-stop of
        // one of their hits can swallow the start's one frame of input, so it is tried again.
        bool started = startAction(label);
        for (int retry = 0; retry < 3 && !started; ++retry) {
            settle(120);
            started = startAction(label);
        }
        if (!started)
            return label + ": the action machine did not start it (state " + std::to_string(me()->actionState) + ", label " +
                   this->label() + ", running " + machine().getCurAction().value_or("none") + ", hurt by " +
                   (me()->hurtHit ? me()->hurtHit->id : std::string("nothing")) + ", opponent " +
                   std::to_string(opponent()->actionState) + " " + opponentLabel() + ", fighters act " +
                   std::to_string(ctrl()->actionEnable) + ", logic paused " + std::to_string(ctrl()->isPause()) + ")";
        std::set<int> shown;
        int still = 0, last = frame();
        for (int i = 0; i < 6000; ++i) {
            if (neutral()) return "";
            if (!shown.insert(frame()).second && frame() != last) return "";  // it loops
            still = frame() == last ? still + 1 : 0;
            if (still > 40) return "";  // at rest on a stop
            last = frame();
            keepAlive();
            frames(1);
        }
        return "it never came back to neutral (frame " + std::to_string(frame()) + ")";
    }
};

TEST_P(RosterMoves, EveryLabelPlaysToNeutralWithNoScriptFailure) {
    ASSERT_NO_FATAL_FAILURE(fight(GetParam(), "", {{roster::ENDLESS_OPPONENT, roster::OPPONENT_MOVIE, 2}}, roster::ENDLESS_OPPONENT));
    // The dodge fighter's intro leaves its opening attack pending: the opponent stands plainly.
    if (auto rival = std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc())) rival->set("yidongzhong", 0);
    // No round clock and no HP lost: a long list of moves never ends the round by time, nor
    // by a hit that no dodge can take (one that clears the opponent's actions first, or a
    // second hit of a carry before the opponent's dodge re-arms).
    ctrl()->gameRunData->gameTimeMax = -1;
    ctrl()->gameRunData->setAllowLoseHP(false);
    ASSERT_TRUE(clip()) << "no character clip";
    const auto held = heldLabels();
    // A copy: a move that changes form hands the fighter a new clip, and the old one goes.
    const auto labels = clip()->labels();
    // A move that changes the fighter's form (a frame of its root) is followed by a change
    // back, so that every label plays on the clip it belongs to.
    const int form = root()->currentFrame();
    size_t errorsBefore = scriptErrors().size();
    const testsupport::RosterExpect expect({GetParam()});
    for (const auto& l : labels) {
        if (root()->currentFrame() != form) {
            me()->getCtrler()->doWanKai(form);
            frames(1);
        }
        ASSERT_TRUE(settle(900))
            << "not back in neutral before " << l.name << " (state " << me()->actionState << ", label " << label()
            << ", running " << machine().getCurAction().value_or("none") << ", in the air " << me()->isInAir
            << ", fighters act " << ctrl()->actionEnable << ")";
        if (held.contains(l.name)) {
            machine().gotoAndStop(rt::Value(l.name));
            run([] { return false; }, 12);
            machine().idle();
        } else {
            const std::string why = playMove(l.name);
            EXPECT_EQ(why, "") << l.name;
            if (!neutral()) machine().idle();
        }
        const auto errors = scriptErrors();
        for (size_t i = errorsBefore; i < errors.size(); ++i)
            if (!expect.expected(errors[i])) ADD_FAILURE() << l.name << ": " << errors[i];
        errorsBefore = errors.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterMoves, testing::ValuesIn(roster::idsOf("fighter.xml")),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
