#include "BatVanishClip.h"

#include "BatCompanionLook.h"
#include "BatCrossClip.h"
#include "BatLaunch.h"
#include "GameSprites.h"
#include "interfaces/BaseGameSprite.h"

namespace batFighter {

using kit::Mark;
using kit::Step;

BatVanishClip::BatVanishClip(const std::string& waitsFor, int bursts) : AttackClip(30) {
    labels({{22, "xs"}});
    jumpsTo("xs");
    const Step playXs = [this] { gotoAndPlay(rt::Value("xs")); };
    at(1, [this] {
        if (auto me = std::dynamic_pointer_cast<qarn::BaseGameSprite>(kit::sprites::own(*this))) me->isAlive = false;
    }, when(attacker.justHit(waitsFor), playXs));
    at(21, attacker.removeSelf());
    const auto burst = [this](const char* child, int frame, double dx) {
        names(child);
        place(frame, frame, child, [] { return std::make_shared<BatCrossClip>("", BatCompanionLook::violet, 80); }).at(dx, -60);
        at(frame, [this, child] { launchFrom(*this, attacker, child); });
    };
    burst("xx1", 23, -30);
    if (bursts == 3) {
        burst("xx2", 25, 30);
        burst("xx3", 27, 0);
        at(28, attacker.removeSelf());
    } else {
        burst("xx3", 25, 20);
        at(26, attacker.removeSelf());
    }
    art.mark({.kind = Mark::Kind::Blast, .from = 2, .to = 20, .x = 0, .y = -60, .size = 70, .color = BatCompanionLook::violet});
    art.mark({.kind = Mark::Kind::Shadow, .from = 22, .to = 28, .x = 0, .y = 0, .size = 120, .color = BatCompanionLook::night});
}

}  // namespace batFighter
