#include "FinisherScreen.h"

#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAttackerCtrler.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/MovieContract.h"
#include "map/MapMain.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"
#include "rt/Sound.h"
#include "state/GameCamera.h"
#include "state/GameState.h"

namespace cinematicFighter {

std::shared_ptr<qarn::FighterMain> FinisherScreen::opponentOf(const rt::MovieClip& clip) {
    auto root = clip.parent();
    if (!root) return nullptr;
    auto ctrler = std::dynamic_pointer_cast<qarn::FighterCtrler>(root->get(qarn::MovieContract::FIGHTER_CTRLER_FIELD).toObject());
    if (!ctrler) return nullptr;
    auto target = ctrler->getTargetSP();
    return std::dynamic_pointer_cast<qarn::FighterMain>(target);
}

std::shared_ptr<qarn::FighterMain> FinisherScreen::ownOf(const rt::MovieClip& clip) {
    auto target = opponentOf(clip);
    if (!target) return nullptr;
    auto own = target->getCurrentTarget();
    return std::dynamic_pointer_cast<qarn::FighterMain>(own);
}

qarn::GameState* FinisherScreen::fightScreenOf(const rt::MovieClip& clip) {
    const rt::DisplayObject* up = &clip;
    for (int i = 0; i < 4 && up; ++i) up = up->parent().get();
    return dynamic_cast<qarn::GameState*>(const_cast<rt::DisplayObject*>(up));
}

kit::Test FinisherScreen::targetKnockedOut() const {
    return [clip = clip_] {
        auto target = opponentOf(*clip);
        return target && target->hp == 0;
    };
}

kit::Test FinisherScreen::ownLeftOfTarget() const {
    return [clip = clip_] {
        auto target = opponentOf(*clip);
        auto own = ownOf(*clip);
        return target && own && own->x() - target->x() < 0;
    };
}

kit::Step FinisherScreen::sideNoted() const {
    return [clip = clip_, left = ownLeftOfTarget()] { clip->set("isLeft", left()); };
}

kit::Test FinisherScreen::leftNoted() const {
    return [clip = clip_] { return clip->get("isLeft").toBool(); };
}

kit::Step FinisherScreen::finishSound() const {
    return [clip = clip_] {
        auto owner = clip->movie();
        auto cls = owner && owner->space() ? owner->space()->getDefinition("desFinSnd") : nullptr;
        auto sound = cls ? cls->newInstanceAs<rt::Sound>() : nullptr;
        if (!sound) throw rt::ScriptError(clip->className() + ": the movie has no sound desFinSnd");
        clip->set("finSnd", rt::Value(sound));
        sound->play();
    };
}

kit::Step FinisherScreen::finishSoundCleared() const {
    return [clip = clip_] { clip->set("finSnd", rt::Value()); };
}

kit::Step FinisherScreen::ownAt(double share) const {
    return [clip = clip_, share] {
        auto own = ownOf(*clip);
        auto* screen = fightScreenOf(*clip);
        auto map = screen ? screen->getMap() : nullptr;
        if (!own || !map) return;
        own->x(map->right * share);
        own->y(map->bottom);
    };
}

kit::Step FinisherScreen::targetTilt(double degrees) const {
    return [clip = clip_, degrees] {
        auto target = opponentOf(*clip);
        auto root = target ? target->mc() : nullptr;
        auto mc = root ? std::dynamic_pointer_cast<rt::DisplayObject>(root->get("mc").toObject()) : nullptr;
        if (mc) mc->rotation = degrees;
    };
}

kit::Step FinisherScreen::targetGravity(bool on) const {
    return [clip = clip_, on] {
        if (auto target = opponentOf(*clip)) target->getCtrler()->getMcCtrl()->isApplyG(on);
    };
}

kit::Step FinisherScreen::cameraOffsetX(double x) const {
    return [clip = clip_, x] {
        auto* screen = fightScreenOf(*clip);
        if (screen && screen->camera) screen->camera->offsetX = x;
    };
}

kit::Step FinisherScreen::countDisplayRemoved() const {
    return [clip = clip_] {
        const rt::Value name = clip->get("atkerName");
        auto own = ownOf(*clip);
        if (!name.isString() || !own) return;
        if (auto display = own->getCtrler()->getMcCtrl()->getAttacker(name.toString())) display->removeSelf();
    };
}

kit::Step FinisherScreen::holding(bool on) const {
    return [clip = clip_, on] { clip->set("finisherHold", on); };
}

kit::Test FinisherScreen::held() const {
    return [clip = clip_] { return clip->get("finisherHold").toBool(); };
}

}  // namespace cinematicFighter
