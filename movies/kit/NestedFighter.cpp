/*
 * Builds a computer-driven fighter on a root clip and enters it in the summoner's team. The steps
 * made by summon() do nothing until they run; then run() finds the clip's own sprite, calls
 * summonFighter() and keeps the result. The steps hold a pointer to their NestedFighter, so it
 * must outlive them.
 */
#include "NestedFighter.h"

#include "GameSprites.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "rt/ScriptError.h"

namespace kit {

qarn::FighterMainPtr summonFighter(const rt::MovieClipPtr& root, const qarn::GameSpritePtr& summoner, const Summon& how) {
    if (!root) throw rt::ScriptError("summon: no fighter root to build on");
    if (!summoner) throw rt::ScriptError("summon: the summoner is not in the fight");
    const int teamId = summoner->team()->id;
    auto fighter = rt::make<qarn::FighterMain>(root);
    fighter->initlize();
    auto ai = rt::make<qarn::FighterAICtrl>();
    ai->AILevel = how.aiLevel;
    ai->fighter = fighter;
    fighter->setActionCtrl(ai);
    // The offset is signed by the facing: with ahead 30, a summoner at x 400 whose direct() is -1
    // gets its fighter at 370.
    fighter->x(summoner->x() + how.ahead * summoner->direct());
    fighter->y(summoner->y());
    if (how.faceAsSummoner) fighter->direct(summoner->direct());
    if (!how.mainField.empty()) root->set(how.mainField, rt::Value(rt::ObjectPtr(fighter)));
    if (!how.ownerField.empty()) {
        auto clip = root->get("mc").as<rt::Object>();
        if (!clip) throw rt::ScriptError("summon: the fighter root has no character clip mc");
        clip->set(how.ownerField, rt::Value(std::dynamic_pointer_cast<rt::Object>(summoner)));
    }
    qarn::GameCtrl::I()->addGameSprite(teamId, fighter);
    return fighter;
}

NestedFighter::NestedFighter(rt::DisplayObjectContainer& clip, Summon how) : clip_(clip), how_(std::move(how)) {}

Step NestedFighter::summon(const std::string& childName) {
    // The child is looked up as the step runs. One that is absent or no MovieClip becomes a null
    // root, which summonFighter() refuses with a ScriptError.
    return Step([this, childName] { run(std::dynamic_pointer_cast<rt::MovieClip>(clip_.getChildByName(childName))); },
                {{Use::Kind::Child, childName}});
}

Step NestedFighter::summon(std::function<rt::MovieClipPtr()> makeRoot) {
    return [this, makeRoot = std::move(makeRoot)] { run(makeRoot()); };
}

// A summon that throws leaves last_ at the fighter built before.
void NestedFighter::run(const rt::MovieClipPtr& root) { last_ = summonFighter(root, sprites::own(clip_), how_); }

}  // namespace kit
