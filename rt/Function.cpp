/*
 * Runs a callable under an argument-count check and with the movie current at its creation made
 * current again.
 */
#include "rt/Function.h"

#include <optional>

#include "rt/Movie.h"

namespace rt {

Function::Function(Body body, int minArgs, int maxArgs)
    : body_(std::move(body)), min_(minArgs), max_(maxArgs), movie_(Movie::current()) {}

Value Function::invoke(const Args& args, const std::string& name) const {
    int n = static_cast<int>(args.size());
    if (n < min_ || (max_ >= 0 && n > max_))
        throw ScriptError("argument count mismatch on " + name + ": expected " + std::to_string(min_) +
                          (max_ == min_ ? "" : (max_ < 0 ? " or more" : " to " + std::to_string(max_))) +
                          ", got " + std::to_string(n));
    // Lives until the body has returned; stays empty when the movie is gone or already current,
    // and the body then runs as is.
    std::optional<Movie::Scope> scope;
    if (auto m = movie_.lock(); m && m != Movie::current()) scope.emplace(std::move(m));
    return body_(args);
}

}  // namespace rt
