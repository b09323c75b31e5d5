/*
 * Registers and removes one wrapped function under one owner key, the same pair both times, so
 * that a removal finds what was added.
 */
#include "RenderCall.h"

#include "rt/Function.h"

namespace kit {

RenderCall::RenderCall(std::function<void()> each)
    : owner_(rt::make<rt::Object>()), func_(rt::Function::wrap([each = std::move(each)] { each(); })) {}

RenderCall::~RenderCall() { on(false); }

void RenderCall::on(bool running) {
    if (running)
        qarn::GameRender::add(func_, rt::Value(owner_));
    else
        qarn::GameRender::remove(func_, rt::Value(owner_));
    running_ = running;
}

Step RenderCall::start() {
    // The step captures this object, which must outlive it.
    return [this] { on(true); };
}

Step RenderCall::stop() {
    return [this] { on(false); };
}

}  // namespace kit
