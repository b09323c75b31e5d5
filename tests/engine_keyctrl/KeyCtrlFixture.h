#pragma once
// The player controller's test bench: the input facade started on the test runtime, with
// one fake device per input type whose held keys the test sets by name, and the three
// ways a controller is made: installed outside classic mode, installed in classic mode,
// and built by a movie (by name, never installed).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../engine_core/TestRuntime.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "input/GameInputer.h"
#include "rt/ClassSpace.h"
#include "support/HeldKeys.h"

using testsupport::HeldKeys;

enum class Reading { Buffered, Classic, Movie };

inline const char* readingName(Reading r) {
    switch (r) {
        case Reading::Buffered: return "installed, normal";
        case Reading::Classic: return "installed, classic";
        case Reading::Movie: return "movie reader";
    }
    return "";
}

class KeyCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& rt = testRuntime();
        static bool started = [&] {
            qarn::GameInputer::initlize(rt.stage());
            return true;
        }();
        (void)started;
        rt.stage()->setFrameRate(30);
        qarn::GameInputer::enabled = true;
        qarn::GameInputer::setInput("P1", {p1});
        qarn::GameInputer::setInput("P2", {p2});
        qarn::GameInputer::clearInput();
    }
    void TearDown() override {
        for (const char* type : {"P1", "P2"}) qarn::GameInputer::unListenKeys(type, 2);
        qarn::GameCtrl::I()->actionEnable = false;
    }

    // A controller made the given way. A movie reader is built by its qualified name and
    // given the settings' classic flag, here set.
    static qarn::FighterKeyCtrlPtr make(Reading how, const std::string& type = "P1") {
        if (how == Reading::Movie) {
            auto c = rt::getDefinitionByName("net.korrin.game.qarn.fighter.ctrler::FighterKeyCtrl")
                         ->newInstanceAs<qarn::FighterKeyCtrl>();
            c->inputType = type;
            c->classicMode = true;
            return c;
        }
        auto c = rt::make<qarn::FighterKeyCtrl>();
        c->inputType = type;
        c->classicMode = how == Reading::Classic;
        c->initlize();
        return c;
    }

    static void frame() { testRuntime().step(); }

    std::shared_ptr<HeldKeys> p1 = std::make_shared<HeldKeys>();
    std::shared_ptr<HeldKeys> p2 = std::make_shared<HeldKeys>();
};
