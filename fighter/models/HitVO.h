#pragma once
// One attack definition, registered by a content movie under an id in its owner's hit
// model. Hit boxes in the movies are child clips named after these ids; the definition
// carries what the hurt reaction, the gauges, the score and the sparks read. Movies read
// and change the fields directly.
//
//   auto hv = rt::make<HitVO>(defObj);   // {power: 20, hitType: 1, hurtTime: 0} -> hurtTime 100
//   hv->getDamage();                     // power x powerRate, truncated
//
// The fields a definition object fills are reached by name (keys naming no field are
// logged and skipped). `owner` and `currentArea` read by name but are written by the
// engine only (the hit model, the hit collection); by name `currentArea` is a plain
// object {x, y, width, height}, or null.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/IGameSprite.h"
#include "lumo/utils/IRecord.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class HitVO : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.models::HitVO")

    // Copies the definition object's keys onto the fields, then gives a cut (type 1) at
    // least 100 ms of hurt time.
    explicit HitVO(const rt::Value& obj = rt::Value());

    std::string id;
    double power = 0;
    double powerRate = 1;
    int hitType = 1;
    bool isBreakDef = false;
    // Knock-back in pixels per 30 Hz frame; hitx in the owner's facing, hity negative up.
    double hitx = 0;
    double hity = 0;
    // Milliseconds.
    double hurtTime = 300;
    // 0 stagger, 1 knock-down, other values no hurt reaction.
    int hurtType = 0;
    bool checkDirect = true;
    // The hit box in world coordinates in the owner's current frame.
    std::optional<rt::Rectangle> currentArea;

    rt::Ref<IGameSprite> owner() const { return owner_.lock(); }
    void owner(const GameSpritePtr& v) { owner_ = v; }

    std::shared_ptr<HitVO> clone() const;
    // A super move: the id contains "bs".
    bool isBisha() const;
    // A throw: a catch-type hit that breaks guard.
    bool isCatch() const;
    int getDamage() const;

    std::vector<lumo::RecordField> recordFields() override;

private:
    std::weak_ptr<IGameSprite> owner_;
};

using HitVOPtr = std::shared_ptr<HitVO>;

}  // namespace qarn
