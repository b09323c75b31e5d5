/*
 * Provides the steps that a cut-scene's frame table runs, and the functions that copy the
 * opponent's clip and lay a scene over the fight. Presenting inserts the copy under a fixed name
 * before the scene reaches the screen; the steps then find it by that name each time they run. Two
 * watches do the recurring work, one posing the copy and one stepping the scene with its owner,
 * and `end()` switches both off.
 */
#include "CutScene.h"

#include <algorithm>

#include "FightSteps.h"
#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameRunDataVO.h"
#include "data/GameRunFighterGroup.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"

namespace kit {

namespace {

// The screen's shakes: side 1's current fighter's effect controller.
qarn::FighterEffectCtrl& screenShaker() {
    // Looked up on every use, so a step holds no fighter and follows whoever is current when it
    // runs.
    auto fighter = std::dynamic_pointer_cast<qarn::FighterMain>(qarn::GameCtrl::I()->gameRunData->p1FighterGroup->currentFighter);
    return *rt::Ref<qarn::FighterMain>(fighter)->getCtrler()->getEffectCtrl();
}

}  // namespace

CutScene::CutScene(int totalFrames, CutSceneCopy copy) : DrawnClip(totalFrames), copy_(std::move(copy)) {}

// Also null when the child of that name is not a movie clip.
rt::MovieClipPtr CutScene::copy() const { return std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(COPY)); }

Step CutScene::pauseMusic() const { return fight::pauseMusic(); }
Step CutScene::resumeMusic() const { return fight::resumeMusic(); }

// MainGame's frame rate; where no game runs the fight there is none to lower.
Step CutScene::lowerRate() {
    return [this] {
        auto game = qarn::MainGame::I();
        // Only a rate of exactly 60 is lowered. A second run finds 30 and returns, leaving the
        // note from the first intact, so the restore still works.
        if (!game || game->getFPS() != 60) return;
        game->setFPS(30);
        lowered_ = 1;
    };
}

Step CutScene::restoreRate() {
    return [this] {
        // Clearing the note afterwards makes a repeated restore harmless to a rate set later by
        // something else.
        if (lowered_ != 1) return;
        if (auto game = qarn::MainGame::I()) game->setFPS(60);
        lowered_ = 0;
    };
}

Step CutScene::holdFight() const {
    return [] { qarn::GameCtrl::I()->pause(); };
}
Step CutScene::releaseFight() const {
    return [] { qarn::GameCtrl::I()->resume(); };
}

Step CutScene::shake(double powX, double powY) const {
    return [powX, powY] { screenShaker().shake(powX, powY); };
}
Step CutScene::startShake(double powX, double powY) const {
    return [powX, powY] { screenShaker().startShake(powX, powY); };
}
Step CutScene::endShake() const {
    return [] { screenShaker().endShake(); };
}

Step CutScene::follow() {
    // The direct placement poses the copy on this very frame instead of leaving it as it was until
    // the watch next fires.
    return seq(follower_.start(), [this] { placeCopy(); });
}

Step CutScene::followTicks() {
    return [this] {
        // Takes the starting count before the watch is on, so the scene does not step just for
        // having begun. From 40, readings of 40, 41, 41 step it once, on the second.
        frameCount_ = ownerTicks();
        stop();
        ticker_.on(true);
    };
}

Step CutScene::shine() const {
    return [] { screenShaker().shine(); };
}

Step CutScene::slowDown(double rate, int ms) const { return fight::slowDown(rate, ms); }

int CutScene::ownerTicks() const {
    auto owner = std::dynamic_pointer_cast<qarn::FighterMC>(get("owner_mc").toObject());
    if (!owner) throw rt::ScriptError(className() + ": no owner_mc to follow");
    return owner->getCurrentFrameCount();
}

Step CutScene::scaleCopy(double sx, double sy) const {
    // The copy is fetched when the step runs, since it is added after the scene is constructed.
    // The values replace the scale set at presentation rather than multiply it.
    return [this, sx, sy] {
        if (auto c = copy()) {
            c->scaleX = sx;
            c->scaleY = sy;
        }
    };
}

Step CutScene::showCopy(bool shown) const {
    return [this, shown] {
        if (auto c = copy()) c->visible = shown;
    };
}

Step CutScene::end() {
    return [this] {
        follower_.on(false);
        ticker_.on(false);
        stop();
        // Removal comes last, once nothing more is due to run; a scene without a parent is merely
        // stopped.
        if (auto up = parent()) up->removeChild(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    };
}

void CutScene::placeCopy() const {
    auto c = copy();
    if (!c) return;
    // Sent on every call, so the pose is restored if the copy's own scripts have moved it.
    c->gotoAndStop(rt::Value(copy_.pose));
    if (copy_.marker.empty()) return;
    if (auto mark = getChildByName(copy_.marker)) {
        // Copy and marker are children of the same scene, so the coordinates carry over without
        // conversion.
        c->x = mark->x;
        c->y = mark->y;
    }
}

rt::MovieClipPtr copyOfClip(const rt::MovieClip& clip) {
    const std::string name = rt::getQualifiedClassName(clip);
    auto owner = clip.movie();
    // Resolves the name in the clip's own movie when that has a class space, so a class of the
    // same name elsewhere is not taken; otherwise the general lookup serves.
    auto cls = owner && owner->space() ? rt::getDefinitionByName(name, *owner->space()) : rt::getDefinitionByName(name);
    std::shared_ptr<rt::MovieClip> made;
    {
        // Its frame-1 scripts run now, quietly: a picture off any root, it has no
        // controllers for them to reach, and the scene poses it itself.
        rt::MovieClip::DeferFirstFrames now;
        made = cls->newInstanceAs<rt::MovieClip>();
        if (!made) throw rt::ScriptError("cut-scene: " + name + " makes no clip");
        rt::MovieClip::PropagateScriptErrors quiet(made);
        try {
            made->gotoAndStop(rt::Value(1));
        } catch (const std::exception&) {
        }
    }
    // A picture acts on nothing: the stage-frame handlers its frame 1 turned on (a
    // fighter's watches, which find no fighter off its root) go at once.
    made->removeAllListeners();
    return made;
}

void presentCutScene(const rt::MovieClipPtr& scene, const rt::MovieClip& opponentClip, const OpponentCopy& how) {
    if (!scene) throw rt::ScriptError("cut-scene: no scene to show");
    auto copy = copyOfClip(opponentClip);
    copy->name = CutScene::COPY;
    // With an opponent at scale 1 and `how` giving scale 3 mirrored, the copy gets scaleX -3 and
    // scaleY 3.
    copy->scaleX = opponentClip.scaleX * how.scale * (how.mirror ? -1 : 1);
    copy->scaleY = opponentClip.scaleY * how.scale;
    copy->rotation = how.rotation;
    // An index past the end is lowered to the child count: 10 in a scene of 6 children becomes 6,
    // on top of them all.
    scene->addChildAt(copy, std::clamp(how.index, 0, scene->numChildren()));
    presentCutScene(scene);
}

void presentCutScene(const rt::MovieClipPtr& scene) {
    if (!scene) throw rt::ScriptError("cut-scene: no scene to show");
    qarn::GameCtrl::I()->gameState->addChild(scene);
}

// The step keeps `clip` and `opponent` by reference, so both must outlive it; the name and `how`
// are copied.
Step presentCutScene(rt::DisplayObjectContainer& clip, std::string sceneName, const EngineRef& opponent, OpponentCopy how) {
    return Step(
        [&clip, sceneName, &opponent, how] {
            // A missing scene is not tested here, as both overloads called below reject a null
            // one.
            auto scene = std::dynamic_pointer_cast<rt::MovieClip>(clip.getChildByName(sceneName));
            auto other = std::dynamic_pointer_cast<rt::MovieClip>(opponent.resolve());
            if (other) return presentCutScene(scene, *other, how);
            if (how.copyRequired) throw rt::ScriptError("cut-scene: no opponent clip to copy");
            presentCutScene(scene);
        },
        {{Use::Kind::Child, sceneName}});
}

}  // namespace kit
