/*
 * Builds steps that put overlays on the fight's displays, steer them and take them off again. A
 * factory method captures its arguments; screens, layers and the frame rate are looked up when the
 * step runs, and a failed lookup checked here raises a ScriptError. The placing steps share
 * `made`, handing it a callback that chooses the container, and `send`, `remove` and
 * `removeIfShown` find the overlay again through the clip's field. Steps capture `this`, so the
 * ScreenCalls object must outlive them.
 */
#include "ScreenCalls.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/ScriptError.h"
#include "rt/Unanswered.h"
#include "state/GameState.h"
#include "ui/GameUI.h"

namespace kit {

namespace {

qarn::GameState& fightScreen() {
    auto* ctrl = qarn::GameCtrl::I();
    if (!ctrl || !ctrl->gameState) throw rt::ScriptError("overlay: no fight screen");
    return *ctrl->gameState;
}

}  // namespace

rt::DisplayObjectPtr ScreenCalls::made(const std::string& name, const Make& make,
                                       const std::function<void(const rt::DisplayObjectPtr&)>& place) const {
    // Stands before `make()` so that it covers creation, placing and storing: the overlay's first
    // frame must not run while it still has no parent.
    rt::MovieClip::DeferFirstFrames handOver;
    auto overlay = make();
    overlay->name = name;
    overlay->x = overlay->y = 0;
    place(overlay);
    clip_.set(name, rt::ObjectPtr(overlay));
    return overlay;
}

Step ScreenCalls::show(std::string name, Make make) const {
    return [this, name = std::move(name), make = std::move(make)] {
        // The screen is looked up after the overlay is made but before the field is set, so a
        // missing screen leaves the field's earlier value alone.
        made(name, make, [](const rt::DisplayObjectPtr& o) { fightScreen().addChild(o); });
    };
}

Step ScreenCalls::inGameLayer(std::string name, Make make) const {
    return [this, name = std::move(name), make = std::move(make)] {
        auto players = fightScreen().playerLayer();
        if (!players) throw rt::ScriptError("overlay: no game layer");
        auto layer = players->parent();
        made(name, make, [&layer](const rt::DisplayObjectPtr& o) { layer->addChild(o); });
    };
}

Step ScreenCalls::cutIn(std::string name, Make at60, Make at30, std::optional<int> index) const {
    return [this, name = std::move(name), at60 = std::move(at60), at30 = std::move(at30), index] {
        made(name, qarn::GameConfig::FPS_GAME == 60 ? at60 : at30, [index](const rt::DisplayObjectPtr& o) {
            auto& screen = fightScreen();
            // An index beyond the end is clamped to the child count, which appends: 5 with three
            // children becomes 3.
            if (index) screen.addChildAt(o, std::min(*index, screen.numChildren()));
            else screen.addChild(o);
        });
    };
}

Step ScreenCalls::onHud(std::string name, Make make, int index, bool mirrored) const {
    return [this, name = std::move(name), make = std::move(make), index, mirrored] {
        auto machine = std::dynamic_pointer_cast<qarn::FighterMcCtrler>(machine_.ref().resolve());
        if (!machine) throw rt::ScriptError("overlay: no action machine");
        auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(qarn::GameUI::I()->getUIDisplay());
        if (!hud) throw rt::ScriptError("overlay: the HUD holds no display");
        made(name, make, [&](const rt::DisplayObjectPtr& o) {
            // Set before the overlay joins the HUD, so that its first frame can already read the
            // stepper.
            o->set("owner_mc", rt::ObjectPtr(machine->getFighterMc()));
            // Mirrored about the screen's middle: a full-screen picture stays on screen.
            if (mirrored && clip_.parent() && clip_.parent()->scaleX < 0) {
                // Flipping about x = 0 would put the picture off screen; shifting it by the game
                // width brings it back. At width 800, local x 100 shows at 700.
                o->scaleX = -1;
                o->x = qarn::GameConfig::GAME_SIZE.x;
            }
            hud->addChildAt(o, std::min(index, hud->numChildren()));
        });
    };
}

Step ScreenCalls::backdrop(std::string name, Make make, int index) const {
    return [this, name = std::move(name), make = std::move(make), index] {
        made(name, make, [index](const rt::DisplayObjectPtr& o) {
            auto& screen = fightScreen();
            screen.addChildAt(o, std::min(index, screen.numChildren()));
        });
    };
}

Step ScreenCalls::overGame(std::string name, Make make) const {
    return [this, name = std::move(name), make = std::move(make)] {
        auto root = fightScreen().parent();
        if (!root) throw rt::ScriptError("overlay: the fight screen is on no root display");
        made(name, make, [&root](const rt::DisplayObjectPtr& o) { root->addChild(o); });
    };
}

Step ScreenCalls::send(std::string name, std::string label) const {
    return [this, name = std::move(name), label = std::move(label)] {
        clip_.get(name).as<rt::MovieClip>()->gotoAndPlay(rt::Value(label));
    };
}

Step ScreenCalls::remove(std::string name) const {
    return [this, name = std::move(name)] {
        auto overlay = clip_.get(name).as<rt::DisplayObject>();
        // The clip's field still holds the overlay afterwards, so running this step again finds no
        // holder and does nothing.
        if (auto holder = overlay->parent()) holder->removeChild(overlay);
    };
}

Step ScreenCalls::removeIfShown(std::string name) const {
    return [this, name = std::move(name)] {
        // `getIfSet` tolerates a field that was never set, and a value that is no display object
        // ends as null here.
        auto overlay = std::dynamic_pointer_cast<rt::DisplayObject>(rt::getIfSet(clip_, name).toObject());
        if (!overlay) return;
        if (auto holder = overlay->parent()) holder->removeChild(overlay);
    };
}

}  // namespace kit
