#pragma once
// The table of every effect of a fight, by text id: hit sparks by hit type, guard sparks
// by the hit type guarded, dust, super-move flashes, assist entrances, the fire, ice and
// shock overlays, buff bursts and auras, steel-hit sparks and the knock-out background.
// Built once at start-up, right after the effect library has loaded; the records are
// shared and writable for the app's life (content movies change hit-stop times, overlays,
// steel-hit records and blend modes, and nothing restores them).
//
// The start-up builds the records and checks their symbols (prepare) but leaves drawing
// their frames, about three quarters of the start-up's work, to the first lookup of each
// record (or to preRender, which draws them all): no record is handed out undrawn. The
// frames of records looked up least lately are let go while the pictures kept exceed
// kKeptBytes, unless a view or a copy of the record still holds them; such a record is
// drawn again at its next lookup or view start (ready). They are drawn at the stage
// quality of the start-up, as if drawn then. Records of one symbol share their pictures.
//
//   EffectModel::I()->prepare([](const std::string& n) { return AssetManager::I()->getEffect(n); });
//   EffectModel::I()->getHitEffect(HitType::FIRE)->freeze = 300;
//   EffectModel::I()->getDefenseEffect(10);            // no record: "defense_5"
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/EffectVO.h"
#include "rt/Object.h"
#include "rt/Ref.h"
#include "rt/Stage.h"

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
    // Builds every record and checks that `library` makes each one's symbol as a timeline
    // clip, as initlize does, but keeps `library` to draw the frames later (preRender, or
    // a lookup). Once the table is built, later calls do nothing.
    void prepare(const EffectLibrary& library);
    // Draws the frames of every record not drawn yet, in the table's order, whatever the
    // bound. A lookup error of the library propagates; the records drawn before it stay drawn.
    void preRender() const;
    // Draws the record's frames when it is a record of this table not drawn now.
    void ready(const EffectVO& vo) const;

    // The pictures kept of records that nothing else holds.
    static constexpr size_t kKeptBytes = size_t{24} << 20;

    // The knock-out's and the supers' effects: drawn ahead of the fight (a record a frame
    // while it loads) and kept for the app's life, so that neither the fight's build nor
    // the frame that first shows one draws it.
    static constexpr const char* kFightEffects[] = {"hit_end", "kobg", "bisha", "bisha_super"};
    // Draws the first fight effect not kept yet (a lookup, within the bound) and keeps its
    // frames; false once every one of the table is kept.
    bool drawAhead() const;
    // The fight effects of the table not kept yet.
    int aheadLeft() const;

    // The record of that id, or none. Its frames are drawn unless `withFrames` is false:
    // a script that only sets its fields (a hit's freeze) leaves them to be drawn when
    // the record is first shown.
    rt::Ref<EffectVO> getEffect(const std::string& id, bool withFrames = true) const;
    // "hit_" and the type number, or none (no record for types 0, 10 and above 11).
    rt::Ref<EffectVO> getHitEffect(int type, bool withFrames = true) const;
    // "defense_" and the type number; "defense_5" when there is none.
    rt::Ref<EffectVO> getDefenseEffect(int type, bool withFrames = true) const;

    // Every record by id, its frames drawn (empty until initlize or prepare has succeeded).
    const std::map<std::string, EffectVOPtr>& effects() const {
        preRender();
        return effects_;
    }

private:
    std::map<std::string, EffectVOPtr> effects_;
    // Records still to draw, in the table's order, and what draws them. Drawing is a cache
    // filled on demand, so the const lookups fill it.
    mutable std::vector<EffectVOPtr> pending_;
    mutable EffectLibrary library_;
    // Records drawn by lookups, the least lately looked up first, with their pictures' size.
    mutable std::vector<std::pair<EffectVOPtr, size_t>> drawn_;
    mutable size_t drawnBytes_ = 0;
    std::optional<rt::StageQuality> quality_;
    // The lists first drawn for each symbol: the records of one symbol (a hit and its
    // steel hit) share their pictures, each in lists of its own.
    struct Drawn {
        std::weak_ptr<const BitmapDataCacheList> frames;
        std::weak_ptr<const FrameLabelMap> labels;
    };
    mutable std::map<std::string, Drawn> drawnSymbols_;
    // The fight effects' frames drawn ahead, by id.
    mutable std::map<std::string, std::shared_ptr<const BitmapDataCacheList>> kept_;

    // Draws the record's frames (packed, or left as drawn for a view about to show them),
    // or shares those of its symbol when drawn already.
    void draw(EffectVO& vo, const EffectLibrary& library, bool packed = true) const;
    // Draws a pending record for a lookup, its frames left for the view that shows them to
    // pack, then lets go of the frames of the records looked up least lately while the
    // pictures exceed the bound.
    void drawForLookup(std::vector<EffectVOPtr>::iterator at) const;
    void touch(const EffectVOPtr& vo) const;
};

}  // namespace qarn
