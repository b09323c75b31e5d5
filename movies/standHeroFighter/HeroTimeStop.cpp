/*
 * Runs a time stop in three stages: a snapshot of both fighters, two waiting loops for a marked
 * target, then a countdown during which the own fighter's HP is shown full. The passes spent
 * waiting are added up in count_ and shorten the countdown by choosing a later label to enter at.
 * Release comes on frame 154, or on 159 when play jumps to "end", and puts back the HP and hurt
 * action saved on frame 2, so snapshot() has to run before anything else here. The opponent's
 * sprites are stopped on 10 and played on after release.
 */
#include "HeroTimeStop.h"

#include <algorithm>

#include "GameSprites.h"
#include "StandHeroLook.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"
#include "rt/Unanswered.h"

namespace standHeroFighter {

namespace {

// The most passes both loops may add up to. firstLoop() stops adding at 75 and secondLoop() tests
// for 75 before adding one, so count_ cannot step over the equality test there.
constexpr int fullCount = 75;

}  // namespace

HeroTimeStop::HeroTimeStop()
    : TimeStopClip({.start = 9,
                    .release = 154,
                    .end = 163,
                    .banned = {},
                    .heldFlags = {},
                    .endFlags = {},
                    .opensAtEnd = {},
                    .deferDamage = true,
                    .crossesMap = false,
                    .clearsAirSteer = true,
                    .ownerUnhittable = false,
                    .heldState = {},
                    .knockDown = "cbs5",
                    .settlesOnLeave = true}),
      ownHold_(*this, [this] { holdOwn(); }) {
    // The countdown labels stand 29 frames apart, from "five" at 9 to "one" at 125, with the
    // release 29 frames after that on 154.
    labels({{4, "loop"}, {6, "loop2"}, {9, "five"}, {38, "four"}, {67, "three"}, {96, "two"}, {125, "one"}, {159, "end"}});
    // The hold is stopped in the same row as releaseOwn(): another run of holdOwn() would fill the
    // HP again over the value just restored.
    const auto release = [this] { return kit::seq(timeHalted(false), [this] { releaseOwn(); }, ownHold_.stop()); };
    const kit::Step playOn = [this] { opponentSprites(true); };
    const kit::Step loseHpAgain = [this] { ownLosesHp(true); };
    const kit::Test marked = [this] { return targetMarked("HERO_MARK") || targetMarked("RIVAL_MARK"); };

    // Frame | What happens (one line a row)
    at(1, attacker.setCrossMap(true), [this] { attacker.ownerFighter.self.put("timeHalted", true); });
    at(2, [this] { snapshot(); });
    // An unmarked target skips both loops with count_ still 0, so the countdown runs its full
    // length.
    at(3, kit::unless(marked, attacker.gotoAndPlay("five")));
    at(5, [this] { firstLoop(); });
    at(8, [this] { secondLoop(); });
    at(9, ownHold_.start(), [this] { ownLosesHp(true); });
    at(10, [this] { opponentSprites(false); });
    at(11, [this] { countdownEntry(); });
    // The kit's own release runs on frame 154; the copy where "end" stands is this clip's.
    at(154, [this] { releaseOwn(); }, ownHold_.stop());
    at(155, playOn);
    at(156, playOn, loseHpAgain);
    at(158, attacker.removeSelf());
    at(159, release());
    at(160, playOn);
    at(161, playOn, loseHpAgain);
    at(163, attacker.removeSelf());
    // Jumps to these labels are made inside the methods rather than as steps in a row; "five" is
    // absent because row 3 names it.
    for (const char* l : {"loop", "loop2", "end", "four", "three", "two", "one"}) jumpsTo(l);

    art.mark({.kind = kit::Mark::Kind::Ring, .from = 9, .to = 153, .x = 0, .y = -80, .size = 220,
              .color = StandHeroLook::brassColor});
}

bool HeroTimeStop::targetMarked(const char* marker) const {
    auto clip = attacker.ownerFighter.targetClip.resolve();
    return clip && rt::getIfSet(*clip, marker).toBool();
}

qarn::GameSpritePtr HeroTimeStop::opponent() const { return kit::sprites::asFighter(kit::sprites::of(opposing.sprite)); }

rt::ObjectPtr HeroTimeStop::opponentAction() const { return opposing.machine.ref().call("getAction").toObject(); }

// The own fighter is found as the opponent's target, so nothing changes when that lookup gives
// none.
void HeroTimeStop::ownLosesHp(bool on) const {
    if (auto own = kit::sprites::targetOf(opponent())) kit::sprites::setLosesHp(own, on);
}

void HeroTimeStop::snapshot() {
    count_ = count2_ = 0;
    auto held = opponent();
    if (!held) throw rt::ScriptError("time stop: no opponent");
    auto own = kit::sprites::targetOf(held);
    if (own) shp_ = kit::sprites::hp(own);
    ownSprite_ = own;
    auto action = opponentAction();
    if (!action) throw rt::ScriptError("time stop: no action record");
    targetHurtAction_ = action->get("hurtAction");
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(attacker.ownerFighter.targetClip.resolve());
    tFrame_ = clip ? clip->currentFrame() : 0;
    // Behind both fighters: at the lower of their places in the player layer.
    auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parent() ? parent()->shared_from_this() : nullptr);
    if (!layer || !own) return;
    // A negative index means the fighter is not in this layer, and the other's place is used: 4
    // and 2 give 2, -1 and 3 give 3. With both negative the clip stays where it is.
    const int a = layer->getChildIndex(own->getDisplay());
    const int b = layer->getChildIndex(held->getDisplay());
    const int lower = std::min(a < 0 ? b : a, b < 0 ? a : b);
    if (lower >= 0) layer->setChildIndex(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), lower);
}

void HeroTimeStop::firstLoop() {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(attacker.ownerFighter.targetClip.resolve());
    // Waits only while the target's clip stays on the frame seen in snapshot(). Once it moves, or
    // is gone, play falls through to the second loop without adding a pass.
    if (!clip || clip->currentFrame() != tFrame_) return;
    if (count_ >= fullCount) return attacker.gotoAndPlay("end")();
    ++count_;
    attacker.gotoAndPlay("loop")();
}

void HeroTimeStop::secondLoop() {
    if (count_ == fullCount) return attacker.gotoAndPlay("end")();
    ++count_;
    // The last visit adds to count_ without looping, so a bound of 30 adds 31 and 45 adds 46. With
    // no passes from the first loop, countdownEntry() then enters at "two" or "one"; with 30 from
    // it, 30 + 31 = 61 goes straight to "end".
    const int bound = targetMarked("HERO_MARK") ? 30 : 45;
    if (count2_ >= bound) return;
    ++count2_;
    attacker.gotoAndPlay("loop2")();
}

void HeroTimeStop::countdownEntry() {
    // Tested from the highest down, so the first match is the latest entry. Example: 20 passes
    // enter at "three", leaving 87 frames to the release; 7 or fewer simply play on from here.
    const char* entry = count_ > 60 ? "end" : count_ > 45 ? "one" : count_ > 30 ? "two" : count_ > 15 ? "three" : count_ > 7 ? "four" : nullptr;
    if (entry) attacker.gotoAndPlay(entry)();
}

void HeroTimeStop::opponentSprites(bool run) {
    auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parent() ? parent()->shared_from_this() : nullptr);
    if (!opponent() || !layer) return;
    auto machine = opposing.machine.ref().require();
    for (int i = 0; i < layer->numChildren(); ++i) {
        auto shown = layer->getChildAt(i);
        if (!shown || shown->name.empty()) continue;
        // A failure on one of them leaves the others to go on.
        try {
            // Layer children are matched by name through the opponent's machine; those it does not
            // answer for are left running.
            auto sprite = machine->call("getAttacker", {shown->name}).toObject();
            if (!sprite) continue;
            if (!run) {
                sprite->call("stop");
                sprite->call("damping", {1000, 10000});
            } else if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(shown)) {
                // Resumes from the frame the clip was stopped on, not from its start.
                sprite->call("gotoAndPlay", {clip->currentFrame()});
            }
        } catch (const rt::ScriptError&) {
        }
    }
}

void HeroTimeStop::holdOwn() {
    if (!inFight()()) {
        // Taken out before its release: the own HP shown full goes back as it was.
        if (auto own = ownSprite_.lock(); own && kit::sprites::hp(own) != 0) kit::sprites::setHp(own, shp_);
        return ownHold_.on(false);
    }
    for (kit::Slot s : {kit::Slot::bishaUP, kit::Slot::bishaSUPER, kit::Slot::zhao3}) attacker.ownerMachine.closes(s)();
    // Refilled on each run, so a blow that leaves some HP shows no loss. Zero is left alone,
    // because releaseOwn() reads it as a knock-out to carry out.
    auto own = kit::sprites::targetOf(opponent());
    // Shown full, but for the round's last second: a time-up judges the HP it came with.
    if (own && kit::sprites::hp(own) != 0) kit::sprites::setHp(own, lastSecond() ? shp_ : kit::sprites::hpMax(own));
}

void HeroTimeStop::releaseOwn() {
    auto held = opponent();
    if (!held) return;
    const int state = held->get("actionState").toInt();
    // Hittable is put back for states 0 to 14, 16 and 20; in 15, 17 to 19 and above 20 it stays as
    // it is.
    if (state < 15 || state == 16 || state == 20) kit::sprites::setHittable(held, true);
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(attacker.ownerFighter.targetClip.resolve());
    // While the target's clip shows its hurt label, the hurt action now set is in use and is kept;
    // otherwise the saved one returns.
    if (!clip || clip->currentLabel() != "被打") {
        auto action = opponentAction();
        if (!action) throw rt::ScriptError("time stop: no action record");
        action->set("hurtAction", targetHurtAction_);
    }
    auto own = kit::sprites::asFighter(kit::sprites::targetOf(held));
    if (!own) return;
    // At zero HP the delayed knock-out is played as a hit of "cbs5" and the saved HP is not
    // restored, which would revive the fighter.
    if (kit::sprites::hp(own) == 0)
        kit::sprites::hitByOwnAttack(own, "cbs5", rt::Rectangle{0, 0, 100000, -100000});
    else
        kit::sprites::setHp(own, shp_);
    if (attacker.ownerFighter.selfShows({"站立", "走"})()) {
        attacker.ownerMachine.reopens(kit::Slot::bishaUP)();
        attacker.ownerMachine.reopens(kit::Slot::zhao3)();
    }
    // Off only briefly: the rows two frames after each release, 156 and 161, turn it on again.
    ownLosesHp(false);
}

}  // namespace standHeroFighter
