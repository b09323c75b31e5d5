#pragma once
// Collects the trace log for the life of the object, for tests that check what was
// logged.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "state/GameState.h"
#include "rt/Log.h"

namespace testsupport {

class TraceCapture {
public:
    TraceCapture() {
        old_ = rt::Log::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~TraceCapture() { rt::Log::setSink(std::move(old_)); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // Some line holds `part`.
    bool contains(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
    }
    // Some line is exactly `line`.
    bool has(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // The logged failures of scripts: frame scripts (in the fight's update, the round reset or on their own),
    // listeners and timeline children built, and, with `lookups`, effect-library lookups.
    std::vector<std::string> scriptFailures(bool lookups = false) const {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (scriptFailure(line, lookups)) out.push_back(line);
        return out;
    }
    // The line is such a failure.
    static bool scriptFailure(std::string_view line, bool lookups = false) {
        return line.starts_with(qarn::GameMainLogicCtrler::RENDER_ERROR) || line.starts_with(qarn::GameState::RESET_ERROR) ||
               line.starts_with("Error in frame script") ||
               line.starts_with("Error in listener") || line.starts_with("Error building timeline child") ||
               (lookups && line.find("未加载") != line.npos);
    }
    std::vector<std::string> lines;

private:
    rt::Log::Sink old_;
};

}  // namespace testsupport
