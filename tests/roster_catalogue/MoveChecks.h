#pragma once
// The move checks of a fighter record, against the plain fighter standing with no one
// playing it (it neither dodges, guards nor strikes), with HP and gauges kept full, on each
// form frame of its root:
//  - `attacks`: every attack id of its table is carried by a hit box, a launched child or
//    a bullet (the kit's check, without play), and every carried id lands: each label that
//    shows a hit box is played with the opponent in front close by, at a middle range and
//    far, in both facings, and then at the reach of each of its boxes that has not landed
//    yet (measured from where the move started); the ids of the hits that hurt it are noted, however the engine reports the hurt
//    (a hit that only takes HP, with no stagger, raises no hit-target event); a label that
//    turns into another move on the way is played once more with the super gauge low, as
//    a player who has just paid for a super with one bar holds it, so that a branch taken
//    only on a fuller gauge is not the only one played; ids still unlanded are replayed on
//    the labels that carry or showed them, by sending a companion kept beside the fighter
//    to its own moves that carry them, and, for ids nothing carries, by giving each floor
//    input from neutral (a window a key starts);
//  - `followUps`: every follow-up slot a frame opens with a label can be taken: the move is
//    started, run to that frame, the slot's input pressed on the next (held for a few frames
//    of the fighter's own running time, let go once taken), and the label plays, if only
//    for a moment; a slot not taken so is tried again in the fight states that open some
//    slots (an air move late in its fall, the opponent out of reach, staggered, in the
//    air; each try plays the move once more, so a count it keeps is up), and then in a
//    fresh fight, which no earlier item has marked, from the last of those states on.
// Moves start the way a player reaches them: an air move (the air inputs' labels, and
// those the air inputs' follow-ups open) from a jump; each play once the fighter is wholly
// back, the sprites of its own the last move sent out (a stand) gone. A fighter that does not come back
// to neutral before a label is "stuck" there; the fight is then put back as a new round
// finds it and the checks go on, so that every label is checked.
//
//   class Checks : public roster::MoveChecks, public testing::WithParamInterface<std::string> {};
//   ASSERT_NO_FATAL_FAILURE(enterFight(GetParam()));
//   const auto found = attacks();   // found.unlanded, found.uncarried, found.stuck
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RosterRig.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"

namespace roster {

class MoveChecks : public RosterRig {
protected:
    struct Attacks {
        std::set<std::string> uncarried, unlanded, stuck;
    };
    struct FollowUps {
        std::set<std::string> untaken, stuck;
    };

    void SetUp() override {
        RosterRig::SetUp();
        fullGauges = true;
    }
    void TearDown() override {
        qarn::FighterEventDispatcher::removeEventListener(qarn::FighterEvent::HIT_TARGET, noteHit);
        RosterRig::TearDown();
    }
    void enterFight(const std::string& id, const std::vector<testsupport::ExtraFighter>& extra = {}) {
        id_ = id;
        extra_ = extra;
        ASSERT_NO_FATAL_FAILURE(enter(id, PLAIN_OPPONENT, extra));
        qarn::FighterEventDispatcher::addEventListener(qarn::FighterEvent::HIT_TARGET, noteHit);
    }
    // The fight ended and a new one entered: a new stage, the movie loaded anew.
    void freshFight() {
        qarn::FighterEventDispatcher::removeEventListener(qarn::FighterEvent::HIT_TARGET, noteHit);
        RosterRig::TearDown();
        fighter.reset();
        assist.reset();
        spike.reset();
        lastHurt_.reset();
        gameRoot = rt::make<rt::Sprite>();
        ASSERT_NO_FATAL_FAILURE(RosterRig::SetUp());
        ASSERT_NO_FATAL_FAILURE(enterFight(id_, extra_));
    }

    Attacks attacks() {
        Attacks out;
        if (root()->hasMethod("kitUncarried"))
            if (auto list = root()->call("kitUncarried").as<rt::Array>())
                for (const auto& id : list->items) out.uncarried.insert(token(id.toString()));
        for (const int form : forms()) {
            if (!onForm(form)) {
                out.stuck.insert(token("form " + std::to_string(form)));
                if (!recover(form)) continue;
            }
            const auto held = heldLabels();
            learn();
            // A copy: a move that switches the form replaces the clip.
            const auto labels = clip()->labels();
            carriers_[form] = carriersOf(labels);
            std::set<std::string> branched;
            for (const auto& l : labels)
                if (!held.contains(l.name) && !tryAttack(form, l.name, out.stuck, branched)) break;
            lowGauge_ = true;
            std::set<std::string> again;
            for (const auto& l : labels)
                if (branched.contains(l.name) && !tryAttack(form, l.name, out.stuck, again)) break;
            lowGauge_ = false;
        }
        std::set<std::string> pending;
        for (const auto& hit : me()->getCtrler()->hitModel->getHitVOLike(""))
            if (!landed.contains(hit->id) && !out.uncarried.contains(token(hit->id))) pending.insert(hit->id);
        if (!pending.empty()) replayCarriers(pending, out.stuck);
        if (!pending.empty()) replayCompanions(pending, out.stuck);
        if (!pending.empty()) replayInputs(pending);
        for (const auto& id : pending)
            if (!landed.contains(id)) {
                out.unlanded.insert(token(id));
                std::cout << "unlanded " << id << ": " << unlandedCause(id) << "\n";
            }
        return out;
    }

    FollowUps followUps() {
        FollowUps out;
        for (const int form : forms()) {
            if (!onForm(form)) {
                out.stuck.insert(token("form " + std::to_string(form)));
                if (!recover(form)) continue;
            }
            if (!clip()->hasMethod("kitFollowUps")) continue;
            learn();
            for (const auto& f : std::vector<Slot>(slots_)) {
                const auto move = moveAt(f.frame);
                if (f.closed || !move) continue;
                const std::string item = token(std::to_string(f.frame) + ":" + f.slot + ":" + f.label);
                const auto& [start, from] = *move;
                if (!ready(form, from, out.stuck)) break;
                // A slot its first frame opens is open once the move has started.
                std::string why = takeInEachSetting(form, from, start == f.frame, f);
                // What an earlier item left (a flag kept for the movie's life, a cool-down,
                // a stray hit) is gone in a fresh fight, as a player who starts anew finds it.
                if (!why.empty()) {
                    freshFight();
                    if (HasFatalFailure()) return out;
                    if (onForm(form) || recover(form)) why = takeInEachSetting(form, from, start == f.frame, f, true);
                }
                if (!why.empty()) {
                    out.untaken.insert(item);
                    std::cout << "untaken " << item << ": " << why << "\n";
                }
            }
        }
        return out;
    }

    // A label, id or item as one word of a list's line ("<empty>" for an empty one).
    static std::string token(std::string text) {
        std::ranges::replace(text, ' ', '_');
        return text.empty() ? "<empty>" : text;
    }

    // The opponent on its feet `gap` px in front of the fighter (behind it for a gap
    // below 0), which faces right (`right`) or left, mid-stage.
    void stand(double gap, bool right) {
        run([this] { return opponent()->actionState == qarn::FighterActionState::NORNAL; }, 240);
        opponent()->getCtrler()->getMcCtrl()->idle();
        const double mid = 450, side = right ? 1 : -1;
        me()->x(mid - side * gap / 2);
        opponent()->x(mid + side * gap / 2);
        me()->direct(right ? 1 : -1);
        opponent()->direct((gap >= 0) == right ? -1 : 1);
        frames(1);
    }

private:
    struct Slot {
        int frame;
        std::string slot, label;
        bool closed;
    };

    // The opponent's distances from the fighter: a middle range first (where most moves
    // reach), then close by and far.
    static constexpr double GAPS[] = {110, 30, 260};
    // Reaches within this of a distance tried already are not tried again.
    static constexpr double NEAR = 20;
    // The stage frames a move may run before the check gives up on its end: the longest
    // supers run over a thousand frames of their clip, each shown for two stage frames.
    static constexpr int MOVE_LIMIT = 3000;
    // The later start of an air move: this far through the time the jump took to rise,
    // about a third of its height above the floor.
    static constexpr double LATE_FALL = 0.8;
    // The stage frames the next play waits for the fighter's own sprites to leave.
    static constexpr int LEAVE_LIMIT = 90;
    // The stage frames a companion sent to a move is given to come back to where it waits.
    static constexpr int COMPANION_LIMIT = 600;
    // The stage frames a slot's keys are held.
    static constexpr int HOLD_FRAMES = 6;
    // The super gauge a move starts on in the low-gauge play: what a player holding one
    // to two bars keeps after a super's price of one bar (the checks start moves by label,
    // at no price).
    static constexpr double LOW_QI = 50;

    // The inputs of a fighter on the floor in neutral.
    inline static const std::vector<std::string> FLOOR_INPUTS{
        "attack", "skill1", "skill2", "zhao1", "zhao2", "zhao3", "catch1", "catch2", "bisha", "bishaUP", "bishaSUPER", "dash"};
    static bool airSlot(const std::string& slot) { return slot == "attackAIR" || slot == "skillAIR" || slot == "bishaAIR"; }
    // The keys that give a slot's input, the opponent on the right.
    static std::set<std::string> keysOf(const std::string& slot) {
        static const std::map<std::string, std::set<std::string>> keys{
            {"jump", {"jump"}},
            {"jumpQuick", {"jump"}},
            {"jumpDown", {"down", "jump"}},
            {"dash", {"dash"}},
            {"attack", {"attack"}},
            {"skill1", {"down", "attack"}},
            {"skill2", {"up", "attack"}},
            {"zhao1", {"skill"}},
            {"zhao2", {"down", "skill"}},
            {"zhao3", {"up", "skill"}},
            {"catch1", {"right", "attack"}},
            {"catch2", {"right", "skill"}},
            {"bisha", {"superSkill"}},
            {"bishaUP", {"up", "superSkill"}},
            {"bishaSUPER", {"down", "superSkill"}},
            {"attackAIR", {"attack"}},
            {"skillAIR", {"skill"}},
            {"bishaAIR", {"superSkill"}},
            {"waiKai", {"wankai"}},
            {"waiKaiW", {"up", "wankai"}},
            {"waiKaiS", {"down", "wankai"}},
        };
        auto it = keys.find(slot);
        return it == keys.end() ? std::set<std::string>{} : it->second;
    }

    // Gives a slot's input as a player does: the buttons are read buffered, for a while
    // after their press, and the action machine reads its input on the fight's ticks, so
    // a direction is held until then (let go with the button, it would read the button
    // alone: down and the super button as the plain super).
    // The keys are held for a number of frames of the fighter's own running time (a hit-stop
    // or a super screen that holds it does not count) and let go as soon as `taken` (a
    // key still held would also take a slot the next move opens); whether it was taken.
    bool pressSlot(const std::string& slot, const std::function<bool()>& taken = {}) {
        // A press inside a hit-stop is lost: the keys go down once the fighter runs again.
        run([this] { return fighterRuns(); }, MOVE_LIMIT);
        hold(keysOf(slot));
        bool seen = false;
        for (int ran = 0, i = 0; ran < HOLD_FRAMES && i < MOVE_LIMIT; ++i) {
            if ((seen = taken && taken())) break;
            if (fighterRuns()) ++ran;
            keepAlive();
            frames(1);
        }
        release();
        return seen || (taken && taken());
    }
    // The fighter's logic runs on this frame: the fight's logic is not held (a hit-stop),
    // or the fighter is kept moving while it is (its super screen).
    bool fighterRuns() const {
        if (!ctrl()->isPause()) return true;
        const auto& logic = qarn::EffectCtrl::I()->logicSprites();
        const auto& animate = qarn::EffectCtrl::I()->animateSprites();
        return std::ranges::find(logic, me()) != logic.end() || std::ranges::find(animate, me()) != animate.end();
    }

    // The follow-up slots the clip's frames open.
    std::vector<Slot> slots() const {
        std::vector<Slot> out;
        if (!clip()->hasMethod("kitFollowUps")) return out;
        auto list = clip()->call("kitFollowUps").as<rt::Array>();
        for (const auto& entry : list ? list->items : std::vector<rt::Value>{})
            if (auto f = entry.toObject())
                out.push_back({f->get("frame").toInt(), f->get("slot").toString(), f->get("label").toString(),
                               f->get("closed").toBool()});
        return out;
    }
    // What the form's clip tells of its moves: its follow-up slots, its labels by their
    // first frames, and its air moves: the labels of the air inputs, and those their
    // follow-ups open, unless a floor input opens that label too.
    void learn() {
        slots_ = slots();
        starts_.clear();
        for (const auto& l : clip()->labels()) starts_[l.frame] = l.name;
        air_ = AIR_LABELS;
        std::set<std::string> floor;
        for (const auto& f : slots_) (airSlot(f.slot) ? air_ : floor).insert(f.label);
        for (const auto& l : floor) air_.erase(l);
    }
    // The move of the label that opens frame `at`, and that label's first frame.
    std::optional<std::pair<int, std::string>> moveAt(int at) const {
        auto move = starts_.upper_bound(at);
        if (move == starts_.begin()) return std::nullopt;
        return *std::prev(move);
    }
    // Starts a move the way a player reaches it: an air input's own move from a jump, a
    // move only air follow-ups open through a move that opens it, taken in the air (at
    // most three moves deep), any other from the floor by the action machine's start;
    // whether it now runs.
    bool reach(const std::string& labelName, int depth = 0) {
        if (!air_.contains(labelName)) return startAction(labelName);
        if (!AIR_LABELS.contains(labelName) && depth < 3)
            for (const auto& f : std::vector<Slot>(slots_)) {
                const auto parent = moveAt(f.frame);
                if (f.label != labelName || f.closed || !airSlot(f.slot) || !parent || parent->second == labelName) continue;
                if (reach(parent->second, depth + 1) &&
                    (parent->first == f.frame || run([&] { return frame() == f.frame; }, MOVE_LIMIT))) {
                    pressSlot(f.slot);
                    if (run([&] { return machine().getCurAction() == labelName; }, 20)) return true;
                }
                finishMove({}, MOVE_LIMIT);
                if (!neutral()) machine().idle();
                if (!settle(240)) return false;
            }
        if (startInAir(labelName, fall_)) return true;
        return settle(240) && startAction(labelName);
    }
    // The fighter in neutral on `form` before `labelName`; when it is not, the label is
    // noted stuck and the fight put back. False when even that does not bring it back.
    bool ready(int form, const std::string& labelName, std::set<std::string>& stuck) {
        if (!onForm(form)) {
            stuck.insert(token(labelName));
            std::cout << "stuck before " << labelName << ": " << stateLine() << "\n";
            if (!recover(form)) return false;
        }
        noteCompanions(form, lastPlayed_);
        whollyBack(form);
        return true;
    }
    // The fighter back in neutral is not yet wholly back while a sprite of its own with
    // moves of its own that the last move sent out (a stand, a companion on a move) is still
    // leaving: a move that sends one may wait for it to go first. So the next play waits for
    // them (a flying attack clip goes its way), at most LEAVE_LIMIT frames; one that
    // outstays that stays beside the fighter (a companion kept out) and is not waited for
    // again.
    void whollyBack(int form) {
        const auto leaving = [this] {
            std::vector<qarn::FighterAttackerPtr> out;
            for (const auto& sp : ownSprites())
                if (withMoves(*sp) && std::ranges::none_of(resident_, [&](const auto& r) { return r.lock() == sp; }))
                    out.push_back(sp);
            return out;
        };
        // What a sprite still out shows and hits counts for the move that sent it.
        auto& shown = shown_[form][lastPlayed_.label];
        if (leaving().empty() || run([&] { return noteActive(shown), leaving().empty(); }, LEAVE_LIMIT)) return;
        for (const auto& sp : leaving()) {
            resident_.push_back(sp);
            if (auto c = companions_.find(sp->name()); c != companions_.end()) c->second.stays = true;
        }
    }
    std::vector<std::weak_ptr<qarn::IGameSprite>> resident_;
    // The ids of the hit boxes up on any of the fight's sprites but the opponent (the
    // fighter's own, its attack clips' and its bullets'), each with how far ahead of where
    // the fighter started the move the middle of its box stood when first seen (a rush
    // strikes far from where it starts).
    void noteActive(std::map<std::string, double>& reach) {
        noteHurt();
        for (const auto& sp : screen->getGameSprites())
            if (sp && sp != opponent())
                for (const auto& h : sp->getCurrentHits())
                    if (h && !reach.contains(h->id))
                        reach[h->id] = h->currentArea ? (h->currentArea->x + h->currentArea->width / 2 - startX_) * startFacing_
                                                      : GAPS[0];
    }
    double startX_ = 0;
    int startFacing_ = 1;

    // Plays one label with the opponent at each distance, until no box is shown where
    // most moves reach or every box shown has landed, and then at the reach of each box
    // still unlanded; an air move first from the top of a jump, then late in its fall
    // (where a jump attack meets a standing opponent). False when the fighter does not
    // come back to neutral at all.
    bool tryAttack(int form, const std::string& labelName, std::set<std::string>& stuck, std::set<std::string>& branched) {
        const auto& engine = qarn::MovieContract::characterLabels();
        const auto each = [&](std::map<std::string, double>& shown) {
            noteActive(shown);
            const std::string now = label();
            if (now != labelName && !now.empty() && std::ranges::find(engine, now) == engine.end()) branched.insert(labelName);
        };
        std::map<std::string, double>& shown = shown_[form][labelName];
        const auto done = [&] {
            return shown.empty() || std::ranges::all_of(shown, [&](const auto& s) { return landed.contains(s.first); });
        };
        for (const double fall : {0.0, LATE_FALL}) {
            fall_ = fall;
            std::vector<double> tried;
            const auto at = [&](double gap) {
                tried.push_back(gap);
                for (const bool right : {true, false}) {
                    if (!playAt(form, labelName, {.gap = gap, .right = right}, stuck, [&] { each(shown); })) return false;
                    if (done()) return true;
                }
                return true;
            };
            for (const double gap : GAPS) {
                if (!at(gap)) return false;
                if (done()) return true;
            }
            for (const auto& [id, ahead] : std::map<std::string, double>(shown)) {
                if (landed.contains(id) || std::ranges::any_of(tried, [&](double g) { return std::abs(g - ahead) < NEAR; }))
                    continue;
                if (!at(std::clamp(ahead, -600.0, 600.0))) return false;
                if (done()) return true;
            }
            if (!air_.contains(labelName)) break;
        }
        fall_ = 0;
        return true;
    }

    // How one play of a label finds the opponent: `gap` px in front (facing right or left),
    // on its feet, staggered or knocked into the air just before the move starts.
    enum class Opponent { standing, staggered, airborne };
    struct Meeting {
        double gap;
        bool right = true;
        Opponent opponent = Opponent::standing;
    };
    // Plays the label once from neutral as `meet` has it, `each` before every frame; false
    // when the fighter is not back in neutral on `form` first (even after the fight is put
    // back).
    bool playAt(int form, const std::string& labelName, const Meeting& meet, std::set<std::string>& stuck,
                const std::function<void()>& each) {
        if (!ready(form, labelName, stuck)) return false;
        stand(meet.gap, meet.right);
        if (meet.opponent != Opponent::standing) knockOpponent(meet.opponent == Opponent::airborne);
        startX_ = me()->x();
        startFacing_ = me()->direct();
        spendQi = lowGauge_;
        if (lowGauge_) me()->qi = LOW_QI;
        playMove(labelName, each, MOVE_LIMIT, [&] { return reach(labelName); });
        lastPlayed_ = {labelName, meet};
        spendQi = false;
        if (!neutral()) machine().idle();
        noteHurt();
        return true;
    }

    // What each label of the form's clip can strike with, read from its frame table with
    // no play (kit clips), as attack ids: a name carries the id it is, or the id it is with
    // its first "atm" taken out, as the engine reads a child's name.
    std::map<std::string, std::set<std::string>> carriersOf(const std::vector<rt::MovieClip::FrameLabel>& labels) const {
        return carriersOf(*clip(), labels);
    }
    // The same of another kit clip of the fighter's (a companion's).
    std::map<std::string, std::set<std::string>> carriersOf(rt::MovieClip& of,
                                                            const std::vector<rt::MovieClip::FrameLabel>& labels) const {
        std::set<std::string> ids;
        for (const auto& hit : me()->getCtrler()->hitModel->getHitVOLike("")) ids.insert(hit->id);
        std::map<std::string, std::set<std::string>> out;
        for (const auto& l : labels) out[l.name];
        if (!of.hasMethod("kitCarriers")) return out;
        auto list = of.call("kitCarriers").as<rt::Array>();
        for (const auto& entry : list ? list->items : std::vector<rt::Value>{}) {
            auto item = entry.toObject();
            auto names = item ? item->get("names").as<rt::Array>() : nullptr;
            if (!names) continue;
            auto& carried = out[item->get("label").toString()];
            for (const auto& n : names->items) {
                std::string name = n.toString(), without = name;
                if (auto at = without.find("atm"); at != std::string::npos) without.erase(at, 3);
                if (ids.contains(name)) carried.insert(name);
                else if (ids.contains(without)) carried.insert(without);
            }
        }
        return out;
    }

    // The ids no play of the sweep landed, tried once more on only the labels that can carry
    // them: those whose frames carry one (carriersOf) and those whose play showed one (a
    // companion's box, a clip made at run time). Each such label is played for all its
    // ids at once, until they have landed, in the settings that open a branch the sweep's
    // plain plays do not: the opponent close by, at the reach its box was seen at and far,
    // in both facings, staggered or in the air, and for an air move late in its fall. Each
    // play draws anew what the move draws at random, so a random branch runs as well.
    void replayCarriers(const std::set<std::string>& pending, std::set<std::string>& stuck) {
        for (const int form : forms()) {
            if (!onForm(form) && !recover(form)) continue;
            learn();
            const auto held = heldLabels();
            const auto labels = clip()->labels();
            for (const auto& l : labels) {
                if (held.contains(l.name)) continue;
                const auto waiting = [&] {
                    std::set<std::string> ids;
                    for (const auto& id : pending)
                        if (!landed.contains(id) && (carriers_[form][l.name].contains(id) || shown_[form][l.name].contains(id)))
                            ids.insert(id);
                    return ids;
                };
                const auto ids = waiting();
                if (ids.empty()) continue;
                auto& shown = shown_[form][l.name];
                // Close by, at each reach a box of its ids was seen at (also one seen first
                // in these plays), at a middle range and, for a box no play has shown yet (a
                // checker that meets the opponent first turns the move aside), out of reach.
                std::vector<double> gaps{GAPS[1]};
                const auto addReaches = [&] {
                    for (const auto& id : waiting())
                        if (auto seen = shown.find(id); seen != shown.end()) {
                            const double ahead = std::clamp(seen->second, -600.0, 600.0);
                            if (std::ranges::none_of(gaps, [&](double g) { return std::abs(g - ahead) < NEAR; }))
                                gaps.push_back(ahead);
                        }
                };
                addReaches();
                gaps.push_back(GAPS[2]);
                // Out of reach also for a box shown that never met the opponent: a move that
                // pulls the opponent in may meet it with a later box only from far off.
                gaps.push_back(FAR);
                bool over = false;
                const auto play = [&](const Meeting& meet, double fall) {
                    fall_ = fall;
                    const bool played = playAt(form, l.name, meet, stuck, [&] { noteActive(shown); });
                    fall_ = 0;
                    over = !played || waiting().empty();
                };
                for (size_t g = 0; g < gaps.size() && !over; ++g) {
                    for (const auto opp : {Opponent::standing, Opponent::staggered, Opponent::airborne}) {
                        if (opp != Opponent::standing && gaps[g] >= GAPS[2]) break;
                        for (const bool right : {true, false})
                            if (!over) play({gaps[g], right, opp}, 0);
                    }
                    addReaches();
                }
                if (air_.contains(l.name))
                    for (const bool right : {true, false})
                        if (!over) play({GAPS[1], right}, LATE_FALL);
            }
        }
    }
    // The fighter's own attack sprites with moves of their own (a kit clip with labels,
    // which the fighter's moves send to them), each with the form and the label after whose
    // play it was first out (seen as the next play gets ready); one that stays out beside
    // the fighter is a companion.
    struct Played {
        std::string label;
        Meeting meet{GAPS[0]};
    };
    struct Companion {
        int form;
        Played broughtBy;
        // It outstayed the wait for the fighter's sprites to leave (whollyBack).
        bool stays = false;
    };
    std::map<std::string, Companion> companions_;
    Played lastPlayed_;
    std::vector<qarn::FighterAttackerPtr> ownSprites() const {
        std::vector<qarn::FighterAttackerPtr> out;
        for (const auto& sp : screen->getGameSprites())
            if (auto a = std::dynamic_pointer_cast<qarn::FighterAttacker>(sp);
                a && std::dynamic_pointer_cast<qarn::FighterMain>(a->getOwner()) == me())
                out.push_back(a);
        return out;
    }
    static bool withMoves(const qarn::FighterAttacker& a) {
        auto c = a.clip();
        return c && c->hasMethod("kitCarriers") && c->labels().size() > 1;
    }
    void noteCompanions(int form, const Played& labelName) {
        for (const auto& a : ownSprites())
            if (withMoves(*a)) {
                const bool stays = std::ranges::any_of(resident_, [&](const auto& r) { return r.lock() == a; });
                companions_.try_emplace(a->name(), Companion{form, labelName, stays});
            }
    }
    // The ids still unlanded that a companion's own labels carry, tried by bringing it out
    // again and sending it to each such label, as the fighter's moves do, with the opponent
    // close by and at a middle range, in both facings: a move that sends it there may
    // reach that label only on a branch no play takes (a catch, keys held to loop).
    void replayCompanions(const std::set<std::string>& pending, std::set<std::string>& stuck) {
        const auto companion = [this](const std::string& name) -> qarn::FighterAttackerPtr {
            for (const auto& a : ownSprites())
                if (a->name() == name) return a;
            return nullptr;
        };
        // One companion's tries; a return goes on to the next.
        const auto tryCompanion = [&](const std::string& name, const Companion& c) {
            // Out again after the move that brought it out (made on a frame of the move, or
            // by a watch after it), played as it was then. A flag its last play left may turn
            // the next play of that move aside (to a follow-up that brings nothing out, which
            // clears the flag), so a play that brings nothing is given once more.
            const auto bringOut = [&]() -> qarn::FighterAttackerPtr {
                const auto& [label, meet] = c.broughtBy;
                for (int play = 0; play < 2; ++play) {
                    if (!ready(c.form, label, stuck)) return nullptr;
                    stand(meet.gap, meet.right);
                    playMove(label, [this] { noteHurt(); }, MOVE_LIMIT, [&] { return reach(label); });
                    if (!neutral()) machine().idle();
                    run([&] { return companion(name) != nullptr; }, 240);
                    if (auto out = companion(name); out && out->clip()) return out;
                }
                return nullptr;
            };
            auto out = bringOut();
            if (!out) return;
            const auto labels = out->clip()->labels();
            const auto carried = carriersOf(*out->clip(), labels);
            std::vector<std::pair<std::string, std::set<std::string>>> sends;
            for (size_t i = 0; i < labels.size(); ++i) {
                std::set<std::string> waiting;
                for (const auto& id : carried.at(labels[i].name))
                    if (pending.contains(id) && !landed.contains(id)) waiting.insert(id);
                if (waiting.empty()) continue;
                sends.emplace_back(labels[i].name, waiting);
                // A branch is reached from the move before it, which brings the companion
                // where its branch strikes.
                if (i > 0) sends.emplace_back(labels[i - 1].name, waiting);
            }
            for (const auto& gap : {GAPS[1], GAPS[0]})
                for (const bool right : {true, false})
                    for (const auto& [l, ids] : sends) {
                        if (std::ranges::all_of(ids, [&](const std::string& id) { return landed.contains(id); })) continue;
                        if (!companion(name) && !bringOut()) return;
                        // In front of the companion, which strikes from where it stands; one
                        // gone meanwhile (its time out while the opponent got up) is brought
                        // out again and sent at once, the opponent as that left it.
                        stand(gap, right);
                        if ((out = companion(name))) {
                            opponent()->x(out->x() + (right ? gap : -gap));
                            frames(1);
                        } else if (!(out = bringOut())) {
                            return;
                        }
                        const std::string waits = out->clip()->currentLabel();
                        out->gotoAndPlay(rt::Value(l));
                        run([&] {
                            noteHurt();
                            auto now = companion(name);
                            return !now || !now->clip() || now->clip()->currentLabel() == waits;
                        }, COMPANION_LIMIT);
                    }
        };
        for (const auto& [name, c] : companions_)
            if (c.stays) tryCompanion(name, c);
    }

    // The ids still unlanded that no label carries and no play showed, tried by giving each
    // floor input from neutral with the opponent close by: a watch of the fighter's own
    // may start on a key, with no label (an intangibility's window that strikes).
    void replayInputs(const std::set<std::string>& pending) {
        const auto waiting = [&] {
            std::set<std::string> ids;
            for (const auto& id : pending) {
                if (landed.contains(id)) continue;
                bool seen = false;
                for (const auto& [form, labels] : carriers_)
                    for (const auto& [l, carried] : labels) seen = seen || carried.contains(id);
                for (const auto& [form, labels] : shown_)
                    for (const auto& [l, shown] : labels) seen = seen || shown.contains(id);
                if (!seen) ids.insert(id);
            }
            return ids;
        };
        if (waiting().empty()) return;
        // A move an input starts was played by its label already: one that leaves the
        // fighter held was noted stuck then.
        std::set<std::string> heldAgain;
        for (const int form : forms())
            for (const auto& slot : FLOOR_INPUTS) {
                if (waiting().empty()) return;
                if (!ready(form, slot, heldAgain)) return;
                stand(GAPS[1], true);
                pressSlot(slot, [this] { return noteHurt(), false; });
                finishMove([this] { noteHurt(); }, MOVE_LIMIT);
                if (!neutral()) machine().idle();
            }
    }

    // Why an id the replay did not land either stays so, from what the plays saw.
    std::string unlandedCause(const std::string& id) const {
        std::string carried, shownIn;
        for (const auto& [form, byLabel] : carriers_)
            for (const auto& [l, ids] : byLabel)
                if (ids.contains(id)) carried += (carried.empty() ? "" : ", ") + l;
        for (const auto& [form, byLabel] : shown_)
            for (const auto& [l, ids] : byLabel)
                if (auto seen = ids.find(id); seen != ids.end())
                    shownIn += (shownIn.empty() ? "" : ", ") + l + " (" + std::to_string(static_cast<int>(seen->second)) + " ahead)";
        if (!shownIn.empty()) return "its box was up in " + shownIn + " and never met the opponent's body";
        if (!carried.empty()) return "the frames of " + carried + " carry it, but no play of them showed its box";
        return "no label's frames carry it and no play showed its box (a clip made at run time)";
    }

    // The fight states a follow-up is tried in, in turn, until it is taken: the opponent
    // standing close by; for an air move, started late in the jump's fall (where a jump
    // attack meets a standing opponent); the opponent out of reach (a slot a miss opens);
    // the opponent staggered, or knocked into the air, before the move starts; the move
    // played once to its end before (a count or a flag the move itself sets); the move
    // started on a low super gauge (as the attack check's low-gauge play: a move that turns
    // into its enhanced form on a full gauge); and the opponent at the reach of each of the
    // move's boxes (a slot its landed hit opens, where a checker nearer in turns the move
    // aside).
    // Last, the keys of the input that starts the move held down until the slot's frame (a
    // charge that goes on only while they are).
    enum class Setting { close, lateFall, outOfReach, staggered, airborne, twice, lowGauge, atReach, held };
    static constexpr Setting SETTINGS[] = {Setting::close,    Setting::lateFall, Setting::outOfReach,
                                           Setting::staggered, Setting::airborne, Setting::twice,
                                           Setting::lowGauge,  Setting::atReach,  Setting::held};
    // The opponent's distance when out of reach.
    static constexpr double FAR = 520;

    // `from`'s slot tried in each setting (`lastFirst`: from the last setting on, as a fresh
    // fight meets the settings that came last, after a count the move keeps had gone up);
    // why it is not taken in the last tried, or nothing.
    std::string takeInEachSetting(int form, const std::string& from, bool first, const Slot& f, bool lastFirst = false) {
        std::vector<Setting> order(std::begin(SETTINGS), std::end(SETTINGS));
        if (lastFirst) std::ranges::reverse(order);
        std::string why;
        for (const Setting s : order) {
            if (s == Setting::lateFall && !air_.contains(from)) continue;
            if (s != order.front() && !onForm(form) && !recover(form)) break;
            why = takeIn(s, from, first, f);
            // The move taken runs to its end: cut short, a super would leave the fight dimmed.
            if (!neutral()) finishMove({}, MOVE_LIMIT);
            if (!neutral()) machine().idle();
            if (why.empty()) break;
        }
        return why;
    }
    std::string takeIn(Setting s, const std::string& from, bool first, const Slot& f) {
        if (s == Setting::atReach) return takeAtReach(from, first, f);
        if (s == Setting::held) {
            std::set<std::string> keys;
            for (const auto& input : inputsOf(from)) keys.merge(keysOf(input));
            if (keys.empty()) return "no input starts the move " + from + " to hold";
            stand(30, true);
            return takeFollowUp(from, first, f, keys);
        }
        if (s == Setting::twice) {
            stand(30, true);
            if (!reach(from)) return "the move " + from + " does not start from neutral";
            finishMove({}, MOVE_LIMIT);
            if (!neutral()) machine().idle();
            settle(240);
        }
        stand(s == Setting::outOfReach ? FAR : 30, true);
        if (s == Setting::staggered || s == Setting::airborne) knockOpponent(s == Setting::airborne);
        fall_ = s == Setting::lateFall ? LATE_FALL : 0;
        spendQi = s == Setting::lowGauge;
        if (spendQi) me()->qi = LOW_QI;
        const std::string why = takeFollowUp(from, first, f);
        fall_ = 0;
        spendQi = false;
        return why;
    }
    // The move played once with the opponent out of reach, noting where each of its boxes
    // stands ahead of the start; then the slot tried with the opponent at each such reach.
    std::string takeAtReach(const std::string& from, bool first, const Slot& f) {
        std::map<std::string, double> shown;
        stand(FAR, true);
        startX_ = me()->x();
        startFacing_ = me()->direct();
        if (!reach(from)) return "the move " + from + " does not start from neutral";
        finishMove([&] { noteActive(shown); }, MOVE_LIMIT);
        if (!neutral()) machine().idle();
        std::string why = "no box of the move " + from + " shows with the opponent out of reach";
        std::vector<double> tried;
        for (const auto& [id, ahead] : shown) {
            if (ahead <= 0 || ahead >= FAR || std::ranges::any_of(tried, [&](double g) { return std::abs(g - ahead) < NEAR; }))
                continue;
            tried.push_back(ahead);
            if (!settle(240)) break;
            stand(ahead, true);
            why = takeFollowUp(from, first, f);
            if (why.empty()) return why;
            if (!neutral()) finishMove({}, MOVE_LIMIT);
            if (!neutral()) machine().idle();
        }
        return why;
    }
    // The opponent hurt by a hit of the fighter's: staggered for a long while, or knocked
    // up into the air.
    void knockOpponent(bool up) {
        auto hit = rt::make<qarn::HitVO>();
        hit->id = "knock";
        hit->hurtTime = 3000;
        hit->hurtType = up ? 1 : 0;
        hit->hity = up ? -12 : 0;
        // Hittable again at once: the hurt of an earlier try may have left it a gap.
        opponent()->isAllowBeHit = true;
        opponent()->beHit(hit);
        frames(1);
    }

    // Starts `from` as a player reaches it, runs it to the slot's frame and presses the
    // slot's input on the next; why the slot's label does not play, or nothing.
    // With `holding`, those keys are held down from the start until the slot's frame.
    std::string takeFollowUp(const std::string& from, bool first, const Slot& f, const std::set<std::string>& holding = {}) {
        // Held keys start the move as a player's do when they are its input (its first frame
        // may test them already); else they go down once the move has started.
        hold(holding);
        const bool byKeys = !holding.empty() && run([&] { return machine().getCurAction() == from; }, 20);
        if (!byKeys) {
            if (!holding.empty()) settle(240);
            if (!reach(from)) {
                release();
                return "the move " + from + " does not start from neutral";
            }
            hold(holding);
        }
        const bool there = first || run([&] { return frame() == f.frame; }, MOVE_LIMIT);
        release();
        // A held key the slot's input presses again is up for a frame first: let go and
        // pressed on one frame, it is no new press.
        if (std::ranges::any_of(keysOf(f.slot), [&](const std::string& k) { return holding.contains(k); }))
            run([] { return false; }, 1);
        if (!there)
            return "the move " + from + " never reaches frame " + std::to_string(f.frame) + " (" + stateLine() + ")";
        const bool onFloor = !me()->isInAir;
        // Seen while the keys are held too: a move taken may turn at once into a branch
        // (its hit branch, on contact). A move that changes the form on its first frame
        // is seen on the clip it started on, which the new form's clip has replaced.
        const auto opened = clip();
        const auto taken = [&, opened] {
            return label() == f.label || machine().getCurAction() == f.label ||
                   (clip() != opened && opened->currentLabel() == f.label);
        };
        if (pressSlot(f.slot, taken) || run(taken, 20)) return "";
        // A floor slot opened while the move holds the fighter up may answer once it is down
        // again, the move still running.
        if (!airSlot(f.slot) && !onFloor && run([&] { return !me()->isInAir || neutral(); }, MOVE_LIMIT) && !neutral() &&
            (pressSlot(f.slot, taken) || run(taken, 20)))
            return "";
        if (airSlot(f.slot) && onFloor)
            return "the fighter is on the floor at frame " + std::to_string(f.frame) + ", where " + f.slot +
                   " answers only in the air; the input plays " + label();
        return "the input of " + f.slot + " after frame " + std::to_string(f.frame) + " plays " + label() + " (" +
               stateLine() + ")";
    }

    // The inputs whose slots start the move of that label: those the clip's frames open
    // with it, and the input whose engine default it is.
    std::set<std::string> inputsOf(const std::string& labelName) const {
        std::set<std::string> out;
        for (const auto& f : slots_)
            if (f.label == labelName) out.insert(f.slot);
        static const std::map<std::string, std::string> defaults{
            {"砍1", "attack"}, {"砍技1", "skill1"}, {"砍技2", "skill2"}, {"招1", "zhao1"},       {"招2", "zhao2"},
            {"招3", "zhao3"},  {"必杀", "bisha"},   {"上必杀", "bishaUP"}, {"超必杀", "bishaSUPER"}, {"跳招", "skillAIR"},
            {"空中必杀", "bishaAIR"}};
        if (auto it = defaults.find(labelName); it != defaults.end()) out.insert(it->second);
        return out;
    }

    // The labels of the air inputs' own moves.
    inline static const std::set<std::string> AIR_LABELS{"跳砍", "跳招", "空中必杀"};

    std::string id_;
    std::vector<testsupport::ExtraFighter> extra_;
    std::vector<Slot> slots_;
    std::map<int, std::string> starts_;
    std::set<std::string> air_;
    // How far into its fall a jump is when an air move starts from it (0 at the top).
    double fall_ = 0;
    std::set<std::string> landed;
    // By form and label: the ids whose boxes its plays showed, each with its reach (noteActive),
    // and the ids its frames carry (carriersOf).
    std::map<int, std::map<std::string, std::map<std::string, double>>> shown_;
    std::map<int, std::map<std::string, std::set<std::string>>> carriers_;
    bool lowGauge_ = false;
    // The opponent's last hurt as last seen: a hit that hurt it with no stagger shows only
    // here.
    qarn::HitVOPtr lastHurt_;
    void noteHurt() {
        const auto hurt = opponent()->hurtHit;
        if (hurt && hurt != lastHurt_) landed.insert(hurt->id);
        lastHurt_ = hurt;
    }
    rt::Listener noteHit = [this](rt::Event& e) {
        auto* event = dynamic_cast<qarn::FighterEvent*>(&e);
        auto params = event ? event->params.toObject() : nullptr;
        if (!params || params->get("target").as<qarn::FighterMain>() != opponent()) return;
        if (auto hit = params->get("hitvo").as<qarn::HitVO>()) landed.insert(hit->id);
    };
};

}  // namespace roster
