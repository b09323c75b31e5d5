#pragma once
// The engine's trace line and error hook. `log` joins its arguments with "," into one
// trace line; `errorMsg` writes "Debugger.errorMsg:" and the message, then calls the hook
// when one is set. The switches are kept for content and tools; no rule reads them.
// `initDebug` keeps a stage and shows a frames-per-second counter on it (nothing in the
// game calls it).
//
//   Debugger::log("hit", 3, true);                 // "hit,3,true"
//   Debugger::onErrorMsgCall = [](const std::string& m) { showOnScreen(m); };
//   Debugger::errorMsg("未定义必杀特写:" + id);
#include <functional>
#include <string>
#include <vector>

#include "rt/DisplayObject.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Value.h"

namespace qarn {

class Debugger {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn::Debugger";
    static constexpr const char* ERROR_HEAD = "Debugger.errorMsg:";
    // The counter's colour and refresh period.
    static constexpr uint32_t FPS_COLOR = 0xFFFF00;
    static constexpr double FPS_PERIOD_MS = 1000;

    static inline bool DRAW_AREA = false;
    static inline bool SAFE_MODE = false;
    static inline bool DEBUG_ENABLED = false;
    static inline bool HIDE_MAP = false;
    static inline bool HIDE_HITEFFECT = false;

    static inline std::function<void(const std::string&)> onErrorMsgCall;

    static void log(const std::vector<rt::Value>& values);
    template <class... A>
    static void log(const A&... values) {
        log(std::vector<rt::Value>{rt::Value(values)...});
    }
    static void errorMsg(const std::string& msg);

    // Keeps the stage and shows the counter on it.
    static void initDebug(const rt::StagePtr& stage);
    // Adds a display object on the kept stage; nothing before initDebug.
    static void addChild(const rt::DisplayObjectPtr& d);
    // The counter: "fps:" and the enter-frame events of the last second; none before.
    static void showFPS();
    static const rt::TextFieldPtr& fpsText() { return state().fps; }

private:
    struct State {
        std::weak_ptr<rt::Stage> stage;
        rt::TextFieldPtr fps;
        int frames = 0;
    };
    static State& state();
};

}  // namespace qarn
