/*
 * Builds the character clip: its constructor wires the strikes and the two watches, lays the range
 * boxes and then has three tables fill one timeline. It also holds the small lookups the tables
 * share, for the opponent, the fighter itself and the opponent's marker. These resolve at play
 * time, since the opponent need not be there while the clip is built.
 */
#include "StandHeroClip.h"

#include "GameSprites.h"
#include "HeroStand.h"
#include "HeroTimeStop.h"
#include "HitSparkClip.h"
#include "LineMarkerClip.h"
#include "StandHeroLook.h"
#include "WallTouchClip.h"
#include "rt/Sprite.h"
#include "rt/Unanswered.h"

namespace standHeroFighter {

using L = StandHeroLook;

const kit::MoveSketch StandHeroClip::M{L::look(), L::jadeColor};

namespace {

// The arguments are captured by value, so the maker can outlive this call; each use of it makes a
// new clip.
template <class T, class... A>
std::function<std::shared_ptr<kit::KitClip>()> maker(A... args) {
    return [args...] { return std::make_shared<T>(args...); };
}

}  // namespace

StandHeroClip::StandHeroClip()
    : CharacterClip(totalFrames, L::look().figure),
      strikes(*this, home, machine, fighter,
              {.spark = [] { return std::make_shared<kit::HitSparkClip>(kit::HitSpark{.color = L::jadeColor}); },
               .wall = maker<kit::WallTouchClip>(),
               .left = maker<kit::LineMarkerClip>(true),
               .right = maker<kit::LineMarkerClip>(false)}),
      cbsEnd_(*this, [this] { cbsEndAct(); }),
      targetEnd_(*this, [this] { targetEndAct(); }) {
    set("HERO_MARK", HERO_MARK);
    method("targetBeHit", [this] { fighter.targetHittable()(); });
    rangeBoxes({{"kanmian", {0, -140, 160, 140}}, {"tkanmian", {0, -60, 150, 220}}, {"kj1mian", {0, -140, 300, 140}},
                {"zh1mian", {0, -140, 260, 140}}, {"zh3mian", {0, -140, 200, 140}}, {"bsmian", {0, -160, 260, 160}},
                {"cbsmian", {0, -160, 120, 160}}});
    // The stand's ring (half its width is the stand's leash), the stances and the walks.
    hitBox("vary", 1, totalFrames, {-350, -160, 700, 160});
    // Empty sprites stand under these names on all frames, so that a lookup by name finds one
    // whichever move is playing.
    for (const char* pose : {"idle1", "idle2", "walk", "run"}) place(1, totalFrames, pose, [] { return rt::make<rt::Sprite>(); });
    // The three tables share the frames without overlap: this one takes 1 to 22, 49 to 73 and 1398
    // to 1902, the next 23 to 48 and 74 to 708, the ultimate 709 to 1397. A longer move shifts
    // what follows it, in the other tables as well.
    engineMoves();
    actions();
    ultimate();
}

// The child is placed at once, while the table is built; only the returned step waits for its
// frame. The number must therefore equal the frame the step is hung on, as in at(97, summon(97)).
kit::Step StandHeroClip::summon(int frameNumber) {
    place(frameNumber, frameNumber, "SP", [] { return rt::make<HeroStand>(); });
    return stand.summon();
}

kit::Test StandHeroClip::rival() const {
    return [this] {
        auto clip = fighter.targetClip.resolve();
        return clip && rt::getIfSet(*clip, "RIVAL_MARK").toBool();
    };
}

// Both conditions must hold: an opponent without the marker gives false even while it shows that
// label, and so stays subject to the holds.
bool StandHeroClip::rivalInUltimate() const {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(fighter.targetClip.resolve());
    return clip && rt::getIfSet(*clip, "RIVAL_MARK").toBool() && clip->currentLabel() == "超必杀";
}

qarn::GameSpritePtr StandHeroClip::opponent() const { return kit::sprites::asFighter(kit::sprites::of(opposing.sprite)); }

qarn::GameSpritePtr StandHeroClip::own() const { return kit::sprites::asFighter(kit::sprites::own(*this)); }

// Frame 1 stops both watches, so an ultimate that was left early no longer holds the opponent once
// the fighter stands. The intro and the win each have a second version behind them, reached by a
// jump when the opponent carries the marker; the idle on 1570 and the stop on 1805 keep the plain
// versions from running into it.
void StandHeroClip::engineMoves() {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, handlers.start(), strikes.start(), cbsEnd_.stop(), targetEnd_.stop())
        .held();
    heldHurtLabels(2, 22, M);
    move("起跳", 49, M.crouch()).held();
    move("跳", 51, M.air()).held();
    move("跳中", 53, M.air()).held();
    move("落", 55, M.air()).held();
    move("落地", 57, M.crouch())
        .at(73, machine.idle());
    move("起身", 1398, M.getUp())
        .at(1488, machine.idle());
    move("击飞_起", 1489, M.getUp())
        .at(1504, machine.idle());
    move("开场", 1505, M.intro())
        .at(1517, kit::when(rival(), machine.gotoAndPlay("intro2")))
        .at(1570, machine.idle());
    move("intro2", 1571, M.intro())
        .at(1586, fighter.moveToTarget(200, 0, true))
        .at(1599, fighter.setDirectToTarget(), machine.movePercent(0.2, 0))
        .at(1669, machine.stopMove())
        .at(1671, machine.idle());
    move("胜利", 1672, M.win())
        .at(1680, kit::when(rival(), machine.gotoAndPlay("win")))
        .at(1805, machine.stop());
    move("win", 1806, M.win())
        .at(1881, machine.stop());
    move("失败", 1882, M.lose())
        .at(1902, machine.stop());
}

}  // namespace standHeroFighter
