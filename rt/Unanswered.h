#pragma once
// A recorder of by-name reads and calls that find no member on their object: a read of a
// name that is neither a declared property nor a dynamic field of the object (which reads
// as undefined), and a call of a member the object lacks (which raises ScriptError). Each
// is noted as "<kind>.<member>", the object's qualified class name and the name, once.
// It notes only while started (the roster suites start it around their walks and fights);
// otherwise a miss costs one test of a flag.
//
// A read that may find nothing by design (an optional parameter, a field a movie may or
// may not keep) asks with `getIfSet`, which is never noted:
//
//   rt::Unanswered::start();
//   root->get("qi");                        // a miss: "fighter::KnockoutRoot.qi"
//   rt::getIfSet(*params, "hold");          // undefined, and not noted
//   auto seen = rt::Unanswered::stop();     // {"fighter::KnockoutRoot.qi"}
#include <set>
#include <string>
#include <string_view>

#include "rt/Value.h"

namespace rt {

class Object;

class Unanswered {
public:
    // Starts noting, with an empty set.
    static void start();
    // Stops noting; what was noted since the start.
    static std::set<std::string> stop();
    // What was noted so far, noting going on.
    static const std::set<std::string>& seen();
    static bool recording() { return on_; }
    // Notes a miss of `member` on `object` while started.
    static void note(const Object& object, std::string_view member);

private:
    static bool on_;
};

// The object's member by name, or undefined when it has none, without noting the miss.
Value getIfSet(const Object& object, std::string_view name);

}  // namespace rt
