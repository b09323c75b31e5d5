/*
 * Chains handles from one sprite; members initialise in declaration order, so `sprite` must
 * precede `fighter`, and `fighter` `machine`.
 */
#include "FighterHandles.h"

namespace kit {

FighterHandles::FighterHandles(EngineRef found, bool quiet)
    : sprite(std::move(found)),
      fighter(EngineRef(this->sprite, "getCtrler"), quiet),
      machine(EngineRef(fighter.ref(), "getMcCtrl"), quiet),
      buffs(this->sprite, "getBuffCtrl") {}

}  // namespace kit
