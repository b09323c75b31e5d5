/*
 * Runs a called-in partner through its movie. Creation binds a controller to the movie's hook, and
 * goFight starts the performance. From then on each animation step advances the clips, measures
 * the hit boxes and asks the controller to finish at the end frame. Hits and targets go through
 * the owner fighter, so without one the assist has no targets and its hits do nothing.
 */
#include "fighter/Assister.h"

#include "ctrl/GameLogic.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/AssisiterCtrler.h"
#include "rt/ClassSpace.h"
#include "rt/ScriptError.h"
#include "utils/MCUtils.h"

namespace qarn {

RT_REGISTER_CLASS(Assister);

namespace {

constexpr double kQiRate = 0.15;

}  // namespace

Assister::Assister(rt::MovieClipPtr root) : ScriptedSprite(std::move(root)) { isAlive = false; }

// Covers an assist dropped without a disposing destory, which would have emptied _ctrler.
Assister::~Assister() {
    if (_ctrler) _ctrler->destory();
}

// Separate from the constructor because the controller needs a shared pointer to this object. The
// controller is bound to the assist before the movie's hook receives it.
void Assister::init() {
    auto root = clip();
    if (!root || !root->hasMethod("setAssistCtrler")) throw rt::ScriptError(NO_CTRLER_HOOK);
    _ctrler = rt::make<AssisiterCtrler>();
    _ctrler->initAssister(self<Assister>());
    root->call("setAssistCtrler", {rt::Value(_ctrler)});
}

void Assister::goFight() {
    if (auto root = clip()) root->gotoAndStop(rt::Value(2));
    _isRenderMainAnimate = true;
    isAttacking = true;
}

rt::Maybe<std::vector<GameSpritePtr>> Assister::getTargets() const {
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(getOwner())) return fighter->getTargets();
    return std::nullopt;
}

rt::Ref<IGameSprite> Assister::getCurrentTarget() const {
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(getOwner())) return fighter->getCurrentTarget();
    return nullptr;
}

void Assister::removeSelf() {
    isAttacking = false;
    isAlive = false;
    ScriptedSprite::removeSelf();
}

void Assister::render() {
    if (isDestoryed()) return;
    BaseGameSprite::render();
    // The base step may have destroyed the assist, so the state is checked again.
    if (!isDestoryed() && _ctrler) _ctrler->render();
}

void Assister::renderAnimate() {
    if (isDestoryed() || !_isRenderMainAnimate) return;
    BaseGameSprite::renderAnimate();
    auto root = clip();
    if (isDestoryed() || !root) return;
    // Steps the children named "bdmn" or containing "atm" before the root moves on.
    MCUtils::stepChildren(root, [](std::string_view name) {
        return name == "bdmn" || name.find("atm") != std::string_view::npos;
    });
    stepClip();
    if (isDestoryed()) return;
    // Measured after both steps, so the boxes match the frame now shown.
    measureHitBoxes();
    if (onEndFrame() && _ctrler) _ctrler->finish(true);
}

HitVOPtr Assister::hitVOOf(const std::string& childName) const {
    return _ctrler && _ctrler->hitModel ? _ctrler->hitModel->getHitVO(childName) : nullptr;
}

void Assister::hit(const HitVOPtr& hitvo, const GameSpritePtr& target) {
    auto fighter = std::dynamic_pointer_cast<FighterMain>(getOwner());
    if (!hitvo || !fighter) return;
    // A hit of power 100 gives the fighter 15.
    fighter->addQi(hitvo->power * kQiRate);
    // The fighter, not the assist, is passed as the attacker.
    GameLogic::hitTarget(hitvo, fighter, target);
}

void Assister::destory(bool dispose) {
    if (!dispose) return;
    // Emptying the member first keeps a nested call or the destructor from destroying the
    // controller twice.
    if (auto ctrler = std::move(_ctrler)) ctrler->destory();
    data = nullptr;
    ScriptedSprite::destory(true);
}

}  // namespace qarn
