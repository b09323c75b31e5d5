#include "fighter/ctrler/FighterCtrler.h"

#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterVoice.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"

namespace qarn {

RT_REGISTER_CLASS(FighterCtrler);

void FighterCtrler::initFighter(const std::shared_ptr<FighterMain>& fighter) {
    _fighter = fighter;
    hitModel = rt::make<FighterHitModel>(fighter);
    _voiceCtrl = rt::make<FighterVoiceCtrler>();
    auto root = fighter->mc();
    if (!root || !root->hasMethod("setEffectCtrler")) throw rt::ScriptError(NO_EFFECT_HOOK);
    _effectCtrl = rt::make<FighterEffectCtrl>(fighter);
    root->call("setEffectCtrler", {_effectCtrl});
    if (!root->hasMethod("setFighterMcCtrler")) throw rt::ScriptError(NO_MC_HOOK);
    _fighterMcCtrl = rt::make<FighterMcCtrler>(fighter);
    _fighterMcCtrl->effectCtrler = _effectCtrl;
    root->call("setFighterMcCtrler", {_fighterMcCtrl});
}

HitVOPtr FighterCtrler::defineAction(const std::string& id, const rt::Value& obj) {
    if (!hitModel) throw rt::ScriptError("FighterCtrler.defineAction :: no hit model");
    return hitModel->addHitVO(id, obj);
}

void FighterCtrler::defineVoice(int id, std::vector<rt::ClassPtr> sounds) {
    if (_voiceCtrl) _voiceCtrl->setVoice(id, std::move(sounds));
}

void FighterCtrler::defineHurtSound(std::vector<rt::ClassPtr> sounds) { defineVoice(FighterVoice::HURT, std::move(sounds)); }

void FighterCtrler::defineHurtFlySound(std::vector<rt::ClassPtr> sounds) { defineVoice(FighterVoice::HURT_FLY, std::move(sounds)); }

void FighterCtrler::defineDieSound(std::vector<rt::ClassPtr> sounds) { defineVoice(FighterVoice::DIE, std::move(sounds)); }

void FighterCtrler::initMc(const rt::MovieClipPtr& mc) {
    if (!mc) throw rt::ScriptError(NULL_MC);
    auto wrapper = rt::make<FighterMC>();
    // Installing the wrapper on the action machine puts the fighter in neutral.
    wrapper->initlize(mc, _fighter.lock(), _fighterMcCtrl);
}

void FighterCtrler::render() {
    if (_fighterMcCtrl) _fighterMcCtrl->render();
}

void FighterCtrler::renderAnimate() {
    if (_fighterMcCtrl) _fighterMcCtrl->renderAnimate();
}

void FighterCtrler::setActionCtrl(const std::shared_ptr<IFighterActionCtrl>& ctrler) {
    if (!_fighterMcCtrl) {
        rt::Log::trace(NO_MACHINE);
        return;
    }
    _fighterMcCtrl->setActionCtrler(ctrler);
}

void FighterCtrler::setDirectToTarget() {
    auto fighter = _fighter.lock();
    auto target = fighter ? fighter->getCurrentTarget() : nullptr;
    if (!target) return;
    fighter->direct(fighter->x() < target->x() ? 1 : -1);
}

std::shared_ptr<FighterMC> FighterCtrler::getFighterMc() const {
    return _fighterMcCtrl ? _fighterMcCtrl->getFighterMc() : nullptr;
}

std::vector<HitVOPtr> FighterCtrler::getCurrentHits() {
    std::vector<HitVOPtr> hits;
    auto mc = getFighterMc();
    const auto* entry = mc ? mc->getCurrentHitArea() : nullptr;
    if (!entry) return hits;
    for (size_t i = 0; i < entry->size(); ++i) {
        const auto& record = (*entry)[i];
        if (!record->hitVO) continue;
        record->hitVO->currentArea = getCurrentRect(record->area, "hit" + std::to_string(i));
        hits.push_back(record->hitVO);
    }
    return hits;
}

std::optional<rt::Rectangle> FighterCtrler::getBodyArea() {
    auto mc = getFighterMc();
    auto body = mc ? mc->getCurrentBodyArea() : std::nullopt;
    if (!body) return std::nullopt;
    return getCurrentRect(*body, "body");
}

std::optional<rt::Rectangle> FighterCtrler::getHitRange(std::string_view id) {
    auto mc = getFighterMc();
    auto range = mc ? mc->getHitRange(id) : std::nullopt;
    if (!range) return std::nullopt;
    return getCurrentRect(*range, "hitRange_" + std::string(id));
}

std::optional<rt::Rectangle> FighterCtrler::getHitCheckRect(std::string_view name) {
    auto mc = getFighterMc();
    auto rect = mc ? mc->getCheckHitRect(name) : std::nullopt;
    if (!rect) return std::nullopt;
    return getCurrentRect(*rect, "hit_check");
}

std::shared_ptr<rt::Rectangle> FighterCtrler::cachedRect(const std::string& cacheId) {
    auto& slot = _rectCache[cacheId];
    if (!slot) slot = std::make_shared<rt::Rectangle>();
    return slot;
}

rt::Rectangle FighterCtrler::getCurrentRect(const rt::Rectangle& rect, const std::string& cacheId) {
    auto fighter = _fighter.lock();
    auto out = cachedRect(cacheId);
    *out = fighter ? fighter->toWorldRect(rect) : rect;
    return *out;
}

void FighterCtrler::destory() {
    if (auto effect = std::move(_effectCtrl)) effect->destory();
    if (auto machine = std::move(_fighterMcCtrl)) machine->destory();
    if (auto voices = std::move(_voiceCtrl)) voices->destory();
    if (auto model = std::move(hitModel)) model->destory();
    _rectCache.clear();
    _fighter.reset();
}

}  // namespace qarn
