/*
 * Builds a fixed table of effect records and looks after the pictures drawn for them. `initlize`
 * draws all records at once; `prepare` checks their symbols and leaves the drawing to lookups,
 * `drawAhead` or `preRender`. An undrawn record waits in `pending_`; one drawn by a lookup goes to
 * `drawn_`, ordered from least to most recently used, and returns to `pending_` when the byte
 * bound pushes it out. Once the table is filled, both `initlize` and `prepare` return at once.
 */
#include "data/EffectModel.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "rt/ClassSpace.h"
#include "rt/Runtime.h"

namespace qarn {

RT_REGISTER_CLASS(EffectModel);

namespace {

using Entries = std::initializer_list<std::pair<const char*, rt::Value>>;

// The entries are a view of a list that ends with the calling expression, so they are copied here
// and must not be stored.
rt::ObjectPtr object(Entries entries) {
    auto o = rt::make<rt::Object>();
    for (auto& [k, v] : entries) o->set(k, v);
    return o;
}

rt::ObjectPtr shine(unsigned color, double alpha) { return object({{"color", color}, {"alpha", alpha}}); }
// A vertical shake: the effect controller turns `pow` into `y`.
rt::ObjectPtr shakePow(double pow, double time) { return object({{"pow", pow}, {"time", time}}); }
rt::ObjectPtr colorOffset(int r, int g, int b) {
    return std::make_shared<rt::Array>(std::vector<rt::Value>{r, g, b});
}

// The table in its order of creation: named effects, then hit, guard, overlay, buff and
// steel-hit records.
class TableBuilder {
public:
    void add(const std::string& id, const std::string& symbol, Entries params = {}) {
        records.emplace_back(id, rt::make<EffectVO>(symbol, rt::Value(object(params))));
    }
    void build();

    std::vector<std::pair<std::string, EffectVOPtr>> records;

private:
    void named();
    void hits();
    void guards();
    void overlays();
    void buffs();
    void steelHits();
};

void TableBuilder::build() {
    named();
    hits();
    guards();
    overlays();
    buffs();
    steelHits();
}

void TableBuilder::named() {
    add("bisha", "XG_bs", {{"sound", "snd_bs"}, {"blendMode", "add"}});
    add("bisha_super", "XG_cbs", {{"sound", "snd_cbs"}, {"blendMode", "add"}});
    add("dash", "XG_rush", {{"sound", "snd_dash_air"}});
    add("dash_air", "XG_rush_air", {{"sound", "snd_dash_air"}});
    add("jump", "XG_jump", {{"sound", "snd_jump"}});
    add("jump_air", "XG_jump_air", {{"sound", "snd_jump"}, {"blendMode", "add"}});
    add("touch_floor", "XG_luodi", {{"sound", "snd_luodi"}});
    add("hit_floor", "XG_hitfloor", {{"sound", "snd_hitfloor"}});
    add("hit_floor_low", "xg_hitfloor_low", {{"sound", "snd_hitfloor_low"}});
    add("hit_floor_heavy", "xg_hitfllor_heavy", {{"sound", "snd_hitfloor_heavy"}});
    add("hit_floor_yan", "xg_hitfloor_yan", {{"blendMode", "lighten"}});
    add("hit_end", "xg_hitover");
    // The longest freeze of the table. The shake gives `x` itself and so does not use `pow` as
    // `shakePow` does.
    add("break_def", "XG_mfdjx",
        {{"sound", "snd_mfdjx"}, {"blendMode", "add"}, {"freeze", 500},
         {"shake", object({{"x", 6}, {"time", 400}})}});
    add("fz_velth", "XG_fz_velth_mc", {{"sound", "snd_dash"}});
    add("fz_ombrin", "XG_fz_ombrin_mc", {{"sound", "snd_fz"}});
    add("replaceSp", "XG_tishen", {{"sound", "snd_fz"}});
    add("replaceSp2", "XG_tishen2");
    add("explodeSp", "XG_bsq", {{"sound", "snd_baoqi1"}});
    add("explodeSp2", "XG_baoqi", {{"sound", "snd_baoqi"}});
    add("ghost_step", "XG_ghost_step", {{"sound", "snd_ghost_step"}, {"blendMode", "add"}});
    add("kobg", "kobg_effect_mc");
}

void TableBuilder::hits() {
    // Light hits stop the fight briefly; heavy ones stop it longer, shake it and flash.
    auto light = [this](int type, const char* symbol, const char* sound) {
        add("hit_" + std::to_string(type), symbol,
            {{"sound", sound}, {"blendMode", "add"}, {"freeze", 50}, {"randRotate", true}});
    };
    // `overlay` names a record made in `overlays`, such as "fire_ing"; for null the entry is still
    // written, with an empty value.
    auto heavy = [this](int type, const char* symbol, const char* sound, const char* blend, unsigned color,
                        const char* overlay, bool rotate) {
        add("hit_" + std::to_string(type), symbol,
            {{"sound", sound},
             {"blendMode", blend},
             {"freeze", 400},
             {"shake", shakePow(6, 400)},
             {"shine", shine(color, 0.2)},
             {"randRotate", rotate},
             {"specialEffectId", overlay ? rt::Value(overlay) : rt::Value()}});
    };
    light(1, "XG_kan2", "snd_kan1");
    light(2, "XG_qdj", "snd_hit2");
    heavy(3, "XG_qdjx", "snd_hit_heavy", "add", 0xFFFFFF, nullptr, true);
    light(4, "XG_mfdj", "snd_hit2");
    heavy(5, "XG_mfdjx", "snd_mfdjx", "add", 0xFFFFFF, nullptr, true);
    heavy(6, "XG_kanx2", "snd_kan2", "add", 0xFFFFFF, nullptr, true);
    heavy(7, "XG_fire", "snd_hit_fire", "add", 0xFFFF67, "fire_ing", false);
    heavy(8, "XG_ice", "snd_hit_ice", "add", 0xA3E5F5, "ice_ing", false);
    heavy(9, "XG_leidian", "snd_hit_dian", "hardlight", 0x8288D2, "shock_ing", false);
    add("hit_11", "xg_catch_hit", {{"sound", "snd_hit_cache"}, {"freeze", 400}});
}

void TableBuilder::guards() {
    auto light = [this](int type, const char* symbol, const char* sound) {
        add("defense_" + std::to_string(type), symbol,
            {{"sound", sound}, {"blendMode", "add"}, {"freeze", 50}, {"followDirect", true}});
    };
    auto heavy = [this](int type, const char* symbol, const char* sound, rt::ObjectPtr flash) {
        add("defense_" + std::to_string(type), symbol,
            {{"sound", sound},
             {"blendMode", "add"},
             {"freeze", 400},
             {"shake", shakePow(6, 400)},
             {"shine", std::move(flash)},
             {"followDirect", true}});
    };
    light(1, "XG_fykan", "snd_fykan");
    light(2, "XG_fyq", "snd_def");
    heavy(3, "XG_fyqx", "snd_defx", shine(0xFFFFFF, 0.1));
    light(4, "XG_mffy", "snd_def");
    // `getDefenseEffect` falls back to this record, so its id must stay.
    heavy(5, "XG_mffyx", "snd_defx", shine(0xFFFFFF, 0.15));
    // The flash's own blend entry is carried but read by nothing.
    heavy(6, "XG_fykanx", "snd_fykanx", object({{"color", 0xFFFFFFu}, {"alpha", 0.1}, {"blendMode", "screen"}}));
    heavy(7, "XG_fire_fy", "snd_defx", shine(0xFFFF67, 0.2));
    heavy(8, "XG_ice_fy", "snd_defx", shine(0xA3E5F5, 0.2));
    heavy(9, "XG_dian_fy", "snd_defx", shine(0x8288D2, 0.2));
}

void TableBuilder::overlays() {
    auto overlay = [this](const char* id, const char* symbol, int r, int g, int b) {
        add(id, symbol, {{"isSpecial", true}, {"blendMode", "add"}, {"targetColorOffset", colorOffset(r, g, b)}});
    };
    // These three ids are what the heavy hits 7, 8 and 9 carry as `specialEffectId`; both places
    // have to change together.
    overlay("fire_ing", "xg_fire_ing", -255, -255, -255);
    overlay("ice_ing", "xg_ice_ing", 0, 0, 255);
    overlay("shock_ing", "xg_dian_ing", 50, -75, 255);
}

void TableBuilder::buffs() {
    // Each kind gives two records: "speed" makes "buff_effect_speed" and "buff_speed", and the
    // second alone is marked `isBuff`.
    for (const char* kind : {"speed", "power", "defense"}) {
        std::string k(kind);
        add("buff_effect_" + k, "xg_buff_effect_" + k, {{"blendMode", "add"}});
        add("buff_" + k, "xg_buff_" + k, {{"blendMode", "add"}, {"isBuff", true}});
    }
}

void TableBuilder::steelHits() {
    auto steel = [this](const char* id, const char* symbol) {
        add(id, symbol,
            {{"sound", "snd_hit11"},
             {"blendMode", "add"},
             {"freeze", 400},
             {"shine", shine(0xFFFFFF, 0.2)},
             {"randRotate", true},
             {"isSteelHit", true}});
    };
    // These are the symbols of hits 1, 2 and 4, so `draw` can reuse pictures between them while
    // the lists drawn first are alive.
    steel("steel_hit_kan", "XG_kan2");
    steel("steel_hit_qdj", "XG_qdj");
    steel("steel_hit_mfdj", "XG_mfdj");
}

// The stage's quality set to `quality` while it lives (pictures are drawn at the stage's
// quality), then back.
class QualityFor {
public:
    explicit QualityFor(std::optional<rt::StageQuality> quality) {
        auto* runtime = rt::Runtime::current();
        if (!quality || !runtime) return;
        stage_ = runtime->stage();
        kept_ = stage_->quality;
        stage_->quality = *quality;
    }
    // Runs on an exception too, so a failed drawing leaves the stage's quality as it was.
    ~QualityFor() {
        if (stage_) stage_->quality = kept_;
    }
    QualityFor(const QualityFor&) = delete;
    QualityFor& operator=(const QualityFor&) = delete;

private:
    std::shared_ptr<rt::Stage> stage_;
    rt::StageQuality kept_ = rt::StageQuality::High;
};

}  // namespace

EffectModel* EffectModel::I() {
    static const std::shared_ptr<EffectModel> instance = rt::make<EffectModel>();
    return instance.get();
}

void EffectModel::initlize(const EffectLibrary& library) {
    if (!effects_.empty()) return;
    TableBuilder table;
    table.build();
    // All are drawn before any is entered: if a drawing throws, the table stays empty and a later
    // call starts over.
    for (auto& [id, vo] : table.records) draw(*vo, library);
    for (auto& [id, vo] : table.records) effects_.emplace(id, vo);
}

void EffectModel::prepare(const EffectLibrary& library) {
    if (!effects_.empty()) return;
    TableBuilder table;
    table.build();
    // The checks come before the table is filled, so one that throws leaves nothing half entered.
    for (auto& [id, vo] : table.records) vo->checkSymbol(library);
    for (auto& [id, vo] : table.records) {
        effects_.emplace(id, vo);
        pending_.push_back(vo);
    }
    library_ = library;
    // Later drawings use this quality even if the stage's own has changed by then.
    if (auto* runtime = rt::Runtime::current()) quality_ = runtime->stage()->quality;
}

void EffectModel::preRender() const {
    if (pending_.empty()) return;
    QualityFor drawnAs(quality_);
    // Drawn first and removed after, so a record whose drawing throws stays pending. These records
    // do not enter `drawn_`, so the byte bound does not push them out.
    while (!pending_.empty()) {
        draw(*pending_.front(), library_);
        pending_.erase(pending_.begin());
    }
}

namespace {

// The bytes of the distinct pictures of a frame list.
size_t bytesOf(const BitmapDataCacheList& frames) {
    // Equal frames share one entry, so an entry is counted once, at 4 bytes a pixel: two places
    // holding one 100 by 50 picture make 20000 bytes. Empty places add nothing.
    std::vector<const BitmapDataCacheVO*> seen;
    size_t bytes = 0;
    for (const auto& e : frames) {
        if (!e || std::find(seen.begin(), seen.end(), e.get()) != seen.end()) continue;
        seen.push_back(e.get());
        bytes += static_cast<size_t>(e->bitmapData->width()) * static_cast<size_t>(e->bitmapData->height()) * 4;
    }
    return bytes;
}

}  // namespace

void EffectModel::drawForLookup(std::vector<EffectVOPtr>::iterator at) const {
    // A copy of the pointer, because the iterator is no longer valid once its element is erased
    // below.
    const EffectVOPtr vo = *at;
    {
        QualityFor drawnAs(quality_);
        // Packing waits for the view about to show them: it packs each frame as it moves past
        // it, without unpacking it first.
        draw(*vo, library_, false);
    }
    pending_.erase(at);
    const size_t bytes = vo->bitmapDataCache ? bytesOf(*vo->bitmapDataCache) : 0;
    drawn_.emplace_back(vo, bytes);
    drawnBytes_ += bytes;
    // Frames that a view or a copy of the record still holds stay; the record just drawn too.
    for (auto it = drawn_.begin(); drawnBytes_ > kKeptBytes && it + 1 < drawn_.end();) {
        auto& record = *it->first;
        // A count of 1 means the record alone holds the list; the weak pointers in `drawnSymbols_`
        // do not count.
        if (record.bitmapDataCache.use_count() != 1) {
            ++it;
            continue;
        }
        record.bitmapDataCache.reset();
        record.frameLabelCache.reset();
        // Back in the queue, so the next lookup with frames draws it again.
        pending_.push_back(it->first);
        drawnBytes_ -= it->second;
        it = drawn_.erase(it);
    }
}

void EffectModel::touch(const EffectVOPtr& vo) const {
    auto it = std::find_if(drawn_.begin(), drawn_.end(), [&](const auto& d) { return d.first == vo; });
    // Moves the record to the end and keeps the order of the rest: A, B, C becomes B, C, A when A
    // is used. A record that is not in the list, such as one drawn by `preRender`, needs no place.
    if (it != drawn_.end()) std::rotate(it, it + 1, drawn_.end());
}

// Matches by address, so a copy of a record is not recognised and nothing is drawn for it. A
// record already drawn keeps its place in `drawn_`.
void EffectModel::ready(const EffectVO& vo) const {
    auto at = std::find_if(pending_.begin(), pending_.end(), [&](const EffectVOPtr& p) { return p.get() == &vo; });
    if (at != pending_.end()) drawForLookup(at);
}

rt::Ref<EffectVO> EffectModel::getEffect(const std::string& id, bool withFrames) const {
    auto it = effects_.find(id);
    if (it == effects_.end()) return nullptr;
    // The record may still be undrawn here, and its place in the order stays.
    if (!withFrames) return it->second;
    if (auto at = std::find(pending_.begin(), pending_.end(), it->second); at != pending_.end())
        drawForLookup(at);
    else
        touch(it->second);
    return it->second;
}

void EffectModel::draw(EffectVO& vo, const EffectLibrary& library, bool packed) const {
    auto& drawn = drawnSymbols_[vo.symbolClassName];
    auto frames = drawn.frames.lock();
    auto labels = drawn.labels.lock();
    // Both lists must still be alive, else the symbol is drawn anew. Giving this record its own
    // lists lets `drawForLookup` tell from the use count whether this record's frames are held,
    // whatever other records of the symbol do.
    if (frames && labels) {
        // A record of a symbol drawn before: lists of its own holding the same pictures.
        vo.bitmapDataCache = std::make_shared<const BitmapDataCacheList>(*frames);
        vo.frameLabelCache = std::make_shared<const FrameLabelMap>(*labels);
        return;
    }
    vo.cacheBitmapData(library, packed);
    // Kept weakly, so this entry does not hold a released record's pictures; once the lists are
    // gone, the symbol's next record is drawn from the library again.
    drawn = {vo.bitmapDataCache, vo.frameLabelCache};
}

bool EffectModel::drawAhead() const {
    // Handles one record a call, so the caller can spread the work; false means nothing is left.
    // An id without a record is passed over and not marked as kept.
    for (const char* id : kFightEffects) {
        if (kept_.contains(id)) continue;
        auto vo = getEffect(id);
        if (!vo) continue;
        // Kept until shown, now and then: packed.
        if (vo->bitmapDataCache)
            for (const auto& frame : *vo->bitmapDataCache)
                if (frame && frame->bitmapData) frame->bitmapData->pack();
        // Holding the list keeps its frames alive, and the entry marks the id as done even when
        // the list pointer is empty.
        kept_.emplace(id, vo->bitmapDataCache);
        // Kept for the app's life, its pictures are outside the lookups' bound: counted in
        // it, they would push out every other record at each lookup.
        if (auto it = std::find_if(drawn_.begin(), drawn_.end(), [&](const auto& d) { return d.first == vo; });
            it != drawn_.end()) {
            drawnBytes_ -= it->second;
            drawn_.erase(it);
        }
        return true;
    }
    return false;
}

int EffectModel::aheadLeft() const {
    return static_cast<int>(std::ranges::count_if(
        kFightEffects, [this](const char* id) { return effects_.contains(id) && !kept_.contains(id); }));
}

rt::Ref<EffectVO> EffectModel::getHitEffect(int type, bool withFrames) const {
    return getEffect("hit_" + std::to_string(type), withFrames);
}

rt::Ref<EffectVO> EffectModel::getDefenseEffect(int type, bool withFrames) const {
    auto vo = getEffect("defense_" + std::to_string(type), withFrames);
    // Type 10, for example, has no guard record and gets "defense_5". Before the table is filled
    // the fallback finds nothing either, and the result is null.
    return vo ? vo : getEffect("defense_5", withFrames);
}

}  // namespace qarn
