#pragma once
// The table of every effect of a fight, by text id: hit sparks by hit type, guard sparks
// by the hit type guarded, dust, super-move flashes, assist entrances, the fire, ice and
// shock overlays, buff bursts and auras, steel-hit sparks and the knock-out background.
// Built once at start-up, right after the effect library has loaded, with every symbol
// pre-rendered; the records are shared and writable for the app's life (content movies
// change hit-stop times, overlays, steel-hit records and blend modes, and nothing
// restores them).
//
//   EffectModel::I()->initlize([](const std::string& n) { return AssetManager::I()->getEffect(n); });
//   EffectModel::I()->getHitEffect(HitType::FIRE)->freeze = 300;
//   EffectModel::I()->getDefenseEffect(10);            // no record: "defense_5"
#include <map>
#include <memory>
#include <string>

#include "data/EffectVO.h"
#include "rt/Object.h"
#include "rt/Ref.h"

namespace qarn {

class EffectModel : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::EffectModel")

    // The one table, created on first use.
    static EffectModel* I();

    // Builds every record and pre-renders it through `library`. All or nothing: a lookup
    // error of the library propagates and leaves the table empty, so the start-up does
    // not complete. Once the table is built, later calls do nothing.
    void initlize(const EffectLibrary& library);

    // The record of that id, or none.
    rt::Ref<EffectVO> getEffect(const std::string& id) const;
    // "hit_" and the type number, or none (no record for types 0, 10 and above 11).
    rt::Ref<EffectVO> getHitEffect(int type) const;
    // "defense_" and the type number; "defense_5" when there is none.
    rt::Ref<EffectVO> getDefenseEffect(int type) const;

    // Every record by id (empty until initlize has succeeded).
    const std::map<std::string, EffectVOPtr>& effects() const { return effects_; }

private:
    std::map<std::string, EffectVOPtr> effects_;
};

}  // namespace qarn
