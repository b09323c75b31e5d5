#pragma once
// The base of the kit's vocabularies: one engine controller (through its handle) whose
// operations are made into steps and tests. A step calls the controller by name when it
// runs; the vocabulary classes give each operation its typed signature, the names it
// relies on (Step::uses) and whether it ends the frame's run.
//
// A vocabulary made `quiet` does nothing while its controller is missing instead of
// failing (an attack clip shown as a picture that was never handed to the fight).
#include <optional>
#include <string>
#include <vector>

#include "Child.h"
#include "EngineRef.h"
#include "Step.h"
#include "rt/Value.h"

namespace kit {

class Calls {
public:
    explicit Calls(EngineRef ref, bool quiet = false) : ref_(std::move(ref)), quiet_(quiet) {}
    Calls(const Calls&) = delete;
    Calls& operator=(const Calls&) = delete;

    // The controller's handle, for what the vocabulary does not cover.
    const EngineRef& ref() const { return ref_; }

protected:
    Step call(std::string name, rt::Args args = {}, std::vector<Use> uses = {}, bool ends = false) const;
    // A write by name (a record field or declared property of the controller).
    Step put(std::string name, rt::Value v) const;
    Test ask(std::string name, rt::Args args = {}) const;
    // A launch (`op` "addAttacker" or "fire") of the child `child` with the options (left
    // out when empty); `places` are the children the frame table places for it.
    Step launch(const char* op, const std::string& child, const rt::Value& options, std::vector<Child> places) const;
    // A label text, or none when not given.
    static rt::Value labelOrNone(const std::optional<std::string>& label);
    // A new copy of a plain options object for each run (the engine writes into the
    // options it is given).
    static rt::Value fresh(const rt::Value& options);
    // A quiet vocabulary whose controller is missing: the step does nothing.
    bool skips() const { return quiet_ && !ref_.resolve(); }

private:
    EngineRef ref_;
    bool quiet_;
};

}  // namespace kit
