#pragma once
// The one runtime of a test program and a synchronous read of the configuration chain,
// which loads one file per frame.
#include "data/GameData.h"
#include "rt/Runtime.h"

inline rt::Runtime& runtime() {
    static rt::Runtime r({.width = 800, .height = 600, .frameRate = 30});
    return r;
}

// Runs the chain to its end; true when it called back.
inline bool readConfiguration() {
    rt::Runtime& r = runtime();
    bool read = false, failed = false;
    qarn::GameData::I()->loadConfig([&] { read = true; }, [&](const std::string&) { failed = true; });
    for (int i = 0; i < 30 && !read && !failed; ++i) r.step();
    return read;
}
