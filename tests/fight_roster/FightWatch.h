#pragma once
// Watches a whole fight frame by frame for the ways it can fail to come to a proper end,
// and names each fault found by its kind:
//   "start"  a round that never lets the fighters act (its intro never comes or never ends);
//   "idle"   a fighter that does nothing of its own in a round;
//   "stuck"  a fighter that spends a whole round in one hurt, fall or guard state;
//   "hold"   the fight logic paused, or the round clock standing, for longer than allowed;
//   "error"  the same script failure logged frame after frame;
//   "intro"  before "FIGHT!", a fighter's HP bar, super, assist or stamina gauge moved, or it
//            acted or was hurt (its own intro, state 60, may move its gauges);
//   "end"    a fight still going at the frame limit.
//
//   FightWatch watch(fight, limits);
//   while (!watch.over()) { fight.computerPlaysSide1(); fight.frames(1); watch.frame(failures); }
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/WholeFight.h"

namespace fightroster {

class FightWatch {
public:
    struct Limits {
        // Frames in a row the fighters may be kept from acting (round end and next intro).
        int sequenceFrames;
        // Frames the fight logic may stand still, paused or with the clock held in a round.
        int holdFrames;
        // Frames in a row one script failure may be logged.
        int errorFrames;
        // Frames the whole fight may last.
        int fightFrames;
        // Rounds shorter than this are not held to "idle" and "stuck".
        int shortRound;
    };

    FightWatch(testsupport::WholeFight& fight, Limits limits) : fight_(fight), limits_(limits) {}

    // After each frame, with the script failures logged in it.
    void frame(const std::vector<std::string>& failures);
    // The fight ended, or went wrong in a way that ends it for good.
    bool over() const;
    // The faults found: their kind, and what was seen the first time.
    const std::map<std::string, std::string>& faults() const { return faults_; }
    int frames() const { return frame_; }
    // The longest stand-still of the fight logic seen, in frames.
    int longestHold() const { return longestHold_; }

private:
    // What one side did in the round being fought.
    struct Side {
        bool acted = false;
        int state = -1;
        bool oneState = true;
        double x = 0;
    };

    void fault(const std::string& kind, const std::string& what);
    void roundBegins();
    void roundFrame();
    void roundEnds();
    void watchHold();
    void watchErrors(const std::vector<std::string>& failures);
    void watchIntro();
    std::string where() const;

    testsupport::WholeFight& fight_;
    Limits limits_;
    std::map<std::string, std::string> faults_;
    int frame_ = 0;
    int round_ = 0;
    bool fighting_ = false;
    int roundFrames_ = 0;
    int sequenceFrames_ = 0;
    bool stalled_ = false;
    Side sides_[2];
    int holdFrames_ = 0;
    int longestHold_ = 0;
    int clock_ = -1;
    // Each failure line logged in the last frame and for how many frames in a row.
    std::map<std::string, int> repeats_;
    // What each side showed in the last frame of an intro (none when it was not one); HP as
    // a share of the maximum.
    struct Gauges {
        double hp, qi, fzqi, energy;
    };
    std::optional<Gauges> intro_[2];
};

}  // namespace fightroster
