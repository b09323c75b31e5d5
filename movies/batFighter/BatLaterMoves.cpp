// The bat fighter's moves from frame 500 on: the specials and throws with the companion
// form's grab, the supers of both forms with the dark burst, the transformation, the
// companion-form chain, skills, launcher, rush and break finisher, the ultimate that ends
// the companion form for good, and the closing poses (intro, the two wins, the loss).
#include "BatAirGrabClip.h"
#include "BatClip.h"
#include "BatCompanionLook.h"
#include "BatCrossClip.h"
#include "BatLaterArt.h"
#include "BatLook.h"
#include "BatOverheadDisplayClip.h"
#include "BatShoutAttackClip.h"
#include "BatTargetClip.h"
#include "BatTickOverlay1014.h"
#include "BatTickOverlay203.h"
#include "BatTickOverlay69.h"
#include "BatVanishClip.h"
#include "FightSteps.h"
#include "FighterHandles.h"
#include "GameSprites.h"
#include "ScreenCalls.h"
#include "WallChaser.h"
#include "WallCrash.h"
#include "rt/Random.h"
#include "rt/SoundMixer.h"

namespace batFighter {

using kit::Child;
using kit::Mark;
using kit::Slot;
using kit::Step;
using kit::when;
using A = BatLaterArt;
using L = BatLook;
using C = BatCompanionLook;

namespace {

// The default of `addClip`: no position of its own, and no gravity, so the clip does not fall.
const kit::Launch still{.gravity = false};
// Both coordinates follow the opponent with no offset. It is used for the chasers, and only after
// a frame has tested that the hit landed or was guarded.
const kit::Launch onTarget{.x = kit::following(0), .y = kit::following(0), .gravity = false};

Child smoke(const char* name) { return kit::child<BatTargetClip>(name, true, C::night); }
// `hit` is the id the calling frame has just tested, so the two have to be changed together: 871
// tests `bs3` and passes `bs3` with 2 bursts, 1481 tests `czh3bs1` and passes it with 3.
Child vanish(const char* name, const char* hit, int bursts) { return kit::child<BatVanishClip>(name, std::string(hit), bursts); }
Child chaser(const char* name, kit::Chase chase) { return kit::child<kit::WallChaser>(name, chase); }

const Child chaserBs4 = chaser("玄爆普通墙壁", {.hitBox = "bs4atm", .impact = {.shakeX = 10, .shakeY = 0, .flashes = 1, .slow = 0.5},
                                               .color = C::violet});
const Child chaserCzh3bs2 = chaser("墙壁", {.hitBox = "czh3bs2atm", .impact = {.shakeX = 5, .shakeY = 0, .flashes = 1, .slow = 0.3},
                                           .color = C::violet});
const Child chaserCzh3bs20 = chaser("玄爆墙壁", {});
const Child aura = kit::child<BatOverheadDisplayClip>("灵韵显示");
const Child crossStrike = kit::child<BatCrossClip>("ldatm", std::string("zh21atm"), L::glowColor, 100);
const Child airGrab = kit::child<BatAirGrabClip>("kzbsatm");
const Child shout = kit::child<BatShoutAttackClip>("喝令攻击");
const Child fourthStrike = kit::child<BatCrossClip>("ck4gjatm", std::string("cj31atm"), C::glow, 90);
const Child crossingDash = kit::child<BatCrossClip>("cscatm", std::string(""), C::glow, 70);

}  // namespace

// Fills the frame table. The steps made here run later, after this call has returned, so whatever
// they capture must outlive it: fields are captured by reference to the clip's own members, and
// shared helpers through a shared_ptr. Frames in `at` and `hitBox` are absolute, while those given
// to the art count from the move's first frame: 摔1 starts at 610, so its strike at 7 falls on 617,
// where `s1atm` opens.
void BatClip::laterMoves() {
    const Step gravityOn = machine.isApplyG(true), gravityOff = machine.isApplyG(false);
    const Step shadowOn = effect.shadow(-255, -255, -255), shadowOff = effect.endShadow();
    const Step neutral = machine.idle(), end = machine.endAct();
    const auto mv = [this](double vx, double vy) { return machine.movePercent(vx, vy); };
    const auto damp = [this](double dx, double dy) { return machine.dampingPercent(dx, dy); };
    const auto open = [this](Slot s, std::optional<std::string> label = std::nullopt) { return machine.opens(s, label); };
    // The hit is tested each time the step runs, so a frame on which it has not landed yet does
    // nothing and a later one can still start the pull. That is why moves repeat it on successive
    // frames.
    const auto carry = [this](const char* hit, double speed, bool guarded = false) {
        return when(fighter.justHit(hit, guarded), machine.moveTarget({.followmc = "xxx1atm", .speed = speed}));
    };
    // Guards count here, so an opponent who blocks `bs1` is carried along as well.
    const auto seize = [this] { return catchOn("bs1", true); };
    const auto addClip = [this](const Child& c, const kit::Launch& l = still) { return machine.addAttacker(c, l); };
    // The camera on the fighter alone, at a zoom and an easing divisor.
    const auto camera = [this](double zoom, int tween) { return view.focusSelf(zoom, tween); };
    // The dark-burst roll: a draw kept in `field`; past 0.7, or past 0.25 once a burst has
    // shown, on to `label`.
    const auto roll = [this](kit::NumberField& field, const std::string& label) {
        // Called while the table is built, not when the step runs, because the jump itself is made
        // inside the lambda below.
        jumpsTo(label);
        return Step([this, &field, label] {
            // With a draw of 0.5 the move plays on while `burstPrimed` is 0, but jumps once it is
            // 1, since the limit then falls from 0.7 to 0.25.
            field = rt::random();
            if (field.value() > (burstPrimed.value() != 0 ? 0.25 : 0.7)) machine.gotoAndPlay(label)();
        });
    };
    // The dark burst's aura over the head (only its vanishing once one has shown), and the
    // attack-rate raise that marks the burst as shown.
    const auto raiseAura = [this, addClip] {
        // The aura has to be added first, because the second step looks it up by its attacker
        // name. On the first burst `burstPrimed` is still 0, so the aura is left to play; later
        // ones are sent to its label 消失. If the lookup finds nothing, nothing is sent.
        return kit::seq(addClip(aura), when(burstPrimed.is(1), [this] {
            auto ctrl = machine.ref().call("getAttacker", {std::string("灵韵显示")}).toObject();
            if (ctrl) ctrl->call("gotoAndPlay", {std::string("消失")});
        }));
    };
    // Has to run after `raiseAura`, as it does on 896 then 897 and on 1528 then 1529; set earlier,
    // the flag would send even the first aura to its vanishing. The flag is set whether or not an
    // opponent is found, so the lower limit of `roll` applies from then on in either case.
    const auto markBurst = [this] {
        return Step([this, raise = fighter.ownBuff("attackUp", 0.2, 5)] {
            // Raised only while facing an opponent, as the opponent's own target.
            if (kit::sprites::asFighter(kit::sprites::of(fighter.targetSprite))) raise();
            burstPrimed = 1;
        });
    };
    // Put on the first frame of both burst moves, 870 and 1509, together with the shake.
    const Step holdStill = kit::fight::slowDown(100, 600);
    const auto voice = [this](int bank) { return fighter.playVoice(bank); };
    // The overlays handed to the HUD; the calls live as long as the steps that use them.
    const auto screen = std::make_shared<kit::ScreenCalls>(*this, machine);
    const auto onHud = [screen](const char* overlay, kit::Make make, int index, bool mirrored = false) {
        return Step([screen, step = screen->onHud(overlay, std::move(make), index, mirrored)] { step(); });
    };

    // The first special's companion-form follow-up: a leap paid in stamina.
    move("超招1", 500, A::leap()).enters("超招11", 510).enters("超招12", 515)
        .at(501, companionPlays("青萤-招1"), steer())
        .at(502, spendEnergy(20), mv(2.8, -1), damp(0.1, 0.1), shadowOn)
        .at(507, machine.setTouchFloor("超招12", true), mv(1.4, 0.4),
            when(outOfStamina(), shadowOff, fighter.loseHp(30), machine.hurtFly(7, -3)))
        .at(514, machine.gotoAndPlay("超招11"))
        .at(515, mv(0.8, 0), damp(0.05, 0))
        .at(519, machine.dashStop(), effect.shadow(0, 0, 0), fighter.setDirectToTarget(), shadowOff, open(Slot::attack),
            open(Slot::skill1), open(Slot::skill2), open(Slot::zhao2), open(Slot::zhao3), open(Slot::bisha),
            open(Slot::bishaUP), open(Slot::bishaSUPER), open(Slot::jump))
        .at(522, end)
        .at(525, neutral);

    // The second and third specials.
    move("招2", 526, A::strike(8, 30, L::thrust()))
        .at(526, machine.addQi(10), toCompanionForm("超招2"))
        .at(527, machine.addQi(10), effect.slowDown(0.3), machine.setSteelBody(true), effect.endGlow())
        .at(532, mv(3, 0), damp(0.5, 0), machine.setSteelBody(false))
        .at(536, effect.shine(0xFFFFFF), effect.shake(0, 3), freeze(5, 100), addClip(crossStrike.at(80, -60)))
        .at(552, freeze(5, 400))
        .at(556, end, shadowOff)
        .at(560, neutral);
    // The pull starts gently and tightens: speed 10 up to 573, then 30, 40, 50 and 60 by 577. Up
    // to 572 only a clean hit is carried; from 573 a guarded one is too. Crossing, the shadow and
    // `bsHandler2` are switched on at 569 and must be switched off again at 578, before 579 can
    // jump to 招31 and leave the rest of this move unplayed.
    move("招3", 561, A::strike(8, 22, L::grab()))
        .at(561, machine.addQi(10), toCompanionForm("超招3"))
        .at(562, machine.addQi(5))
        .at(569, mv(1.5, 0), damp(0.02, 0), fighter.setCross(true), bsHandler2.start(), carry("zh3", 10), shadowOn)
        .at({570, 571, 572}, carry("zh3", 10))
        .at(573, carry("zh3", 10, true))
        .at(574, carry("zh3", 30, true))
        .at(575, carry("zh3", 40, true))
        .at(576, carry("zh3", 50, true))
        .at(577, carry("zh3", 60, true))
        .at(578, fighter.setCross(false), carry("zh3", 0, true), bsHandler2.stop(), shadowOff)
        .at(579, when(fighter.justHit("zh3", true), machine.gotoAndPlay("招31")), mv(0.6, 0), damp(0.1, 0))
        .at(580, open(Slot::zhao1))
        .at(585, end)
        .at(588, neutral);
    // The freeze of type 6 is lowered on 592 and restored on 595, exactly around the box `zh31atm`
    // (592 to 594). The record is shared by all fighters, so a lowered value left behind would
    // shorten their hits too. The other moves pair their freezes for the same reason.
    move("招31", 589, A::strike(3, 15, L::cut()))
        .at(589, mv(2, 0), damp(0.5, 0))
        .at(592, freeze(6, 100))
        .at(595, freeze(6, 400))
        .at(601, open(Slot::skill2), open(Slot::jump), open(Slot::zhao1), open(Slot::bishaSUPER))
        .at(607, end)
        .at(609, neutral);

    // The throws, and the companion form's grab.
    move("摔1", 610, A::strike(7, 16, L::grab(), Mark::Kind::Blast))
        .at(610, toCompanionForm("超摔1"))
        .at(611, machine.addQi(10))
        .at(615, mv(1.2, 0), damp(0.2, 0))
        .at(617, freeze(6, 100))
        .at(620, freeze(6, 400))
        .at(630, neutral);
    // The same timing as 摔1, 21 frames later: the freeze of 617 is at 638 here and the end of 630
    // at 651. Keep the two in step when retiming either.
    move("超摔1", 631, A::strike(7, 16, L::grab(), Mark::Kind::Blast, C::glow))
        .at(632, machine.addQi(10))
        .at(636, mv(1.2, 0), damp(0.2, 0))
        .at(638, freeze(6, 100))
        .at(641, freeze(6, 400))
        .at(651, neutral);
    // Drifts back at -1 first, then lunges at 3 on 664, the frame on which `s2atm` opens and the
    // strike pose is reached (652 + 12).
    move("摔2", 652, A::strike(12, 28, L::thrust()))
        .at(652, toCompanionForm("超摔2"))
        .at(653, machine.addQi(20))
        .at(657, mv(-1, 0), damp(0.05, 0))
        .at(664, shadowOn, mv(3, 0), damp(0.1, 0), effect.shake(3, 0), freeze(6, 100))
        .at(671, freeze(6, 400))
        .at(672, machine.dashStop(), shadowOff)
        .at(686, neutral);
    // The box `satm` closes after 691 and 692 decides: a clean hit goes on to the grab, anything
    // else, a guard included, returns to neutral at 696.
    move("超摔2", 687, A::strike(3, 8, L::grab()))
        .at(692, when(fighter.justHit("s"), machine.gotoAndPlay("超摔21")))
        .at(696, neutral);
    // The fighter just holds the pose while the companion acts. With no companion the command does
    // nothing and the move still runs out at 774.
    move("超摔21", 697, A::hold(L::grab()))
        .at(701, companionPlays("青萤-抓取"))
        .at(774, neutral);

    // The super: a seizing rush, its second hit and the dark burst.
    move("必杀", 775, A::strike(13, 30, L::thrust()))
        .at(775, toCompanionForm("超_必杀"))
        .at(776, effect.bisha(false, "柘川1"))
        .at(783, effect.endBisha())
        .at(788, shadowOn, seize(), mv(3, 0), damp(0.1, 0), freeze(6, 100))
        .at({789, 790, 791}, seize())
        .at(792, effect.shake(3, 0), seize())
        .at(795, seize(), machine.dashStop())
        .at(798, shadowOff, freeze(6, 400))
        .at(801, when(fighter.justHit("bs2"), machine.gotoAndPlay("必杀2")))
        .at(802, open(Slot::zhao1))
        .at(806, end)
        .at(809, neutral);
    // Entered from 801 after a clean `bs2`. The roll on 831 chooses between this move's own ending
    // from 832 and the dark burst at 870. The shadow is ended ahead of the roll, so it is gone on
    // both paths, and each path has its own `endBisha` and smoke.
    move("必杀2", 810, A::strike(21, 40, L::cut(), Mark::Kind::Slash, L::bloodColor))
        .at(815, shadowOn)
        .at(819, camera(4, 5), mv(1, 0), damp(0.05, 0))
        .at(820, effect.slowDown(0.5))
        .at(831, shadowOff, roll(quan, "玄爆必杀"))
        .at(832, mv(0.5, 0), damp(0.05, 0), effect.shake(3, 0), effect.endBisha(), addClip(smoke("烟雾1")))
        .at(869, neutral);
    // The strike is immediate: `bs3atm` is open from the first frame, and 871 and 872 each test
    // the hit for themselves before adding the vanish clip and the chaser. Here 消失 is an attacker
    // name, whereas `raiseAura` uses the same text as a label inside the aura clip.
    move("玄爆必杀", 870, A::strike(0, 30, L::cut(), Mark::Kind::Blast, C::violet))
        .at(870, mv(1, 0), damp(0.05, 0), effect.shake(5, 0), effect.endBisha(), holdStill, addClip(smoke("烟雾2")))
        .at(871, when(fighter.justHit("bs3", true), addClip(vanish("消失", "bs3", 2))))
        .at(872, when(fighter.justHit("bs3", true), addClip(chaserBs4, onTarget)))
        .at(896, raiseAura())
        .at(897, markBurst())
        .at(907, neutral);

    // The heal, more of it with the companion.
    const auto heal = [this](double alone, double more) {
        // The form is tested when the frame runs, so the extra share depends on the form at that
        // moment, not on the one in which the table was built.
        return kit::seq(fighter.addHp(alone), when(qh.is(2), fighter.addHp(more)));
    };
    // Five helpings: in the normal form 5 x 30 = 150 in all; with the companion form four of 50
    // and a last one of 70, 270 in all.
    move("上必杀", 908, A::gather(30, L::salute(), L::glowColor))
        .at(908, effect.bisha(false, "柘川2"))
        .at(922, effect.endBisha())
        .at({923, 927, 931, 935}, heal(30, 20))
        .at(939, heal(30, 40))
        .at(952, neutral);

    // The air super and its grab.
    move("空中必杀", 953, A::strike(12, 28, L::dive()))
        .at(953, toCompanionForm("超空中必杀"))
        .at(954, gravityOff, fighter.setCross(true), effect.bisha(false, "柘川1"))
        .at(958, effect.endBisha())
        .at(959, shadowOn, effect.slowDown(0.3), mv(0.8, 0), damp(0.05, 0))
        .at(965, mv(4.5, 0), damp(0.15, 0), effect.shake(3, 0), freeze(6, 100))
        .at(968, machine.dashStop(), when(fighter.justHit("kzbs1"), machine.gotoAndPlay("空中必杀2")), freeze(6, 400))
        .at(970, mv(0.3, 0), damp(0.01, 0), freeze(6, 100))
        .at(973, freeze(6, 400))
        .at(979, gravityOn, shadowOff)
        .at(984, neutral);
    // Entered by the jump on 968, which skips the closing steps of 空中必杀 on 979. This move
    // therefore ends the shadow itself on 985 and gives gravity back itself on 1013; without that
    // step the jump would leave it switched off.
    move("空中必杀2", 985, A::hold(L::gather()))
        .at(985, gravityOff, fighter.setCross(true), mv(1, 0), damp(0.05, 0), shadowOff)
        .at(987, addClip(airGrab, {.x = kit::atTarget(0), .y = kit::offset(0), .gravity = false}))
        .at(990, mv(0.05, 0))
        .at(1012, machine.dashStop())
        .at(1013, gravityOn)
        .at(1018, neutral);

    // The ultimate slot: the transformation in the normal form, the ultimate in the other.
    move("超必杀", 1019, A::transformation())
        .at(1019, toCompanionForm("终极必杀"))
        .at(1020, effect.bisha(true), view.stageShown(), camera(3, 10))
        .at(1032, camera(5, 10), onHud("heimu", kit::make<BatTickOverlay69>, 0))
        .at(1069, camera(3, 20), effect.slowDown(0.5))
        .at(1095, camera(2.5, 10))
        .at(1097, effect.startShake(2, 2))
        .at(1116, effect.endShake())
        .at(1128, qh.set(2), respawn.start(), effect.endBisha(), machine.addQi(100), neutral);

    // The companion-form chain.
    move("超砍1", 1129, A::strike(12, 25, L::cut(), Mark::Kind::Slash, C::glow))
        .at(1141, mv(1.2, 0), damp(0.1, 0))
        .at(1144, companionPlays("青萤-砍1"))
        .at(1148, open(Slot::zhao1))
        .at(1152, open(Slot::attack, "超砍2"), open(Slot::zhao2), open(Slot::zhao3), open(Slot::bisha), open(Slot::jump),
            open(Slot::bishaSUPER))
        .at(1156, end)
        .at(1162, neutral);
    // Freeze and shines are changed on 1169 and restored on 1172, around the frames of `cj2atm`.
    // The third special is offered only if the companion's `qyj2` landed, and then it enters the
    // finisher at 超招3衔接 instead of starting the held rush.
    move("超砍2", 1163, A::strike(6, 18, L::backCut(), Mark::Kind::Slash, C::glow))
        .at(1166, companionPlays("青萤-砍2"), mv(1.8, 0), damp(0.1, 0))
        .at(1169, freeze(3, 100), shines(false))
        .at(1172, freeze(3, 400), shines(true))
        .at(1173, open(Slot::zhao1))
        .at(1177, open(Slot::attack, "超砍3"), open(Slot::zhao2), when(fighter.justHit("qyj2"), open(Slot::zhao3, "超招3衔接")),
            open(Slot::skill1), open(Slot::bisha), open(Slot::bishaSUPER))
        .at(1181, end)
        .at(1184, neutral);
    // The pose of the thrust is reached on 1193 (1185 + 8), after the box `cj3atm` has closed on
    // 1187; moving the box to match the pose would bring it onto the claw's frames. The finisher
    // is offered from 1198 only if `qyj31` landed.
    move("超砍3", 1185, A::strike(8, 25, L::thrust(), Mark::Kind::Slash, C::glow))
        .at(1187, companionPlays("青萤-砍3"))
        .at(1193, open(Slot::zhao1))
        .at(1198, open(Slot::attack, "超砍4"), open(Slot::bisha), open(Slot::skill1), open(Slot::jump), open(Slot::zhao2),
            open(Slot::zhao1), when(fighter.justHit("qyj31"), open(Slot::zhao3, "超招3_破")))
        .at(1210, end)
        .at(1214, neutral);
    // The last link of the chain: it opens no slot. Its hit comes from the launched clip
    // `fourthStrike`, which carries its own box, so there is no entry for this move among the hit
    // boxes below.
    move("超砍4", 1215, A::strike(10, 24, L::cut(), Mark::Kind::Crack, C::glow))
        .at(1217, mv(2, 0), damp(0.15, 0))
        .at(1225, effect.shake(0, 4), freeze(5, 300), addClip(fourthStrike.at(60, -50)))
        .at(1229, freeze(5, 400))
        .at(1236, end)
        .at(1243, neutral);

    // The companion-form skills.
    move("超砍技1", 1244, A::strike(8, 25, L::dash(), Mark::Kind::Wind, C::glow))
        .at(1252, companionPlays("青萤-砍技1"), fighter.setCross(true), shadowOn, machine.setSteelBody(false), mv(3.5, 0),
            damp(0.2, 0), freeze(6, 100), shines(false))
        .at(1256, shines(true), freeze(6, 400))
        .at(1262, open(Slot::skill1, "超砍技12"), open(Slot::zhao1), open(Slot::zhao2), open(Slot::skill2), open(Slot::jump),
            open(Slot::bishaSUPER))
        .at(1272, end)
        .at(1274, neutral);
    // Turning to the opponent comes before `steer`, so a held direction key has the last word on
    // the facing. Jump, super and first special can cancel the move from 1275 to 1280; they are
    // closed on 1281, ahead of the dash on 1284, where `ckj12atm` opens.
    move("超砍技12", 1275, A::strike(9, 25, L::thrust(), Mark::Kind::Slash, C::glow))
        .at(1275, fighter.setDirectToTarget(), open(Slot::jump), open(Slot::bisha), open(Slot::zhao1), steer(), mv(-1.4, 0),
            damp(0.2, 0))
        .at({1276, 1277}, steer())
        .at(1281, machine.closes(Slot::jump), machine.closes(Slot::bisha), machine.closes(Slot::zhao1))
        .at(1284, shadowOn, machine.setSteelBody(false), fighter.setCross(true), mv(3.6, 0), damp(0.2, 0),
            addClip(crossingDash.at(40, -60)))
        .at(1289, freeze(6, 150))
        .at(1296, end, freeze(6, 400))
        .at(1306, neutral);
    // Steering is allowed from 1313 to 1316, so the facing is settled before the rise on 1318. The
    // catch is tested on each frame of `ckj2atm` (1318 to 1325), so whichever frame connects, the
    // opponent is taken up to the second hit, `ckj21atm`, at 1328. Only if that one lands cleanly
    // is the second skill offered again, as 砍技21.
    move("超砍技2", 1307, A::strike(11, 30, L::rising(), Mark::Kind::Wind, C::glow))
        .at(1307, gravityOff)
        .at(1310, companionPlays("青萤-砍技2"))
        .at({1313, 1314, 1315, 1316}, steer())
        .at(1317, gravityOff, shadowOn)
        .at(1318, mv(3, -2.5), damp(0.15, 0.1), catchOn("ckj2"), catchOn("qykj2"))
        .during(1319, 1325, catchOn("ckj2"))
        .at(1326, mv(0.5, -0.5), damp(0.1, 0.1))
        .at(1328, freeze(5, 100))
        .at(1332, freeze(5, 400))
        .at(1336, when(fighter.justHit("ckj21"), open(Slot::skill2, "砍技21")), open(Slot::bishaAIR),
            open(Slot::skillAIR, "超跳砍招"))
        .at(1340, end)
        .at(1343, neutral);
    // Two hits in the air, `ckj22atm` on 1352 and `ckj23atm` on 1368, each near a small upward
    // move. Gravity stays off across both and returns on 1377, so the fighter does not sink
    // between them.
    move("超砍技2连招1", 1344, A::strike(8, 30, L::dive(), Mark::Kind::Slash, C::glow))
        .at(1344, gravityOff, shadowOn)
        .at(1347, fighter.moveToTarget(60, 40, true))
        .at(1352, mv(1.2, -1), damp(0.03, 0.03))
        .at(1366, mv(1, -0.8), damp(0.03, 0.03))
        .at(1368, freeze(3, 100), shines(false))
        .at(1371, freeze(3, 400))
        .at(1377, gravityOn, shadowOff)
        .at(1382, neutral);

    // The companion's launcher and its two follow-ups.
    move("超招2", 1383, A::gather(10, L::rising(), C::glow))
        .at(1384, companionPlays("青萤-招2"))
        .at(1387, effect.jump(), mv(0, -1.8), damp(0, 0.06))
        .at(1397, when(fighter.justHit("qyzh2"), open(Slot::skill2, "超砍技2连接"), open(Slot::bishaAIR, "超空中必杀衔接")))
        .at(1401, end)
        .at(1404, neutral);
    // A bridge with no hit of its own: it brings the fighter to the opponent on 1408 and hands
    // over on 1411. It is offered at 1397 only when `qyzh2` landed, so there is an opponent in the
    // air to reach.
    move("超砍技2连接", 1405, A::hold(L::dash()))
        .at(1405, gravityOff, effect.dash())
        .at(1408, fighter.moveToTarget(60, 30, true))
        .at(1411, machine.gotoAndPlay("超砍技2连招1"));
    // The jump names the normal form's air super on purpose to be followed further: with the form
    // at 2, the first step of 空中必杀 on 953 passes it on to 超空中必杀.
    move("超空中必杀衔接", 1412, A::hold(L::dash()))
        .at(1412, gravityOff)
        .at(1415, fighter.moveToTarget(60, 20, true))
        .at(1418, machine.gotoAndPlay("空中必杀"));

    // The held rush: a pass a round while up and attack (or up and special) stay held,
    // and the break finisher on the fourth.
    const Step loopAgain = machine.gotoAndPlay("超招3_loop");
    // The counter is cleared on 1419, outside the loop, which starts at 1422; cleared inside, it
    // could never get past 1. The first pass counts as 1, and neither key check jumps back at 5,
    // so the loop cannot run on for ever. The finisher is tested only on 1427, so a pass that
    // jumps back on 1426 does not reach that test. A pass that ends the loop closes the slots
    // opened on 1422.
    move("超招3", 1419, A::strike(4, 12, L::thrust(), Mark::Kind::Slash, C::glow)).enters("超招3_loop", 1422)
        .at(1419, Loop_num.set(0))
        .at(1421, companionPlays("青萤-招3"))
        .at(1422, Loop_num.add(1), open(Slot::zhao1), open(Slot::zhao2), open(Slot::skill2))
        .at(1426, when([this] { return Loop_num.value() != 5 && key().skill2(); }, loopAgain))
        .at(1427, when([this] { return Loop_num.value() != 5 && key().zhao3(); }, loopAgain),
            when(Loop_num.is(4), machine.gotoAndPlay("超招3_破")))
        .at(1428, machine.closes(Slot::zhao3))
        .at(1429, companionPlays("青萤-招32"), machine.closes(Slot::zhao2), machine.closes(Slot::zhao1),
            machine.closes(Slot::skill2), end)
        .at(1431, neutral);
    // Covers the ways into the finisher: `qyj2` is the hit that opens it from 超砍2 and `qyj31` the
    // one from 超砍3, and `qyzh32` is accepted as well. A new entry needs its hit id added here, or
    // the super follow-up on 1436 will not be offered after it.
    const auto companionHitLast = [this] {
        return fighter.justHit("qyzh32")() || fighter.justHit("qyj2")() || fighter.justHit("qyj31")();
    };
    // An entry at 超招3衔接 starts on 1433 and so skips the steps of 1432: the closing of slots, the
    // turn to the opponent, the added qi and the shadow. The follow-up super can be taken from
    // 1436 to 1438 only, since 1439 closes the slot again. The offset of -140 puts the fighter on
    // the other side from the 60 used elsewhere, before the rush at 2.3.
    move("超招3_破", 1432, A::strike(6, 25, L::cut(), Mark::Kind::Slash, L::bloodColor)).enters("超招3衔接", 1433)
        .at(1432, machine.closes(Slot::zhao2), machine.closes(Slot::zhao1), machine.closes(Slot::skill2),
            fighter.setDirectToTarget(), machine.addQi(10), shadowOn)
        .at(1434, effect.dash())
        .at(1435, fighter.moveToTarget(-140, std::nullopt, true))
        .at(1436, when(companionHitLast, open(Slot::bisha, "超招3_必杀")), mv(2.3, 0), damp(0.1, 0), effect.slowDown(0.3))
        .at(1439, machine.closes(Slot::bisha))
        .at(1442, effect.shake(2, 0))
        .at(1461, neutral);
    // The roll on 1479 comes one frame before the box `czh3bs1atm`, so the strike of 1480 and the
    // burst of 1509 are alternatives and never both happen in one run. The draw is kept in
    // `quan0`, apart from the `quan` of 必杀2, but both rolls share the limit set by `burstPrimed`.
    move("超招3_必杀", 1462, A::strike(17, 40, L::thrust(), Mark::Kind::Slash, L::bloodColor))
        .at(1462, effect.bisha(false, "柘川2"))
        .at(1468, effect.endBisha())
        .at(1469, camera(4, 3), effect.slowDown(0.5), mv(1.2, 0), damp(0.05, 0))
        .at(1479, shadowOff, roll(quan0, "超_玄爆"))
        .at(1480, mv(0.3, 0), damp(0.05, 0), effect.shake(3, 0), addClip(smoke("烟雾3")))
        .at(1481, effect.endBisha(), when(fighter.justHit("czh3bs1", true), addClip(vanish("消失1", "czh3bs1", 3))))
        .at(1482, when(fighter.justHit("czh3bs1", true), addClip(chaserCzh3bs2, onTarget)))
        .at(1508, neutral);
    // Follows the pattern of 玄爆必杀: hit on the first frame, the two follow-up clips on the next
    // two, then the aura and the mark. As the mark is shared, a burst here also makes the one of
    // 必杀2 likelier, and the other way round.
    move("超_玄爆", 1509, A::strike(0, 25, L::cut(), Mark::Kind::Blast, C::violet))
        .at(1509, mv(0.3, 0), damp(0.05, 0), effect.shake(5, 0), holdStill, addClip(smoke("烟雾4")))
        .at(1510, effect.endBisha(), when(fighter.justHit("czh3bs10", true), addClip(vanish("消失2", "czh3bs10", 3))))
        .at(1511, when(fighter.justHit("czh3bs10", true), addClip(chaserCzh3bs20, onTarget)))
        .at(1528, raiseAura())
        .at(1529, markBurst())
        .at(1541, neutral);

    // The curse: delivered straight to the opponent when its body box meets the range
    // `c_bs0atm`, no hit test; unless it has super armour it is put back to "被打" first,
    // which clears its guard.
    const auto opponent = std::make_shared<kit::FighterHandles>(fighter.targetSprite);
    // The `hurt` step is built from the handles in `opponent`, so the lambda captures the
    // shared_ptr too and keeps them alive as long as the curse can run.
    const Step curse = [this, opponent, hurt = opponent->machine.idle("被打"), strike = fighter.strikeTarget("c_bs1", true)] {
        auto targetClip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(fighter.targetClip.resolve());
        auto body = targetClip ? targetClip->getChildByName("bdmn") : nullptr;
        // Looked up among the clip's own children on the current frame. The range box is placed on
        // 1577 alone, the frame that runs the curse, so moving one means moving the other.
        auto range = getChildByName("c_bs0atm");
        // With either box missing, or the two not touching, the curse does nothing at all and the
        // move simply plays on.
        if (!body || !range || !range->hitTestObject(*body)) return;
        if (!kit::sprites::asFighter(kit::sprites::of(opponent->sprite))) return;
        // Super armour spares the opponent the change of action, not the strike, which is
        // delivered in both cases.
        if (!opponent->sprite.read("isSuperSteelBody").toBool()) hurt();
        strike();
    };

    // The companion-form super: the companion's cry and the curse that bypasses the hit test.
    move("超_必杀", 1542, A::gather(31, L::salute(), L::bloodColor))
        .at(1542, companionPlays("青萤-必杀"))
        .at(1543, effect.bisha(false, "柘川2"))
        .at(1573, effect.endBisha(), fighter.setCross(true), companionPlays("青萤-站立"))
        .at(1577, addClip(shout.at(40, -60)), curse)
        .at(1626, end)
        .at(1666, neutral);
    // After the single displacement on 1679 the box `ckzbs1atm` is open from 1684 to 1686, and
    // 1690 decides. A miss or a guard stays here and gets gravity back on 1697; a clean hit goes
    // on to the second part.
    move("超空中必杀", 1667, A::strike(13, 30, L::dive(), Mark::Kind::Slash, C::glow))
        .at(1667, effect.bisha(false, "柘川1"), gravityOff)
        .at(1677, effect.endBisha(), shadowOn)
        .at(1679, fighter.moveOnce(140, -80), fighter.setCross(true))
        .at(1680, companionPlays("青萤-空中必杀前置"), effect.shake(3, 3), freeze(6, 100))
        .at(1683, mv(1, -0.6), damp(0.03, 0.03))
        .at(1684, freeze(6, 400))
        .at(1690, when(fighter.justHit("ckzbs1"), machine.gotoAndPlay("超空中必杀2")))
        .at(1697, gravityOn)
        .at(1700, neutral);
    // The fighter turns to the opponent before the move of (-1.4, -0.8), so that it drifts
    // backwards and up, away from the opponent, while the companion delivers the attack.
    move("超空中必杀2", 1701, A::hold(L::rising()))
        .at(1701, fighter.setDirectToTarget(), effect.slowDown(0.5), mv(-1.4, -0.8), damp(0.05, 0.05),
            companionPlays("青萤-空中必杀"))
        .at(1713, neutral);

    // The ultimate: the companion dismissed and the ultimate slot closed for good.
    move("终极必杀", 1714, A::ultimate())
        .at(1714, [] { rt::SoundMixer::stopAll(); }, effect.bisha(true), qh.set(1), companionGone.set(1), companionGone1.set(1),
            [this] {
                // Does nothing when the companion is already missing, so the ultimate runs either
                // way. By this point in the frame the form is back at 1 and both flags are set.
                if (auto bat = companion()) bat->call("removeSelf");
            })
        .at(1716, onHud("zjbs", kit::make<BatTickOverlay1014>, 0, true))
        .at(1807, onHud("hys", kit::make<BatTickOverlay203>, 1))
        .at(1814, effect.startShake(1, 1))
        .at(2004, effect.endShake())
        .at(2556, effect.shake(5, 0))
        .at(2564, effect.startShake(3, 0))
        .at(2634, effect.endShake())
        .at(2662, effect.endBisha())
        .at(2722, neutral);

    // Closing frames: two actions no script plays, the intro, the two wins and the loss.
    move("闲置1", 2723, A::hold(L::stance())).at(2794, neutral);
    move("闲置2", 2795, A::hold(L::guard())).at(2814, neutral);
    // The line from bank 3 starts on 2832, just ahead of the salute, which is reached on 2835
    // (2815 + 20); the stance is back by 2865, before the move ends.
    move("开场", 2815, A::intro())
        .at(2832, voice(3))
        .at(2883, neutral);
    // The check on 2889 comes before the voice on 2890, so a win after the ultimate leaves for 胜利2
    // without a line from here. Otherwise form 2 speaks from bank 5 and form 1 from bank 4. The
    // stop on 2939 keeps the timeline from running on into 胜利2, which begins on the next frame.
    move("胜利", 2884, A::win())
        .at(2889, when(companionGone1.is(1), machine.gotoAndPlay("胜利2")))
        .at(2890, kit::either(qh.is(2), voice(5), voice(4)))
        .at(2939, machine.stop());
    // `companionGone1` outlives the round, so it is cleared here once it has chosen this pose;
    // otherwise a later win would come here again without a new ultimate. `companionGone` is left
    // as it is.
    move("胜利2", 2940, A::win())
        .at(2940, companionGone1.set(0))
        .at(3051, machine.stop());
    // Stops on the timeline's last frame, holding the slump that is reached on 3060.
    move("失败", 3052, A::lose()).at(3072, machine.stop());

    // Hit boxes of these moves, the carry point of their catches and the curse's range.
    hitBox("zh2atm", 532, 535, {0, -120, 120, 110});
    // A box is named after its hit id with `atm` added: `justHit("zh3")` asks about `zh3atm`. The
    // rectangle is x, y, width and height from the clip's origin, with negative y upwards, so this
    // one covers heights from 10 to 120.
    hitBox("zh3atm", 569, 577, {0, -120, 110, 110});
    hitBox("zh31atm", 592, 594, {0, -130, 130, 120});
    hitBox("s1atm", 617, 619, {0, -120, 90, 110});
    hitBox("cs1atm", 638, 640, {0, -120, 90, 110});
    hitBox("s2atm", 664, 666, {0, -120, 120, 110});
    hitBox("satm", 689, 691, {0, -120, 90, 110});
    hitBox("bs0atm", 784, 787, {0, -120, 150, 110});
    // Open from 788 to 791, while `seize` is also tested on 792 and 795, so a hit on the last of
    // these frames is still carried.
    hitBox("bs1atm", 788, 791, {0, -120, 110, 110});
    hitBox("bs2atm", 792, 794, {0, -130, 130, 120});
    hitBox("bs3atm", 870, 872, {0, -140, 150, 130});
    hitBox("kzbs0atm", 959, 961, {0, -110, 110, 100});
    hitBox("kzbs1atm", 965, 967, {0, -120, 140, 110});
    hitBox("cj1atm", 1141, 1143, {0, -120, 110, 100});
    hitBox("cj2atm", 1169, 1171, {0, -120, 120, 110});
    // The thrust strikes as the companion sets off, before its claw: on the claw's frames it
    // would take the hit first and leave the claw's qyj3 (and the pull that follows it) to
    // the hurt gap.
    hitBox("cj3atm", 1186, 1187, {0, -120, 120, 110});
    hitBox("ckj1atm", 1252, 1255, {0, -120, 130, 110});
    hitBox("ckj12atm", 1284, 1286, {0, -120, 130, 110});
    hitBox("ckj2atm", 1318, 1325, {0, -140, 110, 130});
    hitBox("ckj21atm", 1328, 1331, {0, -150, 120, 140});
    hitBox("ckj22atm", 1352, 1354, {0, -130, 120, 120});
    hitBox("ckj23atm", 1368, 1370, {0, -130, 130, 130});
    hitBox("czh3atm", 1437, 1439, {0, -130, 140, 120});
    hitBox("czh3bs0atm", 1470, 1472, {0, -130, 140, 120});
    // Open for a single frame, like `czh3bs10atm` after it; the tests for the follow-up clips
    // stand on the two frames after each.
    hitBox("czh3bs1atm", 1480, 1480, {0, -140, 150, 130});
    hitBox("czh3bs10atm", 1509, 1509, {0, -140, 160, 140});
    hitBox("ckzbs1atm", 1684, 1686, {0, -120, 140, 110});
    hitBox("zjbs1atm", 2662, 2664, {0, -150, 160, 150});
    // Starts 40 behind the origin and reaches 180 in front, so it also catches an opponent
    // standing on top of the fighter.
    hitBox("zjbs2atm", 2701, 2703, {-40, -180, 220, 190});
    // The carry point is needed on every frame that may pull an opponent, hence one span for each
    // catching move: 招3, 必杀 and 超砍技2. A catch added to another move needs its own span here.
    hitBox("xxx1atm", 569, 588, {70, -60, 16, 16});
    hitBox("xxx1atm", 775, 809, {70, -60, 16, 16});
    hitBox("xxx1atm", 1307, 1343, {70, -60, 16, 16});
    names("c_bs0atm");
    // Reaches 420 ahead and from 200 above the origin to 20 below it. The curse finds it by name
    // and only tests it for overlap with the opponent's body box.
    hitBox("c_bs0atm", 1577, 1577, {0, -200, 420, 220});
}

}  // namespace batFighter
