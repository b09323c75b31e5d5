/*
 * Makes a fighter sprite serve as the summoner's shield. The watch runs skHandler() to hold it in
 * place, while a hurt passes through countDamage() on frame 72 and endHurt() on 85, followed after
 * a pause by delayReturnBack(). The damage total carries over from hurt to hurt until it reaches
 * BREAKS_AT, when breakShield() takes puppet, guard and picture down together.
 */
#include "ShieldPuppetClip.h"

#include <cmath>

#include "FightRecords.h"
#include "FightSteps.h"
#include "GameSprites.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Function.h"
#include "rt/MovieClip.h"
#include "rt/Unanswered.h"

namespace shieldPuppetFighter {

namespace {

// A sprite's own object, for the reads and calls the engine answers by name.
rt::ObjectPtr asObject(const qarn::GameSpritePtr& sprite) { return std::dynamic_pointer_cast<rt::Object>(sprite); }

}  // namespace

ShieldPuppetClip::ShieldPuppetClip()
    : KitClip(123), home_([this] { return rt::ObjectPtr(parent()); }, "the puppet's root"), machine_(kit::EngineRef(home_, "$mc_ctrler")),
      holder_(*this, [this] { skHandler(); }) {
    labels({{1, "站立"}, {2, "走"},      {27, "防御"},   {31, "防御恢复"}, {34, "起跳"}, {37, "跳"},
            {40, "跳中"}, {43, "落"},    {46, "落地"},   {50, "击飞_起"},  {55, "起身"}, {60, "开场"},
            {66, "胜利"}, {69, "失败"},  {72, "被打"},   {85, "击飞"},     {90, "击飞_落"}, {95, "击飞_弹"},
            {100, "击飞_倒"}, {115, "守势"}});
    method("breakShield", [this] { breakShield(); });
    method("delayReturnBack", [this] { delayReturnBack(); });
    at(1, holder_.start());
    at(26, machine_.loop("走"));
    at(65, machine_.idle());
    at(72, [this] { countDamage(); });
    at(85, [this] { endHurt(); });
    at(123, machine_.idle());
    // The body box over the summoner, who stands HEIGHT_ABOVE below the puppet.
    hitBox("bdmn", 1, 123, {-36, HEIGHT_ABOVE - 150, 72, 150});
}

qarn::GameSpritePtr ShieldPuppetClip::selfMain() const { return kit::sprites::own(*this); }

// Null until the summon has set `$owner_main`, or when it holds something other than a sprite.
qarn::GameSpritePtr ShieldPuppetClip::owner() const {
    auto summoner = rt::getIfSet(*this, "$owner_main").toObject();
    return std::dynamic_pointer_cast<qarn::IGameSprite>(summoner);
}

void ShieldPuppetClip::skHandler() {
    auto root = parent();
    if (!root || !root->parent()) return;
    auto puppet = selfMain();
    auto summoner = owner();
    if (!puppet || !summoner) return;
    if (auto record = asObject(puppet)) record->set("fzqi", 0);
    kit::sprites::setLosesHp(puppet, false);
    puppet->x(summoner->x());
    // For a summoner at y = 400 the puppet stands at -9600. Its body box begins 9850 below that,
    // so it covers 250 to 400, right over the summoner; box and offset both use HEIGHT_ABOVE and
    // must change together.
    puppet->y(summoner->y() - HEIGHT_ABOVE);
    puppet->direct(summoner->direct());
    // The opponent is made to choose again while the puppet is no target: it keeps another
    // member of the summoner's side, the summoner first.
    if (auto opponent = kit::sprites::targetOf(puppet)) {
        auto seen = kit::sprites::targetOf(opponent);
        if (seen && seen->getDisplay() == puppet->getDisplay()) {
            // The call in between is made for its effect and its result dropped: asked for its
            // target while the puppet counts as dead, the opponent picks another. The puppet has
            // to be alive again straight after, since it must go on taking the hits.
            kit::sprites::setAlive(puppet, false);
            (void)kit::sprites::targetOf(opponent);
            kit::sprites::setAlive(puppet, true);
        }
    }
    machine_.action.call("clearAction");
}

void ShieldPuppetClip::countDamage() {
    if (rt::getIfSet(*this, "recordLoseHp").isUndefined()) recordLoseHp_ = 0;
    auto puppet = selfMain();
    auto hit = kit::records::hurtHit(puppet);
    if (!hit) return;
    auto stored = rt::getIfSet(*this, "hurtDownHitStorage").toObject();
    // Compares the hit object itself, so the same hit seen again adds nothing, while a new hit of
    // equal power counts.
    if (stored == hit) return;
    double counted = kit::records::hurtDamage(puppet).value_or(0);
    // Hits taken while the summoner shows no body box do not wear the shield.
    auto summoner = owner();
    auto shown = summoner ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(summoner->getDisplay()) : nullptr;
    auto clip = shown ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(shown->getChildByName("mc")) : nullptr;
    if (!clip || !clip->getChildByName("bdmn")) counted = 0;
    damage_ = counted;
    recordLoseHp_ = recordLoseHp_ + counted;
    // The test includes the limit: hits of 150, 180 and 70 make 330, then 400, and the third
    // breaks the shield.
    if (recordLoseHp_ >= BREAKS_AT) {
        breakShield();
        recordLoseHp_ = 0;
    }
}

void ShieldPuppetClip::endHurt() {
    auto puppet = selfMain();
    if (!puppet) return;
    kit::sprites::fighterEvent(puppet, "HURT_RESUME");
    set("hurtDownHitStorage", rt::Value(kit::records::hurtHit(puppet)));
    // Only a request: the EfAttacker's guard() reads it and makes the puppet unhittable.
    isDisallowBeHit_ = true;
    const double fps = kit::fight::gameFrameRate();
    // The pause is cut to whole frames: 24 at 60 frames per second, 12 at 30.
    kit::sprites::delayCall(puppet, [this] { delayReturnBack(); }, static_cast<int>(std::trunc(0.4 * fps)));
}

void ShieldPuppetClip::delayReturnBack() {
    set("hurtDownHitStorage", rt::Value());
    // Lowered before the puppet is made hittable, or the guard's next pass would switch it off
    // again.
    isDisallowBeHit_ = false;
    kit::sprites::setHittable(selfMain(), true);
}

// Reached from countDamage() and, by name, from other clips. The summoner's `sk` is cleared first,
// so that happens even when the puppet's sprite can no longer be found.
void ShieldPuppetClip::breakShield() {
    auto summoner = owner();
    auto summonerShown = summoner ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(summoner->getDisplay()) : nullptr;
    if (summonerShown) {
        if (auto clip = std::dynamic_pointer_cast<rt::Object>(summonerShown->getChildByName("mc"))) clip->set("sk", rt::Value());
    }
    auto puppet = selfMain();
    if (!puppet) return;
    kit::sprites::fighterEvent(puppet, "HURT_RESUME");
    // The guard goes before the summoner is made hittable, because another pass of it would undo
    // that.
    machine_.removeAttacker("efAttacker")();
    kit::sprites::setHittable(summoner, true);
    if (summonerShown) {
        // The picture removes itself once its shards have played, so it is only sent on its way
        // here.
        if (auto picture = std::dynamic_pointer_cast<rt::MovieClip>(summonerShown->getChildByName("shieldMc")))
            picture->gotoAndPlay(rt::Value("fadOut"));
    }
    machine_.stop()();
    kit::sprites::setAlive(puppet, false);
    kit::sprites::leaveFight(puppet);
    recordLoseHp_ = 0;
}

}  // namespace shieldPuppetFighter
