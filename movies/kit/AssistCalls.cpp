#include "AssistCalls.h"

#include "KitClip.h"

namespace kit {

AssistCalls::AssistCalls(KitClip& clip, std::string field)
    : clip_(clip),
      ref_(clip, std::move(field)),
      owner_(ref_, "getOwner"),
      ownerBuffs_(owner_, "getBuffCtrl"),
      effect(EngineRef(ref_, "effect")) {}

Step AssistCalls::call(const char* name, rt::Args args) const {
    return [this, name, args = std::move(args)] { ref_.call(name, args); };
}

Step AssistCalls::move(double x, double y) const { return call("move", {x, y}); }

Step AssistCalls::damping(double x, double y) const { return call("damping", {x, y}); }

Step AssistCalls::moveToTarget(const rt::Value& x, const rt::Value& y, bool face) const {
    return call("moveToTarget", {x, y, face});
}

Step AssistCalls::setDirectToTarget() const { return call("setDirectToTarget"); }

Step AssistCalls::setApplyG(bool on) const { return call("setApplyG", {on}); }

Step AssistCalls::setHitTarget(const std::string& checker, const std::string& labelName) const {
    clip_.names(checker);
    clip_.jumpsTo(labelName);
    return call("setHitTarget", {checker, labelName});
}

Step AssistCalls::setTouchFloor(const std::string& labelName) const {
    clip_.jumpsTo(labelName);
    return call("setTouchFloor", {labelName});
}

Step AssistCalls::justHit(const std::string& hitId, const std::string& labelName, bool includeDefense) const {
    clip_.jumpsTo(labelName);
    return includeDefense ? call("justHit", {hitId, labelName, true}) : call("justHit", {hitId, labelName});
}

Step AssistCalls::gotoAndPlay(const std::string& labelName) const {
    clip_.jumpsTo(labelName);
    return call("gotoAndPlay", {labelName});
}

Step AssistCalls::gotoAndStop(const std::string& labelName) const {
    clip_.jumpsTo(labelName);
    return call("gotoAndStop", {labelName});
}

Step AssistCalls::stop() const { return call("stop"); }

Step AssistCalls::endAct() const { return call("endAct"); }

Step AssistCalls::finish(bool showEffect) const { return call("finish", {showEffect}); }

Step AssistCalls::removeSelf() const { return call("removeSelf"); }

Step AssistCalls::fire(const std::string& child, const rt::Value& params) const {
    clip_.names(child);
    return params.isNone() ? call("fire", {child}) : call("fire", {child, params});
}

Step AssistCalls::addAttacker(const std::string& child, const rt::Value& params) const {
    clip_.names(child);
    return params.isNone() ? call("addAttacker", {child}) : call("addAttacker", {child, params});
}

Step AssistCalls::ownerBuff(const std::string& buff, double value, double seconds) const {
    return [this, buff, value, seconds] { ownerBuffs_.call(buff, {value, seconds}); };
}

void AssistCalls::defineAction(const Attack& attack) const { ref_.call("defineAction", {attack.id, attack.definition()}); }

}  // namespace kit
