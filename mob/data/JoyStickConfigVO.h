#pragma once
// A gamepad binding record: the controller a player reads and, for every key of the game,
// the control and side that presses it. Saved in the settings file as a plain object with
// `deviceId`, `deviceIsSet` and one {id, value} per binding.
//
//   auto p1 = rt::make<qarn::JoyStickConfigVO>();
//   p1->deviceId = "pad-1";
//   JoySticker::isDown(p1->deviceId, *p1->attack);
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lumo/utils/IRecord.h"
#include "mob/data/JoyStickSetVO.h"
#include "rt/Object.h"

namespace qarn {

class JoyStickConfigVO : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.mob.data::JoyStickConfigVO")

    // The controller to read; none reads nothing.
    std::optional<std::string> deviceId;
    // The player chose the controller (so no default controller is put in its place).
    bool deviceIsSet = false;

    // The stick's directions.
    const JoyStickSetPtr up2 = rt::make<JoyStickSetVO>(1, 0.5);
    const JoyStickSetPtr down2 = rt::make<JoyStickSetVO>(1, -0.5);
    const JoyStickSetPtr left2 = rt::make<JoyStickSetVO>(0, -0.5);
    const JoyStickSetPtr right2 = rt::make<JoyStickSetVO>(0, 0.5);
    // The direction buttons.
    const JoyStickSetPtr up = rt::make<JoyStickSetVO>(16, 1);
    const JoyStickSetPtr down = rt::make<JoyStickSetVO>(17, 1);
    const JoyStickSetPtr left = rt::make<JoyStickSetVO>(18, 1);
    const JoyStickSetPtr right = rt::make<JoyStickSetVO>(19, 1);
    const JoyStickSetPtr attack = rt::make<JoyStickSetVO>(6, 1);
    const JoyStickSetPtr jump = rt::make<JoyStickSetVO>(4, 1);
    const JoyStickSetPtr dash = rt::make<JoyStickSetVO>(5, 1);
    const JoyStickSetPtr skill = rt::make<JoyStickSetVO>(7, 1);
    const JoyStickSetPtr superSkill = rt::make<JoyStickSetVO>(9, 1);
    const JoyStickSetPtr special = rt::make<JoyStickSetVO>(8, 1);
    // The transformation key.
    const JoyStickSetPtr waikai = rt::make<JoyStickSetVO>(10, 1);
    const JoyStickSetPtr back = rt::make<JoyStickSetVO>(12, 1);
    // The device's second back key.
    const JoyStickSetPtr select = rt::make<JoyStickSetVO>(13, 1);

    struct Binding {
        std::string_view name;
        const JoyStickSetPtr& set;
    };
    // Every binding with its field name, in declaration order.
    std::vector<Binding> bindings() const;

    // Copies the keys of `obj` that name a field: a binding takes the saved {id, value}
    // into its own object, `deviceId` a text or null, `deviceIsSet` a Boolean. Other keys,
    // and values of the wrong kind, are skipped; a missing object changes nothing.
    void readObj(const rt::Value& obj);
    // A new plain object of the saved form; the bindings are copies.
    rt::ObjectPtr toObj() const;

    // `deviceId` and `deviceIsSet` by name; the bindings are read-only.
    std::vector<lumo::RecordField> recordFields() override;
};

using JoyStickConfigPtr = std::shared_ptr<JoyStickConfigVO>;

}  // namespace qarn
