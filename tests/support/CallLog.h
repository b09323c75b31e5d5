#pragma once
// The record of what a movie asked of stand-in controllers: each call of a recorded member
// with the frame its clip showed, its name (as "effect.shine" for a controller's member
// object, "mc.idle" for a fighter's action machine) and its arguments. The stand-ins of
// the assist rig and the fighter rig write into one.
//
//   CallLog log(calls, [clip] { return clip->currentFrame(); });
//   ctrler->method("move", log.member("move"));
//   log.member("justHit", [](const rt::Args&) { return rt::Value(true); });   // with an answer
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/Function.h"
#include "rt/Object.h"

namespace testsupport {

struct RecordedCall {
    int frame;
    std::string name;
    rt::Args args;

    // "44 effect.shine(9457720)": the frame, the name and the arguments as text.
    std::string text() const {
        std::string s = std::to_string(frame) + " " + name + "(";
        for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i].toString();
        return s + ")";
    }
};

class CallLog {
public:
    CallLog(std::vector<RecordedCall>& into, std::function<int()> frame) : into_(into), frame_(std::move(frame)) {}

    // A member of any argument count that records its call under `name`, then answers
    // with `answer` (none when not given).
    std::shared_ptr<rt::Function> member(std::string name, std::function<rt::Value(const rt::Args&)> answer = {}) const {
        return std::make_shared<rt::Function>(
            [this, name = std::move(name), answer = std::move(answer)](const rt::Args& args) {
                into_.push_back({frame_(), name, args});
                return answer ? answer(args) : rt::Value();
            },
            0, -1);
    }

private:
    std::vector<RecordedCall>& into_;
    std::function<int()> frame_;
};

}  // namespace testsupport
