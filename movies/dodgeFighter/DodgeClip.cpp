/*
 * Builds the fighter's frame table: each `move` ties a label and start frame to its poses, and the
 * chained calls hang steps on frames. The constructor only puts the steps together; they run
 * later, as the play reaches their frames. Moves pass state to one another through three numbers
 * kept on the root: the bone stock, the hovering flag and the stage of the opening attack. The
 * small helpers at the end wrap the shared rules for paying bones, giving up, flinging and
 * starting the opening, so a change there reaches every move that uses them.
 */
#include "DodgeClip.h"

#include "BoneBurstClip.h"
#include "BoneClip.h"
#include "DodgeLook.h"
#include "DodgeMoves.h"
#include "DodgeRoot.h"
#include "FightSteps.h"
#include "GameSprites.h"
#include "QuakeBoneClip.h"
#include "QuietAttackClip.h"
#include "ReverseMoverClip.h"
#include "rt/MovieClip.h"

namespace dodgeFighter {

using kit::atTarget;
using kit::Child;
using kit::Step;
using kit::when;
using L = DodgeLook;
using M = DodgeMoves;

namespace {

// The level at which `refill` stops and to which the power-up raises the stock.
constexpr int FULL_STOCK = DodgeRoot::ORDINARY_BONES;

Child burst(const char* name, const char* hitId, uint32_t color, double size = 60) {
    return kit::child<BoneBurstClip>(name, std::string(hitId), color, size);
}

// The clips the moves launch.
const Child shell = kit::child<ReverseMoverClip>("miss");
const Child bone = kit::child<BoneClip>("gtgt1");
const Child quake = kit::child<QuakeBoneClip>("gtd");
const Child sigil = kit::child<QuietAttackClip>("xin");
// The ultimate's bursts: the small ones, growing, and the last and largest. They stand
// 70 px beyond the opponent, so each is wide enough to reach back over it.
const Child ultimateBurst{"rvps", [](int frame) -> rt::DisplayObjectPtr {
                              // Frames 717, 719 and so on give 0, 1 and up: `cbs1` covers 717 to
                              // 745, `cbs2` 747 to 775 and `cbs3` 777 to 805. Frame 807 would give
                              // 45 and fall into `cbs3`, so it is tested first. A burst's box
                              // reaches 0.7 of its size each way, so size 110 reaches 77, just
                              // past the 70 it stands beyond the opponent.
                              const int i = (frame - 717) / 2;
                              if (frame == 807) return std::make_shared<BoneBurstClip>("cbs", 0x4FA8FF, 140);
                              if (i < 15) return std::make_shared<BoneBurstClip>("cbs1", 0x4FA8FF, 110);
                              return std::make_shared<BoneBurstClip>(i < 30 ? "cbs2" : "cbs3", 0x4FA8FF, i < 30 ? 115 : 120);
                          }};

}  // namespace

DodgeClip::DodgeClip() : CharacterClip(1188, L::figure()) {
    method("hitsUp", [this](bool on) { hitsUp(on); });
    rangeBoxes({
        {"tkanmian", {0, -100, 110, 110}}, {"tzmian", {0, -160, 160, 160}},  {"kanmian", {20, -150, 80, 150}},
        {"kj1mian", {0, -120, 260, 120}},  {"kj2mian", {0, -120, 160, 120}}, {"zh1mian", {0, -120, 520, 120}},
        {"zh2mian", {0, -160, 420, 160}},  {"zh3mian", {0, -160, 420, 160}}, {"bsmian", {0, -200, 600, 200}},
        {"kbsmian", {0, -200, 600, 220}},  {"sbsmian", {0, -200, 300, 200}}, {"cbsmian", {0, -200, 600, 200}}});
    const Step gravityOn = machine.isApplyG(true), gravityOff = machine.isApplyG(false);
    const Step trail = effect.shadow(0, 0, 255);

    // Movement (Part: the dodge, bones and movement).
    move("站立", 1, M::stand())
        .at(1, either(hovering_.is(1), machine.gotoAndStop("御空"), opening()), hurtWatch_.start(),
            openingWatch_.start(), fighter.setTargetVelocity(0, 0), fighter.hp(1), arm());
    // Repeats the opening check because the standing frame, while the hovering flag is 1, jumps
    // here instead of making that check itself.
    move("御空", 10, M::hover()).held()
        .at(10, opening(), arm());
    // A walk begun with the hovering flag set turns into flight at once. Each full round of the
    // loop gives one bone back while the stock is below the ordinary level.
    move("走", 18, M::walk())
        .at(18, either(hovering_.is(1), machine.gotoAndPlay("飞"), fighter.speed(5)))
        .at(20, arm())
        .at({22, 27}, effect.walk())
        .at(28, machine.loop("走"), refill());
    // Clears the hovering flag on entry, yet flight goes on, since frame 44 loops to this label
    // and not through the walk. The next walk stays on the ground unless another move sets the
    // flag again.
    move("飞", 29, M::fly())
        .at(29, trail, hover(false), fighter.speed(15), gravityOff)
        .at(31, arm())
        .at(44, machine.loop("飞"), refill());
    // Leaves the hovering flag set, so the next standing frame turns into the hover.
    move("瞬步", 45, M::dash())
        .at(45, fighter.speed(15), machine.dash(2.5), hover(true), refill(), trail, effect.dash(), arm())
        .at(51, machine.idle());
    // The price is settled on the first frame: with no bone the play jumps to "受伤" and misses the
    // gauge gain and re-arming of frame 61. With one bone the dodge succeeds and leaves 0, so the
    // following hurt goes to "受伤".
    move(DODGE, 60, M::dodge())
        .at(60, machine.move(-5, 0), here(shell), hover(false),
            either(bones_.atMost(0), machine.gotoAndPlay("受伤"), bones_.add(-1)))
        .at(61, machine.addQi(75), arm())
        .at(72, machine.idle());
    move("受伤", 73, M::hurt())
        .at(76, machine.idle());
    // The shared way out for supers that lack bones. It arms the dodge on each of its frames, and
    // it is the place in this table where gravity is switched on, after "飞" or "上必杀" has switched
    // it off.
    move(GIVE_UP, 77, M::giveUp())
        .during(77, 102, arm())
        .at({77, 82, 87, 92}, gravityOn)
        .at(102, machine.idle());

    // Attacks (Part: the attack actions).
    move("砍1", 103, M::risingBone())
        .at({103, 104}, arm())
        // Empty-handed it picks a bone up instead: a bare hop would regain nothing, and a
        // computer opponent next to its target hops on like that for the rest of the round.
        .at(108, machine.setAirMove(true), either(bones_.atMost(0), bones_.add(1), spend(1, here(bone.at(60, 0)))),
            machine.movePercent(0, -1),
            machine.dampingPercent(0, 0.05), arm())
        .at(111, machine.idle());
    // With fewer than two bones the move still plays to its end, but launches nothing and takes
    // nothing.
    move("跳砍", 112, M::nearClip())
        .at(113, spend(2, here(burst("rvp", "tk", L::glowColor).at(55, -50))), arm())
        .at(114, machine.idle());
    move("砍技1", 115, M::boneRush())
        .at(125, fighter.speed(15), machine.movePercent(1, 0), spend(1, here(bone.at(50, 0))), trail, hover(true), arm())
        .at(129, machine.idle());
    // The test at 131 takes no bones; the price is paid at 137 together with the launch. Keep both
    // numbers equal, or the move could pass the test and then launch nothing.
    move("招1", 130, M::bonesAtOpponent())
        .at(130, machine.opens(kit::Slot::attack, "砍1"))
        .at(131, giveUpBelow(2), arm())
        .at(137, hover(false), spend(2, machine.addAttacker(quake, {.x = atTarget(-40), .y = kit::offset(0), .gravity = false})))
        .at(153, machine.idle());
    // Has no give-up test, so with fewer than two bones it runs through without a burst.
    move("招2", 154, M::placedClip())
        .at(163, arm())
        .at(168, hover(false), spend(2, atOpponent(burst("rvps", "zh2", 0x9A7CFF), 60, -60)))
        .at(181, machine.idle());
    move("砍技2", 182, M::nearClipRush())
        .at(204, fighter.speed(15), machine.movePercent(1, 0), trail, arm())
        .at(206, spend(2, here(burst("rvp", "kj2", L::glowColor, 70).at(60, -55))), hover(true))
        .at(221, machine.idle());
    // The fling at 237 is landed at 241, and the shake that the landing starts is ended at 244.
    move("摔1", 222, M::downwardFling())
        .at(233, giveUpBelow(2), arm())
        .at(237, spend(2, fling(0, 50)))
        .at(241, landFling())
        .at(244, hover(false), effect.endShake(), machine.idle());
    move("摔2", 245, M::upwardFling())
        .at(262, giveUpBelow(4), arm())
        .at(263, arm())
        .at(268, spend(4, fling(0, -50)))
        .at(272, landFling())
        .at(275, hover(false), machine.idle());
    // Costs no bones: the burst is launched whatever the stock, and frame 292 adds 100 to the
    // gauge.
    move("招3", 276, M::freePlacedClip())
        .at(292, machine.addQi(100), arm())
        .at(293, arm())
        .at(297, atOpponent(burst("rvps", "zh3", 0x9A7CFF, 70), 60, -60), hover(false))
        .at(308, machine.idle());
    auto& barrage = move("跳招", 309, M::flingBarrage())
        .at(322, machine.addQi(100), arm())
        .at(323, arm());
    // Ten flings, each landed four frames on.
    const double flings[10][2] = {{0, 50}, {50, 0}, {0, -50}, {-50, 0}, {0, 50}, {0, 50}, {50, 0}, {0, -50}, {-50, 0}, {0, 50}};
    // Each landing falls one frame before the next fling: 326 lands at 330, the next starts at
    // 331, and the last pair is 371 and 375. At the default 10 HP a fling, all ten take 100 while
    // HP loss is allowed.
    for (int i = 0; i < 10; ++i) barrage.at(326 + 5 * i, fling(flings[i][0], flings[i][1])).at(330 + 5 * i, landFling());
    barrage
        .at(375, hover(false))
        .at(380, machine.idle());
    // Serves both the ordinary super and the opening attack, which enters at 388 with `opening_`
    // at 2. An ordinary call needs six bones at 394 or it gives up, pays them at 397, sets
    // `opening_` to 0 and leaves at 535. The opening passes the test with any stock, pays nothing,
    // and changes 2 to 3 at 397; that 3 lets it play on past 535 to the end, where 577 sets it to
    // 0. Frame 397 must therefore come before 535, and the value 2 must last until then.
    move("必杀", 381, M::bigBoneSuper())
        .enters("开局杀", 388)
        .at({392, 393}, arm())
        .at(394, when([this] { return opening_ != 2 && bones_ < 6; }, machine.addQi(100), refill(), machine.gotoAndPlay(GIVE_UP)),
            machine.addQi(35))
        .at(397, fling(0, 50, 30, true),
            either(opening_.is(2), opening_.set(3), kit::seq(bones_.add(-6), opening_.set(0))))
        .at(401, landFling())
        .at(405, effect.endShake())
        .at(407, machine.addAttacker(quake, {.x = atTarget(-40), .y = kit::offset(0), .gravity = false}))
        .at({423, 425, 427, 429, 431}, atOpponent(bone, -160, -40))
        .at({437, 481}, atOpponent(burst("rvps1", "bs1", L::glowColor), 0, -60),
            atOpponent(burst("rvps2", "bs1", L::glowColor), 140, -45), atOpponent(burst("rvps3", "bs3", 0x9A7CFF, 70), 140, -60),
            atOpponent(burst("rvps4", "bs3", 0x9A7CFF, 70), 140, -45))
        .at(458, atOpponent(burst("rvps1", "bs1", L::glowColor), 60, -50), atOpponent(burst("rvps2", "bs1", L::glowColor), 60, -50))
        .at(512, atOpponent(burst("rvps4", "bs", 0x4FA8FF, 120), 150, -20))
        .at(535, kit::unless(opening_.is(3), hover(false), machine.idle()))
        .at(577, opening_.set(0))
        .at(578, machine.idle());
    // The stock is raised only when it is below the ordinary level, so a larger one is not cut
    // down. The hovering flag and gravity change on the same frame, which leaves the fighter
    // floating when the move ends.
    move("上必杀", 579, M::powerUp())
        .at(585, effect.bisha(false, DodgeRoot::FACE_ID), arm())
        .at(586, arm())
        .at(597, effect.endBisha())
        .at(598, hover(true), when(bones_.below(FULL_STOCK), bones_.set(FULL_STOCK)), gravityOff, machine.setAirAllAct(),
            machine.setAllAct())
        .at(689, machine.idle());
    // Only passes on to "空中必杀", so both labels share one set of frames.
    move("超必杀", 690, M::ultimateCall())
        .at(690, machine.gotoAndPlay("空中必杀"), arm());
    // The payment at 699 has no test of its own; the give-up at 698 is what keeps the stock from
    // going below zero. From 717 to 807 a burst comes every second frame, 46 in all, and
    // `ultimateBurst` picks each one's id and size from the frame.
    move("空中必杀", 691, M::ultimate())
        .at(691, arm())
        .at(698, giveUpBelow(7, 300), arm())
        .at(699, effect.bisha(true, DodgeRoot::FACE_ID), bones_.add(-7), arm())
        .at(716, effect.endBisha())
        .every(717, 807, 2, atOpponent(ultimateBurst, 70, -40))
        .at({717, 763}, hover(false))
        .at(819, machine.idle());

    // The engine's labels (Part: the dodge, bones and movement, frames 830 to 1188).
    move("防御", 830, M::guard())
        .at(830, hover(false))
        .during(830, 837, arm());
    move("防御恢复", 838, M::guardEnd());
    move("起跳", 842, M::jumpStart());
    move("跳", 846, M::jump());
    move("跳中", 850);
    move("落", 854, M::fall());
    // Being hit makes the opening attack due again: 1 means due, 2 started, 3 playing its longer
    // form, 0 none.
    move("被打", 856, M::beHit())
        .at(856, opening_.set(1));
    move("击飞", 875, M::knockFlight())
        .at(875, opening_.set(1));
    move("击飞_落", 890, M::knockFall());
    move("击飞_弹", 910, M::knockBounce());
    move("击飞_倒", 930, M::knockLie());
    move("落地", 950, M::landing())
        .at(960, machine.idle());
    // Leads on to "击飞_起", so both ways of rising end through the same frames.
    move("起身", 961, M::getUp())
        .at(991, machine.gotoAndPlay("击飞_起"));
    move("击飞_起", 992, M::knockRise())
        .at(1002, machine.idle());
    // Clears a hover left from before and makes the opening due; the opening then waits for the
    // standing or hover frame and for the round to begin.
    move("开场", 1014, M::intro())
        .at(1014, hover(false), opening_.set(1), fighter.hp(1))
        .at(1075, machine.idle());
    // Makes the opening due for the next fight, as the defeat does, and stops on its last picture.
    move("胜利", 1076, M::win())
        .at(1094, opening_.set(1))
        .at(1161, machine.stop());
    move("失败", 1162, M::lose())
        .at(1168, opening_.set(1))
        .at(1188, machine.stop());
}

Step DodgeClip::arm() const { return machine.setHurtAction(DODGE); }

// The test sits inside the step, so it reads the stock when the frame runs, not when the table is
// built.
Step DodgeClip::refill() const { return when(bones_.below(FULL_STOCK), bones_.add(1)); }

// Changes only the flag; the picture changes when the standing or walking frame next reads it.
Step DodgeClip::hover(bool on) const { return hovering_.set(on ? 1 : 0); }

Step DodgeClip::here(const Child& child) const { return machine.addAttacker(child, {.gravity = false}); }

Step DodgeClip::atOpponent(const Child& child, double dx, double dy) const {
    return machine.addAttacker(child, {.x = atTarget(dx), .y = atTarget(dy), .gravity = false});
}

// The launch runs before the bones are taken. With n = 2, a stock of 2 launches and drops to 0,
// while a stock of 1 does neither and the move plays on.
Step DodgeClip::spend(int n, Step then) const { return when(bones_.atLeast(n), std::move(then), bones_.add(-n)); }

// A super given up for want of bones gives its price back and picks a bone up: the refund
// lets a computer opponent, which reads only the gauge, start it again at once, and with
// nothing else regaining bones it would start and give it up for the rest of the round.
Step DodgeClip::giveUpBelow(int n, double refund) const {
    // Without a refund, as in "招1", the move simply leaves and no bone is picked up.
    if (refund > 0) return when(bones_.below(n), machine.addQi(refund), refill(), machine.gotoAndPlay(GIVE_UP));
    return when(bones_.below(n), machine.gotoAndPlay(GIVE_UP));
}

Step DodgeClip::fling(double vx, double vy, double hpLoss, bool drainEnergy) const {
    // The amounts are captured by value because the step runs long after this call has returned.
    // The target is looked up inside the step for the same reason, so it is the one present at the
    // time of the fling.
    return kit::seq(machine.addAttacker(sigil, {.x = kit::following(30), .y = kit::following(-30), .gravity = false}),
                    fighter.setTargetVelocity(vx, vy), [this, hpLoss, drainEnergy] {
                        auto target = kit::sprites::of(fighter.targetSprite);
                        // Written past the hit rules, but not while the fight keeps HP loss off
                        // (before "FIGHT!" and after a round's end).
                        if (kit::sprites::losesHp(target)) kit::sprites::setHp(target, kit::sprites::hp(target) - hpLoss);
                        if (kit::sprites::asFighter(target)) {
                            const kit::EngineRef& record = fighter.targetSprite;
                            // The full drain writes 0 whatever was there; otherwise 50 comes off,
                            // so 120 becomes 70.
                            record.put("energy", drainEnergy ? 0 : record.read("energy").toNumber() - 50);
                        }
                    });
}

Step DodgeClip::opening() const {
    // Moves the state from 1 to 2 before the jump, so neither the watch nor a later standing frame
    // can start the attack twice. The 2 also tells the super that this run is free.
    return when([this] { return opening_ == 1 && kit::fight::actionEnabled()(); }, opening_.set(2),
                machine.gotoAndPlay("开局杀"));
}

void DodgeClip::openingWhenStanding() {
    // Frames 1 and 10 are the standing and hover frames. The watch repeats the check there because
    // a fighter may already be standing when the round begins; the second pair of brackets runs
    // the step at once.
    if (currentFrame() == 1 || currentFrame() == 10) opening()();
}

Step DodgeClip::landFling() const { return kit::seq(fighter.setTargetVelocity(0, 0), effect.startShake(0, 10)); }

}  // namespace dodgeFighter
