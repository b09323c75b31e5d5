#include "StandRivalClip.h"

#include "HitSparkClip.h"
#include "LineMarkerClip.h"
#include "RivalStand.h"
#include "StandRivalLook.h"
#include "WallTouchClip.h"
#include "rt/Random.h"
#include "rt/Sprite.h"
#include "rt/Unanswered.h"

namespace standRivalFighter {

using L = StandRivalLook;
using S = kit::MoveSketch;

const kit::MoveSketch StandRivalClip::M{L::look(), L::violetColor};

namespace {

template <class T>
std::shared_ptr<kit::KitClip> make() {
    return std::make_shared<T>();
}

}  // namespace

StandRivalClip::StandRivalClip()
    : CharacterClip(totalFrames, L::look().figure),
      strikes(*this, home, machine, fighter,
              {.spark = [] { return std::make_shared<kit::HitSparkClip>(kit::HitSpark{.color = L::violetColor}); },
               .wall = make<kit::WallTouchClip>,
               .left = make<kit::LineLeftClip>,
               .right = make<kit::LineRightClip>,
               .everyFrame = true}) {
    set("RIVAL_MARK", RIVAL_MARK);
    method("PRO", [](double p) { return rt::random() < p; });
    rangeBoxes({{"kanmian", {0, -140, 150, 140}}, {"tkanmian", {0, -60, 140, 220}}, {"kj1mian", {0, -140, 280, 140}},
                {"zh1mian", {0, -140, 420, 140}}, {"zh3mian", {0, -140, 200, 140}}, {"bsmian", {0, -160, 260, 160}},
                {"cbsmian", {0, -160, 200, 160}}});
    // The stand's ring (half its width is the stand's leash), the stances and the walks.
    hitBox("vary", 1, totalFrames, {-350, -160, 700, 160});
    for (const char* pose : {"idle1", "idle2", "walk", "run"}) place(1, totalFrames, pose, [] { return rt::make<rt::Sprite>(); });
    engineMoves();
    actions();
    ultimate();
}

kit::Step StandRivalClip::summon(int frameNumber) {
    place(frameNumber, frameNumber, "SP", [] { return rt::make<RivalStand>(); });
    return stand.summon();
}

kit::Test StandRivalClip::opponentMarked(const char* marker) const {
    return [this, marker] {
        auto clip = fighter.targetClip.resolve();
        return clip && rt::getIfSet(*clip, marker).toBool();
    };
}

kit::Test StandRivalClip::ownTimeHalted() const {
    return [this] { return home.read("timeHalted").toBool(); };
}

kit::Test StandRivalClip::opponentTimeHalted() const {
    return [this] {
        auto root = fighter.target.resolve();
        return root && rt::getIfSet(*root, "timeHalted").toBool();
    };
}

void StandRivalClip::engineMoves() {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, handlers.start(), strikes.start(), logic.start())
        .held();
    heldHurtLabels(2, 22, M);
    move("起跳", 63, M.crouch()).held();
    move("跳", 65, M.air()).held();
    move("跳中", 67, M.air()).held();
    move("落", 69, M.air()).held();
    move("落地", 71, M.crouch())
        .at(87, machine.idle());
    move("起身", 715, M.getUp())
        .enters("击飞_起", 752)
        .at(789, machine.idle());
    move("intro2", 790, M.intro())
        .enters("空中必杀", 794)
        .at(798, machine.idle());
    move("开场", 799, M.intro())
        .at(802, kit::when(opponentMarked("RIVAL_MARK"), machine.gotoAndPlay("intro2")))
        .at(936, machine.idle());
    move("胜利", 937, M.win())
        .at(937, kit::when([hero = opponentMarked("HERO_MARK")] { return hero() && rt::random() < 0.7; },
                           machine.gotoAndPlay("win")))
        .at(1047, machine.stop());
    move("win", 1048, M.win())
        .at(1162, machine.stop());
    move("失败", 1163, M.lose())
        .at(1183, machine.stop());
}

void StandRivalClip::ultimate() {
    const kit::Step held = [this] {
        if (fighter.justHit("OP2")()) fighter.targetSprite.put("actionState", 13);
    };
    // Frames | Script (one line a row of the table)
    move("超必杀", 1184, M.blow(614, {S::hand("cbs1", 316, 532, 110, 100), S::hand("cbs4", 560, 563, 110, 110),
                                       S::hand("cbs5", 604, 607, 120, 110)}))
        .at(1184, effect.bisha(true))
        .at(1213, effect.endBisha())
        .at(1214, effect.dash())
        .at(1215, fighter.moveToTarget(-100, 0, true))
        .at(1217, effect.bisha(true))
        .at(1234, effect.endBisha())
        .at(1235, held)
        .at(1342, machine.move(1.7, 0))
        .at(1346, fighter.setCross(true))
        .at(1448, machine.stopMove(), fighter.setDirectToTarget())
        .every(1500, 1716, 4, [this] { strikes.hitE("cbs1"); })
        .at(1791, effect.shake(15, 15))
        .at(1792, [this] { strikes.hitFly("cbs5", true, 450, 0); })
        .during(1793, 1797, [this] { strikes.touWall("cbs5"); })
        .at(1798, machine.idle());
    // The opening blow reaches the opponent the move has just stepped up to, 100 ahead, before
    // the second ultimate screen (no hit lands under it); its long hurt lasts through the
    // screen, so that frame 1235 finds it and holds the opponent. The walk through the
    // opponent into the barrage follows.
    hitBox("OP2", 1215, 1216, {0, -150, 170, 150});
    hitBox("OP", 1338, 1341, {0, -150, 170, 150});
    // The barrage strikes as each hit gap ends, on the 55 frames its sparks are checked.
    repeats("cbs1", 55);
}

}  // namespace standRivalFighter
