#pragma once
// The view pools of one fight: effect views per record, each attack's copy of its hit
// record, and the shine views. Pools have no size limit; an ended view is handed out
// again. Made by the effect controller when a fight starts, destroyed when it ends.
//
//   auto pools = rt::make<EffectManager>();
//   auto view = pools->getEffectView(record);   // an ended view of the record, or a new one
//   auto copy = pools->getEffectVOByHitVO(hitvo);
#include <map>
#include <memory>
#include <vector>

#include "data/EffectVO.h"
#include "fighter/models/HitVO.h"
#include "rt/Object.h"
#include "views/effects/EffectView.h"
#include "views/effects/ShineEffectView.h"

namespace qarn {

class EffectManager : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.utils::EffectManager")

    // The first view of the record's pool that is not active, or a new one appended to it:
    // an overlay, an aura or a steel-hit spark when the record is one, else a plain view.
    EffectViewPtr getEffectView(const EffectVOPtr& data);
    // The attack's copy of its hit record, made at its first call in this fight; none
    // for a hit type without a hit record.
    EffectVOPtr getEffectVOByHitVO(const HitVOPtr& hitvo);
    // The first shine that is not active, or a new one appended to the pool.
    ShineEffectViewPtr getShine();
    // Destroys every view and shine and forgets the pools.
    void destory();

    // Views made so far for that record.
    std::size_t poolSize(const EffectVOPtr& data) const;
    std::size_t shinePoolSize() const { return shines_.size(); }

private:
    std::map<EffectVOPtr, std::vector<EffectViewPtr>> pools_;
    std::map<HitVOPtr, EffectVOPtr> hitCopies_;
    std::vector<ShineEffectViewPtr> shines_;
};

using EffectManagerPtr = std::shared_ptr<EffectManager>;

}  // namespace qarn
