/*
 * Each stage frame, builds a fresh pair of fighters and turns their places, states and labels into
 * at most a few moves. The per-frame path runs from `total` through `rules` to `groundRules`, and
 * most moves leave through `doAction`, which charges their cost; `link` takes the same exit for
 * follow-ups while an attack runs. Memory between frames lies outside the class: the root holds
 * `walk`, `forHit`, `jumpTimes`, `startJump` and `finishSkillAIR`, and the clip holds the
 * parameters. `start` has to run first, because the rules read those parameters by name.
 */
#include "RivalOpponentLogic.h"

#include <cmath>
#include <map>
#include <vector>

#include "GameSprites.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/Array.h"
#include "rt/Random.h"

namespace standRivalFighter {

namespace {

using Slot = qarn::FighterAction::Input;

// Draws afresh on each call, so two tests with the same chance are independent. pro(0.002) holds
// about once in 500 draws.
bool pro(double p) { return rt::random() < p; }

// The integer nearest to r × n, halves upward.
int randomIndex(int n) { return static_cast<int>(std::floor(rt::random() * n + 0.5)); }

// The move lists a category label stands for.
const std::map<std::string, std::vector<std::string>>& categories() {
    // An empty list turns its category's switch off in `writeParameters` and leaves the label as
    // it is in `doAction`. The keys must match the ones named in `writeParameters`, since `at`
    // throws on a missing key.
    static const std::map<std::string, std::vector<std::string>> lists{
        {"突进", {"砍技1", "砍技2"}}, {"对空", {"砍技2", "招3"}}, {"反制", {"超必杀"}}, {"破防", {"砍技2", "招1"}},
        {"远攻", {}},                {"瞬移", {}},                {"霸体", {"招1"}},
    };
    return lists;
}

bool stateIn(int s, int low, int high) { return s >= low && s <= high; }

}  // namespace

// Built anew for each call and not stored. The two raw pointers are borrowed from the controller
// of `me`, so they are good only while that controller lives.
struct RivalOpponentLogic::Pair {
    std::shared_ptr<qarn::FighterMain> me;
    std::shared_ptr<qarn::FighterMain> opp;
    qarn::FighterCtrler* ctrl;
    qarn::FighterMcCtrler* mc;
};

// The references are kept, not copied, so the clip and the four helpers must outlive this object.
// The watches and the clip's methods capture `this`, which is why the object must stay at its
// address.
RivalOpponentLogic::RivalOpponentLogic(rt::MovieClip& clip, const kit::EngineRef& home, const kit::MachineCalls& machine,
                                       const kit::FighterCalls& fighter, const kit::EffectCalls& effect)
    : clip_(clip),
      home_(home),
      machine_(machine),
      fighter_(fighter),
      effect_(effect),
      total_(clip, [this] { total(); }),
      link_(clip, [this] { link(); }),
      walk_(clip, [this] { followWalk(); }) {
    clip_.method("doAction", [this](int state, std::string label) { doAction(state, std::move(label)); });
    // A call without an argument counts as false: one step, no following.
    clip_.method("doRun", [this](std::optional<bool> follow) { doRun(follow.value_or(false)); });
}

// Nothing happens until the returned step runs. `CWAI` is read once at that moment, after the
// parameters are written, so raising it later does not start the handlers by itself.
kit::Step RivalOpponentLogic::start() {
    return [this] {
        writeParameters();
        if (!on()) return;
        total_.on(true);
        link_.on(true);
    };
}

bool RivalOpponentLogic::on() const { return home_.read("CWAI").toBool(); }

// Gives nothing if either side is not a FighterMain or the own controller or its clip controller
// is absent, so callers may use `ctrl` and `mc` unchecked. The opponent's controller is not tested
// here; `rules` does that itself.
std::optional<RivalOpponentLogic::Pair> RivalOpponentLogic::pair() const {
    auto me = std::dynamic_pointer_cast<qarn::FighterMain>(kit::sprites::own(clip_));
    auto opp = std::dynamic_pointer_cast<qarn::FighterMain>(fighter_.targetSprite.resolve());
    if (!me || !opp || !me->getCtrler() || !me->getCtrler()->getMcCtrl()) return std::nullopt;
    return Pair{me, opp, me->getCtrler().get(), me->getCtrler()->getMcCtrl().get()};
}

void RivalOpponentLogic::writeParameters() {
    auto& c = clip_;
    for (const auto& [list, category, sw] :
         {std::tuple{"dashSkill", "突进", "tujin"}, {"airSkill", "对空", "duikong"}, {"hurtAction", "反制", "fangfan"},
          {"breakGuard", "破防", "pofang"}, {"farAttack", "远攻", "yuangong"}, {"moveTarget", "瞬移", "shunyi"},
          {"steelBody", "霸体", "bati"}}) {
        // A category with moves gives an array and a true switch; an empty one gives null and
        // false. So "yuangong" and "shunyi" start false, and the branches of `groundRules` behind
        // them stay shut until something sets them.
        const auto& labels = categories().at(category);
        std::vector<rt::Value> items(labels.begin(), labels.end());
        auto array = rt::make<rt::Array>(std::move(items));
        c.set(list, labels.empty() ? rt::Value(nullptr) : rt::Value(array));
        c.set(sw, !labels.empty());
    }
    for (const auto& [name, v] : {std::pair{"wanjie", false}, {"tiaokan", true}, {"tiaozhao", true}, {"kongzhongbisha", false}})
        c.set(name, v);
    for (const auto& [name, v] :
         {std::pair{"PROK", 0.6}, {"PROBs", 0.6}, {"PROSbs", 0.4}, {"PROKzbs", 0.4}, {"PROCbs", 0.4}, {"PROKj1", 0.8},
          {"PROKj2", 0.5}, {"PROZh1", 0.6}, {"PROZh2", 0.5}, {"PROZh3", 0.8}, {"PROTz", 0.8}, {"PROTk", 0.8}, {"PROS", 0.4},
          {"counterattackLeft", 120.0}, {"counterattackRight", 120.0}, {"counterattackBottom", 0.0}, {"counterattackUP", 100.0},
          {"airSkillLineLeft", 0.0}, {"airSkillLineRight", 70.0}, {"airSkillLineBottom", 0.0}, {"airSkillLineUP", 120.0},
          {"attackLineLeft", 15.0}, {"attackLineRight", 50.0}, {"attackLineBottom", 0.0}, {"attackLineUP", 100.0},
          {"catchLine", 30.0}, {"breakGuardLeft", 0.0}, {"breakGuardRight", 100.0}, {"breakGuardBottom", 0.0},
          {"breakGuardUP", 100.0}, {"dashSkillLineLeft", 100.0}, {"dashSkillLineRight", 300.0}, {"dashSkillLineBottom", 0.0},
          {"dashSkillLineUP", 100.0}, {"farAttackLineLeft", 300.0}, {"farAttackLineRight", 1000.0}, {"aAIRLineLeft", 0.0},
          {"aAIRLineRight", 35.0}, {"aAIRLineUP", 30.0}, {"aAIRLineBottom", 0.0}, {"sAIRLineLeft", 0.0},
          {"sAIRLineRight", 150.0}, {"sAIRLineUP", 0.0}, {"sAIRLineBottom", 150.0}, {"bAIRLineLeft", 0.0},
          {"bAIRLineRight", 500.0}, {"bAIRLineUP", 0.0}, {"bAIRLineBottom", 500.0}})
        c.set(name, v);
    // The two lines depend on the fighter's own values: a speed of 6 gives a dashLine of 6 × 2.5 ×
    // 11 = 165, and a jump power of 15 gives a jumpLine of 150. Without a controller neither is
    // written here.
    auto ctrl = std::dynamic_pointer_cast<qarn::FighterCtrler>(fighter_.ref().resolve());
    if (!ctrl) return;
    c.set("dashLine", ctrl->speed() * 2.5 * 11);
    c.set("jumpLine", ctrl->jumpPower() * 10);
}

// Reads the clip variable on each call, so a parameter changed during play counts from the next
// test on.
double RivalOpponentLogic::number(const char* name) const { return clip_.get(name).toNumber(); }
bool RivalOpponentLogic::flag(const char* name) const { return clip_.get(name).toBool(); }
std::string RivalOpponentLogic::label() const { return clip_.currentLabel(); }

bool RivalOpponentLogic::in(const Pair& p, double x0, double x1, double y0, double y1) const {
    return p.ctrl->targetInRange(std::array{x0, x1}, std::array{y0, y1});
}

// Reads the label as it is now, so the answer can change within one handler after a jump or a move
// has been started.
bool RivalOpponentLogic::normal() const { return label() == "走" || label() == "站立"; }

bool RivalOpponentLogic::dimmed() const { return home_.call("BlackCurtain").toBool(); }

// Used to keep throws off an opponent who is being hit, is falling or is getting up.
bool RivalOpponentLogic::opponentHurtLabel() const {
    return fighter_.targetShows({"被打", "击飞", "击飞_落", "击飞_弹", "击飞_起", "起身"})();
}

void RivalOpponentLogic::face() const { fighter_.setDirectToTarget()(); }

void RivalOpponentLogic::doAction(int state, std::string label) {
    auto p = pair();
    if (!p) return;
    p->mc->stopMove();
    if (label == "瞬步") {
        if (p->me->energy <= 30) return;
        p->me->energy -= 40;
    }
    // A category label is swapped for one of its moves, each of two being equally likely: size 2
    // gives n = 1, and r + 0.5 rounds down to 0 or 1. A label that is no category, such as "砍1",
    // or whose list is empty, stays as it is.
    if (auto list = categories().find(label); list != categories().end() && !list->second.empty())
        label = list->second.at(randomIndex(static_cast<int>(list->second.size()) - 1));
    // Counted after the swap, so the move actually chosen sets the price: "反制" with state 16
    // becomes "超必杀" and costs 300.
    double cost = 0;
    if (state == 12) cost += 100;
    if (state == 13 || state == 50) cost += 300;
    if (label == "超必杀") cost += 300;
    p->me->qi -= cost;
    // The slot and the state are filled before the hit, because the hit is what sets the label
    // playing.
    p->mc->getAction()->hurtAction = label;
    p->me->actionState = state;
    p->me->beHit(p->ctrl->hitModel->getHitVO("k1"), rt::Rectangle{0, 0, 100000, -100000});
}

void RivalOpponentLogic::doRun(bool follow) {
    // Following leaves the stepping to `followWalk` on later frames; otherwise a single step is
    // taken here. The walk label plays either way, even when no pair could be built.
    if (follow) {
        walk_.on(true);
    } else if (auto p = pair()) {
        p->ctrl->moveOnce(p->me->speed);
    }
    machine_.gotoAndPlay("走")();
    face();
}

void RivalOpponentLogic::followWalk() {
    auto p = pair();
    if (!p) return;
    const std::string shown = label();
    const bool hurt = shown == "被打" || shown == "击飞" || shown == "击飞_落";
    const bool forHit = home_.read("forHit").toBool();
    // `forHit` outranks `walk`: once it is up, the steps stop and "对拳" is played instead. A dimmed
    // screen or a hurt label ends the walk even while `walk` is still set.
    if (!forHit && home_.read("walk").toBool() && !dimmed() && !hurt) {
        if (shown != "走") machine_.gotoAndPlay("走")();
        p->ctrl->moveOnce(p->me->speed);
    } else if (forHit) {
        doAction(10, "对拳");
    } else {
        // Only the walk's own labels are sent back to idle, so a hurt that broke the walk plays
        // on.
        if (shown == "走" || shown == "对拳") machine_.idle()();
        walk_.on(false);
    }
}

bool RivalOpponentLogic::jumpCondition(const Pair& p) const {
    // y grows downward, so the fighter must stand lower than the opponent for a jump to make
    // sense.
    if (dimmed() || stateIn(p.opp->actionState, 21, 24) || !(p.me->y() > p.opp->y())) return false;
    const double jumps = home_.read("jumpTimes").toNumber();
    if (jumps == 0) return normal();
    // The second jump waits until the fighter is within 30 of the first one's expected height.
    // With startJump 400 and jumpLine 150 that is a y from 220 to 280.
    return jumps == 1 && p.me->isInAir &&
           std::abs(p.me->y() - (home_.read("startJump").toNumber() - number("jumpLine"))) <= 30;
}

void RivalOpponentLogic::jump(const Pair& p) {
    const double jumps = home_.read("jumpTimes").toNumber();
    // `link` comes here without asking `jumpCondition`, so this test is what holds it to two
    // jumps.
    if (jumps == 2) return;
    if (jumps == 0) face();
    machine_.idle()();
    // Noted on the first jump only and before the fighter leaves the floor, since the second jump
    // is measured from this height.
    if (jumps == 0) home_.put("startJump", p.me->y());
    p.me->jump();
    effect_.jump()();
    home_.put("jumpTimes", jumps + 1);
}

void RivalOpponentLogic::drop(const Pair& p) {
    home_.put("jumpTimes", 0);
    p.mc->move(0, 5);
    p.mc->damping(0, 1);
    p.me->y(p.me->y() + 1);
    home_.call("TouchFloor", {rt::Value("落地"), rt::Value(true)});
}

void RivalOpponentLogic::dash(const Pair& p) {
    const double line = number("dashLine");
    const int own = p.me->actionState;
    if (own == 50 && p.opp->actionState == 50) return;
    if (!stateIn(own, 22, 24) || label() == "瞬步" || p.me->isInAir) return;
    // Passes when the target is at least dashLine away on either side; the y range is wide enough
    // to leave height out of it.
    if (!in(p, line, 10000, -10000, 10000) && !in(p, -10000, -line, -10000, 10000)) return;
    auto mine = clip_.get("bdmn").as<rt::DisplayObject>();
    auto target = fighter_.targetClip.resolve();
    auto theirs = target ? target->get("bdmn").as<rt::DisplayObject>() : nullptr;
    // Touching bodies need no dash. If either clip has no "bdmn", the test is skipped and the dash
    // goes ahead.
    if (mine && theirs && mine->hitTestObject(*theirs)) return;
    face();
    doAction(15, "瞬步");
    face();
}

void RivalOpponentLogic::ghostStep(const Pair& p) {
    // Both supplies are tested before either is spent, so a refusal costs nothing. Exactly 60 qi
    // is not enough.
    if (!(p.me->qi > 60) || !p.me->hasEnergy(80, true)) return;
    p.me->useQi(60);
    p.me->useEnergy(80);
    face();
    p.me->isAllowBeHit = false;
    p.me->isCross = true;
    effect_.ghostStep()();
    machine_.gotoAndPlay("幽步")();
    machine_.endAct()();
}

void RivalOpponentLogic::throwOpponent() {
    face();
    doAction(10, pro(0.85) ? "摔1" : "摔2");
}

void RivalOpponentLogic::total() {
    auto p = pair();
    if (!p) return;
    const std::string shown = label();
    // Standing clears the state left by the last move; `rules` opens most of its choices only at 0
    // or 14.
    if (shown == "站立") p->me->actionState = 0;
    if (shown == "超必杀" || shown == "cbs" || shown == "cbs2" || shown == "cbs1") return;
    // On the floor both air limits are lifted: the jump count starts over and air moves are
    // allowed again.
    if (!p->me->isInAir) {
        home_.put("jumpTimes", 0);
        home_.put("finishSkillAIR", false);
    }
    const bool walk = home_.read("walk").toBool();
    if (jumpCondition(*p) && !walk) jump(*p);
    if (shown != "击飞_倒" && normal() && !dimmed() && p->me->y() < p->opp->y() && !p->me->isInAir) drop(*p);
    dash(*p);
    // Steers an airborne fighter toward the opponent. The speed is positive when the opponent is
    // on the side faced: opponent to the right while facing left gives -speed. Between 10 and 20
    // away it is left alone.
    if (p->me->isInAir && (shown == "跳" || shown == "跳中" || shown == "落") && !in(*p, 10, 20, -1e9, 1e9))
        p->ctrl->moveOnce((p->opp->x() > p->me->x()) == (p->me->direct() > 0) ? p->me->speed : -p->me->speed);
    rules(*p);
}

void RivalOpponentLogic::rules(const Pair& p) {
    const int own = p.me->actionState;
    const int opp = p.opp->actionState;
    const bool finished = home_.read("finishSkillAIR").toBool();
    if ((own == 0 || own == 14) && opp < 22 && opp != 16) {
        if (p.me->qi >= 100 && opp < 20 && opp != 0 && p.me->isInAir && in(p, 0, 500, 0, 500) && !finished &&
            flag("kongzhongbisha"))
            doAction(12, "空中必杀");
        if (p.opp->isInAir) {
            if (flag("tiaokan") && p.me->isInAir && !finished && in(p, 0, 35, -30, 0)) doAction(10, "跳砍");
        } else if (flag("tiaozhao") && pro(0.5) && p.me->isInAir && !finished && in(p, 0, 150, 0, 150)) {
            doAction(11, "跳招");
        }
    }
    auto oppMc = p.opp->getCtrler() ? p.opp->getCtrler()->getMcCtrl() : nullptr;
    // The own state is read again because an air move chosen above may have just set it to 11. An
    // opponent without a controller gives a null `oppMc` and ends the test early.
    if (p.me->actionState == 11 && opp == 20 && oppMc && oppMc->getAction()->isDefenseHiting && pro(0.5)) ghostStep(p);
    // Read once more, so that a fighter who has just begun a move does not get a ground move on
    // top of it.
    const int nowOwn = p.me->actionState;
    if ((nowOwn == 0 || nowOwn == 14) && ((opp < 22 && opp != 16) || opp == 40) && !p.me->isInAir) groundRules(p);
}

void RivalOpponentLogic::groundRules(const Pair& p) {
    const int opp = p.opp->actionState;
    const bool steel = p.opp->isSteelBody;
    const bool walk = home_.read("walk").toBool();
    const double line = number("dashLine");
    const double catchLine = number("catchLine");
    // These ranges are measured once, before any branch acts, and the branches below share the
    // result.
    const bool catches = !opponentHurtLabel() && in(p, -catchLine, catchLine, -100, 0);
    const bool attacks = in(p, 15, 50, 0, 100) || in(p, -50, -15, 0, 100);
    const bool dashSkill = flag("tujin") && (in(p, 100, 300, -100, 0) || in(p, -300, -100, -100, 0));
    const bool farAttack = flag("yuangong") && (in(p, -1000, -300, 0, 100) || in(p, 300, 1000, 0, 100));
    const bool outside = !in(p, -line, line, -10, 10);
    // doAction takes the 300 off, so the second "万解" test further down, which also wants exactly
    // 300, does not charge again in the same call.
    if (pro(0.5) && flag("wanjie") && p.me->qi == 300 && normal()) doAction(50, "万解");
    const bool levels = p.me->y() == p.opp->y();
    // Different heights or an airborne opponent are handled apart, since the ground ranges below
    // assume a shared floor.
    if (p.opp->isInAir || !levels) {
        const bool weak = p.opp->qi < 100 || p.opp->energy < 20;
        if (!p.opp->isInAir && ((in(p, -line, line, -10000, 10000) && !steel) || weak)) {
            // This one pays, sets the state and plays the label itself instead of going through
            // `doAction`.
            if (pro(0.5) && flag("wanjie") && p.me->qi == 300 && p.me->actionState == 0) {
                machine_.idle()();
                p.me->qi -= 300;
                p.me->actionState = 50;
                machine_.gotoAndPlay("万解")();
            }
            if (pro(0.8) && in(p, 0, line, -10, 10) && !steel && opp == 21) {
                doRun(false);
            } else if (catches && !steel) {
                throwOpponent();
            } else if (pro(0.8) && attacks && !steel) {
                face();
                doAction(10, "砍1");
            } else if (flag("shunyi")) {
                doAction(11, "瞬移");
            }
        } else if (flag("duikong") && p.opp->isInAir && (in(p, -70, 0, -120, 0) || in(p, 0, 70, -120, 0)) && !levels) {
            face();
            doAction(11, "对空");
        } else if (jumpCondition(p) && !walk) {
            jump(p);
        } else {
            dash(p);
        }
    } else if (opp == 20) {
        // Against state 20 two chains run one after the other: throw, guard break or step first,
        // then the rush, far attack, jump or dash. Both may act in one call.
        if (catches && !steel) {
            throwOpponent();
        } else if (flag("pofang") && in(p, 0, 100, 0, 100) && !steel && pro(0.3)) {
            face();
            doAction(11, "破防");
        } else if (outside && p.opp->y() == p.me->y()) {
            face();
            doAction(15, "瞬步");
        }
        if (dashSkill && !p.opp->isInAir && (!steel || p.opp->qi < 100 || p.opp->energy < 20) && pro(0.002)) {
            doAction(11, "突进");
        } else if (pro(0.2) && dashSkill && !steel && !p.opp->isInAir) {
            face();
            doAction(11, "突进");
        } else if (farAttack && pro(0.002)) {
            face();
            doAction(11, "远攻");
        } else if (jumpCondition(p) && !walk) {
            jump(p);
        } else {
            dash(p);
        }
    } else if (pro(0.8) && in(p, catchLine, line, -10, 10) && !steel && opp == 21) {
        doRun(false);
    } else if (pro(0.7) && catches && !steel) {
        throwOpponent();
    } else if (attacks && !steel) {
        face();
        doAction(10, "砍1");
    } else if (pro(0.5) && flag("fangfan") && opp != 16 && in(p, -120, 120, -100, 0) && !steel && stateIn(opp, 10, 13)) {
        face();
        // `face` has just turned the fighter to the opponent, so turning about sends the step away
        // from a state 12 or 13 attack. States 10 and 11 are countered instead.
        if (opp == 12 || opp == 13) {
            kit::sprites::turnTo(p.me, -p.me->direct());
            doAction(15, "瞬步");
        } else {
            doAction(16, "反制");
        }
    } else if (pro(0.5) && dashSkill && !steel && !p.opp->isInAir) {
        face();
        doAction(11, "突进");
    } else if (farAttack && !steel && pro(0.2)) {
        face();
        doAction(11, "远攻");
    } else if (jumpCondition(p) && !walk) {
        jump(p);
    } else if (outside) {
        face();
        doAction(15, "瞬步");
    } else {
        doRun(false);
    }
}

void RivalOpponentLogic::link() {
    auto p = pair();
    // Follow-ups exist only while a move in states 10 to 13 runs and the label has left walking
    // and standing.
    if (!p || normal() || !stateIn(p->me->actionState, 10, 13)) return;
    const auto& action = *p->mc->getAction();
    const int opp = p->opp->actionState;
    const double qi = p->me->qi;
    const auto open = [&](Slot s) { return action.slot(s).has_value(); };
    // One follow-up: the clip variable with its chance, the slot that must be open, the state to
    // start, the least qi, and whether the opponent must be in state 21.
    struct Rule {
        const char* chance;
        Slot slot;
        int state;
        double qi;
        bool hurt;
    };
    // The order is the priority. With the attack and bisha slots open, qi 120 and the opponent in
    // state 21, the attack follows in 60% of calls and bisha in 0.4 × 0.6 = 24%.
    const Rule table[] = {
        {"PROK", Slot::attack, 10, 0, true},         {"PROBs", Slot::bisha, 12, 100, true},
        {"PROSbs", Slot::bishaUP, 12, 100, true},     {"PROKzbs", Slot::bishaAIR, 12, 100, true},
        {"PROCbs", Slot::bishaSUPER, 13, 300, true},  {"PROKj1", Slot::skill1, 11, 0, true},
        {"PROKj2", Slot::skill2, 11, 0, true},        {"PROZh1", Slot::zhao1, 11, 0, true},
        {"PROZh2", Slot::zhao2, 11, 0, true},         {"PROZh3", Slot::zhao3, 11, 0, true},
        {"PROTz", Slot::skillAIR, 11, 0, false},      {"PROTk", Slot::attackAIR, 10, 0, true},
    };
    for (const auto& r : table) {
        if (pro(number(r.chance)) && open(r.slot) && qi >= r.qi && (!r.hurt || opp == 21)) {
            doAction(r.state, *action.slot(r.slot));
            // One follow-up a call; later rules and the escape below are not tried.
            return;
        }
    }
    // With no follow-up taken and the opponent not in state 21, the fighter may turn about and
    // dash out of its own move; failing that, an open jump slot is used unless a walk is on.
    if (pro(number("PROS")) && open(Slot::dash) && opp != 21) {
        kit::sprites::turnTo(p->me, -p->me->direct());
        doAction(15, *action.slot(Slot::dash));
    } else if (open(Slot::jump) && !home_.read("walk").toBool()) {
        jump(*p);
    }
}

}  // namespace standRivalFighter
