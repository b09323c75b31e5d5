/*
 * Makes steps and tests that carry out a named controller operation when they run, not when they
 * are built. They capture `this`, so the vocabulary must outlive them.
 */
#include "Calls.h"

#include "rt/Object.h"

namespace kit {

Step Calls::call(std::string name, rt::Args args, std::vector<Use> uses, bool ends) const {
    return Step(
        [this, name = std::move(name), args = std::move(args)] {
            if (skips()) return;
            rt::Args fresher;
            for (const auto& a : args) fresher.push_back(fresh(a));
            ref_.call(name, fresher);
        },
        std::move(uses), ends);
}

Step Calls::put(std::string name, rt::Value v) const {
    return [this, name = std::move(name), v = std::move(v)] {
        if (skips()) return;
        ref_.put(name, v);
    };
}

Test Calls::ask(std::string name, rt::Args args) const {
    return [this, name = std::move(name), args = std::move(args)] {
        // For a quiet vocabulary without its controller the answer is no, whatever the question.
        if (skips()) return false;
        return ref_.call(name, args).toBool();
    };
}

Step Calls::launch(const char* op, const std::string& child, const rt::Value& options, std::vector<Child> places) const {
    rt::Args args{child};
    if (auto o = options.toObject(); o && !o->fields().empty()) args.push_back(options);
    Step run = call(op, std::move(args));
    // The step from call is wrapped in a second one, because call has no parameter for the placed
    // children.
    return Step([run] { run(); }, {{Use::Kind::Launch, child}}, false, std::move(places));
}

rt::Value Calls::fresh(const rt::Value& options) {
    auto o = options.toObject();
    // Objects of another class are passed on as they are and shared between runs; plain objects
    // nested in plain ones are copied too.
    if (!o || o->className() != rt::Object::kPlainClass) return options;
    auto copy = rt::make<rt::Object>();
    for (const auto& [k, v] : o->fields()) copy->set(k, fresh(v));
    return copy;
}

rt::Value Calls::labelOrNone(const std::optional<std::string>& label) { return label ? rt::Value(*label) : rt::Value(); }

}  // namespace kit
