/*
 * Fills an attack definition from a content object, derives its damage and kind, and offers its
 * fields by name. Most names are bound straight to the members, while owner and currentArea go
 * through functions that build a value.
 */
#include "fighter/models/HitVO.h"

#include "data/HitType.h"
#include "lumo/utils/LumoUtils.h"

namespace qarn {

HitVO::HitVO(const rt::Value& obj) {
    lumo::LumoUtils::setValueByObject(*this, obj);
    // Must follow the fill, since it reads the hitType and hurtTime just set: for this type 40
    // becomes 100, while 250 stays.
    if (hitType == HitType::KAN && hurtTime < 100) hurtTime = 100;
}

// The copy takes every field, including id, owner and currentArea; later changes to one do not
// reach the other.
std::shared_ptr<HitVO> HitVO::clone() const { return std::make_shared<HitVO>(*this); }

bool HitVO::isBisha() const { return id.find("bs") != std::string::npos; }

bool HitVO::isCatch() const { return hitType == HitType::CATCH && isBreakDef; }

// Power 15 at rate 1.5 is 22.5 and deals 22.
int HitVO::getDamage() const { return rt::Value::doubleToInt(power * powerRate); }

// The entries point into this object, so the list must not be used after it is gone.
std::vector<lumo::RecordField> HitVO::recordFields() {
    return {
        {"id", &id},
        lumo::RecordField::constant("owner", [this] { return rt::Value(owner()); }),
        {"power", &power},
        {"powerRate", &powerRate},
        {"hitType", &hitType},
        {"isBreakDef", &isBreakDef},
        {"hitx", &hitx},
        {"hity", &hity},
        {"hurtTime", &hurtTime},
        {"hurtType", &hurtType},
        {"checkDirect", &checkDirect},
        lumo::RecordField::constant("currentArea",
                                    [this] {
                                        // The reader gets a new object with copied numbers, so
                                        // changing it leaves the hit box as it was.
                                        if (!currentArea) return rt::Value(nullptr);
                                        auto o = rt::make<rt::Object>();
                                        o->set("x", currentArea->x);
                                        o->set("y", currentArea->y);
                                        o->set("width", currentArea->width);
                                        o->set("height", currentArea->height);
                                        return rt::Value(o);
                                    }),
    };
}

}  // namespace qarn
