#pragma once
// The effect library as the start-up keeps it: the movie loaded, its class space kept and
// its handle unloaded at once, symbols built by name from the kept space. Also a capture
// of the trace log.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/EffectVO.h"
#include "rt/ClassSpace.h"
#include "rt/File.h"
#include "rt/Log.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"
#include "support/TraceCapture.h"

namespace fixture {

inline constexpr const char* kEffectLibrary = "assets/effect.movie";

using testsupport::TraceCapture;

// Loads the library and unloads its handle, keeping the class space; none when the load
// fails.
inline rt::ClassSpacePtr loadEffectLibrary(rt::Runtime& runtime) {
    rt::File::setAppFolder(QARN_APP_DIR);
    auto loader = rt::make<rt::MovieLoader>();
    bool ended = false;
    for (const char* type : {rt::Event::COMPLETE, rt::Event::IO_ERROR})
        loader->addEventListener(type, [&ended] { ended = true; });
    loader->load(kEffectLibrary);
    for (int i = 0; i < 5 && !ended; ++i) runtime.step();
    auto space = loader->movie() ? loader->space() : nullptr;
    loader->unloadAndStop();
    return space;
}

// Symbols by name from a kept class space; a missing name raises the space's lookup error.
inline qarn::EffectLibrary libraryOf(const rt::ClassSpacePtr& space) {
    return [space](const std::string& name) { return space->getDefinition(name)->newInstance(); };
}

}  // namespace fixture
