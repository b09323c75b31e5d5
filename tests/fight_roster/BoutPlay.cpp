/*
 * Runs one bout to its end and reports on it. Each pass of the loop advances the fight a frame,
 * hands the watch the unexpected script failures logged since the pass before, and stops once the
 * watch calls the bout over. The trace outlives the fight and is moved into the result last.
 */
#include "BoutPlay.h"

#include <gtest/gtest.h>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "rt/Random.h"
#include "support/RosterExpect.h"
#include "support/ShippedFight.h"
#include "support/TraceCapture.h"

namespace fightroster {

// Limits not set here (sequenceFrames, errorFrames, shortRound) keep BoutSetting's own values.
BoutSetting defaults(unsigned seed) {
    BoutSetting setting;
    setting.seed = seed;
    setting.roundSeconds = 60;
    setting.hpRate = 1;
    setting.limits.holdFrames = 1600;
    setting.limits.fightFrames = 40000;
    return setting;
}

BoutPlayed playBout(const std::string& fighter, const std::string& opponent, const BoutSetting& setting,
                    const std::function<void(testsupport::WholeFight&)>& each) {
    const testsupport::RoundTime clock(setting.roundSeconds);
    const testsupport::HpRate hp(setting.hpRate);
    rt::seedRandom(setting.seed);
    testsupport::TraceCapture trace;
    // The failures a movie makes on purpose are no fault of the bout.
    const testsupport::RosterExpect expect({fighter, opponent});
    BoutPlayed played;
    {
        testsupport::WholeFight fight;
        const std::string started = testsupport::startShipped(fight, fighter, opponent, "");
        if (!started.empty()) {
            ADD_FAILURE() << fighter << " vs " << opponent << " did not start: " << started;
            // The result keeps its defaults here: not finished, 0 frames, empty trace.
            return played;
        }
        FightWatch watch(fight, setting.limits);
        // Carried across frames so that a line is judged once: with 5 seen and 8 logged, indexes 5
        // to 7 are new. Lines logged during the start count towards the first frame.
        size_t seen = 0;
        while (!watch.over()) {
            fight.computerPlaysSide1();
            fight.frames(1);
            std::vector<std::string> failures;
            for (; seen < trace.lines.size(); ++seen)
                if (testsupport::TraceCapture::scriptFailure(trace.lines[seen]) && !expect.expected(trace.lines[seen]))
                    failures.push_back(trace.lines[seen]);
            watch.frame(failures);
            if (each) each(fight);
        }
        // Read inside the block, while fight and watch still exist.
        played.finished = testsupport::WholeFight::ctrl()->fightFinished;
        played.frames = watch.frames();
        played.longestHold = watch.longestHold();
        played.faults = watch.faults();
    }
    played.trace = std::move(trace.lines);
    return played;
}

}  // namespace fightroster
