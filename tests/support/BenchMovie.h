#pragma once
// A content movie loaded on its own for a bench rig (AssistRig, FighterRig): the file of a
// catalogue record, through the movie loader, with the runtime stepped until the loader
// answers. The root is none, with a test failure naming the id, when it does not load.
#include <gtest/gtest.h>

#include <string>

#include "rt/MovieClip.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"

namespace testsupport {

struct BenchMovie {
    rt::MovieLoaderPtr loader;
    rt::MovieClipPtr root;

    BenchMovie(rt::Runtime& runtime, const std::string& id, const std::string& url) {
        loader = rt::make<rt::MovieLoader>();
        bool ended = false;
        for (const char* type : {rt::Event::COMPLETE, rt::Event::IO_ERROR})
            loader->addEventListener(type, [&ended] { ended = true; });
        loader->load(url);
        for (int i = 0; i < 5 && !ended; ++i) runtime.step();
        root = std::dynamic_pointer_cast<rt::MovieClip>(loader->content());
        if (!root) ADD_FAILURE() << id << " does not load: " << loader->error();
    }
};

}  // namespace testsupport
