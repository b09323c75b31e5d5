/*
 * Keeps a fighter's gauges, hit bookkeeping, target choice and hurt-break effects, and leaves
 * poses, hurt reactions and attack areas to the controller and its action machine. The logic tick
 * steps the base sprite, then the controllers, then clamps the gauges, while the animation tick
 * runs the burst, armour and substitution countdowns last. Those countdowns are shared state:
 * energyExplode and replaceSkill start them, getCurrentHits reads the burst one, and
 * holdInvincible uses two of them to keep isAllowBeHit false. initlize must come before
 * setActionCtrl, which does nothing without a controller; most other calls also tolerate a missing
 * controller or machine.
 */
#include "fighter/FighterMain.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMC.h"
#include "interfaces/IFighterActionCtrl.h"
#include "rt/ClassSpace.h"
#include "rt/ScriptError.h"

namespace qarn {

RT_REGISTER_CLASS(FighterMain);

namespace {

// Stamina regeneration pause after a use, in animation ticks.
const int kUseEnergyPause = static_cast<int>(std::lround(GameConfig::USE_ENERGY_CD * 30));
// The overload ends once stamina is back above this.
constexpr double kOverloadResume = 30;
// The caps are reached at a power of about 88 for the attacker (15 / 0.17) and at 250 for the
// defender (20 / 0.08). A hit of power 50 gives 8.5 and 4.
constexpr double kAttackerQiRate = 0.17;
constexpr double kAttackerQiMax = 15;
constexpr double kDefenderQiRate = 0.08;
constexpr double kDefenderQiMax = 20;
// Burst: the counter runs 10 ticks, the fighter is back in neutral at 8 and hits with
// the burst area while the counter is below that; super armour lasts 60 ticks.
constexpr int kExplodeFrames = 10;
constexpr int kExplodeIdleFrame = 8;
constexpr int kExplodeSteelFrames = 60;
constexpr int kReplaceSkillFrames = 30;
constexpr double kReplaceSkillMove = 250;

}  // namespace

FighterMain::FighterMain(rt::MovieClipPtr mainMc) : BaseGameSprite(std::move(mainMc)) { ownArea_.reset(); }

// The root is checked before anything is built, so a movie without the hook throws with no
// controller created. The order matters afterwards: the movie receives the controller first,
// initFighter runs next, and only then is its effect controller handed to the buffs.
void FighterMain::initlize() {
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(mc());
    if (!root || !root->hasMethod(MovieContract::SET_FIGHTER_CTRLER)) throw rt::ScriptError(NO_CTRLER_HOOK);
    fighterCtrler_ = rt::make<FighterCtrler>();
    root->call(MovieContract::SET_FIGHTER_CTRLER, {fighterCtrler_});
    fighterCtrler_->initFighter(self<FighterMain>());
    buffCtrler_ = rt::make<FighterBuffCtrler>(self<FighterMain>());
    buffCtrler_->effectCtrler = fighterCtrler_->getEffectCtrl();
    // Scripts reach the buffs as `getBuffCtrl()`; none once the fighter is destroyed.
    method("getBuffCtrl", [this] { return rt::Value(buffCtrler_); });
    method("getCtrler", [this] { return rt::Value(fighterCtrler_); });
    method("getCurrentTarget", [this] { return rt::Value(getCurrentTarget()); });
    method("useEnergy", [this](double v) { useEnergy(v); });
    // A temporary tint by its eight numbers: the four multipliers (red, green, blue,
    // alpha), then the four offsets; a multiplier left out is 1, an offset 0.
    method("changeColor", [this](std::optional<double> rm, std::optional<double> gm, std::optional<double> bm,
                                 std::optional<double> am, std::optional<double> ro, std::optional<double> go,
                                 std::optional<double> bo, std::optional<double> ao) {
        changeColor({rm.value_or(1), gm.value_or(1), bm.value_or(1), am.value_or(1), ro.value_or(0), go.value_or(0),
                     bo.value_or(0), ao.value_or(0)});
    });
    method("resumeColor", [this] { resumeColor(); });
    // Moving the root comes last, so scripts on the frame it enters find the controllers and the
    // methods above in place. A record with startFrame 1 leads to frame 2, the same frame used
    // without a record.
    root->gotoAndStop(rt::Value(data ? data->startFrame + 1 : 2));
}

// The plain fields point straight into this object, so they must not be used after the fighter is
// gone. attackRate goes through its setter instead, because a script's write must also reach the
// hit model.
std::vector<lumo::RecordField> FighterMain::recordFields() {
    using lumo::RecordField;
    return {
        RecordField("hp", &hp),
        RecordField("hpMax", &hpMax),
        RecordField("qi", &qi),
        RecordField("fzqi", &fzqi),
        RecordField("energy", &energy),
        RecordField("speed", &speed),
        RecordField("jumpPower", &jumpPower),
        RecordField("actionState", &actionState),
        RecordField("isSteelBody", &isSteelBody),
        RecordField("isSuperSteelBody", &isSuperSteelBody),
        RecordField("isAllowBeHit", &isAllowBeHit),
        RecordField::constant("isInAir", [this] { return rt::Value(isInAir); }),
        RecordField("defenseRate", &defenseRate),
        RecordField::accessor(
            "attackRate", RecordField::Kind::Number, [this] { return rt::Value(attackRate()); },
            [this](const rt::Value& v) { attackRate(v.toNumber()); }),
    };
}

void FighterMain::setActionCtrl(const std::shared_ptr<IFighterActionCtrl>& ctrler) {
    // An input source given before initlize is dropped, not kept for later.
    if (!fighterCtrler_) return;
    fighterCtrler_->setActionCtrl(ctrler);
    if (ctrler) ctrler->initlize();
}

void FighterMain::render() {
    if (isDestoryed()) return;
    BaseGameSprite::render();
    if (fighterCtrler_) fighterCtrler_->render();
    if (buffCtrler_) buffCtrler_->render();
    // A maximum below 0 (a movie's negative `hp`) leaves the fighter at 0, not at a clamp
    // with its bounds reversed.
    hp = std::max(0.0, std::min(hp, hpMax));
    // The clamps follow the controllers, so whatever those add or take in this tick is already
    // limited when it ends. Between ticks a gauge may lie outside its range, for example qi after
    // a negative addQi.
    qi = std::clamp(qi, 0.0, qiMax);
    fzqi = std::clamp(fzqi, 0.0, fzqiMax);
    holdInvincible();
}

void FighterMain::renderAnimate() {
    if (isDestoryed()) return;
    BaseGameSprite::renderAnimate();
    // Before "FIGHT!" the gauges stand.
    if (!GameCtrl::I()->startCtrl()) {
        regenerateEnergy();
        if (fzqi < fzqiMax) fzqi += GameConfig::FUZHU_QU_ADD_PERFRAME;
    }
    if (fighterCtrler_) fighterCtrler_->renderAnimate();
    countBreakFrames();
}

// Nothing is regained while the pause after a use runs. The overload is tested before the action
// state, so an overloaded fighter gets 0.6 a tick whatever it does; starting from 0 it needs about
// 50 ticks to pass 30.
void FighterMain::regenerateEnergy() {
    if (energyAddGap_ > 0) {
        --energyAddGap_;
        return;
    }
    if (energy >= energyMax) return;
    if (energyOverLoad) {
        energy += 0.6;
        if (energy > kOverloadResume) energyOverLoad = false;
    } else if (actionState == FighterActionState::DEFENCE_ING) {
        // The rates fall with activity: 2 a tick normally, 1.1 in the attack states, 0.8 while
        // guarding. The attack test below is a range, so it depends on the numeric order of the
        // FighterActionState values.
        energy += 0.8;
    } else if (actionState >= FighterActionState::ATTACK_ING && actionState <= FighterActionState::BISHA_SUPER_ING) {
        energy += 1.1;
    } else {
        energy += 2;
    }
}

// Each counter is lowered before it is tested. A burst started at 10 therefore returns to neutral
// on the second tick, at 8, and loses its hit on the tenth, at 0.
void FighterMain::countBreakFrames() {
    if (explodeHitFrame_ > 0) {
        --explodeHitFrame_;
        if (explodeHitFrame_ == kExplodeIdleFrame) idle();
        if (explodeHitFrame_ == 0) {
            explodeHitVO_.reset();
            isAllowBeHit = true;
        }
    }
    if (explodeSteelFrame_ > 0) {
        --explodeSteelFrame_;
        // The armour is set again on every tick of the countdown, so a change made elsewhere lasts
        // only until the next one. The tick that reaches 0 passes false twice and ends it.
        setSteelBody(explodeSteelFrame_ > 0, explodeSteelFrame_ > 0);
    }
    if (replaceSkillFrame_ > 0) {
        --replaceSkillFrame_;
        if (replaceSkillFrame_ == 0) isAllowBeHit = true;
    }
    // One countdown may have just set isAllowBeHit to true while the other still runs; this takes
    // the release back, so the longer protection wins.
    holdInvincible();
}

// Only ever sets the flag to false; the release belongs to countBreakFrames, when a counter
// reaches 0.
void FighterMain::holdInvincible() {
    if (explodeHitFrame_ > 0 || replaceSkillFrame_ > 0) isAllowBeHit = false;
}

FighterMcCtrler* FighterMain::machine() const {
    return fighterCtrler_ && fighterCtrler_->getMcCtrl() ? fighterCtrler_->getMcCtrl().get() : nullptr;
}

void FighterMain::setSteelBody(bool v, bool isSuper) {
    if (auto m = machine()) m->setSteelBody(v, isSuper);
}

void FighterMain::hit(const HitVOPtr& hitvo, const GameSpritePtr& target) {
    BaseGameSprite::hit(hitvo, target);
    lastHitVO = hitvo;
    // Gauge is gained only for hitting another fighter, and not by a hit that isBisha() reports.
    if (hitvo && !hitvo->isBisha() && std::dynamic_pointer_cast<FighterMain>(target))
        addQi(std::min(hitvo->power * kAttackerQiRate, kAttackerQiMax));
    GameLogic::hitTarget(hitvo, self<FighterMain>(), target);
}

void FighterMain::beHit(const HitVOPtr& hitvo, std::optional<rt::Rectangle> hitRect) {
    if (!isAllowBeHit || !hitvo) return;
    // The machine handles the hit first, since the state it leaves decides below whether the hit
    // is recorded as a hurt. A hit that leaves the fighter in another state still fills the gauge
    // but does not count in currentHurtDamage.
    if (auto m = machine()) m->beHit(hitvo, hitRect);
    addQi(std::min(hitvo->power * kDefenderQiRate, kDefenderQiMax));
    if (actionState == FighterActionState::HURT_ING || actionState == FighterActionState::HURT_FLYING)
        currentHurts_.push_back(hitvo);
}

std::vector<HitVOPtr> FighterMain::getCurrentHits() {
    // The burst hit is active while the counter is 7 down to 1. At 9 and 8 the controller's
    // attacks are still the ones returned.
    if (explodeHitVO_ && explodeHitFrame_ > 0 && explodeHitFrame_ < kExplodeIdleFrame) return {explodeHitVO_};
    return fighterCtrler_ ? fighterCtrler_->getCurrentHits() : std::vector<HitVOPtr>{};
}

bool FighterMain::answered(const HitVO& hitvo) const {
    auto machine = fighterCtrler_ ? fighterCtrler_->getMcCtrl() : nullptr;
    return machine && machine->isCountering(hitvo);
}

rt::Maybe<rt::Rectangle> FighterMain::getBodyArea() {
    return fighterCtrler_ ? fighterCtrler_->getBodyArea() : std::nullopt;
}

rt::Maybe<rt::Rectangle> FighterMain::getArea() {
    // The pointer is fetched once, when a body area first exists, and kept. Later calls read that
    // same rectangle without asking whether the fighter has a body area now, so this can give an
    // area when getBodyArea gives none.
    if (!area_ && fighterCtrler_ && fighterCtrler_->getBodyArea()) area_ = fighterCtrler_->cachedRect("body");
    if (!area_) return std::nullopt;
    return *area_;
}

// Without a hit model, before initlize for instance, only the base class receives the rate.
void FighterMain::attackRate(double v) {
    BaseGameSprite::attackRate(v);
    if (fighterCtrler_ && fighterCtrler_->hitModel) fighterCtrler_->hitModel->setPowerRate(v);
}

void FighterMain::colorTransform(std::optional<rt::ColorTransform> ct) {
    colorTransform_ = std::move(ct);
    resumeColor();
}

void FighterMain::changeColor(const rt::ColorTransform& ct) {
    if (mc()) mc()->colorTransform = ct;
}

// Goes back to the stored tint, not to the colours shown before changeColor; without a stored tint
// that is the identity.
void FighterMain::resumeColor() { changeColor(colorTransform_.value_or(rt::ColorTransform{})); }

int FighterMain::currentHurtDamage() const {
    int sum = 0;
    for (const auto& h : currentHurts_) sum += h->getDamage();
    return sum;
}

rt::Ref<HitVO> FighterMain::getLastHurtHitVO() const { return currentHurts_.empty() ? nullptr : currentHurts_.back(); }

bool FighterMain::hurtBreakHit() const {
    return std::any_of(currentHurts_.begin(), currentHurts_.end(), [](const HitVOPtr& h) { return h->isBreakDef; });
}

// Swapping with an empty vector also frees the storage, which clear() would keep.
void FighterMain::clearHurtHits() { std::vector<HitVOPtr>().swap(currentHurts_); }

rt::Ref<FighterMC> FighterMain::getMC() const {
    return fighterCtrler_ ? fighterCtrler_->getFighterMc() : nullptr;
}

// None means there are no target teams, while an empty list means the teams have nobody alive.
// Null teams are skipped.
rt::Maybe<std::vector<GameSpritePtr>> FighterMain::getTargets() const {
    if (targetTeams.empty()) return std::nullopt;
    std::vector<GameSpritePtr> targets;
    for (const auto& team : targetTeams) {
        if (!team) continue;
        auto alive = team->getAliveChildren();
        targets.insert(targets.end(), alive.begin(), alive.end());
    }
    return targets;
}

// A living target is returned at once, even if a better one has appeared. Otherwise the lowest
// rank wins: 0 for a living fighter, 1 for another living sprite, 2 for the rest with a body area,
// 5 without one. Ties keep the first in team order, because only a strictly lower rank replaces
// the best. When there is nothing to choose from, the old target is returned, which may be null.
rt::Ref<IGameSprite> FighterMain::getCurrentTarget() {
    auto cached = currentTarget_.lock();
    if (auto base = std::dynamic_pointer_cast<BaseGameSprite>(cached); base && base->isAlive) return cached;
    auto targets = getTargets();
    if (!targets) return cached;
    auto rank = [](const GameSpritePtr& sp) {
        if (!sp->getBodyArea()) return 5;
        auto base = std::dynamic_pointer_cast<BaseGameSprite>(sp);
        if (base && base->isAlive) return std::dynamic_pointer_cast<FighterMain>(sp) ? 0 : 1;
        return 2;
    };
    GameSpritePtr best;
    int bestRank = 0;
    for (const auto& sp : *targets) {
        if (!sp) continue;
        const int r = rank(sp);
        if (!best || r < bestRank) {
            best = sp;
            bestRank = r;
        }
    }
    if (!best) return cached;
    // A knock-out ends the round: the knocked-out fighter stays the target until a fighter
    // stands on its side again, rather than a bullet or an attack clip left standing there
    // (which would hold the aim into the next rounds), also when a script of its side gives
    // it HP back meanwhile. A fighter with HP left that a script takes out of the choice for
    // a moment passes the aim on as ranked.
    if (auto out = std::dynamic_pointer_cast<FighterMain>(cached); bestRank != 0 && out && (out->hp <= 0 || out->knockedOut))
        return cached;
    // Held weakly, so aiming at a sprite does not keep it in existence.
    currentTarget_ = best;
    return best;
}

void FighterMain::jump() {
    _g = 0;
    // Up is negative y. Any horizontal speed is dropped: with jumpPower 15 the velocity becomes
    // (0, -15).
    setVelocity(0, -jumpPower);
    setDamping(0, 0.5);
}

// With 10 stamina and a cost of 40 the answer is no, unless allowOverflow is set and the fighter
// is not overloaded. Spending it then takes useEnergy below 0, which starts the overload and rules
// out a second overdraft.
bool FighterMain::hasEnergy(double v, bool allowOverflow) const {
    return energy >= v || (allowOverflow && !energyOverLoad);
}

// Does not check the cost, so callers ask hasEnergy first when a use may be refused. Reaching
// exactly 0 is no overload, and each use restarts the regeneration pause.
void FighterMain::useEnergy(double v) {
    energy -= v;
    energyAddGap_ = kUseEnergyPause;
    if (energy < 0) {
        energy = 0;
        energyOverLoad = true;
    }
}

// Tests and spends in one call; when it returns false, qi is unchanged.
bool FighterMain::useQi(double v) {
    if (qi < v) return false;
    qi -= v;
    return true;
}

void FighterMain::addQi(double v) { qi = std::min(qi + v, qiMax); }

void FighterMain::sayIntro() {
    if (auto m = machine()) m->sayIntro();
}

void FighterMain::win() {
    if (auto m = machine()) m->doWin();
}

void FighterMain::lose() {
    if (auto m = machine()) m->doLose();
}

void FighterMain::idle() {
    // A fighter set up for a new round in mid-flight does not finish last round's fall.
    if (auto wrapper = getMC()) wrapper->stopHurtFly();
    if (auto m = machine()) m->idle();
}

std::optional<rt::Rectangle> FighterMain::getHitRange(std::string_view rangeId) {
    return fighterCtrler_ ? fighterCtrler_->getHitRange(rangeId) : std::nullopt;
}

// Starts both countdowns that countBreakFrames runs down: 10 ticks for the hit and 60 for the
// armour, so the armour outlasts the hit by 50.
void FighterMain::energyExplode() {
    if (fighterCtrler_ && fighterCtrler_->getEffectCtrl()) fighterCtrler_->getEffectCtrl()->energyExplode();
    setSteelBody(true, true);
    explodeHitVO_ = rt::make<HitVO>();
    explodeHitVO_->power = 50;
    // The push follows the facing, 15 to the right or -15 to the left.
    explodeHitVO_->hitx = 15 * direct();
    explodeHitVO_->hitType = 5;
    explodeHitVO_->hurtType = 1;
    // Fixed where the burst starts and not moved with the fighter. At (400, 500) it covers x from
    // 300 to 500 and y from 300 to 510.
    explodeHitVO_->currentArea = rt::Rectangle{x() - 100, y() - 200, 200, 210};
    explodeHitFrame_ = kExplodeFrames;
    explodeSteelFrame_ = kExplodeSteelFrames;
    holdInvincible();
}

void FighterMain::replaceSkill() {
    if (fighterCtrler_ && fighterCtrler_->getEffectCtrl()) fighterCtrler_->getEffectCtrl()->replaceSkill();
    replaceSkillFrame_ = kReplaceSkillFrames;
    move(kReplaceSkillMove * direct());
    idle();
    // The base versions are called by name, so the sprite is stepped at once without an extra tick
    // for the gauges, the controllers or the countdowns.
    BaseGameSprite::render();
    BaseGameSprite::renderAnimate();
    // The jump can carry the fighter past its target, so the facing is worked out afterwards. From
    // x 300 facing right it lands near 550; a target at 450 is now behind it, and it turns to -1.
    if (auto target = getCurrentTarget()) direct(x() < target->x() ? 1 : -1);
    // Repeated after idle and the base steps, so the fighter leaves this call unhittable even if
    // one of them set the flag.
    holdInvincible();
}

bool FighterMain::hasWankai() {
    auto wrapper = getMC();
    return wrapper && wrapper->checkFrame("万解");
}

void FighterMain::die() {
    hp = 0;
    isAlive = false;
    knockedOut = true;
    // Knocked out, it holds no super screen.
    EffectCtrl::I()->endSuperScreenOf(self<FighterMain>());
    // A fighter already in a hurt state, or dead, keeps its current sequence; only one caught in
    // another state has to be made to fall. The flags above are set in either case.
    if (FighterActionState::isHurting(actionState) || actionState == FighterActionState::DEAD) return;
    if (auto wrapper = getMC()) wrapper->playHurtDown();
}

// HP is not restored here: after die it is still 0 unless the caller sets it.
void FighterMain::relive() {
    isAlive = true;
    knockedOut = false;
    idle();
}

// With dispose false nothing is released and the fighter stays usable.
void FighterMain::destory(bool dispose) {
    if (!dispose) return;
    // The member is emptied before the controller is torn down, so a call coming back during the
    // teardown finds no controller, and a second destory does not tear it down again. The buffs
    // are handled the same way.
    if (auto ctrler = std::move(fighterCtrler_)) ctrler->destory();
    if (auto root = std::dynamic_pointer_cast<rt::MovieClip>(mc())) {
        root->filters.clear();
        root->gotoAndStop(rt::Value(1));
    }
    if (auto buffs = std::move(buffCtrler_)) buffs->destory();
    targetTeams.clear();
    currentTarget_.reset();
    clearHurtHits();
    explodeHitVO_.reset();
    area_.reset();
    // The base class goes last, because the steps above still need mc().
    BaseGameSprite::destory(true);
}

}  // namespace qarn
