#pragma once
// The roster checks' known faults, as tests/roster_catalogue/known-faults.txt lists them,
// one a line: "<movie> <check> <item> — <cause>" (the checks and items of RosterExpect;
// the movie of a whole fight's line is the bout, "<fighter>_vs_<opponent>"). The list only
// shrinks: a fault a check finds that neither the list nor the movie's own
// roster-expect.txt names fails the test, and so does a listed fault the check no longer
// finds, so that its line goes once it is mended.
//
//   roster::compare("plainFighter", "unlanded", landedNot, {"plainFighter"});
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "rt/Unanswered.h"
#include "support/RosterExpect.h"

namespace roster {

// A label, id or item as one word of a list's line ("<empty>" for an empty one).
inline std::string token(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text.empty() ? "<empty>" : text;
}

// The listed items of one movie's check.
inline std::set<std::string> knownFaults(const std::string& movie, const std::string& check) {
    std::ifstream list(std::string(QARN_SOURCE_DIR) + "/tests/roster_catalogue/known-faults.txt");
    std::set<std::string> out;
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string m, c, item;
        if (line.starts_with("#") || !(words >> m >> c >> item)) continue;
        if (m == movie && c == check) out.insert(item);
    }
    return out;
}

// `found` against the lists: what the movies of `ids` intend (their roster-expect.txt) and
// what is known of `movie`; with `ownSeen`, every item `movie`'s own list gives for the
// check must be among `found` as well (the list names only what happens), where `movie`
// is the record named as its folder. Items in
// `besides` are known elsewhere and pass.
// An item of a list names the found one, or, as "*.<member>", a read of that member on an
// object of any kind (a marker read on whichever opponent the fight brings).
inline bool names(const std::string& item, const std::string& found) {
    return item == found || (item.starts_with("*.") && found.ends_with(item.substr(1)));
}
inline bool namedIn(const std::set<std::string>& items, const std::string& found) {
    return std::ranges::any_of(items, [&](const std::string& i) { return names(i, found); });
}

// The same with each item found given with its cause, which a fault's failure shows (the
// known-faults.txt line it would take).
inline void compare(const std::string& movie, const std::string& check, const std::map<std::string, std::string>& found,
                    const std::vector<std::string>& ids, bool ownSeen, const std::set<std::string>& besides = {}) {
    const auto intended = testsupport::RosterExpect(ids).listed(check);
    const auto known = knownFaults(movie, check);
    for (const auto& [f, cause] : found)
        if (!namedIn(intended, f) && !known.contains(f) && !namedIn(besides, f))
            ADD_FAILURE() << "a fault: " << movie << " " << check << " " << f << (cause.empty() ? "" : " — " + cause)
                          << " (mend it; a miss the movie intends goes into its roster-expect.txt with its reason)";
    for (const auto& k : known)
        if (!found.contains(k))
            ADD_FAILURE() << "known-faults.txt lists " << movie << " " << check << " " << k
                          << ", which the check no longer finds: remove its line";
    // A movie of several records keeps one list for all of them; that every line of it
    // happens is asked of its first record, the one named as its folder.
    if (!ownSeen || roster::movieOf(movie) != movie) return;
    for (const auto& i : testsupport::RosterExpect({movie}).listed(check))
        if (std::ranges::none_of(found, [&](const auto& f) { return names(i, f.first); }))
            ADD_FAILURE() << "movies/" << movie << "/roster-expect.txt lists " << check << " " << i
                          << ", which does not happen: remove its line";
}
inline void compare(const std::string& movie, const std::string& check, const std::set<std::string>& found,
                    const std::vector<std::string>& ids, bool ownSeen, const std::set<std::string>& besides = {}) {
    std::map<std::string, std::string> items;
    for (const auto& f : found) items[f];
    compare(movie, check, items, ids, ownSeen, besides);
}

// The by-name reads that found nothing, noted from its making to its end (also when a
// test stops early).
class Unanswered {
public:
    Unanswered() { rt::Unanswered::start(); }
    ~Unanswered() { rt::Unanswered::stop(); }
    Unanswered(const Unanswered&) = delete;
    Unanswered& operator=(const Unanswered&) = delete;
    std::set<std::string> seen() const { return rt::Unanswered::seen(); }
};

}  // namespace roster
