#pragma once
// The input facade: every screen, the player control and the movies ask it for keys by
// input type ("MENU", "P1", "P2") and key name, in one of three modes:
//   0 held now; 1 newly pressed (the edge is remembered per type and key, so one press
//   answers true once); 2 newly pressed and kept true for 0.1 × the stage frame rate in
//   frames (the input buffer).
// The answer is the OR over the type's enabled devices. `enabled` false makes every
// device answer false; a buffer window opened before still runs out.
//
//   if (GameInputer::attack(GameInputType::P1, 2)) ...
//   GameInputer::listenKeys("P1", {"attack", "jump"}, 2);   // polled every frame
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ctrl/GameRender.h"
#include "input/IGameInput.h"
#include "rt/Object.h"
#include "rt/Stage.h"

namespace qarn {

class GameInputer : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.input::GameInputer")

    static inline bool enabled = true;

    // Builds the device lists, hooks every device to the stage and registers the
    // per-frame step with the frame dispatcher.
    static void initlize(const rt::StagePtr& stage);
    // Asks the platform layer for each type's devices; a type it gives none for gets a
    // keyboard device of its own. An empty list stays empty.
    static void initInput();
    static void setInput(const std::string& type, std::vector<GameInputPtr> list);
    // Hands the settings' key sets to the devices unless the platform layer configured
    // them itself.
    static void updateConfig();
    static void focus();
    // Forgets every edge and window and clears every device.
    static void clearInput();

    // Whether an enabled keyboard device reads that input type: key names then mean
    // something to the player (not on a phone's touch pad or a gamepad alone).
    static bool hasKeyboard(const std::string& type);

    static bool anyKey(int justDown = 0);
    static bool back(int justDown = 0);
    static bool select(const std::string& type, int justDown = 0);
    static bool up(const std::string& type, int justDown = 0);
    static bool down(const std::string& type, int justDown = 0);
    static bool left(const std::string& type, int justDown = 0);
    static bool right(const std::string& type, int justDown = 0);
    static bool attack(const std::string& type, int justDown = 0);
    static bool jump(const std::string& type, int justDown = 0);
    static bool dash(const std::string& type, int justDown = 0);
    static bool skill(const std::string& type, int justDown = 0);
    static bool superSkill(const std::string& type, int justDown = 0);
    static bool special(const std::string& type, int justDown = 0);
    static bool wankai(const std::string& type, int justDown = 0);

    // Polls the keys every frame in mode 1 or 2 (other modes are ignored), replacing an
    // earlier registration of the same type and mode.
    static void listenKeys(const std::string& type, std::vector<std::string> ids, int justDown);
    static void unListenKeys(const std::string& type, int justDown);

private:
    using Key = std::pair<std::string, std::string>;  // input type, key name
    struct State {
        std::map<std::string, std::vector<GameInputPtr>> devices;
        std::map<Key, bool> edges;
        std::map<Key, double> windows;
        std::map<std::pair<std::string, int>, std::vector<std::string>> listened;
        GameRender::Func step;
    };
    static State& state();
    static bool deviceCall(const std::string& type, const std::string& key);
    static bool justPressed(const std::string& type, const std::string& key);
    static bool query(const std::string& type, const std::string& key, int mode);
    static void broadcast(void (IGameInput::*op)());
    static void render();
};

}  // namespace qarn
