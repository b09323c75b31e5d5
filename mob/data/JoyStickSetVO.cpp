/*
 * Converts one binding to and from a plain object; reading tests each member on its own, so one
 * bad member does not cost the other.
 */
#include "mob/data/JoyStickSetVO.h"

namespace qarn {

void JoyStickSetVO::readObj(const rt::Value& o) {
    auto saved = o.toObject();
    if (!saved) return;
    if (rt::Value v = saved->get("id"); v.isNumber()) id = v.toInt();
    if (rt::Value v = saved->get("value"); v.isNumber()) value = v.toNumber();
}

rt::ObjectPtr JoyStickSetVO::toObj() const {
    auto o = rt::make<rt::Object>();
    o->set("id", id);
    o->set("value", value);
    return o;
}

}  // namespace qarn
