#include "data/KeyConfigVO.h"

#include "lumo/utils/LumoUtils.h"
#include "rt/Array.h"
#include "rt/Log.h"

namespace qarn {

std::vector<lumo::RecordField> KeyConfigVO::recordFields() {
    return {{"id", &id},       {"up", &up},     {"down", &down},   {"left", &left},
            {"right", &right}, {"attack", &attack}, {"jump", &jump}, {"dash", &dash},
            {"skill", &skill}, {"superKill", &superKill}, {"beckons", &beckons}, {"selects", &selects}};
}

void KeyConfigVO::setKeys(unsigned u, unsigned d, unsigned l, unsigned r, unsigned a, unsigned j, unsigned da,
                          unsigned s, unsigned sk, unsigned b) {
    up = u;
    down = d;
    left = l;
    right = r;
    attack = a;
    jump = j;
    dash = da;
    skill = s;
    superKill = sk;
    beckons = b;
    if (selects.empty()) selects = {attack};
}

rt::ObjectPtr KeyConfigVO::toSaveObj() {
    auto o = lumo::LumoUtils::itemToObject(*this);
    o->erase("id");
    return o;
}

void KeyConfigVO::readSaveObj(const rt::Value& o) {
    auto saved = o.toObject();
    if (!saved) return;
    // The set keeps its own id; a `selects` that is not a list is dropped rather than
    // breaking the whole load.
    auto copy = rt::make<rt::Object>();
    for (auto& [k, v] : saved->fields()) {
        if (k == "id") continue;
        if (k == "selects" && !v.as<rt::Array>()) {
            rt::Log::trace("KeyConfigVO.readSaveObj : selects is not a list, kept the bound keys");
            continue;
        }
        copy->set(k, v);
    }
    lumo::LumoUtils::setValueByObject(*this, rt::Value(copy));
}

std::shared_ptr<KeyConfigVO> KeyConfigVO::clone() {
    auto c = rt::make<KeyConfigVO>(id);
    c->readSaveObj(rt::Value(toSaveObj()));
    return c;
}

}  // namespace qarn
