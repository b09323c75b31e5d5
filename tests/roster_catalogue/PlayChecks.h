#pragma once
// The roster's play checks of a fighter record, as a player plays it: only player 1's keys,
// in a real fight (KeyFight) against the plain fighter, which stands and, for the hurt and
// counter checks, strikes from player 2's keys. On the form the record starts on, and on
// each form its plays reach (a transformation):
//  - reach: every neutral input is pressed (each direction with each attack key on the
//    floor and in a jump, the dash keys with each direction, the transformation keys), and
//    every follow-up window a move opens (a slot the action machine shows opened while the
//    move runs; the whole neutral set reopened at once is none) is taken by its keys on the
//    frame after it opens, once each window; a play leads on to the windows its last move
//    opens. A walk either way, a double tap of a direction and standing still a while are
//    played too. Every label of the form's clip beyond the engine's own is shown by some
//    play (or started by the machine, or by a blow of the opponent's), else it is "reach
//    <label>"; labels still unshown are looked for once more by playing the paths that
//    showed a frame whose steps name them with the opponent out of reach and close by (a
//    branch a miss or a hit takes), and last, once the other checks of the form played, by
//    playing each path again with its last press's keys held down a while (a stance its
//    keys hold). A play that leaves the fighter out of neutral for 10 s with no key held
//    and no new frame shown is "stuck <path>";
//  - lands: each path of presses is played with the opponent's body front 70, 40 and 100 px
//    from the fighter's (a throw also touching, an air press at the top of the jump and late
//    in its fall), in both facings. A single press lands its first blow at one of them, or
//    else from afar, at 200 or 400 px, as a ranged move (a launched clip, a bullet, a rush
//    that carries the fighter half the way; a standing box of the fighter's own that lands
//    only there is beyond fighting distance); and wherever a path's first blow lands, every
//    later blow does: each id its last press's move showed while the opponent stood, and
//    the last press's blow once the earlier presses landed (unless they knocked the
//    opponent down); a blow meets the opponent when it hits, its box gone or not (a bullet
//    of one hit explodes as it hits). Else "lands <path>";
//  - damage: no press's move takes more HP than each id seen while it ran (boxes up and hits
//    that took HP) once, times the hits its movie declares for the id (kitRepeats), with
//    10 % to spare, and no move costing 100 gauge or less takes a full bar: else "damage
//    <label>", once a move;
//  - pose-play: the plain fighter's 砍1 and 招1 stagger the fighter, its 招3 knocks it down
//    and its 砍1 meets the fighter's guard (the rig's posesAmiss); each hold shows only the
//    engine's labels of it and frees the fighter, else "pose-play <blow>" (砍1, 招1, 招3,
//    砍1_guarded);
//  - counter: the plain fighter's real blows (砍1 and 招1 pressed from player 2's keys) meet
//    each counter stance a play armed (the hurtAction slot), timed to land in the middle of
//    the stance, else as it opens, the 招1 also from 100 px into the middle of the stance
//    (a counter that answers only a blow from afar), and each single press's move a
//    quarter and half way through it (a counter the move arms by a watch of its own); a counter that plays before
//    the fighter has lost any HP loses none after it and is not hurt: else "counter
//    <label>:<blow>".
// A path is named by the labels its presses started ("砍1>砍2>砍3"), after "f<form frame>."
// on a root of several forms that fight. The findings of a record are compared with its
// lists by the caller (RosterFaults), each with its cause; with ROSTER_TRACE set every
// play is told on the standard output.
//
//   class Checks : public roster::PlayChecks, public testing::WithParamInterface<std::string> {};
//   ASSERT_NO_FATAL_FAILURE(enterChecks(GetParam()));
//   const auto found = playAll();   // found["reach"], found["lands"], ...
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fighter/FighterAction.h"
#include "fighter/MovieContract.h"
#include "RosterFaults.h"
#include "support/KeyFight.h"
#include "support/RosterCatalogue.h"

namespace roster {

class PlayChecks : public testsupport::KeyFight {
protected:
    // By check, the items found with their causes.
    using Findings = std::map<std::string, std::map<std::string, std::string>>;
    static constexpr const char* CHECKS[] = {"reach", "stuck", "lands", "damage", "pose-play", "counter"};

    void SetUp() override {
        KeyFight::SetUp();
        fullGauges = true;
    }
    // The fight of the record `id` against the plain fighter, which player 2's keys play.
    void enterChecks(const std::string& id, const std::vector<testsupport::ExtraFighter>& extra = {}) {
        id_ = id;
        ASSERT_NO_FATAL_FAILURE(enter(id, PLAIN_OPPONENT, extra));
        opponentPlays();
    }

    // Every check on every form of the record that fights.
    Findings playAll() {
        Findings found;
        for (const char* c : CHECKS) found[c];
        // The form the record starts on, then each form its plays reached (a transformation).
        const auto own = recordForms();
        std::vector<int> todo{root()->currentFrame()};
        std::map<int, std::set<std::string>> labelsOf;
        for (size_t at = 0; at < todo.size(); ++at) {
            const int form = todo[at];
            prefix_ = prefixOf(form, own);
            if (!onForm(form) && !recover(form)) {
                found["stuck"][prefix_ + "form"] = "the fighter does not settle on its form frame " + std::to_string(form);
                continue;
            }
            labelsOf[form] = moveLabels();
            explore(form, found);
            if (HasFatalFailure()) return found;
            poses(form, found);
            counters(form, found);
            if (HasFatalFailure()) return found;
            for (const auto& [other, shown] : reached_)
                if (std::ranges::find(own, other) != own.end() && std::ranges::find(todo, other) == todo.end())
                    todo.push_back(other);
        }
        // The plays that only look further come after every form's others, so that the
        // movie's own state they leave (a buff, a charge, a summon) changes none of those.
        for (const auto& [form, labels] : labelsOf) {
            prefix_ = prefixOf(form, own);
            if (onForm(form) || recover(form)) {
                fromAfar(form, found);
                holdAgain(form, labels);
                if (HasFatalFailure()) return found;
            }
            // A counter is reached by the blow it counters.
            for (const auto& l : labels)
                if (!reached_[form].contains(l)) found["reach"][prefix_ + token(l)] = unreachedCause(l);
        }
        return found;
    }

    // The form frames of the root this record fights on: all of them but those another
    // record of its movie starts on (the engine shows a record's start frame + 1).
    std::string prefixOf(int form, const std::vector<int>& own) const {
        return own.size() > 1 ? "f" + std::to_string(form) + "." : "";
    }
    std::vector<int> recordForms() {
        std::set<int> others;
        for (const auto& other : idsOf("fighter.xml"))
            if (other != id_ && movieOf(other) == movieOf(id_)) others.insert(startFrameOf(other) + 1);
        std::vector<int> out;
        for (const int f : forms())
            if (!others.contains(f)) out.push_back(f);
        return out;
    }

private:
    // One press of a path: from neutral (on the floor, or `air`: at the top of a jump) or in
    // a window (`frame`: on the first frame the fighter runs after its clip shows it); the
    // keys, "forward" and "back" by the fighter's facing; the label it starts, once played.
    struct Press {
        bool air = false;
        std::set<std::string> keys{};
        int frame = 0;
        std::string label{};
        // Frames its keys stay down once taken (a stance held by its keys).
        int hold = 0;
    };
    using Path = std::vector<Press>;
    struct Window {
        int frame;
        std::string slot, label;
        auto operator<=>(const Window&) const = default;
    };
    // A counter stance: the hurtAction slot open with `label` from stage frame `at` of a
    // play, for `lasts` frames.
    struct Stance {
        std::string label;
        int at;
        int lasts;
    };
    // What one play of a path showed.
    struct Play {
        Use use;
        std::vector<std::string> started;  // the label each press taken started
        std::vector<bool> landed, struck;  // by press taken: a hit of its move hurt; a box stood
        std::vector<bool> down;            // by press taken: the opponent knocked down as it was taken
        // By press taken, while its move ran: the HP the opponent lost, the ids seen (boxes up
        // and hits that took HP) with the HP a hit of each takes, the frames each id took HP
        // on, and the most super gauge a frame took.
        // The ids whose boxes stood while the opponent was on its feet (staggered or not), and
        // those whose boxes stood on a frame a hit landed.
        struct Taken {
            double damage = 0;
            std::map<std::string, double> shown;
            std::map<std::string, int> hitsBy;
            double spent = 0;
            std::set<std::string> standing, met;
            std::set<std::string> missed() const {
                std::set<std::string> out;
                std::ranges::set_difference(standing, met, std::inserter(out, out.end()));
                return out;
            }
        };
        std::vector<Taken> moves;
        bool ranged = false;               // its first hit came from afar (a launch, a rush)
        bool diverged = false;             // a press was not taken
        std::vector<Window> windows;       // opened while the last press's move ran
        std::vector<Stance> stances;
        std::set<int> frames;              // of the form's clip
        std::set<std::string> labels;      // of the form's clip
        // The first label a reaction test passed (a counter), the fighter's HP lost before it
        // and after it, and whether the fighter was hurt after it.
        std::string reaction;
        double lostBefore = 0, lostAfter = 0;
        bool hurtAfter = false;
        bool done() const { return started.size() == landed.size(); }
    };

    // Where a play finds the opponent: its body front `gap` px from the fighter's, the
    // fighter facing right or left; with `late` an air press comes late in the jump's fall.
    struct Meeting {
        double gap;
        bool right = true;
        bool late = false;
        bool operator==(const Meeting&) const = default;
    };
    static constexpr double LATE_FALL = 0.8;
    // From this many slots opened on one frame, those under their neutral labels are the
    // machine's neutral set rather than a move's windows.
    static constexpr size_t ENGINE_SET = 8;
    static constexpr double GAPS[] = {70, 40, 100};
    static constexpr double FAR_GAPS[] = {200, 400};
    // The opponent out of reach, for the branches a miss takes.
    static constexpr double OUT_OF_REACH = 520;
    static constexpr int PLAY_LIMIT = 6000;
    // Running frames a press's keys are held before it counts as not taken.
    static constexpr int HOLD_FRAMES = 6;
    // Frames a window's frame is waited for before the path counts as gone another way.
    static constexpr int WAIT_LIMIT = 900;
    // Frames a jump is waited for to reach the top of its rise.
    static constexpr int JUMP_LIMIT = 120;
    static constexpr size_t MAX_PRESSES = 16;
    static constexpr double TOLERANCE = 1.1;
    static constexpr double CHEAP = 100;

    // The keys of a slot's input, "forward" by the fighter's facing.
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
            {"catch1", {"forward", "attack"}},
            {"catch2", {"forward", "skill"}},
            {"bisha", {"superSkill"}},
            {"bishaUP", {"up", "superSkill"}},
            {"bishaSUPER", {"down", "superSkill"}},
            {"attackAIR", {"attack"}},
            {"skillAIR", {"skill"}},
            {"bishaAIR", {"superSkill"}},
            {"waiKai", {"wankai"}},
            {"waiKaiW", {"up", "wankai"}},
            {"waiKaiS", {"down", "wankai"}},
            {"moveLeft", {"left"}},
            {"moveRight", {"right"}},
            {"defense", {"down"}},
        };
        auto it = keys.find(slot);
        return it == keys.end() ? std::set<std::string>{} : it->second;
    }
    // The neutral inputs: each direction with each attack key on the floor and in the air,
    // the dash keys and the transformation keys.
    static std::vector<Press> neutralPresses() {
        std::vector<Press> out;
        const std::vector<std::set<std::string>> directions{{}, {"up"}, {"down"}, {"forward"}, {"back"}};
        for (const bool air : {false, true})
            for (const auto& d : directions)
                for (const char* button : {"attack", "skill", "superSkill"}) {
                    auto keys = d;
                    keys.insert(button);
                    out.push_back({air, keys});
                }
        for (const auto& keys : std::vector<std::set<std::string>>{{"dash"},
                                                                   {"down", "dash"},
                                                                   {"up", "dash"},
                                                                   {"forward", "dash"},
                                                                   {"back", "dash"},
                                                                   {"wankai"},
                                                                   {"up", "wankai"},
                                                                   {"down", "wankai"}})
            out.push_back({false, keys});
        out.push_back({true, {"dash"}});
        return out;
    }
    std::set<std::string> facing(const std::set<std::string>& keys) const {
        std::set<std::string> out;
        const bool right = me()->direct() > 0;
        for (const auto& k : keys)
            out.insert(k == "forward" ? (right ? "right" : "left") : k == "back" ? (right ? "left" : "right") : k);
        return out;
    }

    // Plays a path from neutral as `meet` has the opponent. With `blow` the opponent's keys
    // go down on frame `blowAt` of the play (held 2 frames), the fighter's presses wait
    // `delay` frames first, and the play notes the first label `isReaction` passes.
    Play play(const Path& path, const Meeting& meet, const std::set<std::string>& blow = {}, int blowAt = 0,
              int delay = 0, const std::function<bool(const std::string&)>& isReaction = {}) {
        const double gap = meet.gap;
        const bool right = meet.right;
        Play out;
        me()->hp = me()->hpMax;
        apart(gap, right);
        const int form = root()->currentFrame();
        const auto mc = clip();
        const double startX = me()->x(), hp = me()->hp;
        size_t next = 0;
        // Running frames the press under way has been held (-1 before its keys go down), and
        // frames waited for its moment.
        int held = -1, waited = 0, rise = 0, fall = 0;
        bool jumped = false;
        std::set<std::string> keysNow;
        // The keys of the press taken last that stay down, up to its frame `holdUntil`.
        std::set<std::string> keysHeld;
        int holdUntil = -1;
        auto before = openSlots();
        auto lastHurt = opponent()->hurtHit;
        double opponentHp = opponent()->hp;
        std::optional<Stance> arming;
        const auto running = [&] { return machine().getCurAction().value_or(""); };
        const auto keysAt = [&](int f) -> std::set<std::string> {
            if (!blow.empty()) holdOpponent(f >= blowAt && f < blowAt + 2 ? blow : std::set<std::string>{});
            if (held < 0 && f < holdUntil) return keysHeld;
            if (f < delay || next >= path.size() || out.diverged) return {};
            if (next == 0 && path[0].air && !jumped) {
                if (f >= delay + 1) jumped = true;
                return {"jump"};
            }
            return held >= 0 ? keysNow : std::set<std::string>{};
        };
        const auto pressing = [&] { return next < path.size() && !out.diverged; };
        // The HP the opponent lost since the last look, taken by the move and its hit's id.
        const auto took = [&](Play::Taken& move, const auto& hurt) {
            move.damage += opponentHp - std::max(0.0, static_cast<double>(opponent()->hp));
            ++move.hitsBy[hurt ? hurt->id : ""];
            if (hurt) move.shown.try_emplace(hurt->id, hurt->getDamage());
        };
        const auto each = [&](const Use& u) {
            const int f = u.frames - 1;
            noteShown();
            if (root()->currentFrame() == form && clip() == mc) {
                out.frames.insert(frame());
                out.labels.insert(label());
                if (isReaction && out.reaction.empty() && isReaction(label())) {
                    out.reaction = label();
                    out.lostBefore = hp - me()->hp;
                }
            }
            if (f >= delay && next < path.size() && !out.diverged) {
                const Press& p = path[next];
                if (held >= 0) {
                    // Taken once the machine runs its move (a neutral press: any move).
                    if (next == 0 ? !running().empty() : running() == p.label || label() == p.label) {
                        out.started.push_back(next == 0 ? running() : p.label);
                        out.landed.push_back(false);
                        out.struck.push_back(false);
                        out.down.push_back(opponentDown());
                        out.moves.emplace_back();
                        keysHeld = keysNow;
                        holdUntil = f + 1 + p.hold;
                        ++next;
                        held = -1;
                        waited = 0;
                        before = openSlots();
                    } else if (fighterRuns() && ++held > HOLD_FRAMES) {
                        out.diverged = true;
                    }
                } else {
                    // An air press at the top of the jump's rise, or late in its fall (LATE_FALL of
                    // the rise's time after the top), where a jump attack meets a standing opponent.
                    if (jumped && me()->isInAir) ++(me()->getVecY() < 0 ? rise : fall);
                    const bool time = next > 0 ? clip() == mc && frame() == p.frame && fighterRuns()
                                               : !p.air || (jumped && me()->isInAir && me()->getVecY() >= 0 &&
                                                            fall >= (meet.late ? LATE_FALL * rise : 0));
                    if (time) {
                        held = 0;
                        keysNow = facing(p.keys);
                    } else if (++waited > (next > 0 ? WAIT_LIMIT : JUMP_LIMIT) || (next > 0 && neutral())) {
                        out.diverged = true;
                    }
                }
            }
            // What the moves of the presses taken do.
            if (!out.started.empty()) {
                const size_t at = out.started.size() - 1;
                const auto hurt = opponent()->hurtHit;
                auto& move = out.moves[at];
                const bool hitNow = (hurt && hurt != lastHurt) || opponent()->hp < opponentHp;
                for (const auto& [id, damage] : boxesUp()) {
                    move.shown.try_emplace(id, damage);
                    if (damage <= 0) continue;
                    if (hitNow) move.met.insert(id);
                    if (!opponentDown()) move.standing.insert(id);
                }
                // The blow that hit met the opponent though its box is gone by now (a bullet of
                // one hit explodes in the update it hits).
                if (hitNow && hurt) move.met.insert(hurt->id);
                if (opponent()->hp < opponentHp) took(move, hurt);
                move.spent = std::max(move.spent, qarn::FighterMain::qiMax - me()->qi);
                // A hit lands for the press whose move first showed its id (a clip an earlier
                // move sent out lands for that move).
                if (hurt && hurt != lastHurt) {
                    if (std::ranges::none_of(out.landed, [](bool b) { return b; })) {
                        const auto owner = hurt->owner();
                        const double moved = (me()->x() - startX) * (right ? 1 : -1);
                        out.ranged = (owner && owner != me()) || moved > gap / 2;
                    }
                    size_t by = at;
                    for (size_t i = 0; i < at; ++i)
                        if (out.moves[i].shown.contains(hurt->id)) {
                            by = i;
                            break;
                        }
                    out.landed[by] = true;
                }
                for (const auto& [id, damage] : move.shown)
                    if (std::ranges::none_of(out.moves.begin(), out.moves.begin() + static_cast<long>(at),
                                             [&](const auto& earlier) { return earlier.shown.contains(id); }))
                        out.struck[at] = true;
                if (!out.reaction.empty()) {
                    out.lostAfter = std::max(out.lostAfter, hp - me()->hp - out.lostBefore);
                    if (qarn::FighterActionState::isHurting(me()->actionState)) out.hurtAfter = true;
                }
            }
            lastHurt = opponent()->hurtHit;
            opponentHp = opponent()->hp;
            // The windows the last press's move opens, and the counter stances.
            auto now = openSlots();
            if (next == path.size() && !running().empty() && clip() == mc) {
                std::vector<Window> opened;
                for (const auto& [slot, l] : now)
                    if (auto was = before.find(slot); was == before.end() || was->second != l) opened.push_back({frame(), slot, l});
                // The machine's whole neutral set opened at once (a landing) is no window of the
                // move's: its inputs are the neutral presses'. A slot among them opened under a
                // label of the move's own (not its neutral one) is a window still: a move's
                // frame may open many slots at once.
                if (opened.size() >= ENGINE_SET) std::erase_if(opened, [](const Window& w) { return neutralLabel(w); });
                out.windows.insert(out.windows.end(), opened.begin(), opened.end());
            }
            before = std::move(now);
            if (const auto& h = machine().getAction()->hurtAction) {
                if (!arming) arming = Stance{*h, f, 0};
                ++arming->lasts;
            } else if (arming) {
                out.stances.push_back(*arming);
                arming.reset();
            }
        };
        out.use = drive(keysAt, pressing, PLAY_LIMIT, each);
        // The frame that ended the use (a knock-out) ran no `each`: its hit is taken with its id.
        if (!out.moves.empty() && opponent()->hp < opponentHp) took(out.moves.back(), opponent()->hurtHit);
        holdOpponent({});
        if (arming) out.stances.push_back(*arming);
        if (out.started.size() < path.size()) out.diverged = true;
        return out;
    }

    // The label the fighter shows now, reached on the form the root shows.
    void noteShown() {
        auto& reached = reached_[root()->currentFrame()];
        if (auto now = clip()) reached.insert(now->currentLabel());
        // A move the machine started counts though its first frame sends the clip on at once.
        if (const auto running = machine().getCurAction()) reached.insert(*running);
    }
    // The opponent knocked down: in flight, landed, bouncing or lying.
    bool opponentDown() const {
        const int s = opponent()->actionState;
        return s == qarn::FighterActionState::HURT_FLYING || s == qarn::FighterActionState::HURT_DOWN ||
               s == qarn::FighterActionState::HURT_DOWN_TAN;
    }
    // The input slots open now, with their labels.
    // Whether a window's slot stands open under its neutral label.
    static bool neutralLabel(const Window& w) {
        return std::ranges::any_of(qarn::FighterAction::inputSlots(),
                                   [&](const auto& s) { return s.name == w.slot && s.defaultLabel == w.label; });
    }
    std::map<std::string, std::string> openSlots() const {
        std::map<std::string, std::string> out;
        const auto& act = *machine().getAction();
        for (const auto& s : qarn::FighterAction::inputSlots())
            if (const auto& l = act.*(s.slot)) out[std::string(s.name)] = *l;
        return out;
    }

    // Back on `form` in neutral after a play, the fight put back or entered anew when it
    // is not; false when even that does not bring it back.
    bool back(int form, const Play& p) { return back(form, p.use); }
    bool back(int form, const Use& u) {
        if (u.knockedOut) {
            refight();
            if (HasFatalFailure()) return false;
        }
        if (onForm(form)) return true;
        if (recover(form)) return true;
        refight();
        return !HasFatalFailure() && onForm(form);
    }

    std::string name(const Path& path) const {
        std::string out = prefix_;
        for (size_t i = 0; i < path.size(); ++i) out += (i ? ">" : "") + token(path[i].label);
        return out;
    }
    static std::string flags(const std::vector<bool>& each) {
        std::string out;
        for (const bool b : each) out += b ? '1' : '0';
        return out;
    }
    static std::string ids(const std::set<std::string>& list) {
        std::string out;
        for (const auto& id : list) out += (out.empty() ? "" : ", ") + id;
        return out.empty() ? "none" : out;
    }
    static std::string ids(const std::map<std::string, double>& shown) {
        std::string out;
        for (const auto& [id, damage] : shown) out += (out.empty() ? "" : ", ") + id + " " + std::to_string(static_cast<int>(damage));
        return out.empty() ? "none" : out;
    }

    // The hits the movie declares for its attacks (the kit's kitRepeats).
    std::map<std::string, int> declared() const {
        std::map<std::string, int> out;
        if (root()->hasMethod("kitRepeats"))
            if (auto list = root()->call("kitRepeats").as<rt::Array>())
                for (const auto& e : list->items)
                    if (auto o = e.toObject()) out[o->get("id").toString()] = o->get("hits").toInt();
        return out;
    }

    // Notes the damage of each press's move in a play against what its table gives; a
    // move is judged once, under its label, in the first play that finds it taking more.
    void judgeDamage(const Path& path, const Play& p, Findings& found) {
        const auto repeats = declared();
        for (size_t i = 0; i < p.moves.size(); ++i) {
            const auto& m = p.moves[i];
            const std::string item = prefix_ + token(p.started[i]);
            if (found["damage"].contains(item)) continue;
            double allowed = 0;
            for (const auto& [id, damage] : m.shown) {
                auto r = repeats.find(id);
                allowed += damage * (r == repeats.end() ? 1 : std::max(1, r->second));
            }
            const std::string in = " (played as " + name(Path(path.begin(), path.begin() + static_cast<long>(i) + 1)) + ")";
            if (m.damage > allowed * TOLERANCE + 1)
                found["damage"][item] = "took " + std::to_string(static_cast<int>(m.damage)) + " HP where its ids give " +
                                        std::to_string(static_cast<int>(allowed)) + " (" + ids(m.shown) + ")" + hitsText(m.hitsBy) + in;
            else if (m.damage >= opponent()->hpMax && m.spent <= CHEAP)
                found["damage"][item] = "a move costing " + std::to_string(static_cast<int>(m.spent)) +
                                        " gauge took a full bar (" + std::to_string(static_cast<int>(m.damage)) + " HP)" + in;
        }
    }
    static std::string hitsText(const std::map<std::string, int>& hitsBy) {
        std::string out;
        for (const auto& [id, n] : hitsBy)
            if (n > 1) out += (out.empty() ? ": " : ", ") + id + " hit " + std::to_string(n) + " times";
        return out;
    }

    // The reach, stuck, lands and damage checks of one form, over every path of presses.
    void explore(int form, Findings& found) {
        std::deque<Path> todo;
        for (const auto& p : neutralPresses()) todo.push_back({p});
        std::set<Window> tried;
        std::set<std::string> explored;
        std::vector<std::pair<Path, std::set<int>>> played;
        const auto labels = moveLabels();
        const auto blows = blowLabels();
        while (!todo.empty() && !HasFatalFailure()) {
            Path path = todo.front();
            todo.pop_front();
            const Explored e = explorePath(form, path, explored, found);
            if (!e.named) continue;
            played.emplace_back(path, e.frames);
            if (path.size() >= MAX_PRESSES) continue;
            // The windows its last move opened, each once; one to a move that strikes no blow
            // and is shown already adds nothing.
            for (const auto& w : e.windows) {
                if (tried.contains(w) || !labels.contains(w.label) || keysOf(w.slot).empty()) continue;
                if (reached_[form].contains(w.label) && !blows.contains(w.label)) continue;
                tried.insert(w);
                Path longer = path;
                longer.push_back({false, keysOf(w.slot), w.frame, w.label});
                todo.push_back(std::move(longer));
            }
        }
        if (HasFatalFailure()) return;
        motions(form);
        lookAgain(form, played, labels);
        played_[form] = std::move(played);
    }

    // The labels still unshown once the other checks played, looked for by playing each path
    // explored again with its last press's keys kept down a while (a stance held by its
    // keys), close by; these plays only show labels.
    void holdAgain(int form, const std::set<std::string>& labels) {
        const auto unshown = [&] {
            return std::ranges::any_of(labels, [&](const std::string& l) { return !reached_[form].contains(l); });
        };
        for (auto [path, frames] : std::exchange(played_[form], {})) {
            if (!unshown()) return;
            path.back().hold = HOLD_LONG;
            const Play p = play(path, {GAPS[1], true});
            if (!back(form, p) || HasFatalFailure()) return;
        }
    }
    // Frames the last press's keys stay down when the held plays look for a label.
    static constexpr int HOLD_LONG = 60;

    // What a player reaches with no attack key: a walk either way, a quick double tap of a
    // direction (a run, a back-step), and standing still a while (an idle of the movie's
    // own); these plays only show labels.
    void motions(int form) {
        using Sequence = std::vector<std::pair<std::pair<int, int>, std::set<std::string>>>;  // frames from, to: keys
        const std::vector<Sequence> sequences{
            {{{0, 40}, {"forward"}}},
            {{{0, 40}, {"back"}}},
            {{{0, 1}, {"forward"}}, {{5, 40}, {"forward"}}},
            {{{0, 1}, {"back"}}, {{5, 40}, {"back"}}},
            {{{0, IDLE_FRAMES}, {}}},
        };
        for (const auto& sequence : sequences) {
            me()->hp = me()->hpMax;
            apart(FAR_GAPS[0], true);
            const int end = sequence.back().first.second;
            int now = 0;
            const auto use = drive(
                [&](int f) {
                    now = f;
                    for (const auto& [frames, keys] : sequence)
                        if (f >= frames.first && f <= frames.second) return facing(keys);
                    return std::set<std::string>{};
                },
                [&] { return now < end; }, PLAY_LIMIT, [&](const Use&) { noteShown(); });
            if (!back(form, use)) return;
        }
    }
    // Frames a player stands still for an idle of the movie's own.
    static constexpr int IDLE_FRAMES = 600;

    // What the plays of one path showed, over both facings.
    struct Explored {
        bool named = false;  // it started a move, on a path not explored before
        std::set<Window> windows;
        std::set<int> frames;
    };
    // Plays a path in both facings at each fighting gap (and, for a single press that lands
    // at none, from afar) and judges where its blows land: a single press lands at one gap
    // at least, and wherever the path's first blow lands every later one does (the blows of
    // its last press, and its last press after the earlier ones), unless the opponent was
    // knocked down as the last press was taken. The first play names its presses; a neutral
    // press that starts nothing, a path a press of which is not taken, or one explored
    // already under another press goes no further.
    Explored explorePath(int form, Path& path, std::set<std::string>& explored, Findings& found) {
        Explored out;
        std::string missed;
        const bool air = path[0].air;
        for (const bool right : {true, false}) {
            // Close by; an air press at the top of the jump and late in its fall; a throw also
            // with the bodies touching, where a player walks in.
            std::vector<Meeting> tries;
            if (path.size() == 1 && (path[0].keys.contains("forward") || path[0].keys.contains("back")) && !air)
                tries.push_back({0, right});
            for (const bool late : air ? std::vector<bool>{false, true} : std::vector<bool>{false})
                for (const double gap : GAPS) tries.push_back({gap, right, late});
            const size_t close = tries.size();
            bool boxed = false, landed = false;
            std::string farOnly;
            std::vector<std::string> misses;
            for (size_t g = 0; g < tries.size(); ++g) {
                const Meeting meet = tries[g];
                Play p = play(path, meet);
                // The movie's own state an earlier play left (a flag a move taken out of
                // another's one frame keeps set) may turn the path's first press into another
                // move: the path is played again in a fight entered anew.
                if (!out.named && path.size() > 1 && !p.started.empty() && p.started[0] != path[0].label) {
                    refight();
                    if (HasFatalFailure() || !onForm(form)) return out;
                    p = play(path, meet);
                }
                if (!out.named) {
                    for (size_t i = 0; i < p.started.size(); ++i) path[i].label = p.started[i];
                    if (p.started.empty() || p.diverged || !explored.insert(name(path)).second) {
                        if (trace_)
                            std::cout << "not played " << name(path) << " (" << path.back().frame << " " << path.back().label
                                      << "): " << p.started.size() << " of " << path.size() << " presses taken"
                                      << (p.diverged ? "" : ", explored already") << ", " << p.use.why() << "\n";
                        back(form, p);
                        return out;
                    }
                    out.named = true;
                    if (path.size() == 1) singles_.push_back({path, {}, p.use.frames});
                }
                if (path.size() == 1) singles_.back().shown.insert(p.labels.begin(), p.labels.end());
                // A box of an earlier press's move still up (a clip it sent out) is not the last one's.
                auto missedIds = p.moves.empty() ? std::set<std::string>{} : p.moves.back().missed();
                for (size_t i = 0; i + 1 < p.moves.size(); ++i)
                    for (const auto& [id, damage] : p.moves[i].shown) missedIds.erase(id);
                if (trace_)
                    std::cout << "play " << name(path) << " at " << meet.gap << (right ? " right" : " left") << (meet.late ? " late" : "")
                              << ": landed " << flags(p.landed) << " struck " << flags(p.struck) << " down " << flags(p.down)
                              << (p.diverged ? " diverged" : "") << (p.ranged ? " ranged" : "") << ", " << p.use.why()
                              << ", missed " << ids(missedIds) << "\n";
                note(path, p, meet, found, out);
                if (!back(form, p)) return out;
                if (p.use.stuck) break;
                if (!p.diverged) {
                    boxed = boxed || p.struck.back() || p.landed.back();
                    // Judged once the earlier presses landed and left the opponent on its feet.
                    const bool judged = std::all_of(p.landed.begin(), p.landed.end() - 1, [](bool b) { return b; }) &&
                                        !p.down.back();
                    const std::string at = "at " + std::to_string(static_cast<int>(meet.gap)) + " px" + (meet.late ? " (late in the jump)" : "");
                    if (judged && g >= close) {
                        if (p.landed.back() && !p.ranged)
                            farOnly = "it lands only " + at + ", with a box of the fighter's own, beyond fighting distance (" +
                                      ids(p.use.shown) + ")";
                        else if (p.landed.back())
                            landed = true;
                    } else if (judged && p.landed.back()) {
                        landed = landed || missedIds.empty();
                        if (!missedIds.empty())
                            misses.push_back(at + " its blows " + ids(missedIds) +
                                             " stood by the opponent on its feet and never met it once " +
                                             (path.size() > 1 ? name(Path(path.begin(), path.end() - 1)) + " and its first blow"
                                                              : std::string("its first blow")) + " had landed");
                    } else if (judged && path.size() > 1 && p.struck.back()) {
                        misses.push_back(at + " its blow missed once " + name(Path(path.begin(), path.end() - 1)) + " had landed");
                    }
                }
                if (g + 1 == close) {
                    if (!boxed) break;
                    // A single press that lands nowhere close by is tried from afar.
                    if (!landed && path.size() == 1)
                        for (const double gap : FAR_GAPS) tries.push_back({gap, right});
                }
            }
            // A path with no blow has nothing to land, in either facing.
            if (!boxed) break;
            if (path.size() == 1 && !landed && misses.empty())
                misses.push_back(!farOnly.empty() ? farOnly
                                                  : "its blows never met the opponent at 40 to 100 px, nor from afar at 200 or 400");
            std::string why;
            for (const auto& m : misses) why += (why.empty() ? "" : ", ") + m;
            if (!why.empty()) missed += (missed.empty() ? "" : "; ") + std::string(right ? "facing right: " : "facing left: ") + why;
        }
        if (!missed.empty()) found["lands"][name(path)] = missed;
        return out;
    }
    // What one play of a path found: its frames, windows and stances for the exploration, and
    // whether it left the fighter stuck or took more than its table gives.
    void note(const Path& path, const Play& p, const Meeting& meet, Findings& found, Explored& out) {
        out.frames.insert(p.frames.begin(), p.frames.end());
        out.windows.insert(p.windows.begin(), p.windows.end());
        for (const auto& s : p.stances)
            if (std::ranges::none_of(stances_, [&](const Armed& a) { return a.stance.label == s.label; }))
                stances_.push_back({path, s, meet});
        if (p.use.stuck && !found["stuck"].contains(name(path)))
            found["stuck"][name(path)] = "out of neutral for " + std::to_string(STUCK_SECONDS) +
                                         " s with no key held, on " + label() + " frame " + std::to_string(frame()) +
                                         " (" + p.use.why() + ")";
        if (!p.diverged) judgeDamage(path, p, found);
    }

    // The labels still unshown, looked for by playing again each path that showed a frame
    // whose steps name them, out of reach and close by, in both facings.
    void lookAgain(int form, const std::vector<std::pair<Path, std::set<int>>>& played, const std::set<std::string>& labels) {
        std::map<std::string, std::set<int>> from;
        if (clip()->hasMethod("kitJumps"))
            if (auto list = clip()->call("kitJumps").as<rt::Array>())
                for (const auto& e : list->items)
                    if (auto o = e.toObject()) from[o->get("label").toString()].insert(o->get("frame").toInt());
        for (const auto& l : labels) {
            if (reached_[form].contains(l) || !from.contains(l)) continue;
            for (const auto& [path, frames] : played) {
                if (std::ranges::none_of(from[l], [&](int f) { return frames.contains(f); })) continue;
                for (const double gap : {OUT_OF_REACH, GAPS[1]})
                    for (const bool right : {true, false}) {
                        if (reached_[form].contains(l)) break;
                        const Play p = play(path, {gap, right});
                        back(form, p);
                        if (HasFatalFailure()) return;
                    }
                if (reached_[form].contains(l)) break;
            }
        }
    }

    std::string unreachedCause(const std::string& l) const {
        std::string opened;
        if (clip()->hasMethod("kitFollowUps"))
            if (auto list = clip()->call("kitFollowUps").as<rt::Array>())
                for (const auto& e : list->items)
                    if (auto o = e.toObject(); o && o->get("label").toString() == l)
                        opened += (opened.empty() ? "" : ", ") + std::to_string(o->get("frame").toInt()) + " (" +
                                  o->get("slot").toString() + ")";
        if (!opened.empty()) return "no play from the keys shows it: frames " + opened + " open it, but no play took them";
        return "no play from the keys shows it: no neutral input starts it, no window opens it, no move played runs into it";
    }

    // The labels of the form's clip beyond the engine's own.
    std::set<std::string> moveLabels() const {
        std::set<std::string> out;
        for (const auto& l : clip()->labels())
            if (isMoveLabel(l.name)) out.insert(l.name);
        return out;
    }
    static bool isMoveLabel(const std::string& l) {
        const auto& engine = qarn::MovieContract::characterLabels();
        return std::ranges::find(engine, l) == engine.end();
    }
    // The labels whose frames carry a hit box, a launch or a direct strike of an attack
    // (the kit's kitCarriers, read without play); every label of a clip that tells none.
    std::set<std::string> blowLabels() const {
        std::set<std::string> out;
        if (!clip()->hasMethod("kitCarriers")) {
            for (const auto& l : clip()->labels()) out.insert(l.name);
            return out;
        }
        const auto& model = me()->getCtrler()->hitModel;
        if (auto list = clip()->call("kitCarriers").as<rt::Array>())
            for (const auto& e : list->items) {
                auto o = e.toObject();
                auto names = o ? o->get("names").as<rt::Array>() : nullptr;
                if (!names) continue;
                for (const auto& n : names->items) {
                    std::string name = n.toString(), without = name;
                    if (auto at = without.find("atm"); at != std::string::npos) without.erase(at, 3);
                    if (!model->getHitVOLike(name).empty() || !model->getHitVOLike(without).empty()) {
                        out.insert(o->get("label").toString());
                        break;
                    }
                }
            }
        return out;
    }

    // The hurt and guard holds of the form under the plain fighter's real blows, as the
    // key-fight rig plays them (posesAmiss): a hold that shows another label's frames, or
    // leaves the fighter held, is "pose-play <blow>"; a blow that brings no hold (a dodge)
    // has none to judge.
    void poses(int form, Findings& found) {
        me()->hp = me()->hpMax;
        for (const auto& [blow, why] : posesAmiss(false)) found["pose-play"][prefix_ + token(blow)] = why;
        if (!settle(900) && !recover(form)) refight();
    }

    // The counters under the plain fighter's real blows, 砍1 and 招1 from player 2's keys:
    // each counter stance a play armed (the hurtAction slot), the blow timed from a play of
    // its path 40 px from the opponent to land in the middle of the stance, else on its second
    // frame; and each move a single press starts, the blow landing a quarter and half way
    // through it, for a counter the move arms some other way (a watch of the opponent's
    // state): a label its plays without the blow never showed. A counter that plays before
    // the fighter loses any HP has to lose none after it, nor be hurt.
    void counters(int form, Findings& found) {
        const std::vector<std::pair<std::string, std::set<std::string>>> blows{{"砍1", {"attack"}}, {"招1", {"skill"}}};
        std::map<std::string, int> travel;
        for (const auto& [blowName, keys] : blows) travel[blowName] = blowTravel(keys, form, GAPS[1]);
        const auto judge = [&](const Play& p, const std::string& blowName) { judgeCounter(p, blowName, found); };
        for (const auto& armed : std::vector<Armed>(stances_)) {
            // Where the stance stands at the counters' gap.
            const Meeting meet{GAPS[1], armed.meet.right, armed.meet.late};
            const Play seen = play(armed.path, meet);
            if (!back(form, seen)) return;
            const auto stance = std::ranges::find_if(seen.stances, [&](const Stance& s) { return s.label == armed.stance.label; });
            if (stance == seen.stances.end()) continue;
            const std::string label = stance->label;
            for (const auto& [blowName, keys] : blows) {
                if (travel[blowName] < 0) continue;
                for (const int at : {stance->at + stance->lasts / 2, stance->at + 1}) {
                    // The blow's keys go down `travel` frames before it is to land.
                    const int blowAt = std::max(0, at - travel[blowName] + 1), delay = std::max(0, travel[blowName] - 1 - at);
                    const Play p = play(armed.path, meet, keys, blowAt, delay, [&](const std::string& l) { return l == label; });
                    if (!back(form, p)) return;
                    judge(p, blowName);
                    if (!p.reaction.empty()) break;
                }
            }
            far_[form].push_back({armed.path, {GAPS[2], armed.meet.right, armed.meet.late}, label, stance->at + stance->lasts / 2});
        }
        for (const auto& [path, shown, length] : singles_)
            for (const auto& [blowName, keys] : blows) {
                if (travel[blowName] < 0) continue;
                for (const int at : {length / 4, length / 2}) {
                    const int blowAt = std::max(0, at - travel[blowName] + 1), delay = std::max(0, travel[blowName] - 1 - at);
                    const Play p = play(path, {GAPS[1], true}, keys, blowAt, delay,
                                        [&](const std::string& l) { return isMoveLabel(l) && !shown.contains(l); });
                    if (!back(form, p)) return;
                    judge(p, blowName);
                }
            }
        stances_.clear();
        singles_.clear();
    }
    // A counter that played before the fighter lost any HP and then lost some, or was hurt.
    void judgeCounter(const Play& p, const std::string& blowName, Findings& found) {
        if (p.reaction.empty() || p.lostBefore > 0) return;
        const std::string item = prefix_ + token(p.reaction) + ":" + blowName;
        if (found["counter"].contains(item) || (p.lostAfter <= 0 && !p.hurtAfter)) return;
        found["counter"][item] = "the counter " + p.reaction + " played, then the blow took " +
                                 std::to_string(static_cast<int>(p.lostAfter)) + " HP" +
                                 (p.hurtAfter ? " and hurt the fighter" : "") + (p.use.freed ? "" : ", which was not freed");
    }
    // The counter stances of the form met by the plain fighter's 招1 from 100 px, timed to
    // land in the middle of the stance: a counter that answers only a blow from afar.
    void fromAfar(int form, Findings& found) {
        const auto stances = std::exchange(far_[form], {});
        if (stances.empty()) return;
        const std::set<std::string> keys{"skill"};
        const int travel = blowTravel(keys, form, GAPS[2]);
        if (travel < 0) return;
        for (const auto& [path, meet, label, at] : stances) {
            const Play p = play(path, meet, keys, std::max(0, at - travel + 1), std::max(0, travel - 1 - at),
                                [&](const std::string& l) { return l == label; });
            if (!back(form, p)) return;
            judgeCounter(p, "招1", found);
        }
    }
    // The stage frames from the plain fighter's press of `keys` to its blow's hurting the
    // fighter standing `gap` px away; -1 when it does not.
    int blowTravel(const std::set<std::string>& keys, int form, double gap) {
        me()->hp = me()->hpMax;
        apart(gap, true);
        const double hp = me()->hp;
        int f = 0;
        for (; f < 300 && me()->hp >= hp; ++f) {
            holdOpponent(f < 2 ? keys : std::set<std::string>{});
            frames(1);
            noteShown();
        }
        holdOpponent({});
        const bool hit = me()->hp < hp;
        if (!settle(900) && !recover(form)) refight();
        return hit ? f : -1;
    }

    // The start frame of a record of the shipped fighter list.
    static int startFrameOf(const std::string& id) {
        pugi::xml_document doc;
        if (!doc.load_file((std::string(QARN_APP_DIR) + "/assets/config/fighter.xml").c_str())) return 1;
        for (auto entry : doc.document_element().children("fighter"))
            if (entry.attribute("id").value() == id) return entry.child("file").attribute("startFrame").as_int(1);
        return 1;
    }

    struct Armed {
        Path path;
        Stance stance;
        Meeting meet;
    };
    std::string id_;
    std::string prefix_;
    // With ROSTER_TRACE set, every play is told on the standard output.
    const bool trace_ = std::getenv("ROSTER_TRACE") != nullptr;
    std::map<int, std::set<std::string>> reached_;
    std::vector<Armed> stances_;
    // The single presses explored on the form, with the labels their plays showed and the
    // frames the first took.
    struct Single {
        Path path;
        std::set<std::string> shown;
        int length;
    };
    std::vector<Single> singles_;
    // By form, the paths its exploration played, with the frames they showed.
    std::map<int, std::vector<std::pair<Path, std::set<int>>>> played_;
    // By form, the counter stances the plain fighter's 招1 meets from afar.
    struct Far {
        Path path;
        Meeting meet;
        std::string label;
        int at;
    };
    std::map<int, std::vector<Far>> far_;
};

}  // namespace roster
