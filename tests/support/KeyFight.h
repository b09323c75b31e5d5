#pragma once
// A fighter played from player 1's keys in a real fight (HP counts, a knock-out ends the
// round: not training) against a shipped fighter standing with no one playing it (by
// default the plain fighter), for the tests that a move does, pressed as a player presses
// it and at the distances players fight at, what its table means: it lands, takes the HP
// its table gives and frees the fighter after.
//
//   class MovesTest : public testsupport::KeyFight {};
//   ASSERT_NO_FATAL_FAILURE(enter("waterSwordFighter"));
//   apart(40);                                       // body fronts 40 px apart, facing right
//   const auto use = keys({{0, {"down", "skill"}}}); // pressed on frame 0, held 2 frames
//   EXPECT_NEAR(use.damage, 150, 15); EXPECT_TRUE(use.freed);
//   keys({{0, {"attack"}}, {12, {"attack"}}});       // a chain: the second press 12 frames on
//   keys(tapped({"attack"}, 30));                    // the attack key pressed every 4 frames
//   keys({{0, {"up", "skill"}}, {20, {"attack"}, 2, true}});  // the opponent's blow on a stance
//   keys({{0, {"attack"}}, {0, {"attack"}, 2, false, [&] { return frame() >= 141; }}});  // at its window
//   keys({{0, {"attack"}}, atFrame(141, {"attack"})});  // the same, within 10 frames of 141
//   plays({{"砍1 (k1 20)", {{0, {"attack"}}}, 20, 1}}, {40, 70, 100});  // a table of moves, both facings
//   keys({{0, {"attack"}}}).opponentLabels;          // the labels the opponent's clip showed, in order
//   keys({{0, {"down", "skill"}}}).showed("招22");     // whether the fighter's clip showed a label
//   showsTheEnginesPoses();                          // the hurt and guard poses held as long as played
//
//   drive([&](int f) { return keysFor(f); }, [&] { return morePresses(); });  // keys chosen frame by frame
//
// The round clock stands still, and the fighter's own HP and gauges are as the test sets
// them (full gauges with `fullGauges`); the opponent's HP is never refilled, so HP taken
// is what the fight took. A use also tells the attack ids of the fighter's side seen (the
// boxes of the fighter, its attack clips, bullets and allies, and the hits that took HP)
// with the HP a hit of each takes, the most super gauge a frame spent, and whether it left
// the fighter stuck: out of neutral for 10 s with no key held and no new frame of its clip
// shown. A fighter of several forms is put back on one with `onForm`; `refight` starts the
// fight anew (the movies loaded again).
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ctrl/EffectCtrl.h"
#include "data/GameMode.h"
#include "data/GameRunDataVO.h"
#include "data/TeamVO.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/MovieContract.h"
#include "fighter/models/HitVO.h"
#include "rt/Array.h"
#include "rt/Random.h"
#include "support/MovieRig.h"

namespace testsupport {

class KeyFight : public MovieRig {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }

    // The fight of `id` against `opponentId`, standing, with no round clock.
    void enter(const std::string& id, const std::string& opponentId = "plainFighter",
               const std::vector<ExtraFighter>& extra = {}) {
        entered_ = {id, opponentId, extra};
        rt::seedRandom(17);
        // A new fight's opponent reads no keys until a press of its own (a test may fight again).
        opponentOnKeys = false;
        ASSERT_NO_FATAL_FAILURE(fight(id, "", extra, opponentId));
        ctrl()->gameRunData->gameTimeMax = -1;
    }
    // The fight ended and the same one entered anew: a new stage, the movies loaded again
    // (the opponent on player 2's keys again if it was).
    void refight() {
        const bool played = opponentOnKeys;
        MovieRig::TearDown();
        fighter.reset();
        assist.reset();
        spike.reset();
        gameRoot = rt::make<rt::Sprite>();
        opponentOnKeys = false;
        ASSERT_NO_FATAL_FAILURE(MovieRig::SetUp());
        ASSERT_NO_FATAL_FAILURE(enter(entered_.id, entered_.opponentId, entered_.extra));
        if (played) opponentPlays();
    }

    // The opponent on its feet, mid-stage, with its body's front `gap` px from the
    // fighter's body front (the two facing each other; the fighter faces right with
    // `right`), full HP; a frame on. A gap below 0 puts the opponent behind the fighter.
    void apart(double gap, bool right = true) {
        waitFor([this] { return opponent()->actionState == qarn::FighterActionState::NORNAL; }, 240);
        opponent()->getCtrler()->getMcCtrl()->idle();
        opponent()->hp = opponent()->hpMax;
        const double side = right ? 1 : -1;
        me()->direct(right ? 1 : -1);
        opponent()->direct((gap >= 0) == right ? -1 : 1);
        me()->x(450 - side * 80);
        opponent()->x(450 + side * 80);
        frames(1);
        // A fighter a move left standing on a ledge of the map falls to the floor first.
        waitFor([this] { return neutral() && !opponent()->isInAir; }, 240);
        // Bodies are measured where they stand: the offsets of their facing edges from their x
        // (the opponent's edge nearest the fighter's front when in front, its back edge behind).
        const auto mine = me()->getBodyArea(), theirs = opponent()->getBodyArea();
        const double myFront = mine ? (right ? mine->right() : mine->x) - me()->x() : side * 30;
        const bool leftEdge = right == (gap >= 0);
        const double theirFront = theirs ? (leftEdge ? theirs->x : theirs->right()) - opponent()->x() : (leftEdge ? -30 : 30);
        opponent()->x(me()->x() + myFront + side * gap - theirFront);
        frames(1);
    }

    // What one use of a move did.
    struct Use {
        double damage = 0;   // HP the opponent lost
        double taken = 0;    // HP the fighter lost
        int hits = 0;        // frames on which its HP fell
        std::vector<std::string> ids;  // the id of the hit that took HP, a hit each
        bool freed = false;  // the fighter back in neutral within the limit
        bool knockedOut = false;
        int frames = 0;
        std::vector<std::string> labels;          // the labels the fighter's clip showed, in order
        std::vector<std::string> opponentLabels;  // and the opponent's clip
        bool showed(const std::string& label) const { return std::ranges::find(labels, label) != labels.end(); }
        bool stuck = false;  // out of neutral for 10 s with no key held and no new frame shown
        // The attack ids of the fighter's side seen: those whose boxes stood and those that
        // took the opponent's HP, with the HP a hit of each takes.
        std::map<std::string, double> shown;
        // The most super gauge one frame took (with `fullGauges`, which fills it every frame).
        double spent = 0;
        std::string why() const {
            std::string out = "damage " + std::to_string(damage) + " in " + std::to_string(hits) + " hits (";
            for (const auto& i : ids) out += (&i == ids.data() ? "" : " ") + i;
            out += ") over " + std::to_string(frames) + " frames, labels";
            for (const auto& l : labels) out += " " + l;
            if (taken > 0) out += ", " + std::to_string(taken) + " HP taken from the fighter";
            return out + (stuck ? " (stuck)" : freed ? "" : " (not freed)");
        }
    };
    // A key press of a move: the keys pressed `at` frames after the use starts, held for
    // `hold` frames; on player 2's keys, which the opponent then reads, when `theirs`; with
    // `once`, from the first frame at or after `at` on which it holds (a follow-up pressed
    // as its window opens).
    struct Press {
        int at;
        std::set<std::string> keys;
        int hold = 2;
        bool theirs = false;
        std::function<bool()> once = {};
    };
    // Presses of a key `times` times, every `every` frames from `from`: a chain pressed as a
    // player presses it, each press at the latest on the second frame of its window.
    static std::vector<Press> tapped(std::set<std::string> keys, int times, int every = 4, int from = 0) {
        std::vector<Press> out;
        for (int i = 0; i < times; ++i) out.push_back({from + i * every, keys});
        return out;
    }
    // `keys` pressed as a window opens: once the fighter shows `step` on its frame `opens` or
    // later, as soon as the fight logic runs (a press in a hit's freeze goes unread).
    Press onWindow(std::string step, int opens, std::set<std::string> keys = {"attack"}) {
        return {0, std::move(keys), 2, false, [this, step = std::move(step), opens] {
                    return label() == step && frame() >= opens && !ctrl()->isPause();
                }};
    }
    // The same for a window known by its frame alone (a clip of one timeline): a press once
    // the clip shows one of the 10 frames from `from`.
    Press atFrame(int from, std::set<std::string> keys) const {
        return {0, std::move(keys), 2, false, [this, from] { return frame() >= from && frame() < from + 10; }};
    }
    // A jump, and `keys` pressed in the air `after` frames on.
    static std::vector<Press> jumped(std::set<std::string> keys, int after = 6) { return {{0, {"jump"}}, {after, std::move(keys)}}; }
    // Presses the keys from neutral, then runs until the fighter is back in neutral and
    // the opponent stands again (at most `limit` frames).
    Use keys(const std::vector<Press>& presses, int limit = 1800) {
        // The frame each press starts on, once it is known (a press waiting for its window
        // keeps the use from ending until it comes).
        std::vector<std::optional<int>> starts(presses.size());
        for (size_t i = 0; i < presses.size(); ++i)
            if (!presses[i].once) starts[i] = presses[i].at;
        if (std::ranges::any_of(presses, &Press::theirs)) opponentPlays();
        int end = 0, now = 0;
        return drive(
            [&](int f) {
                now = f;
                end = 0;
                std::set<std::string> held, theirs;
                for (size_t i = 0; i < presses.size(); ++i) {
                    const auto& p = presses[i];
                    if (!starts[i] && f >= p.at && p.once()) starts[i] = f;
                    end = std::max(end, starts[i] ? *starts[i] + p.hold : limit);
                    if (starts[i] && f >= *starts[i] && f < *starts[i] + p.hold)
                        (p.theirs ? theirs : held).insert(p.keys.begin(), p.keys.end());
                }
                holdOpponent(theirs);
                return held;
            },
            [&] { return now + 1 < end; }, limit);
    }
    // A use whose keys are chosen frame by frame: `keysAt(f)` gives player 1's keys held on
    // its frame f (from 0; it may set the opponent's with `holdOpponent`), `pressing()`
    // whether more are still to come; `each` runs after every frame. It ends once the
    // fighter is back in neutral, the opponent standing and nothing more pressed, at a
    // knock-out, once the fighter is stuck, or after `limit` frames.
    Use drive(const std::function<std::set<std::string>(int)>& keysAt, const std::function<bool()>& pressing,
              int limit = 1800, const std::function<void(const Use&)>& each = {}) {
        Use use;
        const double before = opponent()->hp;
        const double mine = me()->hp;
        double last = before;
        int calm = 0, still = 0;
        std::set<std::pair<const rt::MovieClip*, int>> seen;
        const int stuckAfter = STUCK_SECONDS * static_cast<int>(runtime.stage()->frameRate());
        for (int f = 0; f < limit; ++f) {
            const auto held = keysAt(f);
            hold(held);
            if (fullGauges) fill();
            frames(1);
            use.frames = f + 1;
            if (fullGauges) use.spent = std::max(use.spent, qarn::FighterMain::qiMax - me()->qi);
            const auto mc = clip();
            if (mc && (use.labels.empty() || use.labels.back() != label())) use.labels.push_back(label());
            if (auto other = opponentClip();
                other && (use.opponentLabels.empty() || use.opponentLabels.back() != other->currentLabel()))
                use.opponentLabels.push_back(other->currentLabel());
            for (const auto& [id, damage] : boxesUp()) use.shown.try_emplace(id, damage);
            if (opponent()->hp < last) {
                const auto& hurt = opponent()->hurtHit;
                ++use.hits;
                use.ids.push_back(hurt ? hurt->id : "?");
                if (hurt) use.shown.try_emplace(hurt->id, hurt->getDamage());
            }
            last = opponent()->hp;
            if (ctrl()->gameRunData->round > 1 || opponent()->hp <= 0) {
                use.knockedOut = true;
                break;
            }
            const bool more = !held.empty() || pressing();
            calm = !more && neutral() && opponentStands() ? calm + 1 : 0;
            if (calm > 6) {
                use.freed = true;
                break;
            }
            const bool fresh = mc && seen.insert({mc.get(), mc->currentFrame()}).second;
            still = !more && !neutral() && !fresh ? still + 1 : 0;
            if (still > stuckAfter) {
                use.stuck = true;
                break;
            }
            if (each) each(use);
        }
        release();
        holdOpponent({});
        use.damage = before - std::max(0.0, static_cast<double>(opponent()->hp));
        use.taken = mine - std::max(0.0, static_cast<double>(me()->hp));
        return use;
    }
    // A fighter held out of neutral this long with no key held and no new frame shown is stuck.
    static constexpr int STUCK_SECONDS = 10;

    // The attack ids whose boxes stand now on the fighter's side (the fighter, its attack
    // clips, bullets and allies), with the HP a hit of each takes.
    std::map<std::string, double> boxesUp() const {
        std::map<std::string, double> out;
        const auto side = me()->team();
        for (const auto& sp : screen->getGameSprites()) {
            if (!sp || sp == opponent() || (sp != me() && (!side || sp->team() != side))) continue;
            for (const auto& h : sp->getCurrentHits())
                if (h) out.try_emplace(h->id, h->getDamage());
        }
        return out;
    }

    // The frames the fighter's clip shows `name` for, played on from the label's frame: up
    // to the next label (0 for a label it lacks).
    int labelSpan(const std::string& name) const {
        const auto& all = clip()->labels();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].name == name) return (i + 1 < all.size() ? all[i + 1].frame : clip()->totalFrames() + 1) - all[i].frame;
        return 0;
    }
    // The engine's guard, stagger and fall labels of the fighter's clip span the frames the
    // engine shows them for ("防御" 4, "被打" 8, "击飞_落" 3: MovieContract::playedLabels), so
    // none runs on into the next.
    void spansTheEnginesLabels() const {
        for (const auto& played : qarn::MovieContract::playedLabels())
            EXPECT_GE(labelSpan(std::string(played.label)), played.frames + 1) << played.label;
    }
    // The counter stance the `stance` keys start, at 40 px both facings, against the plain
    // fighter's real blows: its 砍1 pressed `jabAt` frames into the stance and its slow 招1
    // with the stance pressed `stanceAt` frames into it (a stance that takes longer to arm is
    // pressed earlier, as a player who knows it presses it). Each time `counter` plays and the fighter is neither
    // hurt ("被打") nor loses HP, the blow it countered striking it no more; the uses, for the
    // counter's own hits.
    std::vector<Use> countersRealBlows(const std::set<std::string>& stance, const std::string& counter, int jabAt = 20,
                                       int stanceAt = 20) {
        std::vector<Use> uses;
        for (const auto& [blow, presses] : {std::pair{"砍1", std::vector<Press>{{0, stance}, {jabAt, {"attack"}, 2, true}}},
                                            std::pair{"招1", std::vector<Press>{{0, {"skill"}, 2, true}, {stanceAt, stance}}}})
            for (const bool right : {true, false}) {
                apart(40, right);
                const auto use = keys(presses);
                const std::string where = std::string(blow) + (right ? " facing right: " : " facing left: ");
                EXPECT_NE(std::ranges::find(use.labels, counter), use.labels.end()) << where << use.why();
                EXPECT_EQ(std::ranges::find(use.labels, "被打"), use.labels.end()) << where << use.why();
                EXPECT_EQ(use.taken, 0) << where << use.why();
                uses.push_back(use);
            }
        return uses;
    }

    // The opponent played from player 2's keys (none held until a press of its own), and
    // the keys it holds from the next frame on.
    void opponentPlays() {
        if (opponentOnKeys) return;
        opponentOnKeys = true;
        guardKeys->held.clear();
        qarn::GameInputer::setInput(qarn::GameInputType::P2, {guardKeys});
        auto reader = rt::make<qarn::FighterKeyCtrl>();
        reader->inputType = qarn::GameInputType::P2;
        opponent()->setActionCtrl(reader);
    }
    void holdOpponent(std::set<std::string> names) {
        if (opponentOnKeys) guardKeys->held = std::move(names);
    }

    // A row of a movie's table of moves: what it is, its keys ("forward" stands for the way
    // the fighter faces), the HP its table gives and the hits that take it.
    struct Move {
        std::string what;
        std::vector<Press> presses;
        double damage;
        int hits;
        std::vector<std::string> ids{};  // the ids of those hits, in order, when given
    };
    // Each move used at each gap, facing right and left: it takes its HP in its hits (of its
    // ids, when given) and frees the fighter. `rest` frames run after each use, for a move
    // whose clips or timers stay on; `before` runs before each use (a move that leaves its
    // form, used again on it).
    void plays(const std::vector<Move>& moves, const std::vector<double>& gaps, int rest = 0,
               const std::function<void()>& before = {}) {
        for (const auto& m : moves)
            for (const double gap : gaps)
                for (const bool right : {true, false}) {
                    if (before) before();
                    apart(gap, right);
                    auto presses = m.presses;
                    for (auto& p : presses)
                        if (p.keys.erase("forward")) p.keys.insert(right ? "right" : "left");
                    const auto use = keys(presses);
                    const std::string where = m.what + " at " + std::to_string(gap) + (right ? " facing right: " : " facing left: ");
                    EXPECT_EQ(use.damage, m.damage) << where << use.why();
                    EXPECT_EQ(use.hits, m.hits) << where << use.why();
                    if (!m.ids.empty()) EXPECT_EQ(use.ids, m.ids) << where << use.why();
                    EXPECT_TRUE(use.freed) << where << use.why();
                    frames(rest);
                }
    }

    // The plain fighter's blows from player 2's keys on the fighter, 20 px apart: its light
    // 砍1 and 招1 stagger it on "被打" until it stands again, its 招3 knocks it down through the
    // knock-down labels in their order, and its 砍1 guarded shows "防御" (then its recovery): each
    // label as long as the engine plays it (no knock-down, lose, walk or get-up frame runs on
    // under a stagger or a guard, and no lying frame under a fall); freed after.
    void showsTheEnginesPoses() {
        for (const auto& [blow, why] : posesAmiss()) ADD_FAILURE() << blow << ": " << why;
    }
    // The same blows, by the blow, what each showed where it shows other labels than the
    // engine holds or leaves the fighter held (none when every pose holds); with `unmet`
    // false a blow that never brings its hold (it missed, or the fighter dodged it) is
    // left out.
    std::map<std::string, std::string> posesAmiss(bool unmet = true) {
        struct Pose {
            const char* what;
            std::vector<Press> presses;
            std::vector<std::string> shown;  // the labels from the first hurt or guard label on
        };
        const std::vector<Pose> poses{
            {"砍1", {{4, {"attack"}, 2, true}}, {"被打"}},
            {"招1", {{4, {"skill"}, 2, true}}, {"被打"}},
            {"招3", {{4, {"up", "skill"}, 2, true}}, {"被打", "击飞", "击飞_落", "击飞_弹", "击飞_倒", "击飞_起"}},
            {"砍1 guarded", {{0, {"down"}, 40}, {4, {"attack"}, 2, true}}, {"防御"}},
        };
        const auto joined = [](const std::vector<std::string>& labels) {
            std::string out;
            for (const auto& l : labels) out += " " + l;
            return out;
        };
        std::map<std::string, std::string> amiss;
        for (const Pose& p : poses) {
            apart(20);
            const auto use = keys(p.presses);
            auto first = std::ranges::find(use.labels, p.shown.front());
            if (first == use.labels.end()) {
                if (unmet) amiss[p.what] = "never showed " + p.shown.front() + ": " + use.why();
                continue;
            }
            std::vector<std::string> after(first, use.labels.end());
            while (!after.empty() && (after.back() == "站立" || after.back() == "站立2")) after.pop_back();
            // The guard's recovery may show for a moment or not at all (a movie may end it at
            // once); a get-up may rise on through the wake-up and landing labels its span enters.
            if (!after.empty() && after.back() == "防御恢复" && p.shown.back() == "防御") after.pop_back();
            if (p.shown.back() == "击飞_起")
                while (after.size() > p.shown.size() && (after.back() == "起身" || after.back() == "落地")) after.pop_back();
            if (after != p.shown)
                amiss[p.what] = "showed" + joined(after) + " where the engine holds" + joined(p.shown) + ": " + use.why();
            else if (!use.freed)
                amiss[p.what] = "not freed: " + use.why();
        }
        return amiss;
    }
    static const char* facing(bool right) { return right ? " facing right" : " facing left"; }

    // No action runs, on the floor, the logic running.
    bool neutral() const {
        const int s = me()->actionState;
        return (s == qarn::FighterActionState::NORNAL || s == qarn::FighterActionState::HURT_ACT_ING) &&
               !machine().getCurAction() && !me()->isInAir && !ctrl()->isPause();
    }
    bool opponentStands() const {
        return opponent()->actionState == qarn::FighterActionState::NORNAL && !opponent()->isInAir;
    }
    // The fighter's logic runs on this frame: the fight's logic is not held (a hit-stop),
    // or the fighter is kept moving while it is (its super screen).
    bool fighterRuns() const {
        if (!ctrl()->isPause()) return true;
        const auto& logic = qarn::EffectCtrl::I()->logicSprites();
        const auto& animate = qarn::EffectCtrl::I()->animateSprites();
        return std::ranges::find(logic, me()) != logic.end() || std::ranges::find(animate, me()) != animate.end();
    }
    // The super, assist and stamina gauges full.
    void fill() {
        me()->qi = qarn::FighterMain::qiMax;
        me()->fzqi = qarn::FighterMain::fzqiMax;
        me()->energy = me()->energyMax;
    }
    bool fullGauges = false;

    // The form frames of a kit root, or the frame the root shows for another.
    std::vector<int> forms() const {
        std::vector<int> out;
        if (root()->hasMethod("kitForms"))
            if (auto list = root()->call("kitForms").as<rt::Array>())
                for (const auto& f : list->items) out.push_back(f.toInt());
        if (out.empty()) out.push_back(root()->currentFrame());
        return out;
    }
    // Neutral for a few frames running: a landing or a get-up the engine starts by itself
    // has had its chance to come, and the next action can start; false after `limit` frames.
    bool settle(int limit) {
        int calm = 0;
        return waitFor([&] { return (calm = neutral() ? calm + 1 : 0) > 6; }, limit);
    }
    // Back on that form frame of the root, in neutral; false when the fighter does not
    // settle there.
    bool onForm(int form) {
        // The new form's entrance plays out first: a form switch may leave a super screen
        // open for the new form's entrance to end. A counter that changes the form (a hit
        // taken while the move's end armed it) is seen once the settling is over.
        const bool settled = settle(900);
        if (root()->currentFrame() == form) return settled;
        me()->getCtrler()->doWanKai(form);
        frames(1);
        return settle(900);
    }
    // The fight as a new round finds it, after a move that left it held: any super-move
    // dimming ended, the logic running at its own speed with its hit tests on, both
    // fighters' actions ended and gravity on; whether the fighter then settles on `form`.
    bool recover(int form) {
        qarn::EffectCtrl::I()->endBisha(me());
        ctrl()->resume();
        ctrl()->slowResume();
        ctrl()->setRenderHit(true);
        for (const auto& f : {me(), opponent()}) {
            f->getCtrler()->getMcCtrl()->idle();
            f->isApplyG = true;
        }
        frames(1);
        return onForm(form);
    }

private:
    struct Entered {
        std::string id, opponentId;
        std::vector<ExtraFighter> extra;
    };
    Entered entered_;
    bool opponentOnKeys = false;
};

}  // namespace testsupport
