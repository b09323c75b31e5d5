/*
 * Plays the fight's visual effects and the pauses, slow motion and dark screens that go with them.
 * Callers start an effect or a screen; render, called once a frame, then moves everything on,
 * counts the timers down and tells GameCtrl to resume when one runs out. While GameCtrl is paused,
 * sprites in animateList_ and logicList_ are still driven from here, and those lists also decide
 * when a screen may end. initlize must come before a fight's effects, as it makes manager_ and
 * sets gameStage_, and destory clears both, after which most calls do nothing.
 */
#include "ctrl/EffectCtrl.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/EffectModel.h"
#include "data/HitType.h"
#include "ctrl/GameLogic.h"
#include "ctrl/SoundCtrl.h"
#include "fighter/Assister.h"
#include "fighter/FighterMain.h"
#include "rt/ClassSpace.h"
#include "views/effects/BuffEffectView.h"

namespace qarn {

RT_REGISTER_CLASS(EffectCtrl);

EffectCtrl* EffectCtrl::I() {
    static const std::shared_ptr<EffectCtrl> instance = rt::make<EffectCtrl>();
    return instance.get();
}

// One callback shared by all views: a view that ends passes itself in and is taken out of views_
// by address.
EffectCtrl::EffectCtrl()
    : dropView_(std::make_shared<const std::function<void(EffectView&)>>([this](EffectView& v) {
          std::erase_if(views_, [&v](const EffectViewPtr& p) { return p.get() == &v; });
      })) {}

// The number of frames skipped between two animation ticks, for animations made at 30 a second.
// With FPS_GAME at 60, rate 1 gives 60 / 30 - 1 = 1, so every second frame ticks, and rate 2 gives
// 60 / 15 - 1 = 3, every fourth. Rounding up keeps the animation from running faster than
// intended.
int EffectCtrl::defaultTickGap(double rate) {
    return static_cast<int>(std::ceil(GameConfig::FPS_GAME / (30.0 / rate))) - 1;
}

void EffectCtrl::initlize(const GameStatePtr& gameStage, const rt::SpritePtr& effectLayer) {
    manager_ = rt::make<EffectManager>();
    // A fight built without its loading screen draws what that screen would have.
    while (EffectModel::I()->drawAhead()) {
    }
    gameStage_ = gameStage;
    effectLayer_ = effectLayer;
    views_.clear();
    shines_.clear();
    shadows_.clear();
    filters_.clear();
    animateList_.clear();
    logicList_.clear();
    if (blackBack_) blackBack_->destory();
    blackBack_ = rt::make<BlackBackView>();
    replace_ = {};
    explode_ = {};
    freezeOver_.clear();
    freezeFrame_ = 0;
    shakeX_ = {};
    shakeY_ = {};
    // Timers and gaps are put back as well, so a slow motion left from an earlier fight does not
    // carry over.
    tickGap_ = defaultTickGap(1);
    tickCounter_ = 0;
    slowDownFrame_ = 0;
}

// Without manager_ and gameStage_, later calls to doEffectVO, shine or startFilter return at once.
void EffectCtrl::destory() {
    if (manager_) manager_->destory();
    manager_.reset();
    for (auto& t : shadows_) t->destory();
    shadows_.clear();
    if (blackBack_) {
        blackBack_->fadOut();
        blackBack_->destory();
    }
    blackBack_.reset();
    filters_.clear();
    animateList_.clear();
    logicList_.clear();
    replace_ = {};
    explode_ = {};
    views_.clear();
    shines_.clear();
    freezeOver_.clear();
    freezeFrame_ = 0;
    shakeX_ = {};
    shakeY_ = {};
    tickCounter_ = 0;
    slowDownFrame_ = 0;
    gameStage_.reset();
    effectLayer_.reset();
}

// The order matters: timers first, then views each frame, then the slower animation tick, then the
// skill screens and the sprites that keep their logic during a pause.
void EffectCtrl::render() {
    if (freezeEnabled && freezeFrame_ > 0 && --freezeFrame_ == 0) {
        // The list is moved out first, so a callback that registers another one adds it for the
        // next freeze and does not change the list being walked. The fight resumes only after all
        // of them have run.
        auto calls = std::move(freezeOver_);
        freezeOver_.clear();
        for (auto& call : calls) call();
        GameCtrl::I()->resume();
    }
    if (slowDownFrame_ > 0 && --slowDownFrame_ == 0) slowDownResume();

    // This loop and the ones below walk copies, because a view may drop itself from the member
    // list while it is being rendered.
    for (auto shines = shines_; auto& s : shines) s->render();
    for (auto views = views_; auto& v : views) v->render();

    bool tick = true;
    if (tickGap_ > 0) {
        // With a gap of 1 the counter goes 0, 1, 0, so one frame is skipped and the next ticks.
        // Comparing with >= also covers a gap that shrinks in the middle of a count, when slow
        // motion ends.
        if (tickCounter_ >= tickGap_) {
            tickCounter_ = 0;
        } else {
            ++tickCounter_;
            tick = false;
        }
    }
    if (tick) {
        for (auto views = views_; auto& v : views) v->renderAnimate();
        for (auto shadows = shadows_; auto& t : shadows) t->render();
        for (auto kept = animateList_; auto& sp : kept) sp->renderAnimate();
        if (blackBack_) blackBack_->renderAnimate();
        // The shake moves the whole fight screen, and at the animation rate, so its length in real
        // time stretches with tickGap_.
        if (gameStage_) {
            shakeStep(shakeX_, gameStage_->x);
            shakeStep(shakeY_, gameStage_->y);
        }
    }
    renderSkillScreens();
    // ghostStep lists sprites here so that they keep moving while GameCtrl is paused. The position
    // is corrected after each one's own step.
    for (auto kept = logicList_; auto& sp : kept) {
        sp->render();
        GameLogic::fixGameSpritePosition(*sp);
    }
}

namespace {
// Ignores null and sprites already listed, so a single erase is enough to take a sprite off.
void addOnce(std::vector<GameSpritePtr>& list, const GameSpritePtr& sp) {
    if (sp && std::find(list.begin(), list.end(), sp) == list.end()) list.push_back(sp);
}
}  // namespace

void EffectCtrl::addAnimateSprite(const GameSpritePtr& sp) { addOnce(animateList_, sp); }

void EffectCtrl::removeAnimateSprite(const GameSpritePtr& sp) { std::erase(animateList_, sp); }

void EffectCtrl::addLogicSprite(const GameSpritePtr& sp) { addOnce(logicList_, sp); }

void EffectCtrl::removeLogicSprite(const GameSpritePtr& sp) { std::erase(logicList_, sp); }

void EffectCtrl::runView(const EffectViewPtr& view) {
    view->addRemoveBack(dropView_);
    views_.push_back(view);
}

void EffectCtrl::doEffectById(const std::string& id, double x, double y, int direct, const GameSpritePtr& target) {
    if (auto effect = EffectModel::I()->getEffect(id)) doEffectVO(effect, x, y, direct, target);
}

// The view is started and listed before the side effects, so it already exists when freeze or
// slowDown acts on the fight. The chained special effect needs a FighterMain as target; for any
// other target it is skipped.
void EffectCtrl::doEffectVO(const EffectVOPtr& effect, double ex, double ey, int direct, const GameSpritePtr& target) {
    if (!effect || !manager_) return;
    auto view = manager_->getEffectView(effect);
    view->start(ex, ey, direct);
    runView(view);
    if (effectLayer_) effectLayer_->addChild(view->display);

    if (effect->freeze > 0) freeze(effect->freeze);
    if (effect->shake)
        shake(effect->shakeValue("x"), effect->shakeValue("y"), static_cast<int>(effect->shakeValue("time")));
    if (effect->shine) shine(effect->shineColor(), effect->shineAlpha());
    if (effect->slowDown) slowDown(effect->slowDownRate(), static_cast<int>(effect->slowDownTime()));
    if (target) view->setTarget(target);
    if (effect->specialEffectId)
        if (auto fighter = std::dynamic_pointer_cast<FighterMain>(target)) doSpecialEffect(*effect->specialEffectId, fighter);
}

// Faces 1 unless the effect follows its attacker, and also when the hit has no owner.
int EffectCtrl::sparkDirect(const EffectVO& effect, const HitVO& hitvo) {
    if (!effect.followDirect) return 1;
    auto owner = hitvo.owner();
    return owner ? owner->direct() : 1;
}

namespace {
double centreX(const rt::Rectangle& r) { return r.x + r.width / 2; }
double centreY(const rt::Rectangle& r) { return r.y + r.height / 2; }
}  // namespace

// The spark appears at the middle of the overlap: x 100 with width 40 gives 120.
void EffectCtrl::doHitEffect(const HitVOPtr& hitvo, const rt::Rectangle& hitRect, const GameSpritePtr& target) {
    if (!hitvo || !manager_) return;
    auto effect = manager_->getEffectVOByHitVO(hitvo);
    if (!effect) return;
    doEffectVO(effect, centreX(hitRect), centreY(hitRect), sparkDirect(*effect, *hitvo), target);
}

void EffectCtrl::doDefenseEffect(const HitVOPtr& hitvo, const rt::Rectangle& hitRect, int defenseType,
                                 const GameSpritePtr& target) {
    if (!hitvo) return;
    int type = hitvo->hitType;
    // With defenseType 1 the KAN types borrow the guard effect of the matching DA types; hitvo
    // itself is not changed.
    if (defenseType == 1) {
        if (type == HitType::KAN) type = HitType::DA;
        if (type == HitType::KAN_HEAVY) type = HitType::DA_HEAVY;
    }
    auto effect = EffectModel::I()->getDefenseEffect(type);
    if (!effect) return;
    // A record with pow shakes up and down only. The values are written into the record itself,
    // but pow stays as it is, so doing this again on the next guard gives the same result.
    if (effect->shake && effect->shakeValue("pow") != 0) {
        effect->shake->set("x", 0);
        effect->shake->set("y", effect->shakeValue("pow"));
    }
    doEffectVO(effect, centreX(hitRect), centreY(hitRect), sparkDirect(*effect, *hitvo), target);
}

void EffectCtrl::doSteelHitEffect(const HitVOPtr& hitvo, const rt::Rectangle& hitRect, const GameSpritePtr& target) {
    if (!hitvo || hitvo->hitType == 0) return;
    const int type = hitvo->hitType;
    // The fallback for every type other than the four tested below.
    const char* id = "steel_hit_mfdj";
    if (type == HitType::KAN || type == HitType::KAN_HEAVY) id = "steel_hit_kan";
    if (type == HitType::DA || type == HitType::DA_HEAVY) id = "steel_hit_qdj";
    auto effect = EffectModel::I()->getEffect(id);
    if (!effect) return;
    doEffectVO(effect, centreX(hitRect), centreY(hitRect), sparkDirect(*effect, *hitvo), target);
}

// Attaches an effect to a fighter without going through doEffectVO, so the record's freeze, shake,
// shine and slow motion are not applied and its own specialEffectId is not followed. That also
// keeps an effect that names itself from looping.
void EffectCtrl::doSpecialEffect(const std::string& id, const std::shared_ptr<FighterMain>& target) {
    auto effect = EffectModel::I()->getEffect(id);
    if (!effect || !target || !manager_) return;
    auto view = manager_->getEffectView(effect);
    view->start(target->x(), target->y(), target->direct());
    view->setTarget(target);
    runView(view);
    if (effectLayer_) effectLayer_->addChild(view->display);
}

void EffectCtrl::doBuffEffect(const std::string& id, const std::shared_ptr<FighterMain>& target,
                              const FighterBuffVOPtr& buff) {
    auto effect = EffectModel::I()->getEffect(id);
    if (!effect || !target || !manager_) return;
    auto view = manager_->getEffectView(effect);
    view->start(target->x(), target->y(), target->direct());
    view->setTarget(target);
    // The buff is handed over before the view is listed, so the view has it by its first render.
    if (auto aura = std::dynamic_pointer_cast<BuffEffectView>(view)) aura->setBuff(buff);
    runView(view);
    if (effectLayer_) effectLayer_->addChild(view->display);
}

void EffectCtrl::assisterEffect(const GameSpritePtr& assist, int comicType) {
    if (assist) doEffectById(comicType == 1 ? "fz_ombrin" : "fz_velth", assist->x(), assist->y());
}

void EffectCtrl::hitFloorEffect(int type, double x, double y) {
    switch (type) {
        case 0: doEffectById("hit_floor", x, y); break;
        case 1: doEffectById("hit_floor_low", x, y); break;
        case 2:
            doEffectById("hit_floor_heavy", x, y);
            doEffectById("hit_floor_yan", x, y);
            break;
        default: break;
    }
}

void EffectCtrl::assisterEffect(const std::shared_ptr<Assister>& fz) {
    if (fz) assisterEffect(fz, fz->data ? fz->data->comicType : 0);
}

// Plays an effect in place of the stage picture. The map is hidden until the view is removed; the
// callback holds the map itself, so it can be shown again even after gameStage_ has been reset.
void EffectCtrl::BGEffect(const std::string& id, double hold) {
    auto effect = EffectModel::I()->getEffect(id);
    if (!effect || !manager_) return;
    auto view = manager_->getEffectView(effect);
    view->start(0, 0, 1);
    runView(view);
    // hold is in seconds at 30 animation frames each, so 2 gives 60 frames; -1 leaves the view's
    // own setting.
    if (hold != -1) view->holdFrame = static_cast<int>(hold * 30);
    auto map = gameStage_ ? gameStage_->getMap() : nullptr;
    view->addRemoveBack(std::make_shared<const std::function<void(EffectView&)>>([map](EffectView&) {
        if (map) map->setVisible(true);
    }));
    if (map) map->setVisible(false);
    if (gameStage_) gameStage_->addChildAt(view->display, 0);
}

// time is in milliseconds and is cut to whole frames: at 60 frames a second 100 ms is 6 frames,
// while 10 ms is 0.6 and is ignored. A second freeze replaces the frames left and does not add to
// them.
void EffectCtrl::freeze(int time) {
    if (!freezeEnabled || time < 1) return;
    const int frames = static_cast<int>(time / 1000.0 * GameConfig::FPS_GAME);
    if (frames < 1) return;
    freezeFrame_ = frames;
    GameCtrl::I()->pause();
}

// Calls wait for the end of a freeze; when none is running they stay queued until a later one
// ends.
void EffectCtrl::setOnFreezeOver(std::function<void()> v) {
    if (v) freezeOver_.push_back(std::move(v));
}

void EffectCtrl::shake(double powX, double powY, int time) {
    if (!SHAKE_ENABLED || std::isnan(powX) || std::isnan(powY)) return;
    // An idle axis takes its first direction from the sign and its power from the size. An axis
    // already shaking keeps its direction and gains half: power 10 hit by 6 becomes 13.
    auto add = [](ShakeAxis& axis, double p) {
        if (p == 0) return;
        if (axis.power == 0) {
            axis.direct = p > 0 ? 1 : -1;
            axis.power = static_cast<int>(std::abs(p));
        } else {
            axis.power = static_cast<int>(axis.power + std::abs(p) / 2);
        }
    };
    add(shakeX_, powX);
    add(shakeY_, powY);
    if (time <= 0) time = 500;
    // The power taken off at each loss, never below 1 so that a shake always ends. 500 ms is 15
    // steps, so power 40 loses ceil(40 / 15) = 3 and power 10 loses 1.
    const double steps = time / 1000.0 * 30;
    for (ShakeAxis* axis : {&shakeX_, &shakeY_})
        axis->loss = std::max(1, static_cast<int>(std::ceil(axis->power / steps)));
}

// Swings the screen from side to side and takes loss off on every second step. Power 10 with loss
// 1 and first direction 1 gives 10, -9, 9, -8, 8 and so on. When power falls under loss the axis
// is cleared and the screen returns to 0. The hold part is added on top and does not fade.
void EffectCtrl::shakeStep(ShakeAxis& axis, double& screenPos) {
    const int amplitude = axis.hold + axis.power;
    if (amplitude <= 0) return;
    screenPos = amplitude * axis.direct;
    if (axis.power > 0 && axis.tick % 2 == 0) {
        axis.power -= axis.loss;
        if (axis.power < axis.loss) {
            axis.power = 0;
            axis.tick = 0;
            axis.loss = 0;
            screenPos = 0;
            return;
        }
    }
    ++axis.tick;
    axis.direct = -axis.direct;
}

// Sets a steady shake that lasts until endShake, next to any fading one started by shake.
void EffectCtrl::startShake(double sx, double sy) {
    shakeX_.hold = static_cast<int>(sx);
    shakeY_.hold = static_cast<int>(sy);
}

void EffectCtrl::endShake() {
    shakeX_.hold = 0;
    shakeY_.hold = 0;
    // With hold and power both at 0 shakeStep returns without touching the position, so the last
    // offset has to be cleared here.
    if (gameStage_) {
        gameStage_->x = 0;
        gameStage_->y = 0;
    }
}

void EffectCtrl::shine(uint32_t color, double alpha) {
    if (GameConfig::FPS_SHINE_EFFECT == 0 || !manager_) return;
    // The oldest flash gives way when too many are showing.
    if (static_cast<int>(shines_.size()) > shineMaxCount) shines_.front()->removeSelf();
    auto view = manager_->getShine();
    view->init(color, alpha);
    view->onRemove = [this](ShineEffectView& s) {
        std::erase_if(shines_, [&s](const ShineEffectViewPtr& p) { return p.get() == &s; });
    };
    shines_.push_back(view);
    if (gameStage_) gameStage_->addChild(view);
}

// The negated test also turns away NaN. A time of 0 sets no timer, so the slow motion lasts until
// slowDownResume is called. 500 ms at 60 frames a second is 30 frames.
void EffectCtrl::slowDown(double rate, int time) {
    if (!(rate > 0)) return;
    GameCtrl::I()->slow(rate);
    tickGap_ = defaultTickGap(rate);
    slowDownFrame_ = time == 0 ? 0 : static_cast<int>(time / 1000.0 * GameConfig::FPS_GAME);
}

void EffectCtrl::slowDownResume() {
    GameCtrl::I()->slowResume();
    tickGap_ = defaultTickGap(1);
    slowDownFrame_ = 0;
}

ShadowEffectViewPtr EffectCtrl::findShadow(const rt::DisplayObjectPtr& target) const {
    for (auto& t : shadows_)
        if (t->target == target) return t;
    return nullptr;
}

void EffectCtrl::startShadow(const rt::DisplayObjectPtr& target, int r, int g, int b) {
    if (!SHADOW_ENABLED || !target) return;
    // One trail per target: asking again recolours the running trail and cancels a stop already
    // requested.
    if (auto trail = findShadow(target)) {
        trail->r = r;
        trail->g = g;
        trail->b = b;
        trail->stopShadow = false;
        return;
    }
    auto trail = rt::make<ShadowEffectView>(target, r, g, b);
    trail->container = effectLayer_;
    trail->onRemove = [this](ShadowEffectView& t) {
        std::erase_if(shadows_, [&t](const ShadowEffectViewPtr& p) { return p.get() == &t; });
    };
    shadows_.push_back(trail);
}

void EffectCtrl::endShadow(const rt::DisplayObjectPtr& target) {
    if (!SHADOW_ENABLED || !gameStage_) return;
    // Only asks the trail to stop. It leaves shadows_ later, through its own onRemove.
    if (auto trail = findShadow(target)) trail->stopShadow = true;
}

BitmapFilterViewPtr EffectCtrl::findFilter(const GameSpritePtr& target) const {
    for (auto& f : filters_)
        if (f->target == target) return f;
    return nullptr;
}

void EffectCtrl::startFilter(const GameSpritePtr& target, const rt::FilterPtr& filter,
                             std::optional<rt::Point> filterOffset) {
    // Copies live on the fight screen: none outside a fight.
    if (!target || !gameStage_) return;
    // One copy per target, so a second filter updates the existing copy.
    if (auto copy = findFilter(target)) {
        copy->update(filter, filterOffset);
        return;
    }
    auto copy = rt::make<BitmapFilterView>(target, filter, filterOffset);
    GameCtrl::I()->addGameSprite(0, copy, 0);
    filters_.push_back(copy);
}

void EffectCtrl::endFilter(const GameSpritePtr& target) {
    auto copy = findFilter(target);
    // A target without a copy is ignored, so this can be called more than once.
    if (!copy) return;
    std::erase(filters_, copy);
    GameCtrl::I()->removeGameSprite(copy, true);
}

// Reaches the copies by class on the fight screen, so that bisha and wanKai can hide them all and
// the end of the screen can bring them back.
void EffectCtrl::setFiltersVisible(bool shown) {
    if (gameStage_) gameStage_->setVisibleByClass(*rt::Class::of<BitmapFilterView>(), shown);
}

void EffectCtrl::showBlackBack() {
    if (gameStage_ && blackBack_) {
        gameStage_->addChildAt(blackBack_, 0);
        blackBack_->fadIn();
    }
    if (auto map = gameStage_ ? gameStage_->getMap() : nullptr) map->setVisible(false);
}

void EffectCtrl::hideBlackBack() {
    if (blackBack_) blackBack_->fadOut();
    if (auto map = gameStage_ ? gameStage_->getMap() : nullptr) map->setVisible(true);
}

// Common opening of bisha and wanKai. The target is listed so that it goes on animating through
// the pause, and hits are switched off until the screen closes. The callers hide the map and the
// filter copies themselves.
void EffectCtrl::startSuperScreen(const GameSpritePtr& target, const rt::DisplayObjectPtr& face) {
    addOnce(animateList_, target);
    GameCtrl::I()->pause();
    GameCtrl::I()->setRenderHit(false);
    if (gameStage_ && blackBack_) {
        gameStage_->addChildAt(blackBack_, 0);
        blackBack_->fadIn();
    }
    auto fighter = std::dynamic_pointer_cast<FighterMain>(target);
    if (!face || !fighter || !blackBack_) return;
    // The face comes from side 1 unless the fighter stands to the right of the opponent: x 500
    // against 300 gives 2. Equal positions, or no opponent, keep 1.
    int side = 1;
    if (auto opponent = fighter->getCurrentTarget()) {
        auto mine = fighter->getDisplay();
        auto theirs = opponent->getDisplay();
        if (mine && theirs && mine->x > theirs->x) side = 2;
    }
    blackBack_->showBishaFace(side, face);
}

void EffectCtrl::endSuperScreen(const GameSpritePtr& target) {
    std::erase(animateList_, target);
    // Two such screens can overlap. The first to end only leaves the list, and the fight resumes
    // with the last one. Sprites in a ghost step are listed here too and also hold the screen
    // open.
    if (!animateList_.empty()) return;
    GameCtrl::I()->resume();
    if (gameStage_) gameStage_->cameraResume();
    GameCtrl::I()->setRenderHit(true);
    hideBlackBack();
    setFiltersVisible(true);
}

// Closes the screen only if this sprite really has one. A ghost step puts its sprite in both
// lists, so a sprite found in logicList_ is left to endGhostStep. Calling endSuperScreen unchecked
// would resume the fight even for a sprite that was never listed.
void EffectCtrl::endSuperScreenOf(const GameSpritePtr& target) {
    const auto listed = [&target](const std::vector<GameSpritePtr>& list) {
        return target && std::find(list.begin(), list.end(), target) != list.end();
    };
    if (listed(animateList_) && !listed(logicList_)) endSuperScreen(target);
}

void EffectCtrl::endAllScreens() {
    // Noted before the lists are cleared. If no screen was open nothing is resumed, so a pause
    // made by freeze stays in force.
    const bool open = !animateList_.empty() || !logicList_.empty() || replace_.hold > 0 || explode_.counter > 0;
    animateList_.clear();
    logicList_.clear();
    replace_ = {};
    explode_ = {};
    if (!open) return;
    GameCtrl::I()->resume();
    if (gameStage_) gameStage_->cameraResume();
    GameCtrl::I()->setRenderHit(true);
    hideBlackBack();
    setFiltersVisible(true);
}

// The super form adds the camera focus and uses another effect; both start 50 above the target's
// position. Hiding the map and the filter copies is undone in endSuperScreen.
void EffectCtrl::bisha(const GameSpritePtr& target, bool isSuper, const rt::DisplayObjectPtr& face) {
    if (!target) return;
    startSuperScreen(target, face);
    if (isSuper) {
        if (gameStage_) gameStage_->cameraFocusOne(target->getDisplay());
        doEffectById("bisha_super", target->x(), target->y() - 50);
    } else {
        doEffectById("bisha", target->x(), target->y() - 50);
    }
    if (auto map = gameStage_ ? gameStage_->getMap() : nullptr) map->setVisible(false);
    setFiltersVisible(false);
}

void EffectCtrl::endBisha(const GameSpritePtr& target) { endSuperScreen(target); }

void EffectCtrl::wanKai(const std::shared_ptr<FighterMain>& target, const rt::DisplayObjectPtr& face) {
    if (!target) return;
    startSuperScreen(target, face);
    if (gameStage_) gameStage_->cameraFocusOne(target->getDisplay());
    doEffectById("bisha_super", target->x(), target->y() - 50);
    if (auto map = gameStage_ ? gameStage_->getMap() : nullptr) map->setVisible(false);
    setFiltersVisible(false);
}

void EffectCtrl::endWanKai(const std::shared_ptr<FighterMain>& target) { endSuperScreen(target); }

void EffectCtrl::ghostStep(const GameSpritePtr& target) {
    if (!target) return;
    // Both lists are needed: logicList_ keeps the sprite moving during the pause and animateList_
    // keeps it animating. Hits and camera are left alone, so endGhostStep has neither to restore.
    addOnce(logicList_, target);
    addOnce(animateList_, target);
    GameCtrl::I()->pause();
    showBlackBack();
    SoundCtrl::I()->playUiSound("snd_ghost_jump");
}

void EffectCtrl::endGhostStep(const GameSpritePtr& target) {
    std::erase(logicList_, target);
    std::erase(animateList_, target);
    // Any sprite still in a ghost step or a super screen keeps the fight paused.
    if (!logicList_.empty() || !animateList_.empty()) return;
    GameCtrl::I()->resume();
    hideBlackBack();
}

void EffectCtrl::replaceSkill(const GameSpritePtr& target) {
    if (!target) return;
    GameCtrl::I()->pause();
    showBlackBack();
    doEffectById("replaceSp", target->x(), target->y());
    // The position is stored, so the second effect appears where the skill began even if the
    // target has moved.
    replace_ = {.counter = 0, .hold = GameConfig::FPS_GAME, .x = target->x(), .y = target->y()};
}

void EffectCtrl::energyExplode(const GameSpritePtr& target) {
    if (!target) return;
    GameCtrl::I()->pause();
    showBlackBack();
    doEffectById("explodeSp", target->x(), target->y());
    // Counts down, unlike replace_: at 60 frames a second it starts from 42.
    explode_ = {.counter = static_cast<int>(0.7 * GameConfig::FPS_GAME), .hold = 0, .x = target->x(), .y = target->y()};
}

// Ends the two timed screens. replace_ counts up, shows its second effect on the first frame and
// closes once the counter passes hold, on frame 61 for a hold of 60. explode_ counts down and
// shows its second effect on the frame it closes.
void EffectCtrl::renderSkillScreens() {
    if (replace_.hold > 0) {
        ++replace_.counter;
        if (replace_.counter == 1) doEffectById("replaceSp2", replace_.x, replace_.y);
        if (replace_.counter > replace_.hold) {
            GameCtrl::I()->resume();
            hideBlackBack();
            replace_.hold = 0;
        }
    }
    if (explode_.counter > 0 && --explode_.counter <= 0) {
        doEffectById("explodeSp2", explode_.x, explode_.y);
        GameCtrl::I()->resume();
        hideBlackBack();
        explode_.counter = 0;
    }
}

}  // namespace qarn
