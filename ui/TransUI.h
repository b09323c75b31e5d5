#pragma once
// The screen curtain: the clip "trans_mc" of the shared UI movie, stepped by code one
// frame per 30 Hz step. `fadIn` plays the covering half (from "fadin"), `fadOut` the
// revealing half (from "fadout"); each half ends on a frame labelled "stop", where its
// callback runs once, and stepping stops on the step after. Starting a half drops the
// other half's callback.
//
//   auto curtain = rt::make<TransUI>();
//   root->addChild(curtain);
//   curtain->fadIn([] { goNextScreen(); });
#include <functional>
#include <memory>

#include "rt/Function.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"

namespace qarn {

class TransUI : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui::TransUI")

    // Creates the clip; the UI movies must be loaded (ResUtils).
    TransUI();
    void init();

    void fadIn(std::function<void()> back = nullptr);
    void fadOut(std::function<void()> back = nullptr);
    // Stops stepping.
    void destory();

    const rt::MovieClipPtr& ui() const { return ui_; }
    bool stepping() const { return stepping_; }

private:
    void start();
    void render();
    void step();
    void stopStepping();

    rt::MovieClipPtr ui_;
    std::function<void()> fadInBack_;
    std::function<void()> fadOutBack_;
    int gap_ = 0;
    int counter_ = 0;
    bool stepping_ = false;
    std::shared_ptr<rt::Function> renderFunc_;
};

}  // namespace qarn
