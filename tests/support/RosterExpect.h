#pragma once
// The failures a shipped movie's scripts make on purpose, as its folder lists them in
// movies/<id>/roster-expect.txt, one a line: "unanswered <Kind>.<member> — <why>", a
// by-name read on an object that has no such member. A logged script failure raised by
// such a read (the call on none it ends in) is expected of that movie; any other is a fault.
//
//   const testsupport::RosterExpect expect({"knockoutFighter", "dodgeFighter"});
//   for (const auto& line : expect.unexpected(trace.scriptFailures())) ADD_FAILURE() << line;
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

class RosterExpect {
public:
    explicit RosterExpect(const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            std::ifstream list(std::string(QARN_SOURCE_DIR) + "/movies/" + id + "/roster-expect.txt");
            for (std::string line; std::getline(list, line);) {
                static const std::string kind = "unanswered ";
                if (!line.starts_with(kind)) continue;
                const auto name = line.substr(kind.size(), line.find(' ', kind.size()) - kind.size());
                const auto dot = name.rfind('.');
                if (dot != std::string::npos) members_.push_back(name.substr(dot + 1));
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

private:
    std::vector<std::string> members_;
};

}  // namespace testsupport
