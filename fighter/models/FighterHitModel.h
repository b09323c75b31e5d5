#pragma once
// The attack definitions of one sprite (a fighter or an assist) by id. It tells which
// attack a hit-box child clip is: a child named "zh1atm" is the definition "zh1atm" or,
// failing that, "zh1".
//
//   model.addHitVO("k1", defObj);
//   model.getHitVOByDisplayName("k1atm");   // the "k1" definition
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fighter/models/HitVO.h"
#include "interfaces/IGameSprite.h"
#include "rt/Object.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class FighterHitModel : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.models::FighterHitModel")

    explicit FighterHitModel(const GameSpritePtr& owner);

    rt::Ref<IGameSprite> owner() const { return owner_.lock(); }

    // Builds a definition from obj (none gives all defaults), owned by the model's owner,
    // and stores it under id, replacing an earlier one.
    HitVOPtr addHitVO(const std::string& id, const rt::Value& obj = rt::Value());
    rt::Ref<HitVO> getHitVO(std::string_view id) const;
    // Every definition whose id contains likeId, in no particular order.
    std::vector<HitVOPtr> getHitVOLike(std::string_view likeId) const;
    // The exact name, else the name without its first "atm".
    rt::Ref<HitVO> getHitVOByDisplayName(std::string_view name) const;
    void setPowerRate(double v);
    void clear();
    void destory();

private:
    std::weak_ptr<IGameSprite> owner_;
    std::unordered_map<std::string, HitVOPtr> hits_;
};

using FighterHitModelPtr = std::shared_ptr<FighterHitModel>;

}  // namespace qarn
