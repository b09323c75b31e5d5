/*
 * Turns the fighter's script into tables: the constructor registers the range boxes and then each
 * group of moves, binding steps to frame numbers of one long timeline. The helpers return steps,
 * tests and makers instead of acting, so sprites and symbols are looked up when a frame runs.
 * Moves share the run counter, which tells a second step from a first, and the speed lock, which
 * standing switches on and the run and dash switch off.
 */
#include "StageOverlayClip.h"

#include "GameSprites.h"
#include "LoopingOverlay.h"
#include "SparkClip.h"
#include "StageBackdrop.h"
#include "StageOverlayChildren.h"
#include "StageOverlayLook.h"
#include "WallClip.h"
#include "interfaces/IGameSprite.h"
#include "rt/ClassSpace.h"
#include "rt/Unanswered.h"
#include "rt/Movie.h"
#include "rt/Sprite.h"

namespace stageOverlayFighter {

using kit::Slot;
using kit::when;
using C = StageOverlayChildren;
using L = StageOverlayLook;

namespace {

const kit::MoveSketch M{L::look(), L::goldColor};

}  // namespace

StageOverlayClip::StageOverlayClip()
    : TemplateClip(frameCount, L::figure()),
      speedLock(*this, [this] { fighter.speed(8)(); }),
      endUltimate(*this, [this] {
          effect.endBisha()();
          effect.endShake()();
      }) {
    // Each box is x, y, width and height, with y equal to minus the height so that it ends at y 0:
    // kanmian covers x 0 to 130 and y -140 to 0.
    rangeBoxes({{"kanmian", {0, -140, 130, 140}}, {"tkanmian", {0, -150, 130, 150}}, {"kj1mian", {0, -140, 150, 140}},
                {"kj2mian", {0, -140, 260, 140}}, {"zh1mian", {0, -140, 420, 140}}, {"zh2mian", {0, -140, 160, 140}},
                {"zh3mian", {0, -140, 140, 140}}, {"bsmian", {0, -160, 240, 160}}, {"sbsmian", {0, -170, 200, 170}},
                {"kbsmian", {0, -200, 200, 200}}, {"cbsmian", {0, -170, 280, 170}}});
    neutralMoves();
    strikeMoves();
    specialMoves();
    superMoves();
    ultimateMoves();
}

// The lock sets speed 8 while it runs, so a move with its own speed has to stop it first: the run
// does so on frame 41 before asking for 14, and standing starts it again.
kit::Step StageOverlayClip::Speed(bool on) { return on ? speedLock.start() : speedLock.stop(); }

kit::Step StageOverlayClip::HitTheWall(const char* crash, const char* hit, int time) const {
    return wallCrash.hitTheWall({.crash = symbolMaker(crash),
                                 .hit = hit,
                                 .time = time,
                                 .spark = kit::make<kit::SparkClip>});
}

// The symbol is looked up each time the maker runs, so building the moves needs no loaded movie. A
// missing movie, class space or symbol throws with the name in the message. The name is held by
// copy but the clip by pointer, so a maker must not outlive its clip.
kit::Make StageOverlayClip::symbolMaker(std::string symbolName) const {
    return [this, symbolName] {
        auto movie = this->movie();
        auto cls = movie && movie->space() ? movie->space()->find(symbolName) : nullptr;
        if (!cls) throw rt::ScriptError("stageOverlayFighter: the movie has no symbol " + symbolName);
        return cls->newInstanceAs<rt::DisplayObject>();
    };
}

kit::Step StageOverlayClip::launch(const kit::Child& c) const { return machine.addAttacker(c, {.gravity = false}); }

kit::Step StageOverlayClip::launchName(const std::string& child) const { return machine.addAttacker(child, {.gravity = false}); }

kit::Step StageOverlayClip::fer2() const { return kit::seq(launch(C::fer), launchName(C::fer.name)); }

kit::Step StageOverlayClip::teleport(double dx, double dy, bool turn) const { return fighter.moveToTarget(dx, dy, turn); }

kit::Step StageOverlayClip::carry(const char* point, double speed) const {
    return machine.moveTarget({.followmc = point, .speed = speed});
}

kit::Step StageOverlayClip::opponentGravity(bool on) const { return opposing.machine.isApplyG(on); }

kit::Step StageOverlayClip::gravityOffBoth() const { return kit::seq(machine.isApplyG(false), opponentGravity(false)); }

kit::Step StageOverlayClip::push(double ahead) const { return kit::seq(machine.movePercent(ahead, 0), machine.dampingPercent(0.1, 0)); }

// The fighter's own sprite is found by asking the opponent for its current target, so the one null
// check covers a missing opponent too. Own x 200 against 500 gives -300 and true; equal positions
// count as right.
kit::Test StageOverlayClip::leftOfOpponent() const {
    return [this] {
        auto opponent = kit::sprites::of(fighter.targetSprite);
        auto own = opponent ? kit::sprites::of(kit::EngineRef(fighter.targetSprite, "getCurrentTarget")) : nullptr;
        if (!own) throw rt::ScriptError("stageOverlayFighter: no opponent to stand beside");
        return own->x() - opponent->x() < 0;
    };
}

// The side is tested when the overlay is made, not when the step is built, so it follows where the
// two stand at that moment, and only the chosen symbol is looked up.
kit::Step StageOverlayClip::overlay(const std::string& field, const std::string& left, const std::string& right, Where where) const {
    const kit::Test isLeft = leftOfOpponent();
    const kit::Make leftMade = symbolMaker(left), rightMade = symbolMaker(right);
    kit::Make make = [isLeft, leftMade, rightMade] { return isLeft() ? leftMade() : rightMade(); };
    return where == Where::backdrop ? screen.backdrop(field, make, 1) : screen.show(field, make);
}

kit::Step StageOverlayClip::removeOverlays() const {
    return kit::seq(screen.removeIfShown("GG"), screen.removeIfShown("spdline"), screen.removeIfShown("spdup"),
                    screen.removeIfShown("BPLANET"), screen.removeIfShown("bgspeed"), screen.removeIfShown("startblow"));
}

// The share is a fraction of the stage's right edge: 0.5 with an edge at 800 puts the fighter at x
// 400. Both bounds are checked before either coordinate is written, so missing bounds move
// nothing.
kit::Step StageOverlayClip::ownAt(double share) const {
    return [this, share] {
        auto own = kit::sprites::require(kit::EngineRef(fighter.targetSprite, "getCurrentTarget"));
        const auto right = view.stageRight();
        const auto bottom = view.stageBottom();
        if (!right || !bottom) throw rt::ScriptError("stageOverlayFighter: no stage to stand on");
        own->x(*right * share);
        own->y(*bottom);
    };
}

kit::Step StageOverlayClip::standingReset() {
    const kit::Step shown = [this] {
        if (auto self = std::dynamic_pointer_cast<rt::DisplayObject>(fighter.self.resolve())) self->visible = true;
    };
    // Steps 1 and 2 run wherever the clip stands; the rest only on a fight screen, with an
    // opponent (before the fighter enters the fight there is neither).
    return kit::seq(stepback.start(), Speed(true),
                    when(view.onScreen(),
                         kit::seq(view.stageShown(), view.hudLayerShown(), effect.endBisha(), effect.endShake(), effect.endShadow(),
                                  shown, view.targetShown(), fighter.setCross(false), removeOverlays(), view.hudShown(),
                                  machine.isApplyG(true), opponentGravity(true), hitsUp(false))));
}

void StageOverlayClip::neutralMoves() {
    const auto speed = [this](double v) { return fighter.speed(v); };
    // The follow points the carries hold the opponent at, and the hit checkers.
    const auto point = [this](const char* child, int from, int to, double px, double py) {
        place(from, to, child, [] { return rt::make<rt::Sprite>(); }).at(px, py);
    };
    point("XOXO", 796, 844, 90, -40);
    point("XOXO", 957, 1007, 90, -20);
    point("HG", 1192, 1276, 70, -10);
    point("KISS", 1940, 1942, 100, -30);
    // PELDA's span ends on 4645, where ZONO's begins, so a carry can change points without a gap.
    point("PELDA", 4627, 4645, 120, -20);
    point("ZONO", 4645, 4673, 120, 0);
    point("TOPO", 4884, 4893, 80, -120);
    point("MOVAE", 4894, 4897, 60, -200);
    // An opponent without a clip gives false, so the intro then plays on past frame 225 instead of
    // jumping to Zorvel's_Revenge.
    const kit::Test zorvel = [this] {
        auto clip = fighter.targetClip.resolve();
        return clip && rt::getIfSet(*clip, "ZORVEL").toBool();
    };

    // Frames | Script (one line a row of the table)
    // The engine's labels, each as long as the engine plays it: the guard 3 frames, the
    // stagger 7; the others are shown stopped.
    move("站立", 1, M.stand()).at(1, standingReset()).held();
    move("防御", 2, M.guard());
    move("防御恢复", 6, M.guard()).held();
    move("起跳", 7, M.crouch()).held();
    move("跳", 8, M.air()).held();
    move("跳中", 9, M.air()).held();
    move("落", 10, M.air()).held();
    move("被打", 11, M.hurt());
    move("击飞", 19, M.hurt()).held();
    move("击飞_弹", 20, M.lying()).held();
    // The counter detects a quick second step. One unbroken pass sets it to 1 on frame 21, fails
    // the test on 22, reaches 2 on 23 and is cleared on 24. A walk left on frame 21 or 22 and
    // entered again counts 1 + 1 = 2, so frame 22 jumps to the run, which clears the counter on
    // 43.
    move("走", 21, M.walk())
        .at(21, speed(7), run.add(1))
        .at(22, speed(7), when(run.atLeast(2), machine.gotoAndPlay("运行开始")))
        .at(23, speed(7), run.add(1))
        .at(24, speed(7), run.set(0))
        .at(40, machine.loop("走"));
    // The run lasts while a direction is held; the engine returns it to neutral when let go.
    move("运行开始", 41, M.dash())
        .enters("跑", 44)
        .held()
        .at(41, Speed(false), speed(14), effect.shake(2, 0), launch(C::TT), launchName(C::TT.name), launch(C::DD2), launch(C::DD),
            fighter.setCross(true))
        .at(43, speed(14), run.set(0), effect.endShake())
        .at(44, speed(14))
        .at(49, effect.endShadow(), fighter.setCross(false))
        .at(51, speed(14))
        .at(52, speed(14), launch(C::DD2))
        .at({55, 58, 61, 64, 67}, launch(C::DD2))
        .at(69, machine.loop("跑"));
    // The dash proper lasts from dash(4) on frame 71 to dashStop on 83. The three slots open on
    // 84, three frames before 87 returns the fighter to idle.
    move("瞬步", 70, M.dash())
        .at(70, Speed(false), speed(8), when(turnedFromFace(), machine.gotoAndPlay("后撤步")), effect.shake(2, 0))
        .at(71, machine.dash(4), speed(8))
        .at(72, speed(8), launch(C::TT), launchName(C::TT.name), launch(C::DD2), launch(C::DD))
        .at({73, 74}, speed(8))
        .at(83, machine.dashStop(), effect.endShadow())
        // The dash's end offers the two gauge moves on the skill keys and the short sequence
        // on the super key.
        .at(84, machine.opens(Slot::zhao1, "聚气"), machine.opens(Slot::zhao2, "蓄力"), machine.opens(Slot::bisha, "闪击"))
        .at(87, machine.idle(), effect.endShadow());
    move("击飞_倒", 88, M.lying()).held();
    move("起身", 89, M.getUp())
        .enters("击飞_起", 104)
        .at(114, effect.endBisha())
        .at(129, machine.idle());
    // Frames 160 to 209 serve two labels, the end of this intro and 击飞_落, so a script added there
    // runs for both. The next move shares its frames from 215 with 落地 in the same way.
    move("Zorvel's_Revenge", 130, M.intro()).enters("击飞_落", 160).at(209, machine.idle());
    move("后撤步", 210, M.dash()).enters("落地", 215).at(221, machine.idle());
    // The jump on 225 comes before the shake starts on 269, so the branch leaves no shake waiting
    // for the stop on 353.
    move("开场", 222, M.intro())
        .at(225, when(zorvel, machine.gotoAndPlay("Zorvel's_Revenge")))
        .at(269, effect.startShake(3, 3), effect.shine(), launch(C::floor1))
        .at(353, effect.endShake())
        .at(362, machine.idle());
    move("胜利", 363, M.win()).at(444, machine.stop());
    move("失败", 445, M.lose()).at(483, machine.stop());
}

}  // namespace stageOverlayFighter
