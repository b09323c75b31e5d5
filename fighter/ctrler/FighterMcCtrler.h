#pragma once
// The action machine of one fighter (`$mc_ctrler` in fighter movies). Each logic tick it
// asks its decision source one question per open action slot and starts the first action
// whose input arrives, by playing that action's label on the character clip (through the
// clip wrapper) and setting the fighter's action state; the movie's frame scripts then
// move the fighter, open follow-up slots and end the action with `endAct` and `idle`.
//
// It covers neutral, walking, guarding (set-up, turning and release), jumps with their
// rise, peak and fall, landing, air moves, dashes, attacks, skills, throws, supers with
// their qi costs, the assist call, transformation and ghost steps, and the intro, win and
// lose poses, and what a hit does: counter stance, guarded hits with block-stun, guard
// breaks, armour hits, stagger and knock-down with the wake-up jump and the hurt break.
// While the fighter is staggered, knocked down or in block-stun the ticks read no other
// input. After a hit the fighter stays unhittable for the hit gap (animation ticks).
//
// A slot setter opens its slot with the given label, or the slot's default label, only
// when the character clip has that label (the clip wrapper traces a missing label once);
// otherwise the slot stays as it was. Walking and guarding slots take no label check.
//
//   machine->setActionCtrler(keys);
//   machine->render();                    // every logic tick, after the fighter moved
//   machine->renderAnimate();             // every animation tick; frame scripts run here
//   machine->setBisha("必杀", 50);        // from a script: the super opens and costs 50 qi
//   machine->call("movePercent", {1.5});  // the same operations by name
//
// Scripts reach the operations directly and by name (`call`); a by-name call of a member
// the machine lacks (`shine`, `setWanKai`, `getTargetState`, ...) raises rt::ScriptError
// and ends that script. The by-name members hold the machine weakly.
#include <memory>
#include <optional>
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/FighterMC.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/models/HitVO.h"
#include "fighter/vos/MoveTargetParamVO.h"
#include "lumo/utils/IRecord.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class FighterAttackerCtrler;
class FighterMain;
class IFighterActionCtrl;

class FighterMcCtrler : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterMcCtrler")

    static constexpr const char* STAND = "站立";
    static constexpr const char* DESTROYED = "FighterMcCtrler :: the action machine was destroyed";

    explicit FighterMcCtrler(const std::shared_ptr<FighterMain>& fighter);
    // Registers the script members by name; rt::make runs it.
    void init();

    // The fighter's effect controller, set before the movie's hook receives the machine;
    // also by name (a declared property, as every field below recordFields lists).
    rt::Ref<FighterEffectCtrl> effectCtrler;
    std::vector<lumo::RecordField> recordFields() override;

    // The decision source; the machine destroys it with itself.
    void setActionCtrler(std::shared_ptr<IFighterActionCtrl> ctrler);
    const std::shared_ptr<IFighterActionCtrl>& getActionCtrler() const { return _actionCtrler; }
    // Installs the character clip wrapper (the machine owns it from here on) and goes to
    // neutral on it.
    void setMc(std::shared_ptr<FighterMC> mc);
    const rt::Ref<FighterMC>& getFighterMc() const { return _mc; }
    std::shared_ptr<FighterMain> fighter() const { return _fighter.lock(); }

    // The slots record, for the machine's whole life.
    const FighterActionPtr& getAction() const { return _action; }
    // The running air action's label, else the running action's label.
    std::optional<std::string> getCurAction() const;

    // The logic tick and the animation tick.
    void render();
    void renderAnimate();
    // The rise and peak of a jump; called from the animation tick.
    void renderJumpAnimate();

    // Neutral. On the floor "站立" is held with every ground slot open and the counters
    // refilled, and any other label plays with no slot open; in the air the fighter falls.
    // A super-move or transformation screen the fighter holds ends with the move (also
    // when the move is cut short by a hit or a knock-down), save the one a form switch
    // hands to the new form's clip.
    virtual void idle(const std::string& frame = STAND);
    // Ends the active part of the action: every slot closed, state 40, armour off, the
    // carry dropped (the target's gravity stays as it is); the label goes on playing until
    // the movie calls idle.
    void endAct();
    // Landing: plays the landing label as a new action. The clip wrapper calls it when a
    // fighter that fell where it stood comes to lie.
    virtual void touchFloor();

    void sayIntro();
    void doWin();
    void doLose();

    // Armour: a glow in white, or yellow for super armour, while it is on.
    void setSteelBody(bool v, bool isSuper = false);
    // The dash label's motion: `speed` x speedPlus toward the facing, passing through other
    // sprites and unhittable, until dashStop damps it by loseSpdPercent of its speed and
    // hands the fighter back to state 0 with every slot closed.
    void dash(double speedPlus = 3);
    void dashStop(double loseSpdPercent = 0.5);

    void setMoveLeft();
    void setMoveRight();
    void setMove();
    void setDefense();
    void setJump(std::optional<std::string> action = std::nullopt);
    void setJumpQuick(std::optional<std::string> action = std::nullopt);
    void setJumpDown(std::optional<std::string> action = std::nullopt);
    void setDash(std::optional<std::string> action = std::nullopt);
    void setAttack(std::optional<std::string> action = std::nullopt);
    void setSkill1(std::optional<std::string> action = std::nullopt);
    void setSkill2(std::optional<std::string> action = std::nullopt);
    void setZhao1(std::optional<std::string> action = std::nullopt);
    void setZhao2(std::optional<std::string> action = std::nullopt);
    void setZhao3(std::optional<std::string> action = std::nullopt);
    void setCatch1(std::optional<std::string> action = std::nullopt);
    void setCatch2(std::optional<std::string> action = std::nullopt);
    // The supers also set their qi cost (100, 100, 300 and 100 when none is given).
    void setBisha(std::optional<std::string> action = std::nullopt, std::optional<int> qi = std::nullopt);
    void setBishaUP(std::optional<std::string> action = std::nullopt, std::optional<int> qi = std::nullopt);
    void setBishaSUPER(std::optional<std::string> action = std::nullopt, std::optional<int> qi = std::nullopt);
    void setAttackAIR(std::optional<std::string> action = std::nullopt);
    void setSkillAIR(std::optional<std::string> action = std::nullopt);
    void setBishaAIR(std::optional<std::string> action = std::nullopt, std::optional<int> qi = std::nullopt);
    // The three transformation slots, each where its label exists.
    void setWankai();
    // Every ground slot, in the machine's order.
    void setAllAct();
    // The air slots, and air steering allowed.
    void setAirAllAct();
    void setAirMove(bool v);
    // The label played as a new action on the next landing; breakAct: whether the landing
    // breaks a running air action.
    void setTouchFloor(std::optional<std::string> action = std::nullopt, bool breakAct = true);
    // No label check: the label plays once the child named `checker` touches an enemy.
    void setHitTarget(const std::string& checker, const std::string& action);
    // Counter stance (no label check): the next hit plays the label; state 16 at once.
    void setHurtAction(const std::string& action);

    // A hit reaching the fighter: counter stance, guard, armour or hurt, in that order.
    // Effects show only when the hit rectangle is given.
    void beHit(const HitVOPtr& hitvo, std::optional<rt::Rectangle> hitRect = std::nullopt);
    // The counter move a counter stance started for this hit still runs: the blow it answers,
    // its box still up (or held by the counter's own super screen), strikes it no more, unless
    // the counter move has armed its stance again.
    bool isCountering(const HitVO& hitvo) const;
    // Knock-down flight pushed by (x x facing, y), without the stagger frame first.
    void hurtFly(double x, double y);

    // Label changes on the character clip: state, slots and the running action stay, so
    // the machine goes on believing the earlier action runs. `frame` is a label or a frame
    // number (also as text); a label the clip lacks, or none, raises rt::ScriptError.
    // loop and gotoAndPlay play from there; gotoAndStop holds there.
    void loop(const rt::Value& frame);
    void gotoAndPlay(const rt::Value& frame);
    void gotoAndStop(const rt::Value& frame);
    // The character clip's own timeline stands still (its children go on) until the next
    // label change.
    void stop();

    // Velocity (x along the facing, y) in pixels per animation tick, damping cleared; both
    // 0 stops. A horizontal move in the air ends air steering.
    void move(double x = 0, double y = 0);
    // move by multiples of `speed`.
    void movePercent(double x = 0, double y = 0);
    void stopMove();
    // The base sprite's damping, as given or in multiples of `speed`.
    void damping(double x = 0, double y = 0);
    void dampingPercent(double x = 0, double y = 0);
    void isApplyG(bool v);
    // The fighter's qi gain (negative allowed), capped at its maximum.
    void addQi(double qi);

    // Launches the child clip `mcName` of the character clip: the options object (a new
    // one for none) gets `mc` and `hitVO` (the definition by display name) and goes out
    // with "FIRE_BULLET" (a bullet) or "ADD_ATTACKER" (an attack sub-sprite) for this
    // fighter. While the child is missing the call is tried again on every animation tick,
    // with the same options object.
    void fire(const std::string& mcName, const rt::Value& params = rt::Value());
    void addAttacker(const std::string& mcName, const rt::Value& params = rt::Value());
    // The controller of the fight's attack sub-sprite named `name` in this fighter's team;
    // none when there is no such sprite (or no fight, or no team).
    rt::Ref<FighterAttackerCtrler> getAttacker(const std::string& name) const;
    // With options ({x, y, followmc, speed}): carries the current target from now on, each
    // logic tick, toward the child `followmc` of the character clip (or the stage point
    // x, y); the target stops at once. With none: ends the carry and gives the target its
    // gravity back; nothing without a carry.
    void moveTarget(const rt::Value& params = rt::Value());
    const std::shared_ptr<MoveTargetParamVO>& getMoveTargetParam() const { return _moveTargetParam; }
    // Plays `frame` (as gotoAndPlay) when the fighter controller's justHit(hitid,
    // inCludeDefense) answers true; on a miss returns to neutral only with noIdle.
    void justHitToPlay(const std::string& hitid, const rt::Value& frame, bool noIdle = false,
                       bool inCludeDefense = false);

    // Destroys the decision source and the clip wrapper, and drops the fighter and the
    // effect controller.
    virtual void destory();

private:
    using Input = FighterAction::Input;
    using Query = bool (IFighterActionCtrl::*)();
    using Start = void (FighterMcCtrler::*)(std::string);
    // One input the machine reads: the slot, the question, what starts when both agree.
    struct Entry {
        Input slot;
        Query query;
        Start start;
    };

    void defineScriptMembers();
    // The label test of the installed clip wrapper; no label exists without one.
    bool hasLabel(const std::string& label) const;
    FighterAction::LabelCheck labelCheck() const;
    void open(Input in, std::optional<std::string> action, std::optional<int> qi = std::nullopt);
    bool sourceEnabled() const;
    // Runs the entries in order; each asks only while its slot is open.
    void runEntries(const Entry* first, const Entry* last);
    void setState(int state) const;
    int state() const;
    void faceTarget() const;

    void doAction(const std::string& label, bool airAct = false,
                  std::optional<FighterMC::GoFrameDelay> delayParam = std::nullopt);
    void renderFloorAction();
    void renderAirAction();
    bool renderWanKai();
    void checkHitTarget();
    void renderAutoDirect();

    void startMove(std::string label);
    void renderMove();
    void renderAirMove();
    void startDefense(std::string label);
    // The guard set-up; during block-stun the slots stay and the guard stays active.
    void setupDefense(bool inBlockStun);
    void renderDefenseTurn();
    void renderDefense();
    // Guarded hits and what a hit does otherwise.
    bool isHitFromBehind(const HitVO& hitvo) const;
    void pushBackAttacker(const HitVO& hitvo) const;
    // Raises "DIE" when the fighter was alive and the fight rules now find it dead.
    bool checkDie() const;
    // The fighter or the clip is gone: a listener or a script destroyed the fighter.
    bool detached() const { return !_mc || _fighter.expired(); }
    // One go-to of a script's label operation.
    void goLabel(const rt::Value& frame, bool isPlay);
    void launch(const char* event, const std::string& mcName, rt::ObjectPtr params);
    void renderMoveTarget();
    // The screen the fighter holds, if any, ends: it left the move that opened it.
    void leaveSuperScreen();
    void doHurt(const HitVOPtr& hitvo, const std::optional<rt::Rectangle>& hitRect);
    void doDefenseHit(const HitVOPtr& hitvo, const std::optional<rt::Rectangle>& hitRect);
    void doBreakDefense(const HitVOPtr& hitvo, const std::optional<rt::Rectangle>& hitRect);
    void doSteelHurt(const HitVOPtr& hitvo, const std::optional<rt::Rectangle>& hitRect);
    void setBeHitGap(int frames);
    void playVoice(int id, double rate) const;
    void renderBeHitGap();
    void renderHurtHold();
    void renderDefenseHit();
    void renderHurtBreak();
    void renderHurtDown();
    void doHurtDownJump();

    void startJump(std::string label);
    void startAirJump(std::string label);
    void startRise();
    void startJumpDown(std::string label);
    void fall();

    void startAttack(std::string label);
    void startSkill(std::string label);
    void startCatch(std::string label);
    bool canCatch() const;
    void startBisha(std::string label);
    void startBishaUP(std::string label);
    void startBishaSUPER(std::string label);
    void startSuper(const std::string& label, int cost, int state);
    bool allowAirAttack() const;
    void startAttackAIR(std::string label);
    void startSkillAIR(std::string label);
    void startBishaAIR(std::string label);
    void startDash(std::string label);
    void startAirDash(std::string label);
    void startWanKai(const std::string& label);

    void startGhostStep(int type);
    void renderGhostStep();
    void endGhostStep();

    static const Entry kFloorEntries[];
    static const Entry kAirEntries[];

    std::shared_ptr<IFighterActionCtrl> _actionCtrler;
    rt::Ref<FighterMC> _mc;
    std::weak_ptr<FighterMain> _fighter;
    std::optional<std::string> _doingAction;
    // Actions started so far, and the hit a counter answered with the one it started.
    int _actionsStarted = 0;
    std::weak_ptr<HitVO> _counteredHit;
    int _counterAction = 0;
    std::optional<std::string> _doingAirAction;
    bool _isFalling = false;
    int _jumpDelayFrame = 0;
    int _doActionFrame = 0;
    bool _isTouchFloor = true;
    bool _isDefense = false;
    int _defenseFrameDelay = 0;
    bool _ghostStepIng = false;
    int _ghostStepFrame = 0;
    int _autoDirectFrame = 0;
    int _justDefenseFrame = 0;
    int _ghostType = 0;
    bool _justHurtResume = false;
    // Set while a new clip is installed (setMc).
    bool _keepSuperScreen = false;
    int _hurtHoldFrame = 0;
    int _defenseHoldFrame = 0;
    int _beHitGap = 0;
    int _hurtDownFrame = 0;
    std::shared_ptr<MoveTargetParamVO> _moveTargetParam;
    const FighterActionPtr _action = rt::make<FighterAction>();
};

using FighterMcCtrlerPtr = std::shared_ptr<FighterMcCtrler>;

}  // namespace qarn
