#pragma once
// The error a movie script or an engine call raises when it is used wrongly: a member the
// receiver lacks, a wrong number of arguments, a go-to of a missing label, a value of the
// wrong type. It ends the script or listener that raised it and nothing else: frame-script
// runners and event dispatch catch it, log it and go on.
#include <stdexcept>
#include <string>

namespace rt {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace rt
