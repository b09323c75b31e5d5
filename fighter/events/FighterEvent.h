#pragma once
// What happens in a fight, as reported on the one fighter event channel: a bullet fired,
// an attack sub-sprite or the assist added, a hit landed, a hurt ended, a fall, a death.
// `fighter` is the sprite the event is about; `params` its data (none for most events).
#include <memory>
#include <string>

#include "rt/Event.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class BaseGameSprite;

class FighterEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.events::FighterEvent")

    static constexpr const char* FIRE_BULLET = "FIRE_BULLET";
    static constexpr const char* ADD_ATTACKER = "ADD_ATTACKER";
    static constexpr const char* ADD_ASSISTER = "ADD_ASSISTER";
    static constexpr const char* HIT_TARGET = "HIT_TARGET";
    static constexpr const char* HURT_RESUME = "HURT_RESUME";
    static constexpr const char* HURT_DOWN = "HURT_DOWN";
    static constexpr const char* DIE = "DIE";
    static constexpr const char* DO_ACTION = "DO_ACTION";

    explicit FighterEvent(std::string type) : rt::Event(std::move(type)) {}

    rt::Value params;
    rt::Ref<BaseGameSprite> fighter;

    std::shared_ptr<rt::Event> clone() const override;
};

}  // namespace qarn
