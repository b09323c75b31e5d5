/*
 * Drives one fighter's actions: it turns input, hits and frame-script calls into clip labels,
 * velocities and state numbers. An input can start a move only while its slot in _action is open;
 * starting a move closes the slots, and the ticks or the clip's scripts open them again. render()
 * is the logic tick, which handles hit reactions first and then reads transformation, air or floor
 * input, while renderAnimate() advances the clip and counts the hold, jump, guard and ghost-step
 * timers. Hits enter through beHit(), which picks a counter, a guard, armour or plain damage.
 * Moves end in idle(), which resets flags and either stands the fighter or lets it fall.
 */
#include "fighter/ctrler/FighterMcCtrler.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/ctrler/FighterAttackerCtrler.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterVoice.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "interfaces/IFighterActionCtrl.h"
#include "rt/ScriptError.h"

namespace qarn {

namespace {

using State = FighterActionState;
using I = FighterAction::Input;
using Ctrl = IFighterActionCtrl;

// These labels must match the clip's frame labels exactly. Some are also compared with
// currentFrameName() or _doingAction, so changing one alters tests as well as what is shown.
constexpr const char* WALK = "走";
constexpr const char* DEFENSE = "防御";
constexpr const char* DEFENSE_RESUME = "防御恢复";
constexpr const char* JUMP_START = "起跳";
constexpr const char* JUMP = "跳";
constexpr const char* JUMP_PEAK = "跳中";
constexpr const char* FALL = "落";
constexpr const char* ATTACK = "砍1";
constexpr const char* INTRO = "开场";
constexpr const char* WIN = "胜利";
constexpr const char* LOSE = "失败";
constexpr const char* BE_HIT = "被打";
constexpr const char* HURT_DOWN_JUMP = "起身";

constexpr double kDashEnergy = 20;
constexpr double kAirDashEnergy = 30;
constexpr double kGhostQi = 60;
constexpr double kGhostEnergy = 80;
// 30 * 0.4 gives 12. The countdown tests before it decrements, so twelve animation ticks pass and
// the ghost step ends on the thirteenth.
constexpr int kGhostFrames = static_cast<int>(30 * 0.4);
constexpr double kWanKaiQi = 300;
constexpr double kAssistFull = 100;
// The rise turns to the peak label once it has slowed to this share of the jump power.
constexpr double kJumpPeakShare = 0.35;
constexpr int kJumpReopenFrames = 5;
constexpr int kJumpQuickFrame = 2;
// A standing fighter turns to its target once this many animation ticks have passed.
constexpr int kAutoDirectFrames = 5;
// The transformation input may replace the first attack within this many animation ticks.
constexpr int kWanKaiCancelFrames = 2;
// The guard is released once its timer has run this far below zero.
constexpr int kDefenseReleaseFrame = -5;
// Throws: the largest gap between the facing body edges, and of heights.
constexpr double kCatchGap = 2;
constexpr double kCatchHeight = 1;

// Hits: throws, heavy hit types.
constexpr int kCatchHitType = 11;
constexpr int kHurtStagger = 0;
constexpr int kHurtKnockDown = 1;
// Lower bound for a stagger, so that a hit with a tiny hurt time still holds the fighter for a few
// animation ticks.
constexpr int kMinHurtHold = 4;
constexpr double kHurtVoiceRate = 0.5;
// A hit from behind needs more than this horizontal gap; the corner push-back less than.
constexpr double kBehindGap = 5;
constexpr double kCornerGap = 100;
constexpr double kCornerPushRate = 1.4;
constexpr double kCornerPushMax = 20;
constexpr double kCornerDamping = 0.3;
// Guarding and guard breaks.
constexpr double kBreakDefEnergy = 90;
// Guarding costs a fifth of the damage, so the cap takes effect once a blow deals more than 250.
constexpr double kDefenseEnergyMax = 50;
constexpr double kBreakDefPushMin = 5;
constexpr double kBreakDefPushMax = 10;
constexpr const char* BREAK_DEF_EFFECT = "break_def";
// Armour.
constexpr double kSteelEnergyRate = 0.4;
constexpr double kSuperSteelEnergyRate = 0.2;
constexpr double kSteelDampingRate = 0.1;
// Hurt break and wake-up jump.
constexpr double kHurtBreakEnergy = 50;
// Energy of 50 and qi of 100 are the entry conditions for the hurt break; kHurtBreakCost is what
// is then taken from each of the two.
constexpr double kHurtBreakQi = 100;
constexpr double kHurtBreakCost = 100;
constexpr int kHurtBreakDamageMax = 210;
constexpr int kReplaceComicType = 1;
constexpr double kHurtDownJumpEnergy = 30;
constexpr int kHurtDownJumpDamageMax = 240;
constexpr double kHurtDownJumpDamping = 0.1;

// Type 4 is not heavy, and neither is the throw type 11. The result decides whether a stagger may
// play a hurt voice.
bool isHeavyHitType(int t) { return t == 3 || (t >= 5 && t <= 9); }

// A range test, so it depends on the numeric order of the state constants: renumbering them, or
// placing a new state between these two, changes which actions may be cancelled.
bool isAttackState(int s) { return s >= State::ATTACK_ING && s <= State::BISHA_SUPER_ING; }

// A script's optional label: left out or none stays none.
std::optional<std::string> scriptLabel(const std::optional<rt::Value>& v) {
    if (!v || v->isNone()) return std::nullopt;
    return v->toString();
}

}  // namespace

// Floor input, in order. Entries 2 to 10 (ultimate to special move 1) are also the ground
// moves the air input reads as cancels.
const FighterMcCtrler::Entry FighterMcCtrler::kFloorEntries[] = {
    {I::catch1, &Ctrl::catch1, &FighterMcCtrler::startCatch},
    {I::catch2, &Ctrl::catch2, &FighterMcCtrler::startCatch},
    {I::bishaSUPER, &Ctrl::bishaSUPER, &FighterMcCtrler::startBishaSUPER},
    {I::bishaUP, &Ctrl::bishaUP, &FighterMcCtrler::startBishaUP},
    {I::bisha, &Ctrl::bisha, &FighterMcCtrler::startBisha},
    {I::skill2, &Ctrl::skill2, &FighterMcCtrler::startSkill},
    {I::skill1, &Ctrl::skill1, &FighterMcCtrler::startSkill},
    {I::zhao3, &Ctrl::zhao3, &FighterMcCtrler::startSkill},
    {I::zhao2, &Ctrl::zhao2, &FighterMcCtrler::startSkill},
    {I::attack, &Ctrl::attack, &FighterMcCtrler::startAttack},
    {I::zhao1, &Ctrl::zhao1, &FighterMcCtrler::startSkill},
    {I::defense, &Ctrl::defense, &FighterMcCtrler::startDefense},
    {I::dash, &Ctrl::dash, &FighterMcCtrler::startDash},
    {I::moveLeft, &Ctrl::moveLEFT, &FighterMcCtrler::startMove},
    {I::moveRight, &Ctrl::moveRIGHT, &FighterMcCtrler::startMove},
    {I::jump, &Ctrl::jump, &FighterMcCtrler::startJump},
    {I::jumpDown, &Ctrl::jumpDown, &FighterMcCtrler::startJumpDown},
};

// Air input, in order; the first three are also the air cancels of the floor input.
const FighterMcCtrler::Entry FighterMcCtrler::kAirEntries[] = {
    {I::attackAIR, &Ctrl::attackAIR, &FighterMcCtrler::startAttackAIR},
    {I::skillAIR, &Ctrl::skillAIR, &FighterMcCtrler::startSkillAIR},
    {I::bishaAIR, &Ctrl::bishaAIR, &FighterMcCtrler::startBishaAIR},
    {I::jump, &Ctrl::jump, &FighterMcCtrler::startAirJump},
    {I::jumpQuick, &Ctrl::jumpQuick, &FighterMcCtrler::startAirJump},
};

namespace {
// Half-open range into kFloorEntries: 2 is bishaSUPER and 11 is one past zhao1, so the throws
// before it and guard, dash, walk and jumps after it are not read as air cancels. Reordering the
// table means adjusting both numbers.
constexpr size_t kGroundCancelFirst = 2;
constexpr size_t kGroundCancelLast = 11;
// Covers attackAIR, skillAIR and bishaAIR. The two jump entries behind them stay out, so a ground
// attack cannot be cancelled through them.
constexpr size_t kAirCancelCount = 3;
}  // namespace

// The fighter is held weakly, so it can vanish while this controller lives; the methods that may
// run at such a time test fighter() for null first.
FighterMcCtrler::FighterMcCtrler(const std::shared_ptr<FighterMain>& fighter) : _fighter(fighter) {}

void FighterMcCtrler::init() { defineScriptMembers(); }

void FighterMcCtrler::defineScriptMembers() {
    // The registered functions keep a weak handle. A strong one would let the controller's own
    // method table keep it alive, and a script calling after its death now gets a ScriptError.
    std::weak_ptr<FighterMcCtrler> weak = self<FighterMcCtrler>();
    auto live = [weak] {
        auto m = weak.lock();
        if (!m) throw rt::ScriptError(DESTROYED);
        return m;
    };
    using Setter = void (FighterMcCtrler::*)(std::optional<std::string>);
    // Adapter for slot setters with an optional label: a missing argument and a none value both
    // arrive as nullopt, so scripts may write either.
    auto setter = [this, live](const char* name, Setter set) {
        method(name, [live, set](std::optional<rt::Value> action) { (live().get()->*set)(scriptLabel(action)); });
    };
    using SuperSetter = void (FighterMcCtrler::*)(std::optional<std::string>, std::optional<int>);
    auto superSetter = [this, live](const char* name, SuperSetter set) {
        // The cost stays optional all the way down, which keeps an explicit 0 distinct from a cost
        // that was left out.
        method(name, [live, set](std::optional<rt::Value> action, std::optional<rt::Value> qi) {
            (live().get()->*set)(scriptLabel(action), qi && !qi->isNone() ? std::optional<int>(qi->toInt()) : std::nullopt);
        });
    };
    using Plain = void (FighterMcCtrler::*)();
    auto plain = [this, live](const char* name, Plain op) { method(name, [live, op] { (live().get()->*op)(); }); };
    using Pair = void (FighterMcCtrler::*)(double, double);
    // A missing coordinate counts as 0: move(5) is purely horizontal, and move() without arguments
    // reaches stopMove().
    auto pair = [this, live](const char* name, Pair op) {
        method(name, [live, op](std::optional<double> x, std::optional<double> y) {
            (live().get()->*op)(x.value_or(0), y.value_or(0));
        });
    };
    using Go = void (FighterMcCtrler::*)(const rt::Value&);
    auto go = [this, live](const char* name, Go op) {
        method(name, [live, op](rt::Value frame) { (live().get()->*op)(frame); });
    };

    method("idle", [live](std::optional<rt::Value> frame) { live()->idle(scriptLabel(frame).value_or(STAND)); });
    plain("endAct", &FighterMcCtrler::endAct);
    go("loop", &FighterMcCtrler::loop);
    go("gotoAndPlay", &FighterMcCtrler::gotoAndPlay);
    go("gotoAndStop", &FighterMcCtrler::gotoAndStop);
    plain("stop", &FighterMcCtrler::stop);
    pair("move", &FighterMcCtrler::move);
    pair("movePercent", &FighterMcCtrler::movePercent);
    plain("stopMove", &FighterMcCtrler::stopMove);
    pair("damping", &FighterMcCtrler::damping);
    pair("dampingPercent", &FighterMcCtrler::dampingPercent);
    method("isApplyG", [live](bool v) { live()->isApplyG(v); });
    method("dash", [live](std::optional<double> speedPlus) { live()->dash(speedPlus.value_or(3)); });
    method("dashStop", [live](std::optional<double> share) { live()->dashStop(share.value_or(0.5)); });
    method("hurtFly", [live](double x, double y) { live()->hurtFly(x, y); });
    method("addQi", [live](double qi) { live()->addQi(qi); });
    method("setSteelBody", [live](bool v, std::optional<bool> isSuper) { live()->setSteelBody(v, isSuper.value_or(false)); });
    // Left-out params become a none value, which moveTarget() takes as the order to end the
    // current carry.
    method("moveTarget", [live](std::optional<rt::Value> params) { live()->moveTarget(params.value_or(rt::Value())); });
    method("fire", [live](std::string mcName, std::optional<rt::Value> params) {
        live()->fire(mcName, params.value_or(rt::Value()));
    });
    method("addAttacker", [live](std::string mcName, std::optional<rt::Value> params) {
        live()->addAttacker(mcName, params.value_or(rt::Value()));
    });
    method("getAttacker", [live](std::string name) { return rt::Value(live()->getAttacker(name)); });
    method("justHitToPlay", [live](std::string hitid, rt::Value frame, std::optional<bool> noIdle,
                                   std::optional<bool> inCludeDefense) {
        live()->justHitToPlay(hitid, frame, noIdle.value_or(false), inCludeDefense.value_or(false));
    });
    method("getAction", [live] { return rt::Value(live()->getAction()); });
    method("getFighterMc", [live] { return rt::Value(live()->getFighterMc()); });
    // With no action running the script receives a null value, not an empty string.
    method("getCurAction", [live] {
        auto label = live()->getCurAction();
        return label ? rt::Value(*label) : rt::Value(nullptr);
    });
    plain("sayIntro", &FighterMcCtrler::sayIntro);
    plain("doWin", &FighterMcCtrler::doWin);
    plain("doLose", &FighterMcCtrler::doLose);

    plain("setMoveLeft", &FighterMcCtrler::setMoveLeft);
    plain("setMoveRight", &FighterMcCtrler::setMoveRight);
    plain("setMove", &FighterMcCtrler::setMove);
    plain("setDefense", &FighterMcCtrler::setDefense);
    setter("setJump", &FighterMcCtrler::setJump);
    setter("setJumpQuick", &FighterMcCtrler::setJumpQuick);
    setter("setJumpDown", &FighterMcCtrler::setJumpDown);
    setter("setDash", &FighterMcCtrler::setDash);
    setter("setAttack", &FighterMcCtrler::setAttack);
    setter("setSkill1", &FighterMcCtrler::setSkill1);
    setter("setSkill2", &FighterMcCtrler::setSkill2);
    setter("setZhao1", &FighterMcCtrler::setZhao1);
    setter("setZhao2", &FighterMcCtrler::setZhao2);
    setter("setZhao3", &FighterMcCtrler::setZhao3);
    setter("setCatch1", &FighterMcCtrler::setCatch1);
    setter("setCatch2", &FighterMcCtrler::setCatch2);
    superSetter("setBisha", &FighterMcCtrler::setBisha);
    superSetter("setBishaUP", &FighterMcCtrler::setBishaUP);
    superSetter("setBishaSUPER", &FighterMcCtrler::setBishaSUPER);
    setter("setAttackAIR", &FighterMcCtrler::setAttackAIR);
    setter("setSkillAIR", &FighterMcCtrler::setSkillAIR);
    superSetter("setBishaAIR", &FighterMcCtrler::setBishaAIR);
    // Landing breaks the air action unless the script passes false for the second argument.
    method("setTouchFloor", [live](std::optional<rt::Value> action, std::optional<bool> breakAct) {
        live()->setTouchFloor(scriptLabel(action), breakAct.value_or(true));
    });
    plain("setWankai", &FighterMcCtrler::setWankai);
    plain("setAllAct", &FighterMcCtrler::setAllAct);
    plain("setAirAllAct", &FighterMcCtrler::setAirAllAct);
    method("setAirMove", [live](bool v) { live()->setAirMove(v); });
    method("setHitTarget", [live](std::string checker, std::string action) { live()->setHitTarget(checker, action); });
    method("setHurtAction", [live](std::string action) { live()->setHurtAction(action); });
}

std::vector<lumo::RecordField> FighterMcCtrler::recordFields() {
    return {lumo::RecordField::object<FighterEffectCtrl>("effectCtrler", &effectCtrler)};
}

// A null source is accepted: sourceEnabled() then reports false and the ticks go on without
// reading input.
void FighterMcCtrler::setActionCtrler(std::shared_ptr<IFighterActionCtrl> ctrler) { _actionCtrler = std::move(ctrler); }

void FighterMcCtrler::setMc(std::shared_ptr<FighterMC> mc) {
    _mc = std::move(mc);
    // A form switch installs the new form's clip with the super screen of the switch still
    // open: the new form's entrance ends it.
    _keepSuperScreen = true;
    // The clip has to be in place before this call, because idle() returns at once without one.
    // The flag is lowered right after, so later returns to neutral close the super screen again.
    idle();
    _keepSuperScreen = false;
}

// doAction() gives both fields the same label for an air move and sets just _doingAction for a
// ground move. An empty result means that no action is running.
std::optional<std::string> FighterMcCtrler::getCurAction() const {
    return _doingAirAction ? _doingAirAction : _doingAction;
}

bool FighterMcCtrler::hasLabel(const std::string& label) const { return _mc && _mc->checkFrame(label); }

FighterAction::LabelCheck FighterMcCtrler::labelCheck() const {
    // The function captures a bare this, so it must not be kept beyond the controller's life; here
    // it is handed to _action for the duration of a call.
    return [this](const std::string& label) { return hasLabel(label); };
}

// Shared end of the single-input setters, whether a frame script or a tick calls them. The label
// check goes along so that the slot can be tested against the clip now installed.
void FighterMcCtrler::open(Input in, std::optional<std::string> action, std::optional<int> qi) {
    _action->open(in, labelCheck(), std::move(action), qi);
}

// Also the null test for the source: callers rely on a true result before they dereference
// _actionCtrler.
bool FighterMcCtrler::sourceEnabled() const { return _actionCtrler && _actionCtrler->enabled(); }

// The state number lives on the fighter and not in this controller, which is why a const method
// can change it.
void FighterMcCtrler::setState(int s) const {
    if (auto f = fighter()) f->actionState = s;
}

int FighterMcCtrler::state() const {
    auto f = fighter();
    return f ? f->actionState : State::NORNAL;
}

void FighterMcCtrler::faceTarget() const {
    auto f = fighter();
    if (auto ctrler = f ? f->getCtrler() : nullptr) ctrler->setDirectToTarget();
}

// The loop does not stop at the first match. A start that succeeds closes the slots, so later
// entries usually find nothing; one that declines leaves them open. With a super and an attack
// both asked for and too little qi, startSuper() returns early and the attack entry still gets its
// turn.
void FighterMcCtrler::runEntries(const Entry* first, const Entry* last) {
    for (const Entry* e = first; e != last; ++e) {
        const auto& slot = _action->slot(e->slot);
        // The slot is tested first, so the input source is not asked about a move that is closed.
        if (!slot || !((*_actionCtrler).*(e->query))()) continue;
        // The start closes the slots, so it takes its own copy of the label.
        std::string label = *slot;
        (this->*(e->start))(std::move(label));
        // A start can run scripts and listeners that end in destory(), which empties
        // _actionCtrler; the next query would then dereference null.
        if (!_actionCtrler) return;
    }
}

// ---- Ticks -------------------------------------------------------------------------

void FighterMcCtrler::render() {
    // A ghost step suspends the whole logic tick, including the input source's render() and the
    // early-guard countdown. Otherwise the order matters: knock-down, stagger and block stun each
    // return before any move slot is read.
    if (_ghostStepIng) return;
    auto f = fighter();
    if (!f || !_mc) return;
    // idle() starts this countdown. While it is above zero, a new guard is up at once instead of
    // after the usual delay.
    if (_justDefenseFrame > 0) --_justDefenseFrame;
    if (_moveTargetParam) renderMoveTarget();
    if (_actionCtrler) _actionCtrler->render();
    if (_action->isHurtFlying) return renderHurtDown();
    if (_action->isHurting) return renderHurtBreak();
    if (_action->isDefenseHiting) {
        // In block stun the fighter may turn round but do nothing else.
        renderDefenseTurn();
        return;
    }
    if (_action->hitTarget) checkHitTarget();
    // A true result means that the transformation input used up this tick, even if the
    // transformation itself was declined.
    if (renderWanKai()) return;
    // An air action that was told not to break on landing stays on the air path when it is already
    // on the ground. touchFloor() is then not called, and the action can play to its end.
    if (f->isInAir || (_doingAirAction && !_action->touchFloorBreakAct))
        renderAirAction();
    else
        renderFloorAction();
}

void FighterMcCtrler::renderAnimate() {
    // Keeps this controller alive until the method returns, since a script run by the clip may
    // drop the last other handle.
    auto keep = self<FighterMcCtrler>();
    auto f = fighter();
    if (!f || !_mc) return;
    // idle() leaves the fighter unhittable for a moment after a stagger or knock-down; the next
    // animation tick opens it to hits again here.
    if (_justHurtResume) {
        f->isAllowBeHit = true;
        _justHurtResume = false;
    }
    // Runs before the clip, so that a frame script which makes the fighter unhittable on this same
    // tick has the last word.
    renderBeHitGap();
    // The local copy keeps the clip alive while its own scripts may replace _mc.
    auto mc = _mc;
    mc->renderAnimate();
    // A frame script may have destroyed the fighter or handed over another clip.
    if (!_mc || _fighter.expired()) return;
    if (_actionCtrler) _actionCtrler->renderAnimate();
    // The hold, jump and guard timers below stand still during a ghost step, as does the action's
    // frame count.
    if (_ghostStepIng) {
        renderGhostStep();
        return;
    }
    if (_action->isHurting) renderHurtHold();
    if (_action->isDefenseHiting) renderDefenseHit();
    if (_action->isJumping) renderJumpAnimate();
    // Counts animation ticks since doAction(); renderWanKai() uses it to limit the early cancel of
    // the first attack.
    if (_doingAction) ++_doActionFrame;
    // Block stun pauses the release timer, so a guard cannot be let go while the hold is running.
    if (_action->isDefensing && !_action->isDefenseHiting) renderDefense();
    renderAutoDirect();
}

void FighterMcCtrler::renderFloorAction() {
    auto f = fighter();
    // Landing comes first: it refills jumps and may start a landing action, and the input below
    // has to see the slots as they are after that.
    if (!_isTouchFloor) touchFloor();
    if (!sourceEnabled()) {
        const auto& shown = _mc->currentFrameName();
        // Walking and guarding need a held input to end them. When the source is switched off they
        // would go on, so they are cut to neutral here.
        if (shown == WALK || shown == DEFENSE) idle();
        return;
    }
    const int s = state();
    if ((s == State::NORNAL || s == State::DEFENCE_ING) && _actionCtrler->assist() && f->fzqi >= kAssistFull) {
        // The gauge must be full and is emptied before the event goes out, so a listener already
        // sees it spent. Assistance can be called from neutral or from a guard.
        f->fzqi = 0;
        FighterEventDispatcher::dispatchEvent(f, FighterEvent::ADD_ASSISTER);
    }
    runEntries(std::begin(kFloorEntries), std::end(kFloorEntries));
    if (!_actionCtrler) return;
    // startMove() sets the flag and the label but no velocity; this call supplies it within the
    // same tick.
    if (_action->isMoving) renderMove();
    if (_action->isDefensing) renderDefenseTurn();
    if (State::allowGhostStep(state())) {
        if (_actionCtrler->ghostStep()) startGhostStep(0);
        // startGhostStep() can decline for lack of qi or energy, so the flag and not the key press
        // decides whether the jump variant is still tried.
        if (!_ghostStepIng && _actionCtrler->ghostJump()) startGhostStep(1);
        if (_ghostStepIng) return;
    }
    // While an attack state is active, air moves whose slots a script has opened act as cancels
    // from the ground.
    if (isAttackState(state())) runEntries(std::begin(kAirEntries), std::begin(kAirEntries) + kAirCancelCount);
}

void FighterMcCtrler::renderAirAction() {
    // Called on each tick outside a jump; fall() itself returns when the fighter is already
    // falling or busy with an action.
    if (!_action->isJumping) fall();
    // Clearing this makes the next floor tick call touchFloor().
    _isTouchFloor = false;
    if (!sourceEnabled()) return;
    runEntries(std::begin(kAirEntries), std::end(kAirEntries));
    if (isAttackState(state()))
        runEntries(std::begin(kFloorEntries) + kGroundCancelFirst, std::begin(kFloorEntries) + kGroundCancelLast);
    // The dash slot is handled apart from the air table, because in the air it has its own cost
    // and also needs a jump left.
    if (_action->dash && _actionCtrler && _actionCtrler->dash()) startAirDash(*_action->dash);
    if (!_actionCtrler) return;
    if (_action->airMove) renderAirMove();
    if (_actionCtrler->ghostJump()) startGhostStep(1);
    if (!_ghostStepIng && _actionCtrler->ghostJumpDown()) startGhostStep(2);
}

void FighterMcCtrler::renderAutoDirect() {
    if (_mc->currentFrameName() != STAND) return;
    // The counter is raised before the test: ticks one to five pass and the sixth turns the
    // fighter, after which counting starts over. idle() also sets it back to zero.
    if (++_autoDirectFrame > kAutoDirectFrames) {
        faceTarget();
        _autoDirectFrame = 0;
    }
}

// ---- Starting an action and neutral ------------------------------------------------

void FighterMcCtrler::doAction(const std::string& label, bool airAct, std::optional<FighterMC::GoFrameDelay> delayParam) {
    // Common start of a labelled action. Everything is reset before goFrame(), so whatever the new
    // label sets up is not wiped. The state number is left to the caller, and callers that want an
    // unhittable fighter must say so afterwards, because this method opens it to hits.
    auto f = fighter();
    if (!f || !_mc) return;
    if (effectCtrler) {
        effectCtrler->endShadow();
        effectCtrler->endShake();
    }
    f->setVelocity(0, 0);
    _action->isMoving = false;
    _action->isDefensing = false;
    _action->isDashing = false;
    _doingAction = label;
    // Gives each start its own number, even when the same label is started twice. isCountering()
    // uses it to tell whether the counter move is still the current action.
    ++_actionsStarted;
    _doingAirAction = airAct ? std::optional<std::string>(label) : std::nullopt;
    _action->clearAction();
    _isFalling = false;
    _isDefense = false;
    f->isAllowBeHit = true;
    f->isCross = false;
    f->isApplyG = true;
    _doActionFrame = 0;
    auto mc = _mc;
    mc->goFrame(label, true, 0, std::move(delayParam));
    // Sent last, so listeners find the clip at its new label and the flags already reset.
    f->dispatchEvent(std::make_shared<FighterEvent>(FighterEvent::DO_ACTION));
}

void FighterMcCtrler::idle(const std::string& frame) {
    auto f = fighter();
    if (!f || !_mc) return;
    // A super screen belongs to the action that is ending; setMc() suppresses this for a form
    // switch.
    if (!_keepSuperScreen) leaveSuperScreen();
    // Must be read before endAct(), which overwrites the state with FREEZE and would hide that the
    // fighter came from a hit.
    if (State::isHurting(f->actionState)) _justHurtResume = true;
    endAct();
    _doingAction.reset();
    _doingAirAction.reset();
    // A tenth of a second in game ticks, cut to whole ticks.
    _justDefenseFrame = static_cast<int>(0.1 * GameConfig::FPS_GAME);
    if (effectCtrler) {
        effectCtrler->endShadow();
        effectCtrler->endShake();
    }
    _action->clear();
    f->actionState = State::NORNAL;
    // After a hit the fighter stays unhittable until the next animation tick clears
    // _justHurtResume.
    f->isAllowBeHit = !_justHurtResume;
    f->isApplyG = true;
    f->isCross = false;
    f->hurtHit.reset();
    f->defenseHit.reset();
    f->clearHurtHits();
    if (auto display = f->getDisplay()) display->visible = true;
    _isDefense = false;
    _autoDirectFrame = 0;
    // Still in the air: the requested label is ignored and the fighter falls. _doingAction was
    // emptied above, because fall() refuses to run during an action.
    if (!_isTouchFloor) {
        fall();
        return;
    }
    f->setVelocity(0, 0);
    auto mc = _mc;
    // Standing is the one label that refills jumps and air hits and opens the neutral slots. With
    // any other label the slots stay closed until something opens them.
    if (frame == STAND) {
        _action->jumpTimes = f->jumpTimes;
        _action->airHitTimes = f->airHitTimes;
        setAllAct();
        mc->goFrame(frame, false);
    } else {
        mc->goFrame(frame, true);
    }
}

void FighterMcCtrler::leaveSuperScreen() {
    if (auto f = fighter()) EffectCtrl::I()->endSuperScreenOf(f);
}

// Closes the slots, drops the carry and switches armour off, but leaves the clip where it is.
// FREEZE lasts until another state is set; when idle() is the caller, that happens a few steps
// later.
void FighterMcCtrler::endAct() {
    _action->clearAction();
    _moveTargetParam.reset();
    setState(State::FREEZE);
    setSteelBody(false);
}

// The intro, win and lose poses do not go through doAction(), so velocity and open slots are
// untouched and no DO_ACTION event is sent.
void FighterMcCtrler::sayIntro() {
    setState(State::KAI_CHANG);
    if (auto mc = _mc) mc->goFrame(INTRO, true);
}

void FighterMcCtrler::doWin() {
    setState(State::WIN);
    if (auto mc = _mc) mc->goFrame(WIN, true);
}

void FighterMcCtrler::doLose() {
    setState(State::LOSE);
    if (auto mc = _mc) mc->goFrame(LOSE, true);
}

// Super armour cannot exist without armour: calling this with false clears both flags whatever
// isSuper says. The flags are set even when there is no effect controller to show the glow.
void FighterMcCtrler::setSteelBody(bool v, bool isSuper) {
    auto f = fighter();
    if (!f) return;
    f->isSteelBody = v;
    f->isSuperSteelBody = v && isSuper;
    if (!effectCtrler) return;
    if (v)
        effectCtrler->startGlow(isSuper ? 0xFFFF00 : 0xFFFFFF);
    else
        effectCtrler->endGlow();
}

// Lets the fighter pass through and makes it unhittable until dashStop(), idle() or a new action
// undoes that. A speed of 6 with the default factor 3, facing left, gives a velocity of -18.
void FighterMcCtrler::dash(double speedPlus) {
    auto f = fighter();
    if (!f) return;
    _action->isDashing = true;
    f->setVelocity(f->speed * speedPlus * f->direct(), 0);
    f->isCross = true;
    f->isAllowBeHit = false;
}

// Braking is proportional to the speed at this moment: at a velocity of -18 and the default share
// 0.5 the damping is 9. abs() is needed because damping carries no direction.
void FighterMcCtrler::dashStop(double loseSpdPercent) {
    auto f = fighter();
    if (!f) return;
    f->setDamping(std::abs(f->getVecX()) * loseSpdPercent, 0);
    f->isAllowBeHit = true;
    f->actionState = State::NORNAL;
    _action->clearAction();
    _action->isDashing = false;
    f->isCross = false;
}

// ---- Walking, steering and guarding ------------------------------------------------

void FighterMcCtrler::startMove(std::string label) {
    // The walk input is held for many ticks, and without this test each one would restart the
    // label. The walking slots are opened last, since clearAction() would close them again.
    if (_action->isMoving) return;
    _mc->goFrame(label, true);
    setState(State::NORNAL);
    _action->clearAction();
    _action->isMoving = true;
    _action->openSet(FighterAction::SlotSet::Walking, labelCheck());
}

// Left wins when both directions are held, and holding neither ends the walk. The velocity is set
// again on every tick from the facing just chosen.
void FighterMcCtrler::renderMove() {
    auto f = fighter();
    if (_actionCtrler->moveLEFT())
        f->direct(-1);
    else if (_actionCtrler->moveRIGHT())
        f->direct(1);
    else
        return idle();
    f->setVelocity(f->speed * f->direct(), 0);
}

// Steers by moving the fighter directly and leaves velocity and facing alone. With both keys held,
// two opposite moves are made.
void FighterMcCtrler::renderAirMove() {
    auto f = fighter();
    if (_actionCtrler->moveLEFT()) f->move(-f->speed);
    if (_actionCtrler->moveRIGHT()) f->move(f->speed);
}

void FighterMcCtrler::startDefense(std::string) {
    // The damping brakes any walking speed that is left. The slot's label is not used, because
    // setupDefense() goes to a fixed one.
    if (_action->isDefensing) return;
    auto f = fighter();
    f->actionState = State::DEFENCE_ING;
    f->setDamping(f->speed, f->speed);
    setupDefense(false);
}

// Restarts the guard label in two ways. In block stun the guard stays up and the flags and slots
// are kept, since the stun is still being counted; otherwise both are cleared and the guarding set
// is opened.
void FighterMcCtrler::setupDefense(bool inBlockStun) {
    if (inBlockStun) {
        _isDefense = true;
    } else {
        _action->clearAction();
        _action->clearState();
        _action->isDefensing = true;
        _action->openSet(FighterAction::SlotSet::Guarding, labelCheck());
        // Shortly after neutral the guard holds at once. Otherwise it starts down: the first
        // animation tick uses up the delay of 1, and the second raises it if the button is still
        // held.
        _isDefense = _justDefenseFrame > 0;
    }
    _defenseFrameDelay = 1;
    _mc->goFrame(DEFENSE, true, MovieContract::DEFENSE_FRAMES);
}

void FighterMcCtrler::renderDefenseTurn() {
    if (!sourceEnabled()) return;
    auto f = fighter();
    // Set only when the key points against the present facing, so holding the direction already
    // faced does not restart the guard.
    int turnTo = 0;
    if (_actionCtrler->moveLEFT() && f->direct() == 1)
        turnTo = -1;
    else if (_actionCtrler->moveRIGHT() && f->direct() == -1)
        turnTo = 1;
    if (turnTo == 0) return;
    f->direct(turnTo);
    // Outside block stun a turn goes through the start-up again, so the guard may be down for a
    // moment.
    setupDefense(_action->isDefenseHiting);
}

void FighterMcCtrler::renderDefense() {
    // The timer keeps running below zero. From 1 it reads 0, -1, -2, -3, -4 and -5 after six
    // ticks, so a tapped guard is released on the sixth; one held for longer is already past that
    // mark and goes on the first tick without the button.
    if (_defenseFrameDelay-- > 0) return;
    if (sourceEnabled() && _actionCtrler->defense()) {
        _isDefense = true;
        return;
    }
    if (_defenseFrameDelay > kDefenseReleaseFrame) return;
    // Lowered before the resume label starts, so this method is not entered again while that label
    // plays. _isDefense keeps its value until idle() clears it.
    _action->isDefensing = false;
    // The callback can fire after the controller is gone, hence the weak handle.
    std::weak_ptr<FighterMcCtrler> weak = self<FighterMcCtrler>();
    _mc->goFrame(DEFENSE_RESUME, false, 0, FighterMC::GoFrameDelay::calling([weak] {
                     if (auto m = weak.lock()) m->idle();
                 }, 1));
}

// ---- Hits ----------------------------------------------------------------------------

void FighterMcCtrler::beHit(const HitVOPtr& hitvo, std::optional<rt::Rectangle> hitRect) {
    // Entry point for a blow, answered in a fixed order: an armed hurt action replaces the hit and
    // its damage altogether, then come guard, armour and the plain hit.
    auto f = fighter();
    if (!f || !_mc || !hitvo) return;
    if (_action->hurtAction) {
        // Copied first, because doAction() takes a reference and clears the slots while it runs.
        std::string label = *_action->hurtAction;
        doAction(label);
        // A hurt action that plays the stagger takes the hit in its place (a time stop's
        // frozen fighter) and answers nothing: later blows, of that attack too, strike again.
        if (label != BE_HIT) {
            _counteredHit = hitvo;
            _counterAction = _actionsStarted;
        }
        return;
    }
    // Done before the answers split, so guarded and armoured hits near the side push the attacker
    // back as well.
    if (f->getIsTouchSide()) pushBackAttacker(*hitvo);
    if (_isDefense) {
        // Both conditions are needed: a guard-breaking blow of another type still meets the guard
        // and drains energy there.
        const bool isThrow = hitvo->isBreakDef && hitvo->hitType == kCatchHitType;
        if (isThrow || (hitvo->checkDirect && isHitFromBehind(*hitvo)))
            doHurt(hitvo, hitRect);
        else
            doDefenseHit(hitvo, hitRect);
    } else if (f->isSteelBody && f->isAlive) {
        // Armour works for a living fighter only; a dead one takes the ordinary reaction.
        doSteelHurt(hitvo, hitRect);
    } else {
        doHurt(hitvo, hitRect);
    }
}

// True while the action started by the counter is still the current one and the same hit object
// asks again. If the counter was action number 7 and a cancel starts number 8, the numbers differ
// and the blow counts anew.
bool FighterMcCtrler::isCountering(const HitVO& hitvo) const {
    // A counter move that arms its stance again (the dodge's second frame) answers the same blow
    // again, as a new answer, once the hit gap lets it through.
    return _doingAction && !_action->hurtAction && _counterAction == _actionsStarted &&
           _counteredHit.lock().get() == &hitvo;
}

// Both must face the same way, with the attacker behind. A fighter at x 100 and an attacker at
// 120, both facing left, qualify; at 104 the gap is too small. A hit without an owner is never
// from behind.
bool FighterMcCtrler::isHitFromBehind(const HitVO& hitvo) const {
    auto f = fighter();
    auto owner = hitvo.owner();
    if (!owner) return false;
    if (f->x() < owner->x() - kBehindGap) return f->direct() == -1 && owner->direct() == -1;
    if (f->x() > owner->x() + kBehindGap) return f->direct() == 1 && owner->direct() == 1;
    return false;
}

// A cornered defender cannot slide back, so the attacker does.
void FighterMcCtrler::pushBackAttacker(const HitVO& hitvo) const {
    auto owner = std::dynamic_pointer_cast<BaseGameSprite>(hitvo.owner());
    if (!owner || std::abs(owner->x() - fighter()->x()) >= kCornerGap) return;
    // The push goes against the attacker's facing. A hitx of 10 from an attacker facing right
    // gives -14, while 20 would give -28 and is held at -20.
    const double vx = std::clamp(-hitvo.hitx * owner->direct() * kCornerPushRate, -kCornerPushMax, kCornerPushMax);
    owner->setVec2(vx, 0, kCornerDamping, 0);
}

// Returns true once, on the blow that kills. Later calls find isAlive false and return false, so a
// guard or armour path can go on into doHurt() without sending DIE twice.
bool FighterMcCtrler::checkDie() const {
    auto f = fighter();
    if (!f->isAlive || !GameLogic::checkFighterDie(*f)) return false;
    FighterEventDispatcher::dispatchEvent(f, FighterEvent::DIE);
    // A listener may have ended the fight; the fighter is dead all the same.
    f->isAlive = false;
    f->knockedOut = true;
    return true;
}

// A new gap replaces the one still running and is not added to it. frames must be above zero,
// because renderBeHitGap() ignores smaller values and would not reopen the fighter.
void FighterMcCtrler::setBeHitGap(int frames) {
    _beHitGap = frames;
    fighter()->isAllowBeHit = false;
}

void FighterMcCtrler::playVoice(int id, double rate) const {
    auto f = fighter();
    auto ctrler = f ? f->getCtrler() : nullptr;
    if (ctrler && ctrler->getVoiceCtrl()) ctrler->getVoiceCtrl()->playVoice(id, rate);
}

void FighterMcCtrler::doHurt(const HitVOPtr& hitvo, const std::optional<rt::Rectangle>& hitRect) {
    auto f = fighter();
    leaveSuperScreen();
    if (effectCtrler) {
        effectCtrler->endShadow();
        effectCtrler->endShake();
    }
    f->hurtHit = hitvo;
    f->loseHp(hitvo->getDamage());
    // Death alone does not stop the reaction, since the dead fighter still has to be thrown down.
    // The method stops only if a listener has detached the controller meanwhile.
    if (checkDie() && detached()) return;
    setBeHitGap(GameConfig::HURT_GAP_FRAME);
    f->isApplyG = true;
    _isDefense = false;

    auto owner = hitvo->owner();
    // hitx is measured along the attacker's facing: 8 from an attacker facing left becomes -8 on
    // the stage. Without an owner it is taken as it stands.
    const double x = owner ? hitvo->hitx * owner->direct() : hitvo->hitx;
    double y = hitvo->hity;
    if (f->isInAir) {
        // Negative y is upwards. In the air a hity of 0 also gets extra lift, whereas on the
        // ground 0 keeps the fighter down and only a negative value launches it.
        if (y <= 0) y -= GameConfig::HURT_Y_ADD_INAIR;
    } else if (y < 0) {
        y -= GameConfig::HURT_Y_ADD;
        _isTouchFloor = false;
    }

    // Only the motion flags: a damage-only hit leaves the slots as they were, and under a
    // stagger or a knock-down the ticks read no slot anyway.
    _action->clearState();
    _doingAction.reset();
    _doingAirAction.reset();
    setSteelBody(false);

    auto mc = _mc;
    if (hitvo->hurtType == kHurtStagger) {
        // A knock-down sequence under way gives way to the stagger.
        mc->stopHurtFly();
        _action->isHurting = true;
        // Rounds the hurt time in milliseconds to 30 ticks per second: 1000 gives 30, to which the
        // fixed offset is added.
        const int hold = static_cast<int>(std::floor(hitvo->hurtTime / 1000 * 30 + 0.5)) + GameConfig::HURT_FRAME_OFFSET;
        _hurtHoldFrame = std::max(hold, kMinHurtHold);
        // A throw holds the first stagger frame still, while other hits play through the stagger
        // frames.
        if (hitvo->hitType == kCatchHitType)
            mc->goFrame(BE_HIT, false);
        else
            mc->goFrame(BE_HIT, true, MovieContract::BE_HIT_FRAMES);
        f->actionState = State::HURT_ING;
        f->setVelocity(x, y);
        f->setDamping(GameConfig::HURT_DAMPING_X, GameConfig::HURT_DAMPING_Y);
        if (f->isAlive && isHeavyHitType(hitvo->hitType)) playVoice(FighterVoice::HURT, kHurtVoiceRate);
    } else if (hitvo->hurtType == kHurtKnockDown) {
        _action->isHurtFlying = true;
        f->actionState = State::HURT_FLYING;
        // Closes the wake-up window until renderHurtDown() sees the bounce state.
        _hurtDownFrame = 0;
        mc->playHurtFly(x, y, true);
        playVoice(f->isAlive ? FighterVoice::HURT_FLY : FighterVoice::DIE, 1);
    }
    if (hitRect && effectCtrler) effectCtrler->doHitEffect(hitvo, *hitRect);
    _isFalling = false;
}

// Knock-down without damage, for scripts and for a fighter that died during a stagger. x counts
// along the fighter's own facing.
void FighterMcCtrler::hurtFly(double x, double y) {
    auto f = fighter();
    if (!f || !_mc) return;
    leaveSuperScreen();
    auto mc = _mc;
    mc->playHurtFly(x * f->direct(), y, false);
    _action->isHurtFlying = true;
    f->actionState = State::HURT_FLYING;
    _hurtDownFrame = 0;
    _isFalling = false;
}

// A guarded blow takes a share of the damage and some energy, then starts block stun. If the
// energy does not suffice, the guard breaks instead.
void FighterMcCtrler::doDefenseHit(const HitVOPtr& hitvo, const std::optional<rt::Rectangle>& hitRect) {
    auto f = fighter();
    const int damage = hitvo->getDamage();
    f->loseHp(damage * GameConfig::DEFENSE_LOSE_HP_RATE);
    if (checkDie()) {
        // Death by guard damage still needs a visible reaction, so the blow is run as a plain hit.
        // Its second checkDie() does nothing, as the fighter is already marked dead.
        if (!detached()) doHurt(hitvo, hitRect);
        return;
    }
    f->defenseHit = hitvo;
    // A guard-breaking hit costs a flat 90. Others cost a fifth of the damage, rounded down: 123
    // costs 24, and 400 would cost 80 but is capped at 50.
    const double cost = hitvo->isBreakDef ? kBreakDefEnergy : std::min(kDefenseEnergyMax, std::floor(damage / 5.0));
    if (!f->hasEnergy(cost)) {
        // The cost is charged even though the energy falls short. It comes before the break,
        // because doBreakDefense() clears the overload flag.
        f->useEnergy(cost);
        return doBreakDefense(hitvo, hitRect);
    }
    f->useEnergy(cost);
    if (hitvo->hurtType == kHurtStagger) {
        setBeHitGap(GameConfig::DEFENSE_GAP_FRAME);
        // A fifth of the attack's hurt time in game ticks, kept within the configured limits.
        // Other hurt types use a fixed hold and gap.
        const int hold = static_cast<int>(hitvo->hurtTime / 1000 * GameConfig::FPS_GAME / 5);
        _defenseHoldFrame = std::clamp(hold, GameConfig::DEFENSE_HOLD_FRAME_MIN, GameConfig::DEFENSE_HOLD_FRAME_MAX);
    } else {
        setBeHitGap(GameConfig::DEFENSE_GAP_FRAME_DOWN);
        _defenseHoldFrame = GameConfig::DEFENSE_HOLD_FRAME_DOWN;
    }
    _action->isDefenseHiting = true;
    auto owner = hitvo->owner();
    // The slide is horizontal only, so a launching blow does not lift a guarding fighter. Block
    // stun ends once this speed has died away.
    f->setVelocity(owner ? hitvo->hitx * owner->direct() : hitvo->hitx, 0);
    f->setDamping(GameConfig::DEFENSE_DAMPING_X, 0);
    if (hitRect && effectCtrler) effectCtrler->doDefenseEffect(hitvo, *hitRect, f->defenseType);
}

// A stagger of fixed length, independent of the attack's hurt time, with a tenth of the damage on
// top of the share already taken through the guard.
void FighterMcCtrler::doBreakDefense(const HitVOPtr& hitvo, const std::optional<rt::Rectangle>& hitRect) {
    auto f = fighter();
    f->loseHp(hitvo->getDamage() / 10.0);
    setBeHitGap(hitvo->hurtType == kHurtKnockDown ? GameConfig::BREAK_DEF_DOWN_GAP_FRAME
                                                  : GameConfig::BREAK_DEF_GAP_FRAME);
    f->energyOverLoad = false;
    _isDefense = false;
    auto owner = hitvo->owner();
    // The strength is clamped before the facing is applied, so the push follows the attacker's
    // facing: 2 becomes 5, 30 becomes 10 and a negative hitx also becomes 5.
    const double x = std::clamp(hitvo->hitx, kBreakDefPushMin, kBreakDefPushMax) * (owner ? owner->direct() : 1);
    _action->clear();
    _action->isHurting = true;
    _hurtHoldFrame = GameConfig::BREAK_DEF_HOLD_FRAME;
    auto mc = _mc;
    mc->goFrame(BE_HIT, true, MovieContract::BE_HIT_FRAMES);
    f->actionState = State::HURT_ING;
    f->setVelocity(x, 0);
    f->setDamping(GameConfig::HURT_DAMPING_X, 0);
    // The effects need a place to appear; without a hit rectangle the break itself has already
    // taken full effect.
    if (!hitRect || !effectCtrler) return;
    effectCtrler->doDefenseEffect(hitvo, *hitRect, f->defenseType);
    effectCtrler->doEffectById(BREAK_DEF_EFFECT, hitRect->x + hitRect->width / 2, hitRect->y + hitRect->height / 2,
                               f->direct());
}

// Armour takes reduced damage without interrupting the running action: neither the label nor the
// state changes here.
void FighterMcCtrler::doSteelHurt(const HitVOPtr& hitvo, const std::optional<rt::Rectangle>& hitRect) {
    auto f = fighter();
    const bool isSuper = f->isSuperSteelBody;
    // Ordinary armour gives way to supers, throws and an overloaded energy bar. Super armour
    // withstands all three.
    if (!isSuper && (f->energyOverLoad || hitvo->isBisha() || hitvo->isCatch())) return doHurt(hitvo, hitRect);
    f->hurtHit = hitvo;
    const int damage = hitvo->getDamage();
    f->loseHp(damage * (isSuper ? GameConfig::STEEL_SUPER_HURT_HP_PERCENT : GameConfig::STEEL_HURT_HP_PERCENT));
    if (checkDie()) {
        if (!detached()) doHurt(hitvo, hitRect);
        return;
    }
    setBeHitGap(hitvo->hurtType == kHurtKnockDown ? GameConfig::STEEL_HURT_DOWN_GAP_FRAME
                                                  : GameConfig::STEEL_HURT_GAP_FRAME);
    if (isSuper) {
        // Super armour costs a fifth of the damage and is not pushed: a blow of 100 takes 20
        // energy.
        f->useEnergy(damage * kSuperSteelEnergyRate);
    } else {
        // For a blow of 100 this is 40 energy, or the full 100 if it breaks guards.
        f->useEnergy(hitvo->isBreakDef ? damage : damage * kSteelEnergyRate);
        auto owner = hitvo->owner();
        const double x = hitvo->hitx * (owner ? owner->direct() : 1);
        const double y = hitvo->hity;
        const double rate = hitvo->isBreakDef ? 2 : 1;
        // A guard-breaking hit doubles the push but not the damping, so the slide lasts longer:
        // hitx 10 gives a speed of 20 against a damping of 1.
        f->setVec2(x * rate, y * rate, std::abs(x) * kSteelDampingRate, std::abs(y) * kSteelDampingRate);
    }
    if (hitRect && effectCtrler) effectCtrler->doSteelHitEffect(hitvo, *hitRect);
}

// ---- After a hit ---------------------------------------------------------------------

void FighterMcCtrler::renderBeHitGap() {
    // A gap of 3 counts 2, 1, 0 and reopens the fighter on the third animation tick. At zero the
    // method leaves isAllowBeHit to whoever set it.
    if (_beHitGap <= 0) return;
    if (--_beHitGap == 0) fighter()->isAllowBeHit = true;
}

void FighterMcCtrler::renderHurtHold() {
    // Tested before the decrement: a hold of 4 waits four ticks, and the fifth ends the stagger.
    if (_hurtHoldFrame-- > 0) return;
    auto f = fighter();
    if (f->isAlive) {
        // idle() chooses between standing and falling by this flag, so a grounded fighter has to
        // be marked first.
        if (!f->isInAir) _isTouchFloor = true;
        idle();
        FighterEventDispatcher::dispatchEvent(f, FighterEvent::HURT_RESUME);
        return;
    }
    // A fighter killed by a staggering blow has merely staggered until now; here it goes on to
    // fall, from the air or straight down on the ground.
    _action->clearState();
    if (f->isInAir) {
        const rt::Point v = f->getVec2();
        hurtFly(v.x, v.y);
    } else {
        auto mc = _mc;
        mc->playHurtDown();
    }
    playVoice(FighterVoice::DIE, 1);
}

// Two conditions end block stun: the hold has run out and the slide has stopped. While the fighter
// still moves, the flag stays set.
void FighterMcCtrler::renderDefenseHit() {
    if (_defenseHoldFrame > 0) {
        --_defenseHoldFrame;
        return;
    }
    if (fighter()->getVecX() == 0) _action->isDefenseHiting = false;
}

// Escape from a stagger, bought with qi and energy. The tests come before any payment, so a
// declined attempt costs nothing.
void FighterMcCtrler::renderHurtBreak() {
    auto f = fighter();
    if (!f->isAlive || !sourceEnabled() || !_actionCtrler->specailSkill()) return;
    if (!f->hasEnergy(kHurtBreakEnergy) || f->qi < kHurtBreakQi) return;
    auto last = f->getLastHurtHitVO();
    // Refused against supers, after a break the fighter already counts as used, and once the
    // damage taken exceeds 210.
    if (!last || last->isBisha() || f->hurtBreakHit() || f->currentHurtDamage() > kHurtBreakDamageMax) return;
    f->useQi(kHurtBreakCost);
    f->useEnergy(kHurtBreakCost);
    // Fighters without data, or with another type, use the energy burst.
    if (f->data && f->data->comicType == kReplaceComicType)
        f->replaceSkill();
    else
        f->energyExplode();
    FighterEventDispatcher::dispatchEvent(f, FighterEvent::HURT_RESUME);
}

void FighterMcCtrler::renderHurtDown() {
    auto f = fighter();
    if (!f->isInAir) _isTouchFloor = true;
    if (!f->isAlive) return;
    // While the bounce state lasts, the counter is set back to 1 on each tick, so the wake-up
    // window stays open; it begins to run out once the state changes.
    if (f->actionState == State::HURT_DOWN_TAN) _hurtDownFrame = 1;
    if (_hurtDownFrame <= 0) return;
    if (++_hurtDownFrame >= GameConfig::HURT_DOWN_JUMP_FRAME) return;
    if (sourceEnabled() && _actionCtrler->dashJump()) {
        // One press uses up the window, even if doHurtDownJump() then declines.
        _hurtDownFrame = 0;
        doHurtDownJump();
    }
}

void FighterMcCtrler::doHurtDownJump() {
    auto f = fighter();
    if (_doingAction == HURT_DOWN_JUMP || f->currentHurtDamage() > kHurtDownJumpDamageMax ||
        !f->hasEnergy(kHurtDownJumpEnergy))
        return;
    auto mc = _mc;
    // The knock-down sequence has to stop first, or it would go on steering the clip under the new
    // label.
    mc->stopHurtFly();
    f->useEnergy(kHurtDownJumpEnergy);
    // Saved because doAction() sets the velocity to zero. Afterwards it is restored with a tenth
    // of it as damping: -10 gets a damping of 1.
    const double v = f->getVecX();
    doAction(HURT_DOWN_JUMP);
    // Has to follow doAction(), which opens the fighter to hits.
    f->isAllowBeHit = false;
    f->setVelocity(v, 0);
    f->setDamping(std::abs(v) * kHurtDownJumpDamping, 0);
    FighterEventDispatcher::dispatchEvent(f, FighterEvent::HURT_RESUME);
}

// ---- Jumps, falling and landing -----------------------------------------------------

void FighterMcCtrler::startJump(std::string) {
    // No jump is spent yet: the start label shows during the delay, and startRise() takes the jump
    // when the fighter leaves the ground. clear() comes before isJumping is set, so the flag
    // survives.
    if (_action->jumpTimes <= 0) return;
    _action->clear();
    _doingAction.reset();
    _doingAirAction.reset();
    _mc->goFrame(JUMP_START, false);
    _jumpDelayFrame = GameConfig::JUMP_DELAY_FRAME;
    _action->isJumping = true;
    setState(State::JUMP_ING);
}

// Differs from the ground jump in its delay and in showing no start label, so the current frame
// stays until the rise begins.
void FighterMcCtrler::startAirJump(std::string) {
    if (_action->jumpTimes <= 0) return;
    _action->clear();
    _doingAction.reset();
    _doingAirAction.reset();
    _jumpDelayFrame = GameConfig::JUMP_DELAY_FRAME_AIR;
    _action->isJumping = true;
    setState(State::JUMP_ING);
}

void FighterMcCtrler::renderJumpAnimate() {
    auto f = fighter();
    // An air move started during the jump owns the clip, and the jump labels must not replace its
    // own.
    if (_doingAction || !f || !_mc) return;
    if (_jumpDelayFrame > 0) {
        if (--_jumpDelayFrame == 0) startRise();
        return;
    }
    if (_mc->getCurrentFrameCount() == kJumpQuickFrame) setJumpQuick(JUMP);
    // Upwards is negative. With a jump power of 20 the limit is -7, so the peak label comes as
    // soon as the speed passes from -8 to -6. The name test keeps it from restarting on every
    // tick.
    if (f->getVecY() > -kJumpPeakShare * f->jumpPower && _mc->currentFrameName() != JUMP_PEAK) {
        _mc->goFrame(JUMP_PEAK, false);
        std::weak_ptr<FighterMcCtrler> weak = self<FighterMcCtrler>();
        f->setAnimateFrameOut([weak] {
            if (auto m = weak.lock()) m->setJump();
        }, kJumpReopenFrames);
    }
    // Marking the fighter as falling keeps fall() from running, so the peak label stays on screen
    // and the open air slots are kept.
    if (f->getVecY() >= 0) {
        _action->isJumping = false;
        _isFalling = true;
    }
}

void FighterMcCtrler::startRise() {
    auto f = fighter();
    // Read before jump() is called, so the effect fits the place where the jump began.
    const bool inAir = f->isInAir;
    _isFalling = false;
    --_action->jumpTimes;
    _mc->goFrame(JUMP, false);
    f->jump();
    setAirAllAct();
    if (!effectCtrler) return;
    if (inAir)
        effectCtrler->jumpAir();
    else
        effectCtrler->jump();
}

// Drops through a platform, so it is refused on the bottom floor. Jumps are set to zero for the
// drop; landing refills them.
void FighterMcCtrler::startJumpDown(std::string label) {
    auto f = fighter();
    if (f->isTouchBottom) return;
    _action->clear();
    _action->jumpTimes = 0;
    f->setVecY(5);
    f->setDamping(0, 1);
    // One unit down takes the fighter off the platform's line.
    f->y(f->y() + 1);
    _isDefense = false;
    _mc->goFrame(label, false);
    // Has to come after clear(), so that the landing label is still set when the fighter comes
    // down.
    setTouchFloor();
}

void FighterMcCtrler::fall() {
    // Makes repeated calls harmless to the clip: without it each air tick would restart the fall
    // label. A running action keeps its own label.
    if (_isFalling || _doingAction) return;
    _action->clear();
    setAirAllAct();
    setJump();
    _isFalling = true;
    _doingAirAction.reset();
    _isTouchFloor = false;
    _isDefense = false;
    // Sideways speed is dropped while the vertical speed carries on.
    if (auto f = fighter()) f->setVecX(0);
    setTouchFloor();
    if (auto mc = _mc) mc->goFrame(FALL, false);
}

void FighterMcCtrler::touchFloor() {
    auto f = fighter();
    if (!f || !f->isAlive || !_mc) return;
    // A copy, because doAction() clears the slots before the label is used up.
    std::optional<std::string> label = _action->touchFloor;
    // A plain fall lands on the default label even if none was set. With neither a label nor a
    // fall nothing happens, and the floor tick asks again next time.
    if (!label && _isFalling) label = std::string(FighterAction::TOUCH_FLOOR_LABEL);
    if (!label) return;
    std::optional<FighterMC::GoFrameDelay> delay;
    if (*label == FighterAction::TOUCH_FLOOR_LABEL) {
        std::weak_ptr<FighterMcCtrler> weak = self<FighterMcCtrler>();
        // doAction() closes every slot, so the default landing reopens the attack one frame later
        // and the recovery can be cut short. Another landing label gets no such help and depends
        // on its own script.
        delay = FighterMC::GoFrameDelay::calling([weak] {
            if (auto m = weak.lock()) m->setAttack();
        }, 1);
    }
    doAction(*label, false, std::move(delay));
    if (effectCtrler) effectCtrler->touchFloor();
    _action->jumpTimes = f->jumpTimes;
    _action->airHitTimes = f->airHitTimes;
    _isTouchFloor = true;
    _isFalling = false;
}

// ---- Attacks, throws, supers and air moves -----------------------------------------

void FighterMcCtrler::startAttack(std::string label) {
    // doAction() leaves the state number alone. Setting it here is what lets isAttackState() allow
    // cancels during the move.
    doAction(label);
    setState(State::ATTACK_ING);
}

void FighterMcCtrler::startSkill(std::string label) {
    doAction(label);
    setState(State::SKILL_ING);
}

void FighterMcCtrler::startCatch(std::string label) {
    // Declining leaves the slots open, so the same tick can still start another move further down
    // the table.
    if (!canCatch()) return;
    doAction(label);
    setState(State::SKILL_ING);
}

// A throw needs a target that is in front, close, nearly level and not staggering from a hit.
bool FighterMcCtrler::canCatch() const {
    auto f = fighter();
    auto target = f->getCurrentTarget();
    if (!target) return false;
    if (auto fighterTarget = std::dynamic_pointer_cast<FighterMain>(target);
        fighterTarget && fighterTarget->actionState == State::HURT_ING)
        return false;
    auto body = f->getBodyArea();
    auto targetBody = target->getBodyArea();
    if (!body || !targetBody) return false;
    double gap = 0;
    // The gap runs between the facing edges: a right edge at 100 and a target's left edge at 101.5
    // give 1.5, which passes. Overlapping bodies give a negative gap and pass as well.
    if (body->x < targetBody->x) {
        if (f->direct() != 1) return false;
        gap = targetBody->x - body->right();
    } else {
        if (f->direct() != -1) return false;
        gap = body->x - targetBody->right();
    }
    return gap < kCatchGap && std::abs(f->y() - target->y()) < kCatchHeight;
}

void FighterMcCtrler::startBisha(std::string label) { startSuper(label, _action->bishaQi, State::BISHA_ING); }

void FighterMcCtrler::startBishaUP(std::string label) { startSuper(label, _action->bishaUPQi, State::BISHA_ING); }

void FighterMcCtrler::startBishaSUPER(std::string label) {
    startSuper(label, _action->bishaSUPERQi, State::BISHA_SUPER_ING);
}

// The qi is paid first, and without it nothing changes. The state is set before doAction(), so
// DO_ACTION listeners already see the super.
void FighterMcCtrler::startSuper(const std::string& label, int cost, int s) {
    if (!fighter()->useQi(cost)) return;
    setState(s);
    doAction(label);
}

// During an action the count is not asked, so a cancel can still hit when it stands at zero. It
// may therefore drop below zero; landing assigns a fresh value and does not add to it.
bool FighterMcCtrler::allowAirAttack() const { return _doingAction || _action->airHitTimes > 0; }

void FighterMcCtrler::startAttackAIR(std::string label) {
    if (!allowAirAttack()) return;
    fighter()->addDamping(0, 3);
    // One air hit is used and all remaining jumps are given up.
    --_action->airHitTimes;
    _action->jumpTimes = 0;
    doAction(label, true);
    setState(State::ATTACK_ING);
}

void FighterMcCtrler::startSkillAIR(std::string label) {
    if (!allowAirAttack()) return;
    // An air skill uses up the remaining air hits at once, unlike an air attack, which takes one.
    _action->airHitTimes = 0;
    _action->jumpTimes = 0;
    doAction(label, true);
    setState(State::SKILL_ING);
}

void FighterMcCtrler::startBishaAIR(std::string label) {
    // The order matters: qi is taken only after the move is known to be allowed. Remaining jumps
    // are not touched here.
    if (!allowAirAttack() || !fighter()->useQi(_action->bishaAIRQi)) return;
    setState(State::BISHA_ING);
    _action->airHitTimes = 0;
    doAction(label, true);
}

// ---- Dashes ------------------------------------------------------------------------

void FighterMcCtrler::startDash(std::string label) {
    auto f = fighter();
    if (!f->hasEnergy(kDashEnergy, true)) return;
    f->useEnergy(kDashEnergy);
    // A held direction turns the fighter before the label starts, because the dash speed follows
    // the facing. With no direction held it dashes the way it faces.
    if (_actionCtrler->moveLEFT())
        f->direct(-1);
    else if (_actionCtrler->moveRIGHT())
        f->direct(1);
    doAction(label);
    setState(State::DASH_ING);
    // Set after doAction(), which turns both hits and gravity back on.
    f->isAllowBeHit = false;
    f->isApplyG = false;
}

void FighterMcCtrler::startAirDash(std::string label) {
    auto f = fighter();
    // Costs more than on the ground and needs a jump in hand; all jumps are gone afterwards, so a
    // second air dash must wait for a refill.
    if (_action->jumpTimes <= 0 || !f->hasEnergy(kAirDashEnergy, true)) return;
    f->useEnergy(kAirDashEnergy);
    doAction(label);
    setState(State::DASH_ING);
    f->isAllowBeHit = false;
    f->isApplyG = false;
    _action->jumpTimes = 0;
}

// ---- Transformation ----------------------------------------------------------------

bool FighterMcCtrler::renderWanKai() {
    // The forms are tried in table order, and the first one asked for decides: if it cannot start,
    // the others are not looked at.
    if (!sourceEnabled()) return false;
    static constexpr struct {
        Input slot;
        Query query;
    } kForms[] = {{I::waiKai, &Ctrl::waiKai}, {I::waiKaiW, &Ctrl::waiKaiW}, {I::waiKaiS, &Ctrl::waiKaiS}};
    for (const auto& form : kForms) {
        if (!((*_actionCtrler).*(form.query))()) continue;
        if (const auto& slot = _action->slot(form.slot)) {
            startWanKai(std::string(*slot));
            return true;
        }
        // With the slot closed, the input may still replace the first attack while its tick count
        // is 0 or 1. This helps when an attack key registers just before the rest of the input;
        // the form's default label is used, as the slot holds none.
        if (_doingAction == ATTACK && _doActionFrame < kWanKaiCancelFrames) {
            startWanKai(std::string(FighterAction::inputSlot(form.slot).defaultLabel));
            return true;
        }
        return false;
    }
    return false;
}

void FighterMcCtrler::startWanKai(const std::string& label) {
    auto f = fighter();
    // The label is checked before the qi, so a clip without this form costs nothing.
    if (!_mc->checkFrame(label) || !f->useQi(kWanKaiQi)) return;
    f->actionState = State::WAN_KAI_ING;
    doAction(label);
    f->isAllowBeHit = false;
}

// ---- Ghost step ----------------------------------------------------------------------

void FighterMcCtrler::startGhostStep(int type) {
    // Type 0 is a step along the ground, 1 a rise and anything else a drop. Qi and energy are both
    // checked before either is spent.
    auto f = fighter();
    if (f->qi < kGhostQi || !f->hasEnergy(kGhostEnergy, true)) return;
    f->useQi(kGhostQi);
    f->useEnergy(kGhostEnergy);
    // Turning comes first, because the ground step takes its direction from the facing.
    faceTarget();
    _ghostStepIng = true;
    _ghostStepFrame = kGhostFrames;
    _ghostType = type;
    f->isAllowBeHit = false;
    f->isCross = true;
    if (effectCtrler) effectCtrler->ghostStep();
    switch (type) {
        case 0:
            f->setVelocity(8 * f->direct(), 0);
            _mc->goFrame(WALK, true);
            break;
        case 1:
            f->setVelocity(0, -12);
            f->setDamping(0, 0.1);
            _mc->goFrame(JUMP, false);
            // The count may pass below zero here; the jump tests compare with zero or less and
            // still refuse.
            --_action->jumpTimes;
            break;
        default:
            f->setVelocity(0, 15);
            _mc->goFrame(FALL, false);
            break;
    }
}

void FighterMcCtrler::renderGhostStep() {
    // A ghost drop also ends as soon as the fighter is below the stage's floor line.
    if (_ghostType == 2 && GameLogic::isTouchBottomFloor(*fighter())) return endGhostStep();
    if (_ghostStepFrame-- > 0) return;
    if (_ghostType != 1) return endGhostStep();
    auto f = fighter();
    // Saved before endGhostStep(), whose idle() may stop the fighter. A speed of -10 left over
    // continues with a damping of 1, so the rise fades out gradually.
    const double v = f->getVecY();
    _action->isJumping = false;
    endGhostStep();
    f->setVelocity(0, v);
    f->setDamping(0, -v / 10);
    // Steering must be allowed after idle(), which clears the action flags.
    _action->airMove = true;
}

// idle() restores what the step changed: the fighter can be hit, no longer passes through, and
// gets the slots for where it now is.
void FighterMcCtrler::endGhostStep() {
    _ghostStepIng = false;
    if (effectCtrler) effectCtrler->endGhostStep();
    faceTarget();
    idle();
}

// ---- Script operations: label changes, motion, launches, carry ------------------------

void FighterMcCtrler::goLabel(const rt::Value& frame, bool isPlay) {
    // Moves the clip alone, leaving slots, state and velocity as they are. A none value is refused
    // here, before it could be turned into text and taken for a label.
    if (frame.isNone()) throw rt::ScriptError("FighterMcCtrler: a go-to needs a label or a frame number");
    auto mc = _mc;
    if (!mc) return;
    const std::string name = frame.toString();
    // A frame number (also as text) goes to that frame; a label must exist, and a missing
    // one leaves the clip and the machine as they are.
    const bool isNumber = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!isNumber && !mc->checkFrame(name)) throw rt::ScriptError("FighterMcCtrler: no frame label " + name);
    mc->goFrame(name, isPlay);
}

void FighterMcCtrler::loop(const rt::Value& frame) { goLabel(frame, true); }

void FighterMcCtrler::gotoAndPlay(const rt::Value& frame) { goLabel(frame, true); }

void FighterMcCtrler::gotoAndStop(const rt::Value& frame) { goLabel(frame, false); }

void FighterMcCtrler::stop() {
    if (_mc) _mc->stopRenderMainAnimate();
}

// x counts along the facing, so a positive value moves forwards on either side.
void FighterMcCtrler::move(double x, double y) {
    auto f = fighter();
    if (!f) return;
    if (x == 0 && y == 0) return stopMove();
    // A horizontal push in the air ends steering, so held keys do not add to the scripted motion.
    if (f->isInAir && x != 0) _action->airMove = false;
    f->setVelocity(x * f->direct(), y);
}

void FighterMcCtrler::movePercent(double x, double y) {
    // Shares are of the fighter's speed: 1.5 at a speed of 6 asks for 9. move() then applies the
    // facing.
    if (auto f = fighter()) move(f->speed * x, f->speed * y);
}

void FighterMcCtrler::stopMove() {
    if (auto f = fighter()) f->setVelocity(0, 0);
}

void FighterMcCtrler::damping(double x, double y) {
    if (auto f = fighter()) f->setDamping(x, y);
}

void FighterMcCtrler::dampingPercent(double x, double y) {
    if (auto f = fighter()) f->setDamping(f->speed * x, f->speed * y);
}

void FighterMcCtrler::isApplyG(bool v) {
    if (auto f = fighter()) f->isApplyG = v;
}

void FighterMcCtrler::addQi(double qi) {
    if (auto f = fighter()) f->addQi(qi);
}

void FighterMcCtrler::fire(const std::string& mcName, const rt::Value& params) {
    launch(FighterEvent::FIRE_BULLET, mcName, params.toObject());
}

void FighterMcCtrler::addAttacker(const std::string& mcName, const rt::Value& params) {
    launch(FighterEvent::ADD_ATTACKER, mcName, params.toObject());
}

// Looks among the attackers of the fighter's own team; no team or no match gives null, which the
// script receives as its value.
rt::Ref<FighterAttackerCtrler> FighterMcCtrler::getAttacker(const std::string& name) const {
    auto f = fighter();
    auto team = f ? f->team() : nullptr;
    if (!team) return nullptr;
    auto attacker = GameCtrl::I()->getAttacker(name, team->id);
    return attacker ? attacker->getCtrler() : nullptr;
}

// Shared by bullets and attackers. event is kept as a bare pointer in the retry below, so it must
// point to text that outlives the call.
void FighterMcCtrler::launch(const char* event, const std::string& mcName, rt::ObjectPtr params) {
    auto f = fighter();
    if (!f || !_mc) return;
    auto child = _mc->getChildByName(mcName);
    // The named child may not be on the current frame yet. The launch is tried again one animation
    // frame later, and so on until the child appears or the fighter or clip is gone.
    if (!child) {
        std::weak_ptr<FighterMcCtrler> weak = self<FighterMcCtrler>();
        f->setAnimateFrameOut([weak, event, mcName, params] {
            if (auto m = weak.lock()) m->launch(event, mcName, params);
        }, 1);
        return;
    }
    if (!params) params = rt::make<rt::Object>();
    auto ctrler = f->getCtrler();
    HitVOPtr hitVO = ctrler && ctrler->hitModel ? ctrler->hitModel->getHitVOByDisplayName(mcName) : nullptr;
    // These keys are written into the params object that travels with the event, replacing values
    // of the same names. An unknown hit is stored as null.
    params->set("mc", rt::Value(child));
    params->set("hitVO", hitVO ? rt::Value(hitVO) : rt::Value(nullptr));
    FighterEventDispatcher::dispatchEvent(f, event, rt::Value(params));
}

void FighterMcCtrler::moveTarget(const rt::Value& params) {
    if (params.isNone()) {
        // Moved out before clear(), so _moveTargetParam is already empty while the carry is being
        // undone.
        if (auto carry = std::move(_moveTargetParam)) carry->clear();
        return;
    }
    auto f = fighter();
    if (!f) return;
    // Accepts a ready-made carry object or builds one from plain params. The target is fixed at
    // this moment and does not follow a later change of target.
    auto carry = params.as<MoveTargetParamVO>();
    if (!carry) carry = rt::make<MoveTargetParamVO>(params);
    carry->setTarget(f->getCurrentTarget());
    _moveTargetParam = std::move(carry);
}

// Without a name or a clip the step gets null in place of a child to follow.
void FighterMcCtrler::renderMoveTarget() {
    auto f = fighter();
    const auto& name = _moveTargetParam->followMcName;
    if (f) _moveTargetParam->step(*f, name.empty() || !_mc ? nullptr : _mc->getChildByName(name));
}

void FighterMcCtrler::justHitToPlay(const std::string& hitid, const rt::Value& frame, bool noIdle, bool inCludeDefense) {
    auto f = fighter();
    auto ctrler = f ? f->getCtrler() : nullptr;
    if (!ctrler) return;
    // When the hit has not landed, noIdle set to true sends the fighter to neutral, and false lets
    // the clip run on.
    if (ctrler->justHit(hitid, inCludeDefense))
        gotoAndPlay(frame);
    else if (noIdle)
        idle();
}

// ---- Hit-target check ----------------------------------------------------------------

void FighterMcCtrler::checkHitTarget() {
    // Starts the armed action when an enemy fighter's body touches the named check rectangle. A
    // missing rectangle skips the tick and leaves the check armed.
    auto f = fighter();
    auto ctrler = f->getCtrler();
    if (!ctrler || !_action->hitTargetChecker) return;
    auto rect = ctrler->getHitCheckRect(*_action->hitTargetChecker);
    if (!rect) return;
    auto targets = f->getTargets();
    if (!targets) return;
    for (const auto& sp : *targets) {
        // Tested on each pass, because doAction() clears slots: after one enemy was met there may
        // be no label left to start.
        if (!_action->hitTarget) return;
        auto enemy = std::dynamic_pointer_cast<FighterMain>(sp);
        if (!enemy) continue;
        auto body = enemy->getBodyArea();
        if (body && body->intersects(*rect)) doAction(std::string(*_action->hitTarget));
    }
}

// ---- Slot setters ------------------------------------------------------------------

void FighterMcCtrler::setMoveLeft() { open(Input::moveLeft, std::nullopt); }
void FighterMcCtrler::setMoveRight() { open(Input::moveRight, std::nullopt); }
void FighterMcCtrler::setMove() {
    setMoveLeft();
    setMoveRight();
}
void FighterMcCtrler::setDefense() { open(Input::defense, std::nullopt); }
void FighterMcCtrler::setJump(std::optional<std::string> action) { open(Input::jump, std::move(action)); }
void FighterMcCtrler::setJumpQuick(std::optional<std::string> action) { open(Input::jumpQuick, std::move(action)); }
void FighterMcCtrler::setJumpDown(std::optional<std::string> action) { open(Input::jumpDown, std::move(action)); }
void FighterMcCtrler::setDash(std::optional<std::string> action) { open(Input::dash, std::move(action)); }
void FighterMcCtrler::setAttack(std::optional<std::string> action) { open(Input::attack, std::move(action)); }
void FighterMcCtrler::setSkill1(std::optional<std::string> action) { open(Input::skill1, std::move(action)); }
void FighterMcCtrler::setSkill2(std::optional<std::string> action) { open(Input::skill2, std::move(action)); }
void FighterMcCtrler::setZhao1(std::optional<std::string> action) { open(Input::zhao1, std::move(action)); }
void FighterMcCtrler::setZhao2(std::optional<std::string> action) { open(Input::zhao2, std::move(action)); }
void FighterMcCtrler::setZhao3(std::optional<std::string> action) { open(Input::zhao3, std::move(action)); }
void FighterMcCtrler::setCatch1(std::optional<std::string> action) { open(Input::catch1, std::move(action)); }
void FighterMcCtrler::setCatch2(std::optional<std::string> action) { open(Input::catch2, std::move(action)); }
void FighterMcCtrler::setBisha(std::optional<std::string> action, std::optional<int> qi) {
    open(Input::bisha, std::move(action), qi);
}
void FighterMcCtrler::setBishaUP(std::optional<std::string> action, std::optional<int> qi) {
    open(Input::bishaUP, std::move(action), qi);
}
void FighterMcCtrler::setBishaSUPER(std::optional<std::string> action, std::optional<int> qi) {
    open(Input::bishaSUPER, std::move(action), qi);
}
void FighterMcCtrler::setAttackAIR(std::optional<std::string> action) { open(Input::attackAIR, std::move(action)); }
void FighterMcCtrler::setSkillAIR(std::optional<std::string> action) { open(Input::skillAIR, std::move(action)); }
void FighterMcCtrler::setBishaAIR(std::optional<std::string> action, std::optional<int> qi) {
    open(Input::bishaAIR, std::move(action), qi);
}

void FighterMcCtrler::setWankai() { _action->openSet(FighterAction::SlotSet::Wankai, labelCheck()); }
// idle() opens this set when the fighter stands; the air set below is opened by startRise() and
// fall().
void FighterMcCtrler::setAllAct() { _action->openSet(FighterAction::SlotSet::Neutral, labelCheck()); }
void FighterMcCtrler::setAirAllAct() { _action->openSet(FighterAction::SlotSet::Air, labelCheck()); }
void FighterMcCtrler::setAirMove(bool v) { _action->airMove = v; }

void FighterMcCtrler::setTouchFloor(std::optional<std::string> action, bool breakAct) {
    std::string label = action ? std::move(*action) : std::string(FighterAction::TOUCH_FLOOR_LABEL);
    // A label the clip lacks changes nothing, so an earlier landing label and its break setting
    // stay in force.
    if (!hasLabel(label)) return;
    _action->touchFloor = std::move(label);
    _action->touchFloorBreakAct = breakAct;
}

void FighterMcCtrler::setHitTarget(const std::string& checker, const std::string& action) {
    // Both parts are needed: the first names the rectangle to test, the second the label to start
    // on contact.
    _action->hitTargetChecker = checker;
    _action->hitTarget = action;
}

// Arms a counter: the next blow makes beHit() start this label instead of taking damage.
void FighterMcCtrler::setHurtAction(const std::string& action) {
    _action->hurtAction = action;
    setState(State::HURT_ACT_ING);
}

// Source and clip are moved out before their own teardown, so code that runs meanwhile already
// finds the fields empty. With the fighter released too, the null tests in the ticks and script
// methods make them return early.
void FighterMcCtrler::destory() {
    if (auto source = std::move(_actionCtrler)) source->destory();
    if (auto mc = std::move(_mc)) mc->destory();
    _action->clear();
    _moveTargetParam.reset();
    _fighter.reset();
    effectCtrler.reset();
}

}  // namespace qarn
