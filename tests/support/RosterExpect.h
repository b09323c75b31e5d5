#pragma once
// What a shipped movie does on purpose that the roster checks would otherwise hold
// against it, as its folder lists it in movies/<movie>/roster-expect.txt (the movie the
// record of that id loads, so that its list covers every record of it), one a line with its
// reason: "<check> <item> — <why>". The checks:
//   unanswered <Kind>.<member>  a by-name read on an object that has no such member (any
//                               kind for "*"); a logged script failure raised by such a
//                               read (the call on none it ends in) is expected of that
//                               movie too;
//   uncarried <id>              an attack id of its table that no hit box carries;
//   repeats <box>@<frame>       a hit box of an attack standing past the engine's hit gap
//                               with no repeats declared (the kit's kitFightCheck);
//   pose <label>@<frame>        a label the engine plays a number of frames of that has
//                               fewer of its own (the same);
//   reach <label>               a label of its clip no key reaches, from neutral or in a
//                               window a move opens (PlayChecks, as the play checks below;
//                               "f<form>." before the items of a root of several forms);
//   stuck <path>                a path of presses ("砍1>砍2") that leaves the fighter out of
//                               neutral for 10 s with no key held;
//   lands <path>                a path whose blows miss at fighting distance;
//   damage <label>              a move taking more HP than its ids give, or a full bar for
//                               100 gauge or less;
//   pose-play <blow>            a hurt or guard hold under the plain fighter's real blow
//                               (砍1, 招1, 招3, 砍1_guarded) showing labels of another;
//   counter <label>:<blow>      a counter beaten by the blow it counters.
//
//   const testsupport::RosterExpect expect({"knockoutFighter", "dodgeFighter"});
//   for (const auto& line : expect.unexpected(trace.scriptFailures())) ADD_FAILURE() << line;
//   expect.listed("unanswered");   // {"rt::Sprite.$mc_ctrler"}
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RosterCatalogue.h"

namespace testsupport {

class RosterExpect {
public:
    explicit RosterExpect(const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            std::ifstream list(std::string(QARN_SOURCE_DIR) + "/movies/" + roster::movieOf(id) + "/roster-expect.txt");
            for (std::string line; std::getline(list, line);) {
                std::istringstream words(line);
                std::string check, item;
                if (!(words >> check >> item)) continue;
                listed_[check].insert(item);
                const auto dot = item.rfind('.');
                if (check == "unanswered" && dot != std::string::npos) members_.push_back(item.substr(dot + 1));
            }
        }
    }
    bool expected(const std::string& failure) const {
        return std::ranges::any_of(members_, [&](const std::string& m) {
            return failure.find("call on none: " + m + " ") != std::string::npos;
        });
    }
    std::vector<std::string> unexpected(const std::vector<std::string>& failures) const {
        std::vector<std::string> out;
        for (const auto& f : failures)
            if (!expected(f)) out.push_back(f);
        return out;
    }
    // The items the lists give for one check.
    std::set<std::string> listed(const std::string& check) const {
        auto it = listed_.find(check);
        return it == listed_.end() ? std::set<std::string>{} : it->second;
    }

private:
    std::vector<std::string> members_;
    std::map<std::string, std::set<std::string>> listed_;
};

}  // namespace testsupport
