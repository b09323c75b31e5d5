#pragma once
// The game executable's command line, read and checked in one place. A bad value gives
// the message of `error` and exit code 2; the usage text lists every option.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qarn {

class AppOptions {
public:
    // A key of the key file: on frame `frame` of the run, `keyCode` goes down or up. Keys
    // after a line "select N" count their frames from the N-th time a LAN match's select
    // screen opened (0: from the run's or the match's start), so that a script can pick
    // again for each rematch however long the matches before it took.
    struct KeyStep {
        int frame = 0;
        bool down = true;
        unsigned keyCode = 0;
        int select = 0;
    };
    // The room rules of --lan-host: game mode, round time, HP rate.
    struct Rules {
        int gameMode = 1;
        int gameTime = 60;
        int hp = 1;
    };

    static const char* const USAGE;
    // The largest key file read: some seventy thousand key lines.
    static constexpr size_t kMaxKeyFileBytes = size_t{1} << 20;

    std::optional<int> headlessFrames;
    std::string png;
    double scale = 1;
    bool touch = false;

    std::optional<int> udpServerPort;
    std::optional<int> udpClientPort;
    std::optional<int> tcpPort;
    std::optional<std::string> broadcast;
    std::optional<Rules> lanHost;
    bool lanJoin = false;
    std::optional<uint64_t> seed;
    std::vector<KeyStep> keys;
    bool dumpState = false;
    // --help or -h: the usage text on standard output, and nothing run.
    bool help = false;

    // Empty when the command line is sound; otherwise what is wrong with it.
    std::string error;

    static AppOptions parse(int argc, const char* const* argv);

private:
    bool fail(std::string message);
    bool readKeyFile(const std::string& path);
};

}  // namespace qarn
