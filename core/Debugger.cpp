/*
 * Writes trace lines and runs a frame counter on a stage held weakly, so this class does not keep
 * it alive. Without a live stage, addChild and showFPS do nothing.
 */
#include "core/Debugger.h"

#include "rt/Event.h"
#include "rt/Log.h"
#include "rt/TextFormat.h"
#include "rt/Timeout.h"

namespace qarn {

Debugger::State& Debugger::state() {
    static State s;
    return s;
}

void Debugger::log(const std::vector<rt::Value>& values) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) line += (i ? "," : "") + values[i].toString();
    rt::Log::trace(line);
}

void Debugger::errorMsg(const std::string& msg) {
    rt::Log::trace(ERROR_HEAD + msg);
    if (onErrorMsgCall) onErrorMsgCall(msg);
}

void Debugger::initDebug(const rt::StagePtr& stage) {
    state().stage = stage;
    showFPS();
}

void Debugger::addChild(const rt::DisplayObjectPtr& d) {
    if (auto stage = state().stage.lock()) stage->addChild(d);
}

void Debugger::showFPS() {
    auto& s = state();
    auto stage = s.stage.lock();
    // A second call stops here, so the listener and the interval are not added twice.
    if (!stage || s.fps) return;
    s.fps = rt::make<rt::TextField>();
    s.fps->setDefaultTextFormat(rt::TextFormat{.color = FPS_COLOR});
    s.fps->setText("fps:0");
    stage->addChild(s.fps);
    static const rt::Listener countFrame = [] { ++state().frames; };
    stage->addEventListener(rt::Event::ENTER_FRAME, countFrame);
    // Each tick shows the frames counted since the last one and restarts the count: 30 frames give
    // fps:30.
    rt::setInterval(
        [] {
            auto& st = state();
            st.fps->setText("fps:" + std::to_string(st.frames));
            st.frames = 0;
        },
        FPS_PERIOD_MS);
}

}  // namespace qarn
