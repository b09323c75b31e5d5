#include "FinisherScreen.h"

#include "CinematicClip.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAttackerCtrler.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "map/MapMain.h"
#include "state/GameState.h"

namespace cinematicFighter {

qarn::GameState* FinisherScreen::fightScreenOf(const CinematicClip& clip) {
    const rt::DisplayObject* up = &clip;
    for (int i = 0; i < 4 && up; ++i) up = up->parent().get();
    return dynamic_cast<qarn::GameState*>(const_cast<rt::DisplayObject*>(up));
}

kit::Test FinisherScreen::targetKnockedOut() const {
    return [clip = clip_] {
        auto target = clip->opponent();
        return target && target->hp == 0;
    };
}

kit::Test FinisherScreen::ownLeftOfTarget() const {
    return [clip = clip_] {
        auto target = clip->opponent();
        auto own = clip->own();
        return target && own && own->x() - target->x() < 0;
    };
}

kit::Step FinisherScreen::sideNoted() const {
    return [clip = clip_, left = ownLeftOfTarget()] { clip->set("isLeft", left()); };
}

kit::Test FinisherScreen::leftNoted() const {
    return [clip = clip_] { return clip->get("isLeft").toBool(); };
}

kit::Step FinisherScreen::ownAt(double share) const {
    return [clip = clip_, share] {
        auto own = clip->own();
        auto* screen = fightScreenOf(*clip);
        auto map = screen ? screen->getMap() : nullptr;
        if (!own || !map) return;
        own->x(map->right * share);
        own->y(map->bottom);
    };
}

kit::Step FinisherScreen::targetTilt(double degrees) const {
    return [clip = clip_, degrees] {
        auto target = clip->opponent();
        auto root = target ? target->mc() : nullptr;
        auto mc = root ? std::dynamic_pointer_cast<rt::DisplayObject>(root->get("mc").toObject()) : nullptr;
        if (mc) mc->rotation = degrees;
    };
}

kit::Step FinisherScreen::targetGravity(bool on) const {
    return [clip = clip_, on] {
        if (auto target = clip->opponent()) target->getCtrler()->getMcCtrl()->isApplyG(on);
    };
}

kit::Step FinisherScreen::countDisplayRemoved() const {
    return [clip = clip_] {
        const rt::Value name = clip->get("atkerName");
        auto own = clip->own();
        if (!name.isString() || !own) return;
        if (auto display = own->getCtrler()->getMcCtrl()->getAttacker(name.toString())) display->removeSelf();
    };
}

kit::Step FinisherScreen::holding(bool on) const {
    return clip_->finisherHold.set(on);
}

kit::Test FinisherScreen::held() const {
    return clip_->finisherHold.on();
}

}  // namespace cinematicFighter
