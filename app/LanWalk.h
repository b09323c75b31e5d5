#pragma once
// A scripted headless run of the game: the key file's keys on their frames, an optional
// walk through the LAN screen as host (room rules picked in the room dialog, start once a
// guest has joined) or as guest (search and join), and, with --dump-state, one JSON line
// per step of the walk and per screen change on standard output, then a final line with
// the frame count, the screen, the fight's round and HP, the wins, any open alert and the
// process's peak memory.
//
//   LanWalk walk(headless, options);
//   for (int f = 0; f < frames; ++f) { walk.beforeFrame(f); headless.step(); walk.afterFrame(f); }
//   walk.finish(frames);
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "nlohmann/json.hpp"
#include "rt/HeadlessBackend.h"

namespace qarn {

class LANGameState;

class LanWalk {
public:
    LanWalk(rt::HeadlessBackend& app, const AppOptions& options);

    void beforeFrame(int frame);
    void afterFrame(int frame);
    void finish(int frames);

private:
    enum class Step { START, LAN_SCREEN, DIALOG, RULES, ROOM, SEARCH, MATCH };

    void walk();
    // Taps the middle of the current LAN screen clip's child `name`; false when it is not there.
    bool tapChild(const std::string& name);
    void tapCentre(const rt::DisplayObjectPtr& target);
    void emit(nlohmann::json line);
    std::string screenName() const;
    std::shared_ptr<LANGameState> lanScreen() const;

    rt::HeadlessBackend& app_;
    const AppOptions& options_;
    Step step_ = Step::START;
    int wait_ = 0;
    int touchId_ = 1;
    std::string lastScreen_;
    std::string lastAlert_;
    bool roomAnnounced_ = false;
    bool matchAnnounced_ = false;
};

}  // namespace qarn
