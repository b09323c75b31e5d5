#include "fighter/models/HitVO.h"

#include "data/HitType.h"
#include "lumo/utils/LumoUtils.h"

namespace qarn {

HitVO::HitVO(const rt::Value& obj) {
    lumo::LumoUtils::setValueByObject(*this, obj);
    if (hitType == HitType::KAN && hurtTime < 100) hurtTime = 100;
}

std::shared_ptr<HitVO> HitVO::clone() const {
    auto copy = rt::make<HitVO>();
    copy->id = id;
    copy->owner_ = owner_;
    copy->power = power;
    copy->powerRate = powerRate;
    copy->hitType = hitType;
    copy->isBreakDef = isBreakDef;
    copy->hitx = hitx;
    copy->hity = hity;
    copy->hurtTime = hurtTime;
    copy->hurtType = hurtType;
    copy->currentArea = currentArea;
    copy->checkDirect = checkDirect;
    return copy;
}

bool HitVO::isBisha() const { return id.find("bs") != std::string::npos; }

bool HitVO::isCatch() const { return hitType == HitType::CATCH && isBreakDef; }

int HitVO::getDamage() const { return rt::Value::doubleToInt(power * powerRate); }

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
    };
}

}  // namespace qarn
