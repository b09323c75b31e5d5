#pragma once
// Trace lines that peers cause (a message ignored, a connection dropped), bounded so that a
// hostile peer cannot fill the log: at most LINES_PER_SECOND lines a second of runtime
// time are written, the rest are counted, and the count goes into the log, under the
// limit's name, before the first line of a later second.
//
//   TraceLimit ignored{"SocketMsgRouter"};
//   ignored.trace("SocketMsgRouter : message ignored: " + what);
#include <string>
#include <string_view>

namespace qarn {

class TraceLimit {
public:
    static constexpr int LINES_PER_SECOND = 10;

    explicit TraceLimit(std::string name) : name_(std::move(name)) {}

    // Writes the line, or counts it when this second's lines are written already. Without
    // a runtime every line is written.
    void trace(std::string_view line);

private:
    std::string name_;
    // Runtime time the current second began at; below zero before the first line.
    double since_ = -1;
    int written_ = 0;
    long long leftOut_ = 0;
};

}  // namespace qarn
