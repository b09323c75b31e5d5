/*
 * Loads files from a temporary app folder through the frame loop, and opens web addresses first
 * through a replaced opener, then through a real child process found on PATH. The app folder, the
 * opener and the environment belong to the whole process, so each test undoes its changes at the
 * end. Folder names carry the process id to keep parallel runs apart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rt/ByteArray.h"
#include "rt/File.h"
#include "rt/IOErrorEvent.h"
#include "rt/Navigate.h"
#include "rt/Runtime.h"
#include "rt/URLLoader.h"

namespace fs = std::filesystem;

TEST(URLLoader, DeliversTextBytesOrTheErrorOnALaterFrame) {
    auto dir = fs::temp_directory_path() / ("qarn-loader-" + std::to_string(::getpid()));
    fs::create_directories(dir / "assets");
    std::ofstream(dir / "assets/a.json") << "{\"a\":1}";
    auto previous = rt::File::appFolder();
    rt::File::setAppFolder(dir);
    rt::Runtime runtime;
    std::vector<std::string> events;
    auto loader = [&](rt::URLLoader::DataFormat format) {
        auto l = std::make_shared<rt::URLLoader>();
        l->dataFormat = format;
        // The listener takes a raw pointer because the loader holds the listener; a shared_ptr
        // here would keep the loader alive through itself.
        l->addEventListener(rt::Event::COMPLETE, [&events, l = l.get()] {
            events.push_back(l->data.isString() ? "text " + l->data.toString()
                                                : "bytes " + std::to_string(l->data.as<rt::ByteArray>()->length()));
        });
        l->addEventListener(rt::Event::IO_ERROR, [&events](rt::Event& e) {
            events.push_back("error " + e.as<rt::IOErrorEvent>()->text);
        });
        return l;
    };
    // The test drops its only pointer at the end of each statement, so a pending load must keep
    // its loader alive until the event is sent.
    loader(rt::URLLoader::DataFormat::Text)->load("assets/a.json");
    loader(rt::URLLoader::DataFormat::Binary)->load("assets/a.json");
    loader(rt::URLLoader::DataFormat::Text)->load("assets/missing.json");
    auto closed = loader(rt::URLLoader::DataFormat::Text);
    closed->load("assets/a.json");
    closed->close();
    EXPECT_TRUE(events.empty());
    // One frame delivers the three open loads in the order they were started; the closed one
    // reports neither success nor error.
    runtime.frame(1);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "text {\"a\":1}");
    EXPECT_EQ(events[1], "bytes 7");
    EXPECT_TRUE(events[2].starts_with("error ") && events[2].find("missing.json") != std::string::npos) << events[2];
    runtime.frame(1);
    EXPECT_EQ(events.size(), 3u);
    rt::File::setAppFolder(previous);
    fs::remove_all(dir);
}

TEST(Navigate, HandsOnlyWebAddressesToTheOpener) {
    std::vector<std::string> opened;
    // The opener refers to the local vector, so the previous one must be back before this test
    // returns.
    auto previous = rt::setURLOpener([&](std::string_view url, std::string_view) { opened.emplace_back(url); });
    for (const char* url : {"https://example.org/a?b=1", "HTTP://example.org", "", "http://", "ftp://example.org",
                            "file:///etc/passwd", "javascript:alert(1)", "-http://x", "http://a\nb", " https://x"})
        rt::navigateToURL(url, "_blank");
    rt::setURLOpener(previous);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a?b=1", "HTTP://example.org"}));
}

TEST(Navigate, StartsTheDesktopOpenerWithTheAddressAsOneArgument) {
    auto dir = fs::temp_directory_path() / ("qarn-open-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto script = dir / "xdg-open";
    // The arguments go to a temporary name first, one per line; the rename makes the awaited file
    // appear only when complete.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$QARN_OPENED.tmp\"\n"
                             "mv \"$QARN_OPENED.tmp\" \"$QARN_OPENED\"\n";
    fs::permissions(script, fs::perms::owner_all);
    auto out = dir / "opened";
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The test folder comes first so that its xdg-open is found before a real one; the old path
    // stays because the script needs mv.
    setenv("PATH", (dir.string() + ":" + path).c_str(), 1);
    setenv("QARN_OPENED", out.c_str(), 1);
    const std::string url = "https://example.org/?a=1;touch $(id) `id` & b";
    rt::navigateToURL(url);
    setenv("PATH", path.c_str(), 1);
    // The opener runs on its own, so wait for its file, at most 200 * 50 ms = 10 s.
    for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    EXPECT_EQ(args, std::vector<std::string>{url});
    unsetenv("QARN_OPENED");
    fs::remove_all(dir);
}
