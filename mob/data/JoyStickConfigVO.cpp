#include "mob/data/JoyStickConfigVO.h"

#include "rt/Log.h"

namespace qarn {

std::vector<JoyStickConfigVO::Binding> JoyStickConfigVO::bindings() const {
    return {{"up2", up2},       {"down2", down2},   {"left2", left2},           {"right2", right2},
            {"up", up},         {"down", down},     {"left", left},             {"right", right},
            {"attack", attack}, {"jump", jump},     {"dash", dash},             {"skill", skill},
            {"superSkill", superSkill}, {"special", special}, {"waikai", waikai}, {"back", back},
            {"select", select}};
}

void JoyStickConfigVO::readObj(const rt::Value& value) {
    auto obj = value.toObject();
    if (!obj) return;
    auto skip = [](std::string_view key, const rt::Value& v) {
        rt::Log::trace("JoyStickConfigVO.readObj : kept " + std::string(key) + ", cannot take " + v.toString());
    };
    for (const auto& [key, v] : obj->fields()) {
        if (key == "deviceId") {
            if (v.isNone())
                deviceId.reset();
            else if (v.isString())
                deviceId = v.toString();
            else
                skip(key, v);
            continue;
        }
        if (key == "deviceIsSet") {
            if (v.isBool())
                deviceIsSet = v.toBool();
            else
                skip(key, v);
            continue;
        }
        for (const auto& b : bindings()) {
            if (b.name != key) continue;
            if (v.isObject())
                b.set->readObj(v);
            else
                skip(key, v);
            break;
        }
    }
}

rt::ObjectPtr JoyStickConfigVO::toObj() const {
    auto o = rt::make<rt::Object>();
    o->set("deviceId", deviceId ? rt::Value(*deviceId) : rt::Value(nullptr));
    o->set("deviceIsSet", deviceIsSet);
    for (const auto& b : bindings()) o->set(b.name, rt::Value(b.set->toObj()));
    return o;
}

std::vector<lumo::RecordField> JoyStickConfigVO::recordFields() {
    std::vector<lumo::RecordField> fields = {{"deviceId", &deviceId}, {"deviceIsSet", &deviceIsSet}};
    for (const auto& b : bindings())
        fields.push_back(lumo::RecordField::constant(std::string(b.name), [set = b.set] { return rt::Value(set); }));
    return fields;
}

}  // namespace qarn
