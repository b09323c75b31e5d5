/*
 * Checks that an address is http or https, then hands it to the installed opener or, when that
 * slot is empty, to a spawned xdg-open. The opener and the list of child process ids live in
 * function-local statics, shared by all calls. Each desktop opening first clears ended children
 * from that list, then adds its own.
 */
#include "rt/Navigate.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "rt/Log.h"

extern char** environ;

namespace rt {

namespace {

bool isWebAddress(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool web = (lower.starts_with("http://") && url.size() > 7) || (lower.starts_with("https://") && url.size() > 8);
    return web && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// Openers started earlier, reaped once they have ended, without ever waiting for them.
std::vector<pid_t>& started() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapEnded() {
    std::erase_if(started(), [](pid_t pid) {
        int status = 0;
        // Zero means still running, so the pid stays; a reaped child or an error such as ECHILD
        // drops it.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

// Starts xdg-open with the address as its only argument and its input from /dev/null; the
// game never waits for the browser.
void openOnDesktop(const std::string& url) {
    reapEnded();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A session of its own keeps the terminal's signals to the game, such as Ctrl+C, from reaching
    // the opener.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number, so errno is not consulted.
    if (err != 0) {
        Log::trace("navigateToURL: cannot start xdg-open: " + std::string(std::strerror(err)));
        return;
    }
    started().push_back(pid);
}

URLOpener& openerSlot() {
    static URLOpener opener;
    return opener;
}

}  // namespace

void navigateToURL(std::string_view url, std::string_view target) {
    if (url.empty()) return;
    if (!isWebAddress(url)) {
        Log::trace("navigateToURL: not an http or https address: " + std::string(url));
        return;
    }
    try {
        // An empty std::function tests false; the desktop path ignores `target`.
        if (auto& opener = openerSlot())
            opener(url, target);
        else
            openOnDesktop(std::string(url));
    } catch (const std::exception& e) {
        Log::trace(std::string("navigateToURL: ") + e.what());
    }
}

URLOpener setURLOpener(URLOpener opener) {
    URLOpener old = std::move(openerSlot());
    // A moved-from std::function has an unspecified state; this assignment makes it definite.
    openerSlot() = std::move(opener);
    return old;
}

}  // namespace rt
