/*
 * Lays out one fighter's 2422-frame timeline as labelled moves, each a pose or blow sketch with
 * steps tied to absolute frames, so lengthening one move shifts the numbers of those after it.
 * Every move that calls dims() later calls effect.endBisha(), and each overlay is removed by the
 * name it was shown under. The long hold in 必杀 also relies on two watches, set up with the clip
 * and running only between their start and stop steps.
 */
#include "FirstClip.h"

#include "HohoClip.h"
#include "TrioLook.h"
#include "TrioMoves.h"
#include "TrioOverlay.h"
#include "WallneClip.h"
#include "rt/Sprite.h"

namespace trioFighter {

using kit::Slot;
using L = TrioLook;
using M = TrioMoves;

namespace {

const kit::Child ball = M::bullet("ballatm", 50, L::blinkColor);
const kit::Child hoho = kit::child<HohoClip>("hoho");
using P = TrioOverlay::Picture;
const auto overlay = TrioOverlay::make;

}  // namespace

// The watch's steps use targetMachine and targetEffect, which are ready here because the class
// declares them before the watches; members are initialised in declaration order. Repeating the
// whole sequence cancels anything the opponent begins during the hold, its transformation
// included.
FirstClip::FirstClip()
    : TrioClip(2422, L::first()),
      stoprightthere(*this, kit::seq(targetMachine.gotoAndStop("被打"), targetEffect.endWanKai(), targetMachine.dashStop(),
                                     targetMachine.stopMove(), targetMachine.setSteelBody(false), targetMachine.endAct(),
                                     fighter.setCross(true), view.stageHidden())),
      den(*this, view.stageHidden()) {
    // Each box is x, y, width, height, with y equal to minus the height, so it starts at the body
    // and its lower edge lies at 0.
    rangeBoxes({{"kanmian", {0, -120, 120, 120}}, {"kj1mian", {0, -120, 400, 120}}, {"zh1mian", {0, -140, 600, 140}},
                {"zh2mian", {0, -120, 140, 120}}, {"bsmian", {0, -140, 200, 140}}, {"cbsmian", {0, -140, 260, 140}}});
    // The points the carry holds the opponent at.
    place(303, 361, "mc", [] { return rt::make<rt::Sprite>(); }).at(90, -40);
    // An empty sprite is enough, since only its position matters. Going from mc to mm on frame 323
    // moves the held opponent from (90, -40) to (60, -120): 30 closer and 80 higher.
    place(303, 361, "mm", [] { return rt::make<rt::Sprite>(); }).at(60, -120);
    // The hit name redx matches the box redxatm of 超必杀, the move that uses this crash.
    const kit::HitTheWall crash{.crash = kit::make<WallneClip>, .hit = "redx", .name = "wallne"};

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand()).held();
    move("防御", 2, M::held(L::guard())).held();
    move("防御恢复", 6, M::held(L::guard())).held();
    move("起跳", 7, M::held(L::tuck())).held();
    move("跳", 8, M::held(L::tuck())).held();
    move("跳中", 9, M::held(L::tuck())).held();
    move("落", 10, M::held(L::tuck())).held();
    move("走", 11, M::walk(18))
        .at({13, 22}, effect.walk())
        .at(28, machine.loop("走"));
    // The dash covers its 320 in a single step on frame 31 rather than by speed.
    move("瞬步", 29, M::dash())
        .at(31, fighter.moveOnce(320, 0))
        .at(35, machine.stopMove())
        .at(36, machine.idle());
    move("砍1", 37, M::blow(29, {M::box.fist("thuong1atm", 8, 11)}, L::strike(), L::blinkColor))
        .at(65, machine.idle());
    // The move ends in a form switch on its last frame, 66 + 23 - 1 = 88, so it has no idle step.
    move("摔1", 66, M::charge(23, L::rustColor))
        .at(88, toForm(3));
    move("招2", 89, M::blow(24, {M::box.foot("mc2atm", 6, 9)}, L::kick(), L::blinkColor))
        .at(93, effect.startShake(2.1, 3))
        .at(96, effect.endShake())
        .at(112, machine.idle());
    // The jump to the opponent on 115 comes before the short fist window, so the blow starts
    // within reach.
    move("招3", 113, M::blow(6, {M::box.fist("kinhvoatm", 3, 4)}, L::strike(), L::blinkColor))
        .at(115, fighter.moveToTarget(52, 0, true))
        .at(118, machine.idle());
    // Frame 121 opens skill2 on this same label, so the move can be chained into itself; each pass
    // adds 3.4 to the gauge, ten passes 34. Without a new press it idles on 122.
    move("砍技2", 119, M::charge(4, L::blinkColor))
        .at(119, machine.addQi(3.4), effect.startShake(3, 3))
        .at(121, machine.opens(Slot::skill2, "砍技2"), effect.endShake())
        .at(122, machine.idle());
    move("砍技1", 123, M::charge(81, L::blinkColor))
        .at(123, dims(), screen.onHud("Stopcall_title", overlay(P::Banner), 1 << 20))
        .at(193, effect.endBisha(), screen.remove("Stopcall_title"))
        .at(194, machine.fire(ball, {.x = kit::Speed{.start = 24, .hit = 1}, .y = kit::Speed{}, .hold = 5, .hits = 1}),
            effect.startShake(3, 3))
        .at(197, effect.endShake())
        .at(203, machine.idle());
    move("摔2", 204, M::charge(20, L::orbColor))
        .at(204, stopSounds())
        .at(223, toForm(4));
    // The fist window opens about frame 303, as the dimming has just ended and the carry begins.
    move("上必杀", 224, M::blow(138, {M::box.fist("mcatm", 79, 82)}, L::strike(), L::blinkColor))
        .at(224, dims())
        .at(302, effect.endBisha())
        .at(303, machine.moveTarget({.followmc = "mc", .speed = 25}))
        .at(323, machine.moveTarget({.followmc = "mm", .speed = 25}))
        .at(361, machine.idle());
    // Gravity is off from the crash on 480 and must come back on 489, the move's last frame.
    move("超必杀", 362, M::blow(128, {M::box.fist("redxatm", 115, 118, 90, 70)}, L::strike(), L::blinkColor))
        .at(362, dims())
        .at(435, effect.startShake(1.2, 3))
        .at(478, effect.endBisha(), effect.endShake())
        .at(480, machine.isApplyG(false), wallCrash.hitTheWall(crash))
        .at(489, machine.idle(), machine.isApplyG(true));
    // The order at the end matters. stoprightthere stops on 1440, freeing the opponent, but den
    // keeps the stage hidden until 1478; stageShown on 1479 would be undone if den were still
    // running. The HUD, hidden since 490, returns on the same frame, ahead of the closing kick.
    move("必杀", 490, M::blow(1037, {M::box.fist("dddatm", 222, 225), M::box.foot("bedauatm", 1000, 1003)}, L::cast(), L::blinkColor))
        .at(490, dims(), view.hudHidden())
        .at(714, effect.endBisha())
        .at(715, stoprightthere.start(), den.start())
        .at(716, machine.movePercent(-3.4, 0), screen.backdrop("haz", overlay(P::GlideBackdrop), 1), view.focusTarget(3))
        .at(916, machine.stopMove())
        .at(917, screen.remove("haz"), screen.backdrop("Stopcall_title", overlay(P::HoldBackdrop), 1))
        .at(1015, fighter.moveToTarget(34, 0, true))
        .at(1440, stoprightthere.stop())
        .at(1441, screen.remove("Stopcall_title"), screen.show("hazz", overlay(P::Cut)))
        .at(1478, den.stop())
        .at(1479, screen.remove("hazz"), view.stageShown(), screen.show("ting", overlay(P::Release)), effect.endBisha(), view.hudShown())
        .at(1516, screen.remove("ting"))
        .at(1526, machine.idle());
    move("开场", 1527, M::held(L::raise()))
        .at(1588, machine.idle());
    move("招1前", 1589, M::held(L::gather()))
        .at(1590, machine.gotoAndPlay("招1"));
    // The attacker is added on 2251, the frame on which the dimming ends, 660 frames after it
    // began.
    move("招1", 1591, M::charge(672, 0x9A4AE0))
        .at(1591, dims())
        .at(2056, screen.show("gg", overlay(P::Gathering)))
        .at(2098, screen.remove("gg"), screen.show("Stopcall_title11", overlay(P::Discharge)))
        .at(2137, screen.remove("Stopcall_title11"))
        .at(2183, effect.startShake(0.3, 3))
        .at(2247, effect.endShake())
        .at(2248, effect.startShake(7, 3))
        .at(2250, effect.endShake())
        .at(2251, machine.addAttacker(hoho, {.gravity = false}), effect.endBisha())
        .at(2262, machine.idle());
    // Three labels share one pose and one idle on 2335, so the entry point sets the recovery: 72
    // frames from 落地, 55 from 起身, 35 from 击飞_起.
    move("落地", 2263, M::held(L::tuck())).enters("起身", 2280).enters("击飞_起", 2300)
        .at(2335, machine.idle());
    move("失败", 2336, M::held(L::slump()))
        .at(2350, machine.stop());
    move("被打", 2351, M::held(L::hurt())).held();
    move("击飞", 2360, M::held(L::hurt())).held();
    move("击飞_落", 2370, M::held(L::lying())).held();
    move("击飞_弹", 2380, M::held(L::lying())).held();
    move("击飞_倒", 2390, M::held(L::lying())).held();
    move("胜利", 2400, M::held(L::raise()))
        .at(2420, machine.stop());
    // Jumps back to 招1 from the timeline's last frame, 2422, so this label replays that move from
    // its start.
    move("招1续", 2421, M::held(L::gather()))
        .at(2422, machine.gotoAndPlay("招1"));
}

}  // namespace trioFighter
