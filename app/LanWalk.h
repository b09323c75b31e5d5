#pragma once
// A scripted headless run of the game: the key file's keys on their frames (in a LAN walk
// counted from the match's start, or from an opening of its select screen, the walk working
// the LAN screens itself), an optional
// walk through the LAN screen as host (room rules picked in the room dialog, start once a
// guest has joined) or as guest (search and join), and, with --dump-state, JSON lines on
// standard output: one per step of the walk and per screen change; one per knock-out (the
// lock-step frame it fell on, none outside a match, and both fighters) and per round and fight end (round,
// winner, both fighters' HP and places); one every ten seconds of a match with where the
// lock-step stands; then a final line with the frame count, the screen, the fight's round
// and HP, the wins, any open alert, the process's peak memory, the lock-step's state and,
// when start-up stopped on its loading screen, that screen's status lines.
//
//   LanWalk walk(headless, options);
//   for (int f = 0; f < frames; ++f) { walk.beforeFrame(f); headless.step(); walk.afterFrame(f); }
//   walk.finish(frames);
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "nlohmann/json.hpp"
#include "rt/HeadlessBackend.h"
#include "rt/Listener.h"

namespace qarn {

class LANGameState;

class LanWalk {
public:
    LanWalk(rt::HeadlessBackend& app, const AppOptions& options);
    ~LanWalk();
    LanWalk(const LanWalk&) = delete;
    LanWalk& operator=(const LanWalk&) = delete;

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
    // The fight's state at a round's or the fight's end, as both sides of a match must see it.
    void emitFightState(const char* event, const nlohmann::json& frame = nullptr);
    // The fight frames the lock-step has let run in this round; none outside a LAN match.
    static std::optional<int> lockFrame();
    // Where the lock-step stands: its frame and what it waits for.
    static nlohmann::json lockStepState();
    // The start-up screen's status lines while it is the screen (start-up stopped there);
    // none otherwise.
    static nlohmann::json startUpStatus();
    std::string screenName() const;
    std::shared_ptr<LANGameState> lanScreen() const;

    rt::HeadlessBackend& app_;
    const AppOptions& options_;
    Step step_ = Step::START;
    int wait_ = 0;
    // The frame the key file's frames count from: the match's start in a LAN walk.
    std::optional<int> keysFrom_;
    // The frames on which the match's select screen opened, in order (the key file's
    // "select N" sections count from the N-th).
    std::vector<int> selectOpened_;
    int touchId_ = 1;
    std::string lastScreen_;
    std::string lastAlert_;
    bool roomAnnounced_ = false;
    bool matchAnnounced_ = false;
    // The fight frames run once this step is done, read before it.
    std::optional<int> stepFrame_;
    bool knockedOut_ = false;
    rt::Listener onRoundEnd_ = [this] { emitFightState("round_end"); };
    rt::Listener onGameEnd_ = [this] { emitFightState("fight_end"); };
};

}  // namespace qarn
