/*
 * Stores attack definitions in a hash map and finds them by exact id, by part of an id or by clip
 * name. A miss gives null or an empty list. Definitions are shared, so one handed out earlier
 * survives its replacement or a clear.
 */
#include "fighter/models/FighterHitModel.h"

namespace qarn {

FighterHitModel::FighterHitModel(const GameSpritePtr& owner) : owner_(owner) {}

HitVOPtr FighterHitModel::addHitVO(const std::string& id, const rt::Value& obj) {
    auto hv = rt::make<HitVO>(obj);
    hv->owner(owner());
    // Set after construction, so the id argument wins over an "id" key in obj.
    hv->id = id;
    hits_[id] = hv;
    return hv;
}

rt::Ref<HitVO> FighterHitModel::getHitVO(std::string_view id) const {
    auto it = hits_.find(std::string(id));
    return it == hits_.end() ? nullptr : it->second;
}

std::vector<HitVOPtr> FighterHitModel::getHitVOLike(std::string_view likeId) const {
    std::vector<HitVOPtr> found;
    for (const auto& [id, hv] : hits_)
        if (id.find(likeId) != std::string::npos) found.push_back(hv);
    return found;
}

rt::Ref<HitVO> FighterHitModel::getHitVOByDisplayName(std::string_view name) const {
    if (auto hv = getHitVO(name)) return hv;
    const size_t at = name.find("atm");
    if (at == std::string_view::npos) return nullptr;
    std::string stripped(name);
    stripped.erase(at, 3);
    return getHitVO(stripped);
}

// Reaches only the definitions present now; one added later starts with its own rate.
void FighterHitModel::setPowerRate(double v) {
    for (auto& [id, hv] : hits_) hv->powerRate = v;
}

void FighterHitModel::clear() { hits_.clear(); }

void FighterHitModel::destory() {
    hits_.clear();
    owner_.reset();
}

}  // namespace qarn
