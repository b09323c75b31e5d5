/*
 * Runs std::wregex over code points: the pattern and each text are widened from UTF-8, and matched
 * groups are narrowed back. The constructor turns flags into regex options, except "g", which exec
 * handles itself through lastIndex. Since test goes through exec, both move lastIndex alike.
 */
#include "rt/RegExp.h"

#include <locale>

#include "rt/ScriptError.h"

namespace rt {

namespace {

using Utf8 = std::codecvt<char32_t, char8_t, std::mbstate_t>;

const Utf8& utf8() { return std::use_facet<Utf8>(std::locale::classic()); }

std::wstring widen(std::string_view text) {
    static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide characters hold code points");
    // A code point takes at least one byte, so the byte count is always room enough; toNext marks
    // the real end.
    std::u32string out(text.size(), U'\0');
    std::mbstate_t state{};
    auto* from = reinterpret_cast<const char8_t*>(text.data());
    const char8_t* fromNext = nullptr;
    char32_t* toNext = nullptr;
    auto r = utf8().in(state, from, from + text.size(), fromNext, out.data(), out.data() + out.size(), toNext);
    // A sequence cut short at the end of the text reports partial, not ok, and is refused too.
    if (r != std::codecvt_base::ok) throw ScriptError("RegExp: the text is not valid UTF-8");
    return std::wstring(out.data(), toNext);
}

std::string narrow(std::wstring_view text) {
    std::u32string in(text.begin(), text.end());
    std::string out(in.size() * 4, '\0');
    std::mbstate_t state{};
    const char32_t* fromNext = nullptr;
    char8_t* toNext = nullptr;
    auto* to = reinterpret_cast<char8_t*>(out.data());
    auto r = utf8().out(state, in.data(), in.data() + in.size(), fromNext, to, to + out.size(), toNext);
    if (r != std::codecvt_base::ok) throw ScriptError("RegExp: a match is not a valid code point sequence");
    out.resize(static_cast<size_t>(toNext - to));
    return out;
}

}  // namespace

RegExp::RegExp(std::string_view pattern, std::string_view flags) : source_(pattern), flags_(flags) {
    auto options = std::regex_constants::ECMAScript;
    for (char f : flags) {
        // A flag already set counts as invalid, so "gg" raises the same error as an unknown
        // letter.
        bool* flag = f == 'g' ? &global_ : f == 'i' ? &ignoreCase_ : f == 'm' ? &multiline_ : nullptr;
        if (!flag || *flag) throw ScriptError("RegExp: invalid flags \"" + std::string(flags) + "\"");
        *flag = true;
    }
    if (ignoreCase_) options |= std::regex_constants::icase;
    if (multiline_) options |= std::regex_constants::multiline;
    try {
        re_.assign(widen(pattern), options);
    } catch (const std::regex_error& e) {
        throw ScriptError("RegExp: invalid pattern /" + source_ + "/: " + e.what());
    }
}

bool RegExp::test(std::string_view text) { return exec(text).has_value(); }

std::optional<RegExp::Match> RegExp::exec(std::string_view text) {
    std::wstring wide = widen(text);
    int start = global_ ? lastIndex : 0;
    if (start < 0 || start > static_cast<int>(wide.size())) {
        lastIndex = 0;
        return std::nullopt;
    }
    // Says that a character precedes start, so ^ does not take a resumed position for the
    // beginning of the text.
    auto flags = start > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default;
    std::wsmatch m;
    if (!std::regex_search(wide.cbegin() + start, wide.cend(), m, re_, flags)) {
        if (global_) lastIndex = 0;
        return std::nullopt;
    }
    Match result;
    // The position counts from start, not from the beginning: for /b/g on "abab" the second search
    // starts at 2, finds position 1 and gives index 3, then lastIndex 4.
    result.index = start + static_cast<int>(m.position(0));
    for (size_t i = 0; i < m.size(); ++i) result.groups.push_back(m[i].matched ? narrow(m[i].str()) : std::string());
    if (global_) lastIndex = result.index + static_cast<int>(m.length(0));
    return result;
}

std::string RegExp::toString() const { return "/" + source_ + "/" + flags_; }

}  // namespace rt
