/*
 * Renews the shield's protection on each pass of a two-frame loop, reaching the puppet through the
 * summoner's clip and its `fighterSk`. guard() only takes hittability away; ShieldPuppetClip gives
 * it back, to the puppet in delayReturnBack() and to the summoner in breakShield().
 */
#include "ShieldGuardClip.h"

#include "GameSprites.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Unanswered.h"

namespace shieldPuppetFighter {

ShieldGuardClip::ShieldGuardClip() : AttackClip(4) {
    labels({{1, "start"}});
    at(1, [this] { guard(); });
    at(2, attacker.gotoAndPlay("start"));
}

void ShieldGuardClip::guard() {
    auto self = kit::sprites::of(*this);
    if (!self) return;
    kit::sprites::setAlive(self, false);
    auto ownerRoot = std::dynamic_pointer_cast<rt::DisplayObject>(attacker.ownerFighter.self.resolve());
    auto summoner = ownerRoot ? kit::sprites::of(*ownerRoot) : nullptr;
    if (!summoner) return;
    // Done before the puppet is looked up, so the summoner stays covered even when a link of the
    // chain below is missing and the puppet is not found.
    kit::sprites::setHittable(summoner, false);
    auto shown = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(summoner->getDisplay());
    auto clip = shown ? shown->getChildByName("mc") : nullptr;
    auto puppet = clip ? std::dynamic_pointer_cast<qarn::IGameSprite>(rt::getIfSet(*clip, "fighterSk").toObject()) : nullptr;
    auto shownPuppet = puppet ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(puppet->getDisplay()) : nullptr;
    auto puppetClip = shownPuppet ? shownPuppet->getChildByName("mc") : nullptr;
    if (puppetClip && rt::getIfSet(*puppetClip, "isDisallowBeHit").toBool()) kit::sprites::setHittable(puppet, false);
}

}  // namespace shieldPuppetFighter
