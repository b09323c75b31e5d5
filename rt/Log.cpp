/*
 * Sends each trace line to one shared sink, or to standard error while that sink is empty.
 */
#include "rt/Log.h"

#include <cstdio>

namespace rt {

namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
}  // namespace

void Log::trace(std::string_view line) {
    if (auto& s = sink()) {
        s(line);
        return;
    }
    // A string_view need not end in a null, so its length bounds the print.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

Log::Sink Log::setSink(Sink s) {
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace rt
