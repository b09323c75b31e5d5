/*
 * Steps a movie clip under engine control and turns its named children into hit rectangles. Attack
 * boxes take two calls: measureHitBoxes fills the cache for the current frame number, and
 * getCurrentHits only reads it, so a frame not yet measured yields no hits. Checker boxes are
 * measured on request and kept in a second cache. Both caches hold areas in the clip's space,
 * converted to world space at each query.
 */
#include "fighter/ScriptedSprite.h"

namespace qarn {

ScriptedSprite::ScriptedSprite(rt::MovieClipPtr clip)
    : BaseGameSprite(std::move(clip)),
      _hitAreaCache(rt::make<McAreaCacher>("hit")),
      _hitCheckAreaCache(rt::make<McAreaCacher>("hit_check")) {
    // The engine moves the clip; its own playback would step it a second time.
    if (auto c = this->clip()) c->stop();
}

std::string ScriptedSprite::name() const {
    auto c = mc();
    return c ? c->name : std::string();
}

void ScriptedSprite::removeSelf() {
    if (onRemove) onRemove(self<ScriptedSprite>());
}

// The clip itself is stopped here too; only the flag, which lets the engine step it, differs from
// gotoAndStop.
void ScriptedSprite::gotoAndPlay(const rt::Value& frame) {
    if (auto c = clip()) c->gotoAndStop(frame);
    _isRenderMainAnimate = true;
}

void ScriptedSprite::gotoAndStop(const rt::Value& frame) {
    if (auto c = clip()) c->gotoAndStop(frame);
    _isRenderMainAnimate = false;
}

std::optional<rt::Rectangle> ScriptedSprite::getCheckHitRect(std::string_view childName) {
    auto c = clip();
    auto child = c ? c->getChildByName(childName) : nullptr;
    if (!child || !_hitCheckAreaCache) return std::nullopt;
    auto record = _hitCheckAreaCache->getAreaByDisplay(*child);
    if (!record) record = _hitCheckAreaCache->cacheAreaByDisplay(*child, child->getBounds(c.get()));
    return record->area;
}

std::optional<rt::Rectangle> ScriptedSprite::getHitCheckRect(std::string_view childName) {
    auto local = getCheckHitRect(childName);
    if (!local) return std::nullopt;
    return toWorldRect(*local);
}

std::vector<HitVOPtr> ScriptedSprite::getCurrentHits() {
    std::vector<HitVOPtr> hits;
    auto c = clip();
    if (!c || !_hitAreaCache) return hits;
    const auto* entry = _hitAreaCache->getAreaByFrame(c->currentFrame());
    if (!entry) return hits;
    for (const auto& record : *entry) {
        // The HitVO is shared with the cache, so a later call also changes the area seen through
        // an earlier result.
        record->hitVO->currentArea = toWorldRect(record->area);
        hits.push_back(record->hitVO);
    }
    return hits;
}

void ScriptedSprite::measureHitBoxes() {
    auto c = clip();
    if (!c || !_hitAreaCache) return;
    const int frame = c->currentFrame();
    if (_hitAreaCache->areaFrameDefined(frame)) return;
    McAreaCacher::FrameEntry entry;
    for (const auto& child : c->children()) {
        auto hitVO = hitVOOf(child->name);
        if (!hitVO) continue;
        auto record = _hitAreaCache->getAreaByDisplay(*child);
        if (!record) record = _hitAreaCache->cacheAreaByDisplay(*child, child->getBounds(c.get()), hitVO);
        entry.push_back(std::move(record));
    }
    // Stored even when no child is an attack, so an empty frame gets its entry too.
    _hitAreaCache->cacheAreaByFrame(frame, std::move(entry));
}

void ScriptedSprite::stepClip() {
    auto c = clip();
    if (!c) return;
    // Must stay a named local: the scope has to last until nextFrame returns.
    rt::MovieClip::PropagateScriptErrors scope(c);
    c->nextFrame();
}

bool ScriptedSprite::onEndFrame() const {
    auto c = clip();
    return c && c->currentFrame() == c->totalFrames() - 1;
}

// Moving the caches out leaves the members null, which the getters test for, so later queries
// answer empty and a second call skips them.
void ScriptedSprite::destory(bool dispose) {
    if (auto cache = std::move(_hitAreaCache)) cache->destory();
    if (auto cache = std::move(_hitCheckAreaCache)) cache->destory();
    _owner.reset();
    onRemove = nullptr;
    BaseGameSprite::destory(dispose);
}

}  // namespace qarn
