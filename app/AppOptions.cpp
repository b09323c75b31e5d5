/*
 * Turns the argument list into an AppOptions value in a single pass, then checks the rules that
 * join several options. Number helpers return nullopt for malformed text, and each caller adds its
 * own range check and message. Problems go through fail, which fills error; the parse loop stops
 * once error is set, so a caller has to look at error before using the other fields.
 */
#include "app/AppOptions.h"

#include <arpa/inet.h>

#include <charconv>
#include <climits>
#include <exception>
#include <set>
#include <sstream>

#include "rt/File.h"

namespace qarn {

// The limits named in this text are enforced separately in parse and readKeyFile, so a changed
// range has to be changed in both places.
const char* const AppOptions::USAGE =
    "usage: qarn [--scale S] [--touch]                  a window, S times the stage size\n"
    "       qarn --help                                 this text\n"
    "       qarn --headless N [--png out.png]           N frames without a window, then a picture\n"
    "LAN settings (both forms):\n"
    "       --udp-server-port P  --udp-client-port P  --tcp-port P   ports from 1 to 65535\n"
    "       --broadcast A.B.C.D                         where the guest's room search goes\n"
    "Scripted runs (with --headless; frames then keep the stage's frame rate in real time):\n"
    "       --lan-host MODE,TIME,HP   open a room through the LAN screen (MODE 1 team or 2 single,\n"
    "                                 TIME 60 or 90, HP 1 or 2) and start once a guest joins\n"
    "       --lan-join                search for a room through the LAN screen and join it\n"
    "       --seed N                  the random sequence's seed\n"
    "       --keys FILE               lines \"FRAME down|up KEYCODE\": keys pressed on those frames;\n"
    "                                 the run then has a keyboard, bound as in the settings\n"
    "                                 (with --lan-host or --lan-join, counted from the match's start;\n"
    "                                 after a line \"select N\", from the N-th opening of its select screen)\n"
    "       --dump-state              JSON lines on standard output: each step of the walk, each\n"
    "                                 knock-out, round end and fight end and, at the end, the\n"
    "                                 frame count, screen, fight and alert (and the start-up\n"
    "                                 screen's status when start-up stopped there)\n";

namespace {

// The whole text must be one decimal number: "12x" stops at the x and gives nullopt, as do empty
// text, a leading space or plus sign, and a value too large for long long. A minus sign is
// accepted, so callers check the lower bound.
std::optional<long long> whole(const std::string& text) {
    long long v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> positive(const std::string& text) {
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        // stod stops quietly at the first character it cannot use, so `used` is compared with the
        // length to refuse "2x". NaN fails the comparison with 0, and text without a number
        // arrives as an exception.
        if (used == text.size() && v > 0) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

// Keeps the first message and drops later ones. The constant false lets callers report and leave
// in one statement.
bool AppOptions::fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
}

bool AppOptions::readKeyFile(const std::string& path) {
    // A regular file of a bounded size: a device, a FIFO or a folder in its place is
    // refused at once rather than read for ever or waited on.
    auto text = rt::File::readNative(path, kMaxKeyFileBytes);
    if (!text) return fail("cannot read the key file " + path + ": " + rt::File::lastError());
    std::istringstream in(*text);
    std::string line;
    int number = 0;
    int select = 0;
    while (std::getline(in, line)) {
        // Counted before blank and # lines are skipped, so the number in a message matches the
        // line in the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        // Fields missing from a short line stay empty and fail the checks below, while `extra`
        // catches a fourth field.
        std::string frame, dir, code, extra;
        fields >> frame >> dir >> code >> extra;
        if (frame == "select") {
            auto n = whole(dir);
            if (!n || *n < 1 || *n > INT_MAX || !code.empty())
                return fail(path + ":" + std::to_string(number) + ": a section line is \"select N\", N from 1");
            // Holds for all key lines up to the next section line. After "select 2", the line "30
            // down 65" is stored as frame 30, down, key 65, select 2.
            select = static_cast<int>(*n);
            continue;
        }
        auto f = whole(frame);
        auto k = whole(code);
        if (!f || *f < 0 || *f > INT_MAX || (dir != "down" && dir != "up") || !k || *k < 0 || *k > 0xFFFF ||
            !extra.empty())
            return fail(path + ":" + std::to_string(number) + ": a key line is \"FRAME down|up KEYCODE\"");
        keys.push_back({static_cast<int>(*f), dir == "down", static_cast<unsigned>(*k), select});
    }
    return true;
}

AppOptions AppOptions::parse(int argc, const char* const* argv) {
    AppOptions o;
    // Writes the target only when the text is valid, so an option that was not given and one that
    // was refused both leave it unset.
    auto port = [&o](const std::string& name, const std::string& text, std::optional<int>& into) {
        auto v = whole(text);
        if (!v || *v < 1 || *v > 65535) return o.fail(name + " takes a port from 1 to 65535");
        into = static_cast<int>(*v);
        return true;
    };
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // The next argument is taken as it stands, even with a leading dash, so "--seed -1" gets
        // the message about its range.
        const std::string value = hasValue ? argv[i + 1] : "";
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--touch") {
            o.touch = true;
            continue;
        }
        if (arg == "--lan-join") {
            o.lanJoin = true;
            continue;
        }
        if (arg == "--dump-state") {
            o.dumpState = true;
            continue;
        }
        // An option with a value must stand both in this set and in the chain below. Left out here
        // it is reported as unknown; left out there it would be swallowed with its value and no
        // message.
        static const std::set<std::string> valued{"--headless", "--png",      "--scale",    "--udp-server-port",
                                                  "--udp-client-port", "--tcp-port", "--broadcast", "--lan-host",
                                                  "--seed",     "--keys"};
        if (!valued.count(arg)) {
            o.fail("unknown argument " + arg);
            break;
        }
        if (!hasValue) {
            o.fail(arg + " needs a value");
            break;
        }
        // Steps over the value, so that the next round does not read it as an option.
        ++i;
        if (arg == "--headless") {
            auto v = whole(value);
            if (!v || *v < 1 || *v > INT_MAX)
                o.fail("--headless takes a whole number of frames from 1 to " + std::to_string(INT_MAX));
            else
                o.headlessFrames = static_cast<int>(*v);
        } else if (arg == "--png") {
            o.png = value;
        } else if (arg == "--scale") {
            auto v = positive(value);
            if (!v)
                o.fail("--scale takes a number above 0");
            else
                o.scale = *v;
        } else if (arg == "--udp-server-port") {
            port(arg, value, o.udpServerPort);
        } else if (arg == "--udp-client-port") {
            port(arg, value, o.udpClientPort);
        } else if (arg == "--tcp-port") {
            port(arg, value, o.tcpPort);
        } else if (arg == "--broadcast") {
            // The parsed form serves only as the check; the text itself is what gets stored.
            in_addr parsed{};
            if (inet_pton(AF_INET, value.c_str(), &parsed) != 1)
                o.fail("--broadcast takes an IPv4 address such as 127.255.255.255");
            else
                o.broadcast = value;
        } else if (arg == "--lan-host") {
            Rules r;
            char c1 = 0, c2 = 0;
            std::istringstream in(value);
            std::string rest;
            // "1,60,2" fills mode 1, time 60 and HP 2, with a comma in c1 and c2. The last read
            // must fail, since success means that text follows the third number.
            if (!(in >> r.gameMode >> c1 >> r.gameTime >> c2 >> r.hp) || c1 != ',' || c2 != ',' || (in >> rest) ||
                (r.gameMode != 1 && r.gameMode != 2) || (r.gameTime != 60 && r.gameTime != 90) ||
                (r.hp != 1 && r.hp != 2))
                o.fail("--lan-host takes MODE,TIME,HP: MODE 1 or 2, TIME 60 or 90, HP 1 or 2");
            else
                o.lanHost = r;
        } else if (arg == "--seed") {
            auto v = whole(value);
            // The number is read as a signed 64-bit value, so the largest seed accepted is
            // 9223372036854775807.
            if (!v || *v < 0)
                o.fail("--seed takes a whole number from 0");
            else
                o.seed = static_cast<uint64_t>(*v);
        } else if (arg == "--keys") {
            o.readKeyFile(value);
        }
    }
    // The checks below need the whole command line, because options may come in any order: --png
    // may stand before --headless.
    if (!o.error.empty()) return o;
    const bool scripted = o.lanHost || o.lanJoin || !o.keys.empty() || o.dumpState;
    if (!o.png.empty() && !o.headlessFrames) o.fail("--png needs --headless");
    else if (scripted && !o.headlessFrames) o.fail("--lan-host, --lan-join, --keys and --dump-state need --headless");
    else if (o.lanHost && o.lanJoin) o.fail("--lan-host and --lan-join exclude each other");
    return o;
}

}  // namespace qarn
