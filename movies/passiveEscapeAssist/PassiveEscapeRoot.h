#pragma once
// A warden nobody calls. At the start of a fight she comes in once, by herself, to learn
// whom she guards, and leaves two blank attack sprites in the fight whose hooks run just
// before and just after that fighter's own update. Before it they hold a full assist
// gauge at 99.7, so the fighter's own call (at 100) never happens; after it they show
// 100 again. When her fighter is hurt (state 21) with the gauge full, the front hook calls
// her in: she pulls the fighter out of the hurt with the substitution escape and leaves at
// once, and the gauge starts again from 0.
#include <memory>

#include "AssistRoot.h"
#include "SpriteHooks.h"
#include "interfaces/IGameSprite.h"
#include "rt/Listener.h"

namespace passiveEscape {

struct PassiveEscapeRoot : kit::AssistRoot {
    RT_CLASS("passiveEscapeAssist::PassiveEscapeRoot")
    PassiveEscapeRoot();
    ~PassiveEscapeRoot() override;

    // The gauge the front hook holds before the owner's update, and the mark of a full
    // one it arms at.
    static constexpr double HELD = 99.7;
    static constexpr double ARMED = 99.9;

private:
    // The owner (`$owner`): the engine's owner of the assist the first time there is one,
    // then kept.
    qarn::GameSpritePtr owner();
    // The owner's record: hurt, its assist gauge.
    bool hurt();
    double gauge();
    void setGauge(double v);
    // The fight has started: call herself in once for her side's fighter, plant the hooks.
    void onCheckStart();
    void initAttacker();
    void onFrontRender();
    void onBackRender();

    std::weak_ptr<qarn::IGameSprite> owner_;
    // The owner by name (its record).
    const kit::EngineRef ownerRecord{[this] { return std::dynamic_pointer_cast<rt::Object>(owner()); }, "the owner"};
    bool isInited = false;
    rt::Listener checkStart{[this] { onCheckStart(); }};
    std::unique_ptr<kit::SpriteHooks> frontAttacker;
    std::unique_ptr<kit::SpriteHooks> backAttacker;
};

}  // namespace passiveEscape
