/*
 * Collects misses in one process-wide set behind an on/off flag; the set drops repeats.
 */
#include "rt/Unanswered.h"

#include "rt/Object.h"

namespace rt {

namespace {

std::set<std::string>& noted() {
    static std::set<std::string> set;
    return set;
}

}  // namespace

bool Unanswered::on_ = false;

void Unanswered::start() {
    noted().clear();
    on_ = true;
}

std::set<std::string> Unanswered::stop() {
    on_ = false;
    // The move leaves the set in an unspecified state; `start` clears it before noting resumes.
    return std::move(noted());
}

const std::set<std::string>& Unanswered::seen() { return noted(); }

void Unanswered::note(const Object& object, std::string_view member) {
    // The flag is tested first, so no text is built while recording is off.
    if (on_) noted().insert(object.className() + "." + std::string(member));
}

Value getIfSet(const Object& object, std::string_view name) { return object.has(name) ? object.get(name) : Value(); }

}  // namespace rt
