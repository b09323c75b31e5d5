#pragma once
// A small fighter movie for the fighter's tests: a root that stops on frame 1 and offers
// the three hooks (any of them can be left out), and form frames 2..5 that note what they
// see and hand over a character clip.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"
#include "rt/Value.h"
#include "support/TraceCapture.h"
#include "support/Shapes.h"

namespace fmovie {

using testsupport::box;

// "站立" 1, "被打" 2, "击飞_弹" 3, "击飞_倒" 4, when asked "万解" 5, "击飞" 6, and the poses
// "开场" 7, "胜利" 8,
// "失败" 9; a body box 40 x 100 at (-20, -100) throughout and the hit box "k1atm" 30 x 20
// at (20, -60) on frame 1.
struct CharacterClip : rt::MovieClip {
    RT_CLASS("test.fighter::CharacterClip")
    explicit CharacterClip(bool withWankai) : MovieClip(9) {
        label(1, "站立");
        label(2, "被打");
        label(3, "击飞_弹");
        label(4, "击飞_倒");
        if (withWankai) label(5, "万解");
        label(6, "击飞");
        label(7, "开场");
        label(8, "胜利");
        label(9, "失败");
        place(1, 9, "bdmn", [] { return box(40, 100); }).at(-20, -100);
        place(1, 1, "k1atm", [] { return box(30, 20); }).at(20, -60);
    }
};

struct FighterMovie : rt::MovieClip {
    RT_CLASS("test.fighter::FighterMovie")

    explicit FighterMovie(std::set<std::string> omitted = {}, bool withWankai = false) : MovieClip(5) {
        frame(1, [this] { stop(); });
        for (int f = 2; f <= 5; ++f) {
            place(f, f, "mc", [withWankai] { return std::make_shared<CharacterClip>(withWankai); });
            frame(f, [this, f] { formFrame(f); });
        }
        if (!omitted.contains("setFighterCtrler"))
            method("setFighterCtrler", [this](const rt::Value& c) {
                log.push_back("setFighterCtrler");
                hitModelAtFirstHook = c.as<qarn::FighterCtrler>()->hitModel != nullptr;
                set("$fighter_ctrler", c);
            });
        if (!omitted.contains("setEffectCtrler"))
            method("setEffectCtrler", [this](const rt::Value& e) {
                log.push_back("setEffectCtrler");
                set("$effect_ctrler", e);
                auto def = rt::make<rt::Object>();
                def->set("power", 40);
                ctrler()->defineAction("k1", def);
            });
        if (!omitted.contains("setFighterMcCtrler"))
            method("setFighterMcCtrler", [this](const rt::Value& m) {
                log.push_back("setFighterMcCtrler");
                set("$mc_ctrler", m);
            });
    }

    std::shared_ptr<qarn::FighterCtrler> ctrler() const { return get("$fighter_ctrler").as<qarn::FighterCtrler>(); }

    // Hooks and form frames, in the order they ran.
    std::vector<std::string> log;
    bool hitModelAtFirstHook = true;
    bool attackFoundAtFormFrame = false;

private:
    void formFrame(int f) {
        log.push_back("frame " + std::to_string(f));
        auto c = ctrler();
        attackFoundAtFormFrame = c->hitModel->getHitVO("k1") != nullptr;
        c->initMc(std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("mc")));
    }
};

// A fighter on a fixture movie, initialised unless told otherwise.
struct Bound {
    explicit Bound(std::shared_ptr<qarn::FighterVO> record = nullptr, std::set<std::string> omitted = {},
                   bool withWankai = false)
        : root(rt::make<FighterMovie>(std::move(omitted), withWankai)), fighter(rt::make<qarn::FighterMain>(root)) {
        fighter->data = std::move(record);
    }
    void init() { fighter->initlize(); }
    void animate(int n) {
        for (int i = 0; i < n; ++i) fighter->renderAnimate();
    }

    std::shared_ptr<FighterMovie> root;
    qarn::FighterMainPtr fighter;
};

using testsupport::TraceCapture;

}  // namespace fmovie
