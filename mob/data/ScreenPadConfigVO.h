#pragma once
// The touch-pad settings: the preset layout, the buttons' opacity, the player's own
// layout (key name → {x, y, scale} in device pixels, or null for the preset) and which
// buttons hide while they cannot be used. Saved under the field names.
#include <memory>
#include <string_view>
#include <vector>

#include "lumo/utils/IRecord.h"
#include "rt/Object.h"

namespace qarn {

class ScreenPadConfigVO : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.mob.data::ScreenPadConfigVO")

    // 0 "TYPE 1", 1 "TYPE 2".
    int joyMode = 1;
    double joyAlpha = 0.7;
    // An object keyed by "arrow", "jump", "attack", "skill", "dash", "superSkill",
    // "special", "wankai" and "back", or null.
    rt::Value joySet = nullptr;
    bool wankaiAutoHide = true;
    bool specialAutoHide = true;
    bool superSkillAutoHide = true;

    // The six fields, `joySet` also when it is null.
    rt::ObjectPtr toObj();
    // Every field whose key `o` holds takes that value; missing keys, and values of the
    // wrong kind (logged), leave the field. A missing object changes nothing.
    void readObj(const rt::Value& o);
    // Assigns the field of that name; other names are ignored.
    void setValueByKey(std::string_view key, const rt::Value& value);

    std::vector<lumo::RecordField> recordFields() override;
};

using ScreenPadConfigPtr = std::shared_ptr<ScreenPadConfigVO>;

}  // namespace qarn
