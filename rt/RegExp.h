#pragma once
// A regular expression with the script semantics movies use on frame labels, on top of
// std::regex (ECMAScript grammar). Patterns and texts are UTF-8 and are matched by code
// point, so literal Chinese patterns, anchors and classes such as "[防御]" work; indices
// (`index`, `lastIndex`) count code points. Flags: "g" global, "i" ignore case,
// "m" multi-line.
//
// A global expression searches from `lastIndex` and moves it past each match (back to 0
// when nothing more matches), for `test` as well as `exec`; other expressions always
// search the whole text and leave `lastIndex` alone.
//
//   rt::RegExp("防御", "g").test(mc->currentLabel());   // contains
//   rt::RegExp("^防御").test("防御恢复");               // begins with: true
//   auto m = rt::RegExp("击飞_(.)").exec("击飞_落");    // m->groups[1] == "落", m->index == 0
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Object.h"

namespace rt {

class RegExp : public Object {
public:
    RT_CLASS("rt::RegExp")

    struct Match {
        // groups[0] is the whole match; a group that took no part is empty.
        std::vector<std::string> groups;
        int index = 0;
    };

    // An invalid pattern or flag raises ScriptError.
    explicit RegExp(std::string_view pattern, std::string_view flags = "");

    bool test(std::string_view text);
    std::optional<Match> exec(std::string_view text);

    const std::string& source() const { return source_; }
    bool global() const { return global_; }
    bool ignoreCase() const { return ignoreCase_; }
    bool multiline() const { return multiline_; }
    std::string toString() const override;

    int lastIndex = 0;

private:
    std::string source_;
    std::string flags_;
    bool global_ = false;
    bool ignoreCase_ = false;
    bool multiline_ = false;
    std::wregex re_;
};

}  // namespace rt
