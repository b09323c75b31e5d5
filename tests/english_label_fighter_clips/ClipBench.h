#pragma once
// The English-label fighter's attack and effect clips on a bench: the movie loaded on the
// fighter rig, a clip made from the class its character clip launches under an instance
// name, handed a recording stand-in of the attack controller through its hook (with the
// owner's effects and the owner's character clip, whose `HitTheWall` is recorded too), and
// stepped one frame a tick as the engine steps an attack clip, up to its last frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "support/CallLog.h"
#include "support/FighterRig.h"

namespace englishclips {

class ClipBench {
public:
    ClipBench(testsupport::FighterRig& rig, const std::string& instance)
        : log_(calls, [this] { return clip ? clip->currentFrame() : 0; }) {
        if (!rig.clip) return;
        auto cls = rig.clip->movie()->space()->find("englishLabelFighter::linked::" + instance);
        if (!cls) {
            ADD_FAILURE() << "no clip is launched as " << instance;
            return;
        }
        clip = cls->newInstanceAs<rt::MovieClip>();
        ctrler = rt::make<rt::Object>();
        for (const char* name : {"endAct", "removeSelf", "move", "damping", "setHitTarget", "gotoAndPlay", "setCrossMap",
                                 "moveToTarget", "stopFollowTarget", "stop"})
            ctrler->method(name, log_.member(name));
        auto effect = rt::make<rt::Object>();
        for (const char* name : {"shake", "startShake", "endShake", "shine", "slowDown"})
            effect->method(name, log_.member(std::string("effect.") + name));
        ownerClip = rt::make<rt::Object>();
        ownerClip->method("HitTheWall", log_.member("mc.HitTheWall"));
        auto ownerRoot = rt::make<rt::Object>();
        ownerRoot->set("mc", rt::Value(ownerClip));
        auto owner = rt::make<rt::Object>();
        owner->set("self", rt::Value(ownerRoot));
        ctrler->set("effect", rt::Value(effect));
        ctrler->set("owner_fighter_ctrler", rt::Value(owner));
        hooked = clip->has("setAttackerCtrler");
        if (hooked) clip->call("setAttackerCtrler", {ctrler});
    }

    // Frame 1, then one frame a tick to the last; the clip stays on it.
    void playThrough() {
        clip->gotoAndStop(1);
        while (clip->currentFrame() < clip->totalFrames()) clip->nextFrame();
    }
    // The calls of each frame, as "frame name(args)".
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.text());
        return out;
    }
    // The frames on which `name` was called.
    std::vector<int> framesOf(const std::string& name) const {
        std::vector<int> out;
        for (const auto& c : calls)
            if (c.name == name) out.push_back(c.frame);
        return out;
    }

    rt::MovieClipPtr clip;
    rt::ObjectPtr ctrler;
    rt::ObjectPtr ownerClip;
    bool hooked = false;
    std::vector<testsupport::RecordedCall> calls;

private:
    testsupport::CallLog log_;
};

}  // namespace englishclips
