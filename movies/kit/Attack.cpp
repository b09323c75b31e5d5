#include "Attack.h"

namespace kit {

rt::ObjectPtr Attack::definition() const {
    auto o = rt::make<rt::Object>();
    o->set("power", power);
    o->set("hitType", hitType);
    o->set("hitx", hitx);
    o->set("hity", hity);
    o->set("hurtTime", hurtTime);
    o->set("hurtType", hurtType);
    o->set("isBreakDef", isBreakDef);
    if (checkDirect) o->set("checkDirect", *checkDirect);
    return o;
}

}  // namespace kit
