#pragma once
// The wall-crash watch of a character clip (`HitTheWall`): after a hit that connects, the
// opponent flies without gravity for a few frames; touching a side of the stage while it
// is hurt, flying, lying or bouncing (action states 21 to 24), it crashes: a crash clip
// is added to the character clip as "wall" and launched on the opponent (gravity off),
// where its frame 1 plays the impact (a WallClip). With no crash in time the opponent
// falls again, slowed by a damping of 1, 1 of its own action machine. Sparks are added to
// the character clip every 20 ms meanwhile (at most `sparks` of them), until the crash
// or the give-up; each spark hands itself to the fight (SparkClip).
//
// The watch and the give-up run on every stage frame (also while the fight logic is
// paused), watch before give-up; the watch lasts `time` + 1 frames at most. A hit the
// opponent guarded starts nothing. Each call keeps its own countdown, timer and listeners,
// so two calls run side by side; a listener that finds no opponent ends there for that
// frame and runs again on the next (or, with `endsWithoutOpponent`, ends the call).
//
//   kit::WallCrash wallCrash{*this, fighter, machine};
//   at(380, wallCrash.hitTheWall({.crash = kit::make<Wall1>, .hit = "fei", .time = 15}));
//   at(500, wallCrash.hitTheWall({.crash = kit::make<Wall>, .hit = "z21", .spark = kit::make<Xiao>, .sparks = 20}));
//   at(520, wallCrash.hitTheWall({.crash = kit::make<Zui>, .hit = "kj23", .sparks = 3, .floor = true}));
//
// The variants of the movies are options: no sparks (`spark` left out), the number of
// spark ticks, the floor instead of the sides, the crash clip's name, the opponent's clip
// held on a label while the watch waits, and the contact watch (`contact`): the
// opponent keeps its gravity; the first spark comes at once and the next ones
// `sparkDelay` ms apart; the watch lasts as long as the spark ticks and crashes on any
// hurt the opponent has while it touches, clearing that hurt (it looks on every stage frame
// and on every spark tick, which comes before the fight's logic of its frame: so a touch
// that only the tick of the call made, a push off a side the opponent flies away from, is
// seen); the crash clip is only added to the character clip, where it hands itself to the
// fight.
//
//   at(884, wallCrash.hitTheWall({.crash = kit::make<Wall>, .hit = "z21", .spark = kit::make<Xiao>,
//                                 .sparks = 20, .contact = true, .sparkDelay = 60}));
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FighterCalls.h"
#include "MachineCalls.h"
#include "Step.h"
#include "rt/MovieClip.h"

namespace kit {

// A new instance of T, for the options that take a clip to make.
template <class T>
rt::DisplayObjectPtr make() {
    return rt::make<T>();
}

struct HitTheWall {
    // The crash clip.
    std::function<rt::DisplayObjectPtr()> crash{};
    // The attack whose hurt starts the watch.
    std::string hit{};
    // Frames the watch waits for the crash (one more frame is watched).
    int time = 10;
    // The spark clip added on each timer tick; none adds no sparks.
    std::function<rt::DisplayObjectPtr()> spark{};
    // Timer ticks, 20 ms apart.
    int sparks = 6;
    // Crash on the floor (touching the stage's bottom) instead of the sides.
    bool floor = false;
    // The contact watch (see the top).
    bool contact = false;
    // Milliseconds between spark ticks (the contact watch's first tick comes at once).
    double sparkDelay = 20;
    // The name the crash clip is added under.
    std::string name = "wall";
    // A label the opponent's clip is put on and stopped at on every watched frame (none:
    // left alone).
    std::string holdLabel{};
    // With no opponent any more (the fight being taken down) the call ends: its listeners
    // are removed and its timer stops, where by default a listener that finds none ends
    // there for that frame only.
    bool endsWithoutOpponent = false;
};

class WallCrash {
public:
    // The character clip the watch runs on and the fighter's controllers it reaches.
    WallCrash(rt::MovieClip& clip, const FighterCalls& fighter, const MachineCalls& machine);
    WallCrash(const WallCrash&) = delete;
    WallCrash& operator=(const WallCrash&) = delete;

    Step hitTheWall(HitTheWall options) const;
    // One call now: raises rt::ScriptError with no fighter controller (or no opponent).
    void start(const HitTheWall& options) const;

private:
    struct Run;

    rt::MovieClip& clip_;
    const FighterCalls& fighter_;
    const MachineCalls& machine_;
    const EngineRef targetMachine_;
    mutable std::vector<std::shared_ptr<Run>> runs_;
};

}  // namespace kit
