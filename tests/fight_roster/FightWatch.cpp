/*
 * Runs once per game frame and turns what the controller and the two fighters show into at most
 * one recorded fault per kind. The frame call first decides whether a round is being fought,
 * opening or closing its per-side record on the change, and then runs the hold, error and intro
 * checks. These checks keep their own counters from one call to the next, so skipping a frame
 * would distort every "in a row" limit. A stall, once noted, is never cleared.
 */
#include "FightWatch.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterActionState.h"

namespace fightroster {

namespace {

using State = qarn::FighterActionState;

// A state a fighter is put in, not one it chose: hurt, flying, lying, bouncing, guarding.
bool heldState(int s) { return s == State::HURT_ACT_ING || s == State::DEFENCE_ING || State::isHurting(s); }

// A state a fighter enters by its own decision.
bool actingState(int s) {
    // Guarding also counts as a held state: a fighter that guards all round is not "idle", yet it
    // can be "stuck".
    return State::isAttacking(s) || s == State::JUMP_ING || s == State::DASH_ING || s == State::DEFENCE_ING ||
           s == State::WAN_KAI_ING;
}

}  // namespace

void FightWatch::frame(const std::vector<std::string>& failures) {
    ++frame_;
    auto* ctrl = testsupport::WholeFight::ctrl();
    if (ctrl->fightFinished) return;
    // Fighters may not act during a round sequence (and a movie's cut-scene): that lasts
    // a few seconds, never for good.
    sequenceFrames_ = ctrl->actionEnable || ctrl->isPauseGame() ? 0 : sequenceFrames_ + 1;
    // The limit itself is still allowed: with 1800, the fault comes on the 1801st frame in a row.
    if (sequenceFrames_ > limits_.sequenceFrames) {
        fault("start", "the fighters have not been let act for " + std::to_string(limits_.sequenceFrames) + " frames");
        stalled_ = true;
    }
    if (ctrl->isRoundSequenceRunning()) {
        if (fighting_) roundEnds();
    } else {
        if (!fighting_) roundBegins();
        roundFrame();
    }
    // Runs after the round switch above because it reads fighting_ as settled for this frame.
    watchHold();
    watchErrors(failures);
    watchIntro();
    if (frame_ >= limits_.fightFrames) fault("end", "the fight still goes on");
}

bool FightWatch::over() const {
    return testsupport::WholeFight::ctrl()->fightFinished || stalled_ || frame_ >= limits_.fightFrames;
}

// try_emplace keeps the first sighting, so checks may report again on each later frame without
// overwriting it.
void FightWatch::fault(const std::string& kind, const std::string& what) { faults_.try_emplace(kind, where() + ": " + what); }

void FightWatch::roundBegins() {
    fighting_ = true;
    ++round_;
    roundFrames_ = 0;
    for (int i = 0; i < 2; ++i) {
        const auto& f = i == 0 ? fight_.p1() : fight_.p2();
        sides_[i] = Side{};
        // roundFrame() runs in this same frame; without this start position, the distance from 0
        // would pass for a step the fighter took.
        if (f) sides_[i].x = f->x();
    }
}

void FightWatch::roundFrame() {
    ++roundFrames_;
    for (int i = 0; i < 2; ++i) {
        const auto& f = i == 0 ? fight_.p1() : fight_.p2();
        if (!f) continue;
        auto& side = sides_[i];
        const int state = f->actionState;
        // A changed x counts only in the NORNAL state, so being knocked back while hurt is no
        // action.
        if (actingState(state) || (state == State::NORNAL && f->x() != side.x)) side.acted = true;
        if (side.state == -1)
            side.state = state;
        else if (state != side.state)
            side.oneState = false;
        // Updated in every state, so that a push taken while hurt is not read as walking once the
        // fighter is back in NORNAL.
        side.x = f->x();
    }
}

void FightWatch::roundEnds() {
    fighting_ = false;
    if (roundFrames_ < limits_.shortRound) return;
    for (int i = 0; i < 2; ++i) {
        const auto& side = sides_[i];
        const std::string who = "side " + std::to_string(i + 1);
        if (!side.acted) fault("idle", who + " did nothing in a round of " + std::to_string(roundFrames_) + " frames");
        if (side.oneState && heldState(side.state))
            fault("stuck", who + " spent a round of " + std::to_string(roundFrames_) + " frames in state " +
                               std::to_string(side.state));
    }
}

void FightWatch::watchHold() {
    auto* ctrl = testsupport::WholeFight::ctrl();
    if (fighting_) {
        // In a round the clock steps about once a second unless the logic stands still.
        const int clock = ctrl->gameRunData->gameTime;
        // The -1 left from outside the round differs from a running clock, so counting restarts at
        // 0. At 60 frames a second, normal play climbs to about 59 before each step.
        holdFrames_ = clock == clock_ ? holdFrames_ + 1 : 0;
        clock_ = clock;
    } else {
        clock_ = -1;
        holdFrames_ = ctrl->isPause() && !ctrl->isPauseGame() ? holdFrames_ + 1 : 0;
    }
    longestHold_ = std::max(longestHold_, holdFrames_);
    // With a limit of 900, the fault is recorded at 901 frames and the watch gives up at 1801.
    if (holdFrames_ > limits_.holdFrames)
        fault("hold", "the fight logic has stood still for " + std::to_string(holdFrames_) + " frames");
    // Twice as long: it stands for good.
    if (holdFrames_ > 2 * limits_.holdFrames) stalled_ = true;
}

void FightWatch::watchErrors(const std::vector<std::string>& failures) {
    std::map<std::string, int> now;
    // The set folds repeats within a frame, so a run counts frames, not log lines.
    for (const auto& line : std::set<std::string>(failures.begin(), failures.end())) {
        const auto last = repeats_.find(line);
        const int run = (last == repeats_.end() ? 0 : last->second) + 1;
        if (run >= limits_.errorFrames)
            fault("error", "logged in " + std::to_string(run) + " frames in a row: " + line);
        now.emplace(line, run);
    }
    // Replacing the whole map drops lines absent from this frame; if one returns, its run starts
    // at 1 again.
    repeats_ = std::move(now);
}

void FightWatch::watchIntro() {
    const bool intro = testsupport::WholeFight::ctrl()->startCtrl() != nullptr;
    for (int i = 0; i < 2; ++i) {
        const auto& f = i == 0 ? fight_.p1() : fight_.p2();
        auto& last = intro_[i];
        if (!intro || !f) {
            last.reset();
            continue;
        }
        // HP as the bar shows it, a share of the maximum: a movie that sets its own HP
        // and maximum anew (the dodge fighter's 1 HP) moves no bar.
        const Gauges now{f->hpMax != 0 ? f->hp / f->hpMax : f->hp, f->qi, f->fzqi, f->energy};
        const int state = f->actionState;
        const std::string who = "side " + std::to_string(i + 1) + " (" + fight_.label(f) + ")";
        // The first intro frame has nothing to compare with. During KAI_CHANG the comparison is
        // skipped but last is still refreshed below, so gauges the fighter sets there become the
        // new baseline.
        if (state != State::KAI_CHANG && last) {
            const auto moved = [&](const char* what, double from, double to) {
                if (std::abs(to - from) > 1e-6)
                    fault("intro", who + ": its " + what + " moved from " + std::to_string(from) + " to " + std::to_string(to));
            };
            moved("HP share", last->hp, now.hp);
            moved("super gauge", last->qi, now.qi);
            moved("assist gauge", last->fzqi, now.fzqi);
            moved("stamina", last->energy, now.energy);
        }
        if (actingState(state) || State::isHurting(state)) fault("intro", who + " is in state " + std::to_string(state));
        last = now;
    }
}

std::string FightWatch::where() const {
    std::ostringstream out;
    out << "frame " << frame_ << ", round " << round_;
    for (const auto& f : {fight_.p1(), fight_.p2()})
        if (f) out << "; " << fight_.label(f) << " (state " << f->actionState << ", HP " << f->hp << ")";
    return out.str();
}

}  // namespace fightroster
