/*
 * Builds the tests and steps that the clip's timeline runs later against the two sprites. The
 * lambdas capture the clip pointer, not this helper, and look the sprites up when they run, so the
 * clip must outlive them. Fields on the clip carry state from one step to a later test.
 */
#include "FinisherScreen.h"

#include "CinematicClip.h"
#include "GameSprites.h"

namespace cinematicFighter {

kit::Test FinisherScreen::targetKnockedOut() const {
    return [clip = clip_] {
        auto target = clip->opponent();
        return target && kit::sprites::hp(target) == 0;
    };
}

// Equal x counts as not left.
kit::Test FinisherScreen::ownLeftOfTarget() const {
    return [clip = clip_] {
        auto target = clip->opponent();
        auto own = clip->own();
        return target && own && own->x() - target->x() < 0;
    };
}

// The test is built here but run inside the step, so the side noted is that of the step's own
// frame, and leftNoted() keeps answering it after the sprites move.
kit::Step FinisherScreen::sideNoted() const {
    return [clip = clip_, left = ownLeftOfTarget()] { clip->set("isLeft", left()); };
}

kit::Test FinisherScreen::leftNoted() const {
    return [clip = clip_] { return clip->get("isLeft").toBool(); };
}

// With a right bound of 800, a share of 0.3 gives x 240.
kit::Step FinisherScreen::ownAt(double share) const {
    return [clip = clip_, share] {
        auto own = clip->own();
        const auto right = clip->view.stageRight();
        const auto bottom = clip->view.stageBottom();
        if (!own || !right || !bottom) return;
        own->x(*right * share);
        own->y(*bottom);
    };
}

kit::Step FinisherScreen::targetTilt(double degrees) const {
    return [clip = clip_, degrees] {
        auto target = clip->opponent();
        auto root = target ? target->getDisplay() : nullptr;
        auto mc = root ? std::dynamic_pointer_cast<rt::DisplayObject>(root->get("mc").toObject()) : nullptr;
        if (mc) mc->rotation = degrees;
    };
}

kit::Step FinisherScreen::targetGravity(bool on) const {
    return [clip = clip_, on] {
        clip->opposing.machine.isApplyG(on)();
    };
}

// Without a string in the field there is no name to remove.
kit::Step FinisherScreen::countDisplayRemoved() const {
    return [clip = clip_] {
        const rt::Value name = clip->get("atkerName");
        if (!name.isString()) return;
        clip->ownSide.machine.removeAttacker(name.toString())();
    };
}

kit::Step FinisherScreen::holding(bool on) const {
    return clip_->finisherHold.set(on);
}

kit::Test FinisherScreen::held() const {
    return clip_->finisherHold.on();
}

}  // namespace cinematicFighter
