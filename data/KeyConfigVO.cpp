/*
 * Converts a key set to and from its saved form and copies it. Reading filters the saved members
 * into a temporary object first and applies that in one step, so a rejected member never reaches
 * the bound keys. clone() runs through the same pair of methods, so its codes pass the same range
 * check.
 */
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
    // Existing select keys survive a rebind: a fresh set given attack 74 selects with 74, and a
    // later call with attack 75 still leaves 74 there.
    if (selects.empty()) selects = {attack};
}

rt::ObjectPtr KeyConfigVO::toSaveObj() {
    auto o = lumo::LumoUtils::itemToObject(*this);
    o->erase("id");
    return o;
}

namespace {

// The codes a keyboard reports: 0 to 65535.
bool isKeyCode(const rt::Value& v) {
    // Text that is no number converts to NaN, which fails both comparisons and so is refused.
    const double n = v.toNumber();
    return n >= 0 && n <= KeyConfigVO::kMaxKeyCode;
}

}  // namespace

void KeyConfigVO::readSaveObj(const rt::Value& o) {
    // A value that is no object leaves the whole set as it was.
    auto saved = o.toObject();
    if (!saved) return;
    // The set keeps its own id; a `selects` that is not a list is dropped rather than
    // breaking the whole load, and a code no keyboard reports keeps the bound key.
    auto copy = rt::make<rt::Object>();
    for (auto& [k, v] : saved->fields()) {
        if (k == "id") continue;
        if (k == "selects") {
            auto list = v.as<rt::Array>();
            if (!list) {
                rt::Log::trace("KeyConfigVO.readSaveObj : selects is not a list, kept the bound keys");
                continue;
            }
            // Valid codes are gathered in a new list, so the saved one is not altered: 13, 70000,
            // 32 becomes 13, 32.
            auto codes = std::make_shared<rt::Array>();
            for (const auto& item : list->items) {
                if (isKeyCode(item))
                    codes->items.push_back(item);
                else
                    rt::Log::trace("KeyConfigVO.readSaveObj : dropped the select key " + item.toString());
            }
            copy->set(k, rt::Value(codes));
            continue;
        }
        if (!isKeyCode(v)) {
            rt::Log::trace("KeyConfigVO.readSaveObj : " + k + " " + v.toString() + " is no key code, kept the bound key");
            continue;
        }
        copy->set(k, v);
    }
    // Members skipped above are absent from the copy, and that is what keeps their bound keys.
    lumo::LumoUtils::setValueByObject(*this, rt::Value(copy));
}

std::shared_ptr<KeyConfigVO> KeyConfigVO::clone() {
    // The id travels through the constructor because toSaveObj() removes it.
    auto c = rt::make<KeyConfigVO>(id);
    c->readSaveObj(rt::Value(toSaveObj()));
    return c;
}

}  // namespace qarn
