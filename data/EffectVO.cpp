#include "data/EffectVO.h"

#include <algorithm>
#include <cmath>

#include "lumo/utils/LumoUtils.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"

namespace qarn {

namespace {

// An entry of a plain-object field, or `fallback` when the object or the entry is missing.
double entry(const rt::ObjectPtr& o, std::string_view key, double fallback) {
    if (!o || !o->has(key)) return fallback;
    rt::Value v = o->get(key);
    return v.isNone() ? fallback : v.toNumber();
}

// A new instance of the symbol: the library's lookup error, or an error when it is not a
// timeline clip.
std::shared_ptr<rt::MovieClip> symbolClip(const EffectLibrary& library, const std::string& name) {
    auto mc = std::dynamic_pointer_cast<rt::MovieClip>(library(name));
    if (!mc) throw rt::ScriptError("EffectVO.cacheBitmapData :: " + name + " is not a timeline clip");
    return mc;
}

}  // namespace

EffectVO::EffectVO(std::string name, const rt::Value& param) : symbolClassName(std::move(name)) {
    lumo::LumoUtils::setValueByObject(*this, param);
}

EffectVOPtr EffectVO::clone() const { return std::make_shared<EffectVO>(*this); }

void EffectVO::checkSymbol(const EffectLibrary& library) const { symbolClip(library, symbolClassName); }

void EffectVO::cacheBitmapData(const EffectLibrary& library, bool packed) {
    auto frames = std::make_shared<BitmapDataCacheList>();
    auto labels = std::make_shared<FrameLabelMap>();
    auto mc = symbolClip(library, symbolClassName);
    mc->gotoAndStop(1);

    // The distinct pictures drawn so far: a frame equal to any of them shares its entry.
    std::vector<BitmapDataCachePtr> distinct;
    auto same = [](const BitmapDataCacheVO& e, const rt::BitmapData& picture, const rt::Rectangle& at) {
        return e.offsetX == at.x && e.offsetY == at.y && e.bitmapData->equals(picture);
    };
    while (mc->currentFrame() < mc->totalFrames()) {
        const int number = mc->currentFrame();
        if (auto l = mc->currentFrameLabel(); !l.empty()) (*labels)[number] = l;
        if (mc->width() < 1 || mc->height() < 1) {
            frames->push_back(nullptr);
        } else {
            const rt::Rectangle bounds = mc->getBounds(mc.get());
            auto picture = rt::BitmapData::make(std::trunc(mc->width()), std::trunc(mc->height()), true, 0);
            picture->draw(*mc, rt::Matrix::translation(-bounds.x, -bounds.y));
            // Kept packed (a record's frames are shown a few at a time, now and then), unless a
            // view is about to show them.
            if (packed) picture->pack();
            auto it = std::find_if(distinct.rbegin(), distinct.rend(),
                                   [&](const BitmapDataCachePtr& e) { return same(*e, *picture, bounds); });
            if (it == distinct.rend()) {
                distinct.push_back(rt::make<BitmapDataCacheVO>(std::move(picture), bounds.x, bounds.y));
                frames->push_back(distinct.back());
            } else {
                frames->push_back(*it);
            }
        }
        mc->nextFrame();
        // A frame script that jumps back would step the symbol for ever.
        if (mc->currentFrame() <= number) {
            rt::Log::trace("EffectVO.cacheBitmapData :: " + symbolClassName + " does not step past frame " +
                           std::to_string(number));
            break;
        }
    }
    bitmapDataCache = std::move(frames);
    frameLabelCache = std::move(labels);
}

std::optional<rt::ColorTransform> EffectVO::targetColor() const {
    if (!targetColorOffset) return std::nullopt;
    const auto& items = targetColorOffset->items;
    auto at = [&items](size_t i) { return i < items.size() ? items[i].toNumber() : 0.0; };
    rt::ColorTransform tint;
    tint.redOffset = at(0);
    tint.greenOffset = at(1);
    tint.blueOffset = at(2);
    return tint;
}

uint32_t EffectVO::shineColor() const { return static_cast<uint32_t>(entry(shine, "color", 0xFFFFFF)); }

double EffectVO::shineAlpha() const { return entry(shine, "alpha", 0.2); }

double EffectVO::shakeValue(std::string_view key) const { return entry(shake, key, 0); }

double EffectVO::slowDownRate() const { return entry(slowDown, "rate", 1.5); }

double EffectVO::slowDownTime() const { return entry(slowDown, "time", 1000); }

std::vector<lumo::RecordField> EffectVO::recordFields() {
    return {
        {"className", &symbolClassName},
        lumo::RecordField::object<rt::Object>("shine", &shine),
        lumo::RecordField::object<rt::Object>("shake", &shake),
        {"freeze", &freeze},
        {"sound", &sound},
        {"randRotate", &randRotate},
        {"followDirect", &followDirect},
        lumo::RecordField::object<rt::Object>("slowDown", &slowDown),
        {"blendMode", &blendMode},
        {"specialEffectId", &specialEffectId},
        lumo::RecordField::object<rt::Array>("targetColorOffset", &targetColorOffset),
        {"isSpecial", &isSpecial},
        {"isBuff", &isBuff},
        {"isSteelHit", &isSteelHit},
    };
}

}  // namespace qarn
