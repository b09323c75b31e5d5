#pragma once
// A stand-in for the engine's assist controller, for driving an assist movie frame by
// frame without a fight: it answers every member of the assist vocabulary, records each
// call with the root frame it came from, keeps the attack table, and tells the rig how the
// movie steered its call (stop, jumps, finish). Its `effect` records the effect calls.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/Function.h"
#include "support/CallLog.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace testsupport {

class RecordingAssistCtrler : public rt::Object {
public:
    struct Definition {
        std::string id;
        rt::ObjectPtr obj;
    };

    explicit RecordingAssistCtrler(rt::MovieClipPtr root)
        : root_(root), log_(calls, [this] { return root_.lock()->currentFrame(); }) {}

    void init() {
        auto effect = rt::make<rt::Object>();
        for (const char* name : {"bisha", "endBisha", "shine", "shake", "shadow", "endShadow", "dash", "walk"})
            effect->method(name, record(std::string("effect.") + name));
        set("effect", effect);
        for (const char* name : {"move", "damping", "moveToTarget", "setDirectToTarget", "setApplyG", "setHitTarget",
                                 "setTouchFloor", "justHit", "endAct", "removeSelf", "fire", "addAttacker"})
            method(name, record(name));
        method("defineAction", [this](std::string id, rt::Value obj) { definitions.push_back({id, obj.toObject()}); });
        auto steer = [this](const char* name, auto then) {
            method(name, log_.member(name, [then](const rt::Args& args) {
                       then(args);
                       return rt::Value();
                   }));
        };
        steer("stop", [this](const rt::Args&) { stepping = false; });
        steer("gotoAndPlay", [this](const rt::Args& a) { jump(a.at(0), true); });
        steer("gotoAndStop", [this](const rt::Args& a) { jump(a.at(0), false); });
        steer("finish", [this](const rt::Args&) { end(); });
    }

    // Ends the call as the engine does: back to frame 1, stopped, out of the fight.
    void end() {
        endedOn = root_.lock()->currentFrame();
        stepping = false;
        inFight = false;
        root_.lock()->gotoAndStop(1);
    }

    std::vector<RecordedCall> calls;
    std::vector<Definition> definitions;
    bool stepping = false;
    bool inFight = false;
    std::optional<int> endedOn;

private:
    std::shared_ptr<rt::Function> record(std::string name) { return log_.member(std::move(name)); }
    void jump(const rt::Value& label, bool play) {
        root_.lock()->gotoAndStop(label);
        stepping = play;
    }

    std::weak_ptr<rt::MovieClip> root_;
    CallLog log_;
};

}  // namespace testsupport
