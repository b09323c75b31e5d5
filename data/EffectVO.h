#pragma once
// One effect record of the effect table: the effect library symbol it shows, the sound
// that starts with it and what it does to the fight besides its picture (hit-stop, shake,
// shine, slow-down, blend mode, an overlay for the struck fighter). Records are shared and
// public: content movies change their fields during a fight and the changes last.
//
//   auto vo = rt::make<EffectVO>("XG_qdj", params);   // params: {sound: "snd_hit2", freeze: 50}
//   vo->cacheBitmapData(library);                      // frames of the symbol, drawn once
//   auto copy = vo->clone();                           // shallow: shake, shine, caches shared
//
// `shine` is {color, alpha}, `shake` {x, y, pow, time} and `slowDown` {rate, time}, plain
// objects whose missing entries read as their defaults (see the readers below).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BitmapDataCacheVO.h"
#include "lumo/utils/IRecord.h"
#include "rt/Array.h"
#include "rt/ColorTransform.h"
#include "rt/Object.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class EffectVO;
using EffectVOPtr = std::shared_ptr<EffectVO>;

// Entry i holds frame i + 1 of the symbol; an empty entry is a frame with nothing visible.
using BitmapDataCacheList = std::vector<BitmapDataCachePtr>;
// Frame labels by the number (from 1) of the frame that bears them.
using FrameLabelMap = std::map<int, std::string>;
// Makes a new instance of an effect library class by name, raising the library's lookup
// error when the library is not loaded or lacks the class (the asset manager's getEffect).
using EffectLibrary = std::function<rt::ObjectPtr(const std::string& className)>;

class EffectVO : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.data::EffectVO")

    // Every key of `param` is copied onto the field of its name by the record-copy rules
    // (LumoUtils::setValueByObject); keys that name no field are logged and dropped.
    explicit EffectVO(std::string className, const rt::Value& param = rt::Value());

    // The record's field "className" (by name it reads and writes as that): the symbol's
    // class in the effect library. Named apart in C++ from the object's own className().
    std::string symbolClassName;
    rt::Ref<rt::Object> shine;
    rt::Ref<rt::Object> shake;
    int freeze = 0;
    std::optional<std::string> sound;
    bool randRotate = false;
    bool followDirect = false;
    rt::Ref<rt::Object> slowDown;
    std::string blendMode = "normal";
    std::shared_ptr<const BitmapDataCacheList> bitmapDataCache;
    std::shared_ptr<const FrameLabelMap> frameLabelCache;
    std::optional<std::string> specialEffectId;
    std::shared_ptr<rt::Array> targetColorOffset;
    bool isSpecial = false;
    bool isBuff = false;
    bool isSteelHit = false;

    // A new record of the same symbol with every field copied from this one. The shine,
    // shake and slow-down objects, the colour offsets and both caches are shared.
    EffectVOPtr clone() const;

    // Draws every frame of the symbol but its last into the frame list, stepping a new
    // instance off the display list; equal frames share one entry and frames
    // smaller than a pixel are empty entries. The pictures are kept packed (a view
    // unpacks the one it shows), or with `packed` false left as drawn for a view that
    // shows them now (it packs each as it moves past it). The library's lookup error, or
    // a symbol that is not a timeline clip, raises rt::ScriptError.
    void cacheBitmapData(const EffectLibrary& library, bool packed = true);
    // Raises what cacheBitmapData would raise for the symbol, drawing nothing.
    void checkSymbol(const EffectLibrary& library) const;

    // Entries of the plain-object fields with their defaults for missing entries.
    uint32_t shineColor() const;
    double shineAlpha() const;
    // "x", "y", "pow" or "time" of the shake; 0 when missing.
    double shakeValue(std::string_view key) const;
    double slowDownRate() const;
    double slowDownTime() const;
    // The tint of `targetColorOffset` (red, green, blue offsets; missing ones 0), none
    // without offsets.
    std::optional<rt::ColorTransform> targetColor() const;

    std::vector<lumo::RecordField> recordFields() override;
};

}  // namespace qarn
