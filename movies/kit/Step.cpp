/*
 * Builds compound steps out of simpler ones. Each result runs its parts through a lambda that owns
 * them, and carries their merged uses and children, so the frame table sees what a branch relies
 * on whether or not it is taken. The parts have to be read before they are moved into the lambda.
 */
#include "Step.h"

namespace kit {

namespace {

void merge(std::vector<Use>& uses, std::vector<Child>& places, const Step& s) {
    uses.insert(uses.end(), s.uses().begin(), s.uses().end());
    places.insert(places.end(), s.places().begin(), s.places().end());
}

}  // namespace

Step seq(std::vector<Step> steps) {
    std::vector<Use> uses;
    std::vector<Child> places;
    // An empty list gives a step that does nothing and is no end. An ending step does not cut the
    // list short: the steps after it still run.
    bool ends = false;
    for (const auto& s : steps) {
        merge(uses, places, s);
        ends = ends || s.ends();
    }
    return Step(
        [steps = std::move(steps)] {
            for (const auto& s : steps) s();
        },
        std::move(uses), ends, std::move(places));
}

Step when(Test test, Step then) {
    std::vector<Use> uses;
    std::vector<Child> places;
    merge(uses, places, then);
    return Step(
        [test = std::move(test), then = std::move(then)] {
            if (test()) then();
        },
        std::move(uses), false, std::move(places));
}

Step either(Test test, Step yes, Step no) {
    std::vector<Use> uses;
    std::vector<Child> places;
    merge(uses, places, yes);
    merge(uses, places, no);
    // Read here because the moves below empty both branches.
    const bool ends = yes.ends() && no.ends();
    return Step(
        [test = std::move(test), yes = std::move(yes), no = std::move(no)] {
            if (test())
                yes();
            else
                no();
        },
        std::move(uses), ends, std::move(places));
}

}  // namespace kit
