/*
 * Hands out reusable effect views, shines and per-attack record copies. The maps are keyed by
 * shared pointer, so records are told apart by identity, not content: a copy from
 * getEffectVOByHitVO gets a view pool of its own in getEffectView. Keys and views are kept alive
 * until destory.
 */
#include "utils/EffectManager.h"

#include "data/EffectModel.h"
#include "views/effects/BuffEffectView.h"
#include "views/effects/SpecialEffectView.h"
#include "views/effects/SteelHitEffect.h"

namespace qarn {

EffectViewPtr EffectManager::getEffectView(const EffectVOPtr& data) {
    auto& pool = pools_[data];
    // Nothing here marks a view as taken, so as long as it stays inactive another call returns the
    // same one.
    for (auto& view : pool)
        if (!view->isActive) return view;
    EffectViewPtr view;
    // The order decides for a record with several flags: isSpecial wins over isBuff, and isBuff
    // over isSteelHit.
    if (data->isSpecial)
        view = rt::make<SpecialEffectView>(data);
    else if (data->isBuff)
        view = rt::make<BuffEffectView>(data);
    else if (data->isSteelHit)
        view = rt::make<SteelHitEffect>(data);
    else
        view = rt::make<EffectView>(data);
    pool.push_back(view);
    return view;
}

EffectVOPtr EffectManager::getEffectVOByHitVO(const HitVOPtr& hitvo) {
    if (auto it = hitCopies_.find(hitvo); it != hitCopies_.end() && it->second) return it->second;
    auto record = EffectModel::I()->getHitEffect(hitvo->hitType);
    if (!record) {
        hitCopies_[hitvo] = nullptr;
        return nullptr;
    }
    auto copy = record->clone();
    // A non-zero pow replaces y, so pow 6 with y 2 gives y 6. If x and y are both present and
    // still 0 after that, x becomes 3.
    if (auto& shake = copy->shake) {
        if (shake->has("pow") && shake->get("pow").toNumber() != 0) shake->set("y", shake->get("pow"));
        if (shake->has("x") && shake->has("y") && shake->get("x").toNumber() == 0 && shake->get("y").toNumber() == 0)
            shake->set("x", 3);
    }
    hitCopies_[hitvo] = copy;
    return copy;
}

ShineEffectViewPtr EffectManager::getShine() {
    for (auto& shine : shines_)
        if (!shine->isActive) return shine;
    auto shine = rt::make<ShineEffectView>();
    shines_.push_back(shine);
    return shine;
}

void EffectManager::destory() {
    for (auto& [data, pool] : pools_)
        for (auto& view : pool) view->destory();
    for (auto& shine : shines_) shine->destory();
    pools_.clear();
    hitCopies_.clear();
    shines_.clear();
}

std::size_t EffectManager::poolSize(const EffectVOPtr& data) const {
    auto it = pools_.find(data);
    return it == pools_.end() ? 0 : it->second.size();
}

}  // namespace qarn
