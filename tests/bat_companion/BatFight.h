#pragma once
// The bat fighter in a training fight, for the companion, form and super suites: its
// companion found by its attacker name, the form on its root and the per-frame checks
// these tests share.
#include <string>

#include "fighter/FighterAttacker.h"
#include "fighter/FighterAction.h"
#include "interfaces/IGameSprite.h"
#include "support/MovieRig.h"

namespace batfight {

class BatFight : public testsupport::MovieRig {
protected:
    void SetUp() override {
        MovieRig::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(fight("batFighter", "", {}, "plainFighter"));
    }
    void TearDown() override {
        noScriptErrors();
        MovieRig::TearDown();
    }

    // The fighter's attack sprite of that name in the fight, or none.
    std::shared_ptr<qarn::FighterAttacker> attackerNamed(const std::string& name) const {
        auto ctrler = machine().getAttacker(name);
        if (!ctrler) return nullptr;
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto a = std::dynamic_pointer_cast<qarn::FighterAttacker>(sp); a && a->getCtrler() == ctrler) return a;
        return nullptr;
    }
    // The companion's sprite ("batmc" of the fighter's team), or none.
    std::shared_ptr<qarn::FighterAttacker> companion() const { return attackerNamed("batmc"); }
    rt::MovieClipPtr companionClip() const {
        auto bat = companion();
        return bat ? std::dynamic_pointer_cast<rt::MovieClip>(bat->getDisplay()) : nullptr;
    }
    std::string companionLabel() const {
        auto clip = companionClip();
        return clip ? clip->currentLabel() : "";
    }
    // The ultimate slot's input (down + super) with a full gauge.
    void ultimateInput() {
        me()->qi = 300;
        press({"down", "superSkill"});
    }
    // Transformed through the ultimate slot, back in neutral with the companion in.
    void transform() {
        ultimateInput();
        ASSERT_EQ(label(), "超必杀");
        ASSERT_TRUE(waitFor([&] { return label() == "站立" && companion(); }, 400)) << label() << " " << frame();
    }
    bool ultimateOpen() const { return machine().getAction()->bishaSUPER.has_value(); }
};

}  // namespace batfight
