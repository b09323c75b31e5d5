#include "SummonClip.h"

#include "SummonLook.h"

namespace cloneSummonFighter {

SummonClip::SummonClip() : CharacterClip(FRAMES, SummonLook::figure()) {
    move("站立", 1);
}

void SummonClip::setHit(int, double) const {}
void SummonClip::randPlayVoice(const std::vector<std::string>&, bool) {}
void SummonClip::hitE(const std::string&, int) {}
void SummonClip::jidao() {}
void SummonClip::aoyijc() {}

}  // namespace cloneSummonFighter
