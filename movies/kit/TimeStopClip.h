#pragma once
// The time stop: an attack clip without a hit box that holds the opponent still while its
// owner acts. From frame `start` to frame `release` a hold runs on every stage frame (also
// while the fight logic is paused, so a pause lengthens it): the owner cannot be hit; an
// opponent in none of the hurt labels is held on the frame its character clip shows (its
// root's "mc", or the clip the engine plays for a root that names it otherwise),
// without gravity or motion (a super-move screen it runs is ended, once per stop); in
// every label its slots are closed and its action state is 13 (an ultimate). The owner's
// root flag (`timeHalted`, which other fighters read on their opponent) is true meanwhile,
// and the further flags (`fd` to the release, `shiting` to `end`) too. The `banned` slot
// of the owner stays closed from `start` to `end`. An opponent whose own super-move screen is
// open and not ended by the stop is not held until that screen ends: the screen pauses the
// stop too, and held, the opponent could never end it.
//
// The release: the flag off; the owner's ultimate slot opens when the opponent stands or
// guards; the owner is hittable again in a plain state (below 15, 16 or 20); the opponent
// gets gravity back, lands through "落地", and returns to neutral from standing, walking,
// landing or a guard, or plays its held move on from where it stopped. At `end` the owner's
// up-super slot opens when its character clip shows "站立".
// The hold ends with the clip: one taken out of the fight before its release ends it there,
// runs no release step and leaves the flags as they are.
//
//   struct StopCall : kit::TimeStopClip {                        // the compact fighter's
//       RT_CLASS("compact::stopcall")
//       StopCall() : TimeStopClip({}) {}
//   };
//   TimeStopClip({.start = 1, .release = 73, .end = 74, .banned = {}, .endFlags = {}})
//   TimeStopClip({.flag = "timehalted", .heldFlags = {}})                 // lower-case flags
//   TimeStopClip({.holdClock = true})                                     // the round clock held
//   TimeStopClip({.deferDamage = true})                                   // damage taken at the release
//   TimeStopClip({.crossesMap = false, .endsOpponentSuper = false, .clearsAirSteer = true})
//   TimeStopClip({.guardToNeutral = true, .gravityOffInHurt = true})     // a guard let go, no gravity while hurt
//   TimeStopClip({.clearsDash = true})                                    // the held opponent's dash flag cleared
//   TimeStopClip({.deferDamage = true, .ownerUnhittable = false, .heldState = {}, .knockDown = "cbs5",
//                 .settlesOnLeave = true})                                // damage settled with a knock-down
//   TimeStopClip({.clockHold = kit::ClockHold{}})                         // the clock-hold stop, its own frames
//   TimeStopClip({.freezeHold = kit::FreezeHold{}})                       // the opponent frozen, lower-case flags
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AttackClip.h"
#include "ClockHold.h"
#include "FreezeHold.h"
#include "MachineCalls.h"
#include "Watch.h"

namespace qarn {
class FighterMain;
}

namespace kit {

struct TimeStop {
    int start = 2;
    int release = 211;
    int end = 225;
    std::optional<Slot> banned = Slot::zhao3;
    // The owner root's flag other fighters read.
    std::string flag = "timeHalted";
    // Owner root flags true from `start`, false after the release, and to `end`.
    std::vector<std::string> heldFlags{"fd"};
    std::vector<std::string> endFlags{"shiting"};
    // Slots of the owner opened at the release (when the opponent stands or guards) and at
    // `end` (when the owner stands); none opens nothing.
    std::optional<Slot> opensAtRelease = Slot::bishaSUPER;
    std::optional<Slot> opensAtEnd = Slot::bishaUP;
    // The round clock stands still during the stop.
    bool holdClock = false;
    // The opponent's HP stands still during the stop; the damage it took meanwhile is taken
    // off at the release, or as it comes in the round's last second (a time-up judges the
    // HP as it stands).
    bool deferDamage = false;
    // The owner crosses the map's bounds during the stop (from `start`).
    bool crossesMap = true;
    // A super-move screen the held opponent runs is ended, once per stop.
    bool endsOpponentSuper = true;
    // The held opponent's dashing and air-steering flags are cleared with its freeze.
    bool clearsAirSteer = false;
    // The held opponent's dashing flag alone is cleared with its freeze.
    bool clearsDash = false;
    // The freeze-hold stop: its own timeline (FreezeHold.h) in place of the hold.
    std::optional<FreezeHold> freezeHold{};
    // A guarding opponent (state 20) is first returned to neutral, then held.
    bool guardToNeutral = false;
    // Gravity stays off for the opponent in every label, hurt ones too.
    bool gravityOffInHurt = false;
    // The owner cannot be hit while the hold runs.
    bool ownerUnhittable = true;
    // The held opponent's action state on every frame of the hold (none: left as it is).
    std::optional<int> heldState = 13;
    // With `deferDamage`: the owner's attack the opponent receives at the release when the
    // damage taken off empties its HP, so that the fight's knock-out test runs on it.
    std::optional<std::string> knockDown{};
    // A stop that leaves the fight before its release (the round over) still lowers its flag
    // and, with `deferDamage`, takes the held damage off.
    bool settlesOnLeave = false;
    // The clock-hold stop: its own timeline (ClockHold.h) in place of the hold above.
    std::optional<ClockHold> clockHold{};
};

class TimeStopClip : public AttackClip {
public:
    explicit TimeStopClip(TimeStop options);

protected:
    // The stop's start and its release, as steps (`timeHalted(true)`, `timeHalted(false)`).
    Step timeHalted(bool on);
    // The round's clock is in its last second: the next second it takes off ends the round
    // by time (never with no time limit).
    static bool lastSecond();

private:
    void hold();
    void releaseHold();
    // The held damage taken off the opponent; the knock-down hit of an opponent left with no HP.
    void settle(qarn::FighterMain& opponent);
    void knockOut() const;
    void flag(const std::string& field, bool on) const;
    // The frame the opponent's character clip shows and the label of its span. A root that
    // names that clip otherwise than "mc" is read through the engine's clip, whose label is
    // the move it plays: held and let go as any other.
    struct Shown {
        int frame = 0;
        std::string label;
        bool byEngine = false;
    };
    std::optional<Shown> shownBy(const qarn::FighterMain& opponent) const;
    static bool hurt(const std::string& label);

    TimeStop options_;
    Watch ban_;
    Watch holdWatch_;
    std::unique_ptr<ClockHoldRun> clockHold_;
    std::unique_ptr<FreezeHoldRun> freezeHold_;
    bool unbs_ = false;
    int clock_ = 0;
    double heldHp_ = 0;
    double damage_ = 0;
    // With `settlesOnLeave`: the held opponent and the owner's root, as the hold began.
    std::weak_ptr<qarn::FighterMain> heldOpponent_;
    std::weak_ptr<rt::Object> ownerRoot_;
};

}  // namespace kit
