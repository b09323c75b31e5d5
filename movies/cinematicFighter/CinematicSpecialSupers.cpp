// The moves of frames 1097 to 1820: the air dive and its hold, the two throws, the
// reflection, the ground super with its clone barrage and carry, the air super with its
// dive, and the up-super's taunt with its counter.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "CinematicClip.h"
#include "CinematicEffects.h"
#include "CinematicSpecialArt.h"
#include "CloneStrike.h"
#include "FightSteps.h"
#include "FinisherScreen.h"
#include "SpeedLines.h"
#include "rt/Sprite.h"

namespace cinematicFighter {

using kit::Slot;
using A = CinematicSpecialArt;

namespace {

// Clone n, drawn in front of the opponent (odd) or behind it (even).
kit::Child clone(int n) {
    // The name carries the number and the parity picks the side: clone 3 becomes "clone3" at x 40,
    // clone 4 becomes "clone4" at x -40.
    return kit::child<CloneStrike>("clone" + std::to_string(n)).at(n % 2 ? 40 : -40, 0);
}

// The clone barrage of both supers, one clone every second frame from its first: the
// clone's number and its y offset above the opponent.
struct BarrageClone {
    int n;
    // Negative values lie above, since y grows downwards on the stage.
    double above;
};
// The position in the array sets the time and n only the name and side: clone3 is second, so it
// comes 2 frames after clone1 and before clone2. The size is fixed at 22, and a removed row would
// leave a zeroed entry at the end that still launches a clone.
constexpr std::array<BarrageClone, 22> barrage{{{1, -50},  {3, -50},  {2, -80},  {4, -80},  {5, -50},  {6, -80},
                                                {7, -80},  {8, -50},  {9, -80},  {10, -50}, {11, -50}, {12, -50},
                                                {13, -80}, {14, -80}, {15, -50}, {16, -50}, {17, -80}, {18, -80},
                                                {19, -50}, {20, -80}, {21, -80}, {22, -50}}};

kit::Make speedLines(int which) {
    // Hands back a factory, not a drawing, so each call makes a fresh overlay; `which` is captured
    // by value because the factory outlives this call.
    return [which] { return rt::DisplayObjectPtr(std::make_shared<SpeedLines>(which)); };
}

const kit::Child& fx(const char* name) { return CinematicEffects::clip(name); }

}  // namespace

// Shared steps and tests are built first as locals, then used in the rows of the table. The tests
// and steps written as lambdas read the fighters when a row plays, so they copy what they need and
// hold no reference to these locals.
void CinematicClip::specialSupers() {
    const kit::Launch still{.gravity = false};
    const auto cools = [this, still](Slot slot) { return machine.addAttacker(coolDown(slot), still); };
    // Pins the opponent to the child "setPoint", so each row that uses it must lie within one of
    // the frame ranges where that child is placed below.
    const auto carry = machine.moveTarget({.followmc = "setPoint"});
    // The two armour steps differ only in the second argument of setSteelBody; the air dive uses
    // this one and both supers the other.
    const kit::Step armourNoGlow = kit::seq(machine.setSteelBody(true, true), effect.endGlow());
    const kit::Step plainArmourNoGlow = kit::seq(machine.setSteelBody(true, false), effect.endGlow());
    // The camera's vertical offset, which nothing sets back to the stage's own.
    const auto cameraOffset = [this](double offset) { return kit::when(view.onScreen(), view.cameraOffset(std::nullopt, offset)); };
    // Sets the camera offset again with every zoom, so the offset of 45 holds through the whole
    // run from 6 to 16 until the later row puts it to 0.
    const auto zoomIn = [this, cameraOffset](double z) { return kit::seq(view.zoom(z), cameraOffset(45)); };
    // A range from 0 to 0 accepts state 0 alone. Both supers ask it after their second blow and
    // stop there if the opponent is already back in that state, before the barrage starts.
    const kit::Test targetNeutral = fighter.targetStateBetween(0, 0);
    // The carry ends at a stage side; with no opponent left to carry it ends at once
    // rather than running on with both sides' input held off, and with one that does not
    // go along (the rooted titan its movie holds in place, an ally free to leave the
    // stage) once the fighter itself is stopped by the side it rushes at.
    const kit::Test targetAtSide = [this] {
        auto target = opponent();
        // A missing opponent counts as being at the side, which is what lets the carry end when
        // nobody is left to carry.
        if (!target || target->getIsTouchSide()) return true;
        auto self = own();
        const auto sides = kit::fight::stageSides();
        // The product is positive only when the fighter stands in the half of the stage it faces.
        // With sides at 0 and 1000 the middle is 500: at x 990 facing 1 it is 490, so the carry
        // ends; at x 10 facing 1 it is -490, so touching the side behind it does not count.
        return self && sides && self->getIsTouchSide() && (self->x() - ((*sides)[0] + (*sides)[1]) / 2) * self->direct() > 0;
    };
    // The opponent drifts without gravity, along its own facing, until a hit moves it.
    const kit::Step targetDrifts = [this] {
        // The reference to the opponent's machine is made anew each time the step plays, so it
        // follows whoever is the target at that moment.
        const kit::EngineRef targetMachine(fighter.target, "$mc_ctrler");
        targetMachine.call("isApplyG", {false});
        targetMachine.call("move", {2, -0.1});
    };
    // The opponent's clip turned by throw A, noted in `throwTurned` while it stands turned.
    const auto targetTurned = [this](double degrees) {
        // The flag follows from the angle: 270 sets it and 0 clears it. Turning the opponent
        // through this step alone keeps the flag true to the clip, which throwCutShort relies on.
        return kit::seq(FinisherScreen{*this}.targetTilt(degrees), throwTurned.set(degrees != 0));
    };
    // Clone n at the opponent, y above it.
    const auto cloneAt = [this, still](int n, double above) {
        // Works on a copy of the shared launch, so the aim at the opponent does not leak into the
        // other effects.
        kit::Launch atOpponent = still;
        atOpponent.x = kit::Axis{.moveToTarget = true};
        atOpponent.y = kit::Axis{.moveToTarget = true, .offset = above};
        return machine.addAttacker(clone(n), atOpponent);
    };
    // The barrage's rows from `first` (clone1 there, clone22 42 frames later).
    const auto cloneBarrage = [cloneAt](Move& m, int first) {
        // Entry i lands on first + 2 * i, so the last, i = 21, lands on first + 42: 1390 for the
        // ground super and 1606 for the air super. In both, the fighter is moved to its next place
        // two frames later, so a longer barrage would run into that row.
        for (size_t i = 0; i < barrage.size(); ++i) m.at(first + 2 * static_cast<int>(i), cloneAt(barrage[i].n, barrage[i].above));
    };
    // Plays the finish once the carried opponent touches a stage side.
    const kit::Step toFinish = kit::when(targetAtSide, machine.gotoAndPlay("必杀end"));
    // The taunt's count display: by the count and the own facing, none when both fighters
    // stand at one x; its name kept in `atkerName`.
    const auto tauntDisplay = [this, still](int level, bool mirrored) {
        // Level 2 gives "display2", or "display2b" when the fighter faces left.
        const std::string display = "display" + std::to_string(level) + (mirrored ? "b" : "");
        const kit::Test shows = [this, level, mirrored] {
            auto self = own();
            auto target = opponent();
            // Level and facing must both match, so of the six displays asked on one frame at most
            // one is launched, and only that one writes its name.
            return self && target && self->x() != target->x() && countHiddenBisha.toInt() == level &&
                   (self->direct() < 0) == mirrored;
        };
        return kit::when(shows, machine.addAttacker(numberDisplay(display), still),
                         setText("atkerName", display));
    };
    const kit::Launch onOpponent{.x = kit::Axis{.moveToTarget = true}, .y = kit::Axis{.moveToTarget = true}, .gravity = false};
    // One carry point for each stretch that carries: the air hold, throw A, the ground carry with
    // its finish, and the air super's dive. The third range runs on through 1500 because the
    // finish follows the carry without a gap.
    for (auto [from, to] : std::vector<std::pair<int, int>>{{1114, 1162}, {1174, 1209}, {1416, 1500}, {1632, 1702}})
        place(from, to, "setPoint", [] { return std::make_shared<rt::Sprite>(); }).at(90, -30);
    // The box lives exactly as long as the dive can connect, from the row on 1104 that names it as
    // hit target to the idle on 1113. The name has to match the one given to setHitTarget.
    hitBox("hitPoint", 1104, 1113, {20, -120, 110, 140});

    // Frames | Script (one line a row of the table)
    move("air_wu1", 1097, A::airDive())
        .at(1097, machine.isApplyG(false))
        .at(1104, machine.setHitTarget("hitPoint", "air_wu2"), machine.movePercent(3, 1), machine.dampingPercent(0.1, 0.1), armourNoGlow,
            machine.addAttacker(fx("shade2"), still))
        .at(1107, machine.addAttacker(fx("shade1"), still))
        .at(1113, machine.idle());
    // Entered from the dive when its hit target connects. Nine rows and the one on 1156 give 1 qi
    // each, 10 in all if the hold runs through. The hitsUp and shake started on 1114 are both
    // ended on 1156, before the openings on 1159 let another move take over.
    move("air_wu2", 1114, A::airHold())
        .at(1114, machine.isApplyG(false), carry, machine.movePercent(1, 0), hitsUp(true), effect.startShake(0, 2))
        .at({1115, 1119, 1123, 1127, 1133, 1137, 1142, 1146, 1150}, machine.addQi(1), machine.addAttacker(fx("circle"), still))
        .at(1156, machine.addQi(1), hitsUp(false), effect.endShake(), machine.addAttacker(fx("circle"), still))
        .at(1158, machine.stopMove())
        .at(1159, machine.opens(Slot::attack, "砍5"), machine.opens(Slot::zhao1, "瞬步击飞2"), machine.opens(Slot::bishaAIR))
        .at(1160, cools(Slot::zhao1))
        .at(1162, machine.idle());
    // The opponent is pinned again on several frames up to 1185, as each carry row places it anew.
    // From 1185 to 1195 its clip stands turned by 270 degrees; a throw broken off in that stretch
    // never reaches the row that turns it back, which is why the turn is flagged. Input returns on
    // 1195, one frame before the follow-up moves open.
    move("摔1", 1166, A::throwA())
        .at(1169, EnableAction(false))
        .at(1174, fighter.setCross(true), carry)
        .at({1180, 1181, 1183}, carry)
        .at(1185, carry, targetTurned(270))
        .at(1186, machine.addQi(5), effect.shake(0, 5), machine.addAttacker(crack(), still))
        .at(1195, targetTurned(0), EnableAction(true))
        .at(1196, machine.opens(Slot::attack), machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao1),
            machine.opens(Slot::zhao3), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(1198, machine.addQi(5), effect.shake(0, 10), machine.addAttacker(fx("shade"), still), machine.addAttacker(fx("smoke"), still),
            machine.addAttacker(fx("wave"), still))
        .at(1209, machine.idle());
    // Input is off from 1212 until the closing row on 1249, which gives it back together with
    // idle.
    move("摔2", 1210, A::throwB())
        .at(1212, EnableAction(false))
        .at(1225, effect.shine(), machine.addAttacker(crack(), still))
        .at(1249, EnableAction(true), machine.idle());
    // The request for a child `defense` at 1269 names nothing the clip holds; it is left out.
    move("reflection", 1264, A::reflection())
        .at(1266, machine.isApplyG(false))
        .at(1278, machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao1), machine.opens(Slot::zhao3))
        .at(1279, cools(Slot::zhao2))
        .at(1281, machine.idle());
    // Kept as a reference because the barrage rows come from a loop and cannot be chained; it is
    // last used before the next move is added. The exit on 1342 falls after "speedline2" is
    // removed on 1318 and before "speedline3" is shown on 1347, so neither overlay is up when the
    // move ends there.
    Move& groundSuper = move("必杀", 1284, A::groundSuper())
        .at(1286, EnableAction(false), machine.isApplyG(false), machine.removeAttacker("light"))
        .at(1288, effect.bisha(false), view.stageShown(), view.focusSelf(4), cameraOffset(45))
        .at(1289, zoomIn(6))
        .at(1290, zoomIn(8))
        .at(1291, zoomIn(10))
        .at(1292, zoomIn(12))
        .at(1293, zoomIn(14))
        .at(1294, zoomIn(16))
        .at(1307, view.focusSelf(3), cameraOffset(0))
        .at(1309, machine.isApplyG(false), effect.endBisha(), machine.addAttacker(stopEnemy(), still))
        .at(1311, screen.show("speedline2", speedLines(2)), view.stageShown(), machine.addAttacker(fx("bishaWave"), still),
            machine.addAttacker(fx("dashSmoke"), still), machine.addAttacker(fx("tp"), still))
        .at(1313, machine.addAttacker(fx("bishaWave"), still))
        .at(1314, fighter.moveToTarget(30, 0, true))
        .at(1315, playVoice("ultImpact", 1, 2))
        .at(1318, screen.remove("speedline2"), plainArmourNoGlow)
        .at(1322, machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0))
        .at(1323, effect.shake(5, 0), machine.addAttacker(fx("kickSmoke"), still), machine.addAttacker(fx("hitEfx"), still))
        .at(1324, machine.addQi(5), machine.addAttacker(fx("kickSmoke1"), still))
        .at(1331, machine.movePercent(2, 0), machine.dampingPercent(0.1, 0))
        .at(1332, machine.removeAttacker("kickSmoke"))
        .at(1333, effect.shake(0, 5), machine.addAttacker(fx("hitEfx"), still))
        .at(1334, machine.addQi(5))
        .at(1342, machine.removeAttacker("kickSmoke"), kit::when(targetNeutral, machine.idle()))
        .at({1344, 1345}, machine.addAttacker(fx("dashWave"), still))
        .at(1347, screen.show("speedline3", speedLines(3)), view.stageShown(), machine.isApplyG(false),
            fighter.moveToTarget(0, 0, false))
        .at(1348, lurkWall(true), machine.movePercent(0.2, 0), machine.dampingPercent(0.001, 0), targetDrifts);
    cloneBarrage(groundSuper, 1348);
    // Before the choice on 1403 the wall setting and the overlay of the barrage are both undone,
    // on 1397 and 1399. Only a hit by "bs2" goes on to the carry; otherwise the move slows down
    // and ends on 1414.
    groundSuper
        .at(1392, machine.isApplyG(false), fighter.moveToTarget(-70, 5, true))
        .at(1397, lurkWall(false), machine.movePercent(2, 0), playVoice("ultImpact", 3, 2))
        .at(1399, screen.remove("speedline3"))
        .at(1401, machine.addQi(5), machine.movePercent(0.25, 0), machine.dampingPercent(1, 0), effect.shake(5, 0),
            machine.addAttacker(fx("hitEfx"), still), machine.addAttacker(fx("flash"), still))
        .at(1403, kit::when(fighter.justHit("bs2"), machine.gotoAndPlay("必杀loop")))
        .at(1404, machine.movePercent(1, 0), machine.dampingPercent(0.1, 0))
        .at(1414, machine.idle());
    // The end test is asked on the first frame, through 1417 to 1485, and again on the loop frame
    // 1486, so no frame of the carry goes by without it. Each pass returns to 1416 and takes hold
    // of the opponent again. This move never gives input back itself; that is left to the finish.
    move("必杀loop", 1416, A::superCarry())
        .at(1416, toFinish, machine.movePercent(10, 0), carry, effect.endBisha(), blurOn(), machine.addAttacker(fx("dashShade"), still))
        .during(1417, 1485, toFinish)
        .every(1419, 1485, 3, machine.addAttacker(fx("dashShade"), still))
        .at(1486, machine.loop("必杀loop"), toFinish);
    // Closes what the earlier moves left open: the blur from the carry is switched off on 1487,
    // and the input held off since the start of the super returns on 1500. The explosion is
    // launched at the opponent, not at the fighter.
    move("必杀end", 1487, A::superFinish())
        .at(1487, fighter.setCross(true), machine.movePercent(3, 0), machine.dampingPercent(0.1, 0), effect.shake(0, 10),
            effect.shine(0xFFFFFF), blurOff(), machine.addAttacker(fx("explosion"), onOpponent))
        .at(1490, HitTheWall("bs3", false))
        .at(1500, EnableAction(true), machine.idle());

    // Runs parallel to the ground super, most rows 216 frames later: 1286 there is 1502 here, and
    // the barrage on 1348 starts on 1564. A change of timing in one usually has its counterpart in
    // the other.
    Move& airSuper = move("空中必杀", 1501, A::airSuper())
        .at(1502, EnableAction(false), machine.isApplyG(false), machine.removeAttacker("light"))
        .at(1504, effect.bisha(false), view.stageShown(), view.focusSelf(4), cameraOffset(45))
        .at(1505, zoomIn(6))
        .at(1506, zoomIn(8))
        .at(1507, zoomIn(10))
        .at(1508, zoomIn(12))
        .at(1509, zoomIn(14))
        .at(1510, zoomIn(16))
        .at(1523, view.focusSelf(3), cameraOffset(0))
        .at(1525, machine.isApplyG(false), effect.endBisha(), machine.addAttacker(stopEnemy(), still))
        .at(1527, screen.show("speedline2", speedLines(2)), view.stageShown(), machine.addAttacker(fx("bishaWave"), still),
            machine.addAttacker(fx("dashSmoke"), still), machine.addAttacker(fx("tp"), still))
        .at(1529, machine.addAttacker(fx("bishaWave"), still))
        .at(1530, fighter.moveToTarget(30, 0, true))
        .at(1531, playVoice("ultImpact", 1, 2))
        .at(1534, screen.remove("speedline2"), plainArmourNoGlow)
        .at(1538, machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0))
        .at(1539, machine.addAttacker(fx("kickSmoke2"), still), machine.addAttacker(fx("hitEfx"), still))
        .at(1540, machine.addQi(5), effect.shake(5, 0), machine.addAttacker(fx("kickSmoke1"), still))
        .at(1547, machine.movePercent(2, 0), machine.dampingPercent(0.1, 0))
        .at(1549, machine.addAttacker(fx("hitEfx"), still))
        .at(1550, machine.addQi(5), effect.shake(0, 5))
        .at(1558, kit::when(targetNeutral, machine.idle()))
        .at({1560, 1561}, machine.addAttacker(fx("dashWave"), still))
        .at(1563, screen.show("speedline3", speedLines(3)), view.stageShown(), machine.isApplyG(false),
            fighter.moveToTarget(0, 0, false))
        .at(1564, lurkWall(true), machine.movePercent(0.2, 0), machine.dampingPercent(0.001, 0), targetDrifts);
    cloneBarrage(airSuper, 1564);
    // The fighter is set 70 above the opponent, and its pushes have equal x and y parts, so the
    // blow falls diagonally where the ground super's runs level. A hit by "kbs" on 1619 leads into
    // the dive.
    airSuper
        .at(1608, machine.isApplyG(false), fighter.moveToTarget(70, -70, true))
        .at(1613, lurkWall(false), machine.movePercent(2, 2), playVoice("ultImpact", 3, 2))
        .at(1615, screen.remove("speedline3"))
        .at(1617, machine.addQi(5), machine.movePercent(0.25, 0.25), machine.dampingPercent(1, 1), effect.shake(0, 5),
            machine.addAttacker(fx("hitEfx"), still), machine.addAttacker(fx("flash"), still))
        .at(1619, kit::when(fighter.justHit("kbs"), machine.gotoAndPlay("空中必杀loop")))
        .at(1620, machine.movePercent(1, 1), machine.dampingPercent(0.1, 0.1))
        .at(1630, machine.idle());
    // The dive has no test for the stage side: it repeats until the floor is touched, which plays
    // the landing. Looping to 1632 sets that floor target again on each pass.
    move("空中必杀loop", 1632, A::airSuperDive())
        .at(1632, machine.setTouchFloor("空中必杀end"), machine.movePercent(20, 8), carry, effect.endBisha(), blurOn(),
            machine.addAttacker(fx("dashShade"), still))
        .every(1635, 1701, 3, machine.addAttacker(fx("dashShade"), still))
        .at(1702, machine.loop("空中必杀loop"));
    // Switches off the dive's blur at once and gives back on 1716 the input held off since 1502.
    move("空中必杀end", 1703, A::airSuperLanding())
        .at(1703, fighter.setCross(true), machine.movePercent(2, 2), machine.dampingPercent(0.1, 0.1), effect.shake(0, 10),
            effect.shine(0xFFFFFF), blurOff(), machine.addAttacker(fx("explosion"), onOpponent), machine.addAttacker(crack(), still))
        .at(1716, EnableAction(true), machine.idle());

    // The count rises on the first frame and the displays read it on the next, so the order of the
    // two rows matters. It is capped at 3: from 0, four taunts give 1, 2, 3, 3. The hurt action
    // set on 1719 sends the fighter to the counter.
    move("上必杀", 1718, A::taunt())
        .at(1718, [this] { countHiddenBisha = std::min(3, countHiddenBisha.toInt() + 1); })
        .at(1719, machine.setHurtAction("WIend"), tauntDisplay(1, false), tauntDisplay(2, false), tauntDisplay(3, false),
            tauntDisplay(1, true), tauntDisplay(2, true), tauntDisplay(3, true))
        .at(1720, playVoice("taunt", 1, 4))
        .at(1744, cools(Slot::bishaUP))
        .at(1748, machine.idle());
    // Takes one off the count, so 3 becomes 2. An opponent out of range on 1753 sends the move
    // straight to 1776, skipping the camera's focus and zoom on 1754 and 1758; one in range plays
    // through them and reaches the same frame, so the rows from 1780 on serve both ways.
    move("WIend", 1751, A::tauntCounter()).enters("WIfollow2", 1776)
        .at(1751, FinisherScreen{*this}.countDisplayRemoved(), machine.addAttacker(numberDisplay("cancel"), still),
            machine.addAttacker(stopEnemy(), still))
        .at(1752, kit::when(countHiddenBisha.atMost(3), countHiddenBisha.add(-1)))
        .at(1753, kit::unless(fighter.targetInRange(std::array<double, 2>{0, 100}, std::array<double, 2>{0, 100}),
                              machine.gotoAndPlay("WIfollow2")))
        .at(1754, view.focusSelf(3))
        .at(1758, view.zoom(4))
        .at(1780, machine.movePercent(2, 0), machine.dampingPercent(0.1, 0), effect.endBisha(), machine.addAttacker(fx("hitEfx"), still))
        .at(1784, machine.stopMove())
        .at({1788, 1792, 1796}, ownQi(5))
        .at(1803, HitTheWall("sbs2", false))
        .at(1820, machine.idle());
}

// Turns the opponent upright only while the flag is on, then clears it, so running it after any
// other move, or a second time, changes nothing.
kit::Step CinematicClip::throwCutShort() {
    return kit::when(throwTurned.on(), FinisherScreen{*this}.targetTilt(0), throwTurned.set(false));
}

}  // namespace cinematicFighter
