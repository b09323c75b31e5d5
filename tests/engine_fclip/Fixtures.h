#pragma once
// Small character-clip fixtures for the clip wrapper: clips whose timeline a test lays
// out, boxes with known bounds, a fighter with a hit model, and an action machine and
// effect controller that record what the wrapper asks of them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"
#include "rt/Value.h"
#include "support/TraceCapture.h"
#include "support/Shapes.h"

namespace fclip {

// A clip that records, in `log`, the frames whose scripts ran (when asked to).
struct Clip : rt::MovieClip {
    RT_CLASS("test.fclip::Clip")
    explicit Clip(int frames, bool recordFrames = false) : MovieClip(frames) {
        if (recordFrames)
            for (int f = 1; f <= frames; ++f) frame(f, [this, f] { log.push_back(f); });
    }
    using MovieClip::frame;
    using MovieClip::label;
    using MovieClip::place;
    std::vector<int> log;
};

using testsupport::box;

struct Fighter : qarn::FighterMain {
    explicit Fighter(rt::MovieClipPtr root) : FighterMain(std::move(root)) {
        fighterCtrler_ = rt::make<qarn::FighterCtrler>();
    }
    void installHitModel(const std::shared_ptr<Fighter>& self) {
        fighterCtrler_->hitModel = rt::make<qarn::FighterHitModel>(self);
    }
};

struct EffectLog : qarn::FighterEffectCtrl {
    using FighterEffectCtrl::FighterEffectCtrl;
    void shake(double powX, double powY, double time) override {
        calls.push_back("shake(" + rt::Value::numberToString(powX) + "," + rt::Value::numberToString(powY) + "," +
                        rt::Value::numberToString(time) + ")");
    }
    void hitFloor(int type) override { calls.push_back("hitFloor(" + std::to_string(type) + ")"); }
    std::vector<std::string> calls;
};

// Records landings; stays out of neutral, so installing the wrapper leaves the clip where
// the test put it.
struct McCtrlerLog : qarn::FighterMcCtrler {
    using FighterMcCtrler::FighterMcCtrler;
    void touchFloor() override { ++touchFloors; }
    void idle(const std::string&) override {}
    int touchFloors = 0;
};

// A fighter whose root holds the character clip at (5, 0), wrapped and installed on its
// action machine.
struct Rig {
    explicit Rig(std::shared_ptr<Clip> characterClip) : clip(std::move(characterClip)) {
        root = rt::make<rt::MovieClip>();
        clip->x = 5;
        root->addChild(clip);
        fighter = rt::make<Fighter>(root);
        fighter->installHitModel(fighter);
        mcCtrler = rt::make<McCtrlerLog>(fighter);
        effect = rt::make<EffectLog>(fighter);
        mcCtrler->effectCtrler = effect;
        mc = rt::make<qarn::FighterMC>();
        mc->initlize(clip, fighter, mcCtrler);
    }
    ~Rig() { mcCtrler->destory(); }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    void ticks(int n) {
        for (int i = 0; i < n; ++i) mc->renderAnimate();
    }
    qarn::FighterHitModel& hitModel() { return *fighter->getCtrler()->hitModel; }

    std::shared_ptr<Clip> clip;
    rt::MovieClipPtr root;
    std::shared_ptr<Fighter> fighter;
    std::shared_ptr<McCtrlerLog> mcCtrler;
    std::shared_ptr<EffectLog> effect;
    qarn::FighterMCPtr mc;
};

using testsupport::TraceCapture;

}  // namespace fclip
