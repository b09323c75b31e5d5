/*
 * Turns a build into key poses and a motion for each engine label. The constructor picks one of
 * two makers, upright or on all fours. Each starts from a standing pose, derives the others by
 * copying a pose and changing some angles, stores the key poses in their members, and ends by
 * handing a Stock to keep(), which fills the label map. Because of the copying, a change to the
 * standing pose reaches the poses taken from it that do not set that value themselves. Overriding
 * a label later leaves the stored key poses as they were.
 */
#include "PoseSet.h"

#include <algorithm>
#include <stdexcept>

namespace kit {

namespace {

using W = Build::Weapon;
using E = Expression;

// How the front arm holds the weapon at rest, in a guard and in the win.
struct Hold {
    // Each limb belongs with the angle of the same name below: the weapon turns from the forearm,
    // so changing an arm alone also swings the weapon.
    Pose::Limb rest, guard, win;
    double restAngle, guardAngle, winAngle;  // the weapon's turn from the forearm
    double open;
};

// Claws, daggers and bare hands leave the switch and share the raised fists at the end, with no
// weapon turn.
Hold holdOf(W w) {
    switch (w) {
        case W::Blade:
            return {{30, 60}, {60, 90}, {165, 10}, 45, 30, 0, 0};
        case W::Greatsword:
        case W::Hammer:
            // On the shoulder.
            return {{40, 110}, {55, 95}, {165, 5}, 70, 40, 0, 0};
        case W::Axe:
            return {{15, 30}, {55, 95}, {165, 5}, -45, 40, 0, 0};
        case W::Staff:
        case W::Spear:
            return {{35, 50}, {50, 60}, {45, 45}, 60, 70, 90, 0};
        case W::Scythe:
            return {{35, 50}, {50, 60}, {45, 45}, 85, 70, 90, 0};
        case W::Orb:
        case W::Fan:
            return {{55, 40}, {80, 60}, {140, 10}, 60, 40, 20, 1};
        case W::Bow:
            return {{60, 30}, {85, 5}, {150, 10}, 0, 0, 0, 0};
        case W::Claws:
        case W::Daggers:
        case W::None:
            break;
    }
    // Fists up.
    return {{30, 115}, {110, 120}, {170, 10}, 0, 0, 0, 0};
}

// Takes the pose by value, so the caller's pose keeps its own face and one pose can serve two keys
// with different faces.
Pose with(Pose p, E face) {
    p.face = face;
    return p;
}

}  // namespace

PoseSet::PoseSet(const Build& build) {
    if (build.body.fours)
        onFours(build);
    else
        upright(build);
}

void PoseSet::upright(const Build& b) {
    // A bulk of 1 gives 0, 1.3 gives 0.5, 1.6 and above give 1, and 0.76 and below give -0.4.
    const double weight = std::clamp((b.body.bulk - 1) / 0.6, -0.4, 1.0);  // -0.4 wiry .. 1 heavy
    // At weight 0.5 the legs spread 13.5, the torso leans 7.5 and the arms stand out 11. A wiry
    // build narrows its stance and lean, but its arms stay at 6 because a negative weight is cut
    // to 0 there.
    const double spread = 9 + 9 * weight, lean = 5 + 5 * weight, armOut = 6 + 10 * std::max(weight, 0.0);
    // An orb or a fan counts as armed too, so a caster is a special case of armed. Claws and
    // daggers do not count, and such a fighter poses as with bare fists.
    const bool armed = b.weapon != W::None && b.weapon != W::Claws && b.weapon != W::Daggers;
    const bool caster = b.weapon == W::Orb || b.weapon == W::Fan;
    const Hold hold = holdOf(b.weapon);

    Pose stand;
    stand.lean = lean;
    // The head tilts from the torso, so this takes back part of the lean: a lean of 5 gives -3,
    // which leaves the face 2 forward of upright.
    stand.head = -lean * 0.6;
    stand.legFront = {spread, spread * 0.7};
    stand.legBack = {-spread * 0.85, spread * 0.5};
    stand.armFront = hold.rest;
    stand.weapon = hold.restAngle;
    stand.open = hold.open;
    stand.armBack = armed || caster ? Pose::Limb{-armOut, 30} : Pose::Limb{12 + armOut, 125};
    // Comes after the choice above so that a shield decides the back arm whatever the front hand
    // holds.
    if (b.shield) stand.armBack = {40, 50};
    stand.cloak = 5;
    stand_ = stand;

    Pose breathe = stand;
    breathe.lean += 2;
    breathe.armFront.bend += 5;
    breathe.armBack.bend += 5;
    breathe.head -= 2;
    breathe.cloak = 10;

    // The walk: contact, passing, the other contact, passing; a long-legged build strides
    // further, a heavy one less and with stiffer arms.
    const double stride = 24 * std::clamp(b.body.legs, 0.8, 1.2) - 6 * weight, swing = armed || caster ? 6 : 22 - 8 * weight;
    // The front arm loses what the back arm gains, so each arm swings against the leg of its own
    // side. With bare fists at weight 0 the front arm rests at 30 and the swing is 22, so it drops
    // to 8 while the front leg is forward.
    auto step = [&](double front, double back, double frontBend, double backBend, double lift, double arm) {
        Pose p = stand;
        p.lean = lean + 4;
        p.lift = lift;
        p.legFront = {front, frontBend};
        p.legBack = {back, backBend};
        p.armFront.upper -= arm;
        p.armBack.upper += arm;
        p.cloak = 14;
        return p;
    };
    // The third key is the first with the legs' angles exchanged and the swing negated, which
    // makes the second half mirror the first. The passing keys bend the moving leg by 45 and raise
    // the body by 2. The closing flag marks the motion as a loop, so no copy of the first key is
    // needed at the end.
    Motion walk{{step(stride, -stride, 12, 18, 0, swing), step(4, 2, 45, 6, -2, 0), step(-stride, stride, 18, 12, 0, -swing),
                 step(2, 4, 6, 45, -2, 0)},
                true};

    Pose fly = stand;
    fly.lift = -26;
    fly.lean = 38;
    fly.head = -26;
    fly.legFront = {-22, 35};
    fly.legBack = {-38, 20};
    // An armed fighter keeps the resting hold in flight, because sweeping the front arm back would
    // carry the weapon with it. The dash and the jump spare the front arm for armed builds in the
    // same way.
    if (!armed && !caster) {
        fly.armFront = {-40, 10};
        fly.armBack = {-55, 10};
    }
    fly.cloak = 45;
    fly.wings = 1.2;
    // Copied from the finished flight pose, so it keeps the lean and the limbs; the cycle moves
    // only height, wings and cloth.
    Pose glide = fly;
    glide.lift = -20;
    glide.wings = 0.15;
    glide.cloak = 35;

    Pose dash = stand;
    dash.lean = 35;
    dash.head = -18;
    dash.legFront = {52, 45};
    dash.legBack = {-45, 12};
    if (!armed) dash.armFront = {-50, 20};
    dash.armBack = {-70, 20};
    dash.cloak = 55;
    dash.wings = 0.8;
    dash_ = dash;

    Pose guard = stand;
    guard.lean = -4;
    guard.head = 6;
    guard.legFront = {24 + spread * 0.5, 32};
    guard.legBack = {-24 - spread * 0.3, 20};
    guard.armFront = hold.guard;
    guard.weapon = hold.guardAngle;
    // The shield is tested first, so an armed fighter with a shield pushes the shield forward
    // instead of raising the free forearm.
    guard.armBack = b.shield ? Pose::Limb{80, 10} : armed ? Pose::Limb{70, 100} : Pose::Limb{95, 125};
    guard.cloak = 0;
    guard.wings = 0;
    guard_ = guard;

    Pose crouch = stand;
    crouch.lean = 22;
    crouch.head = -12;
    crouch.legFront = {72, 105};
    crouch.legBack = {-8, 112};
    crouch.armBack.upper += 10;
    crouch.cloak = -5;
    crouch_ = crouch;

    // The rising pose is the base of the whole jump: the tuck keeps its arms and wings, and the
    // fall keeps its lean and wings. A change here shows in all three.
    Pose rise = stand;
    rise.lean = 6;
    rise.legFront = {45, 95};
    rise.legBack = {-5, 70};
    if (!armed) rise.armFront = {110, 40};
    rise.armBack = {-100, 40};
    rise.cloak = -25;
    rise.wings = 1;
    Pose tuck = rise;
    tuck.lean = 16;
    tuck.legFront = {75, 125};
    tuck.legBack = {25, 115};
    tuck.cloak = 10;
    Pose fall = rise;
    fall.legFront = {22, 30};
    fall.legBack = {-15, 22};
    if (!armed) fall.armFront = {100, 20};
    fall.armBack = {-80, 20};
    fall.cloak = 35;

    Pose hurt = stand;
    hurt.lean = -25;
    hurt.head = 16;
    hurt.armFront = {-30, 25};
    hurt.armBack = {-60, 15};
    hurt.legFront = {20, 25};
    hurt.legBack = {-25, 15};
    hurt.cloak = -25;
    hurt.open = 1;
    hurt.face = E::Hurt;
    hurt_ = hurt;
    // A little more upright than the first shock, so the hit motion recoils and then begins to
    // recover. The losing motion also opens with this pose.
    Pose reel = hurt;
    reel.lean = -17;
    reel.head = 10;

    Pose blown = hurt;
    blown.lean = -45;
    blown.head = 20;
    blown.armFront = {60, 30};
    blown.armBack = {30, 30};
    blown.legFront = {60, 20};
    blown.legBack = {40, 30};
    blown.cloak = -40;
    // A negative spin turns the figure backward about the hip, on top of the lean of -45 that both
    // tumbling poses keep.
    Pose tumbling = blown;
    tumbling.spin = -30;
    Pose tumbled = blown;
    tumbled.spin = -70;

    Pose bounce = hurt;
    bounce.lift = -6;
    bounce.lean = -80;
    bounce.head = 10;
    bounce.legFront = {100, 30};
    bounce.legBack = {80, 20};
    bounce.armFront = {-130, 20};
    bounce.armBack = {-150, 10};

    Pose lying = stand;
    lying.lean = -88;
    lying.head = 15;
    lying.armFront = {-100, 15};
    lying.armBack = {-120, 10};
    lying.legFront = {88, 5};
    lying.legBack = {82, 12};
    lying.cloak = -60;
    lying.open = 1;
    lying.wings = 0;
    lying.face = E::Lose;
    lying_ = lying;

    // Starts from the lying pose, so the face must be set back from the dazed look; the open
    // hands, folded wings and cloth stay.
    Pose sitting = lying;
    sitting.lean = -20;
    sitting.head = 5;
    sitting.legFront = {75, 60};
    sitting.legBack = {60, 90};
    sitting.armFront = {-30, 10};
    sitting.armBack = {-40, 10};
    sitting.face = E::Neutral;
    Pose flip = crouch;
    flip.lift = -20;
    flip.spin = -180;

    Pose bow = stand;
    bow.lean = 30;
    bow.head = 25;
    bow.armFront = armed ? hold.rest : Pose::Limb{10, 110};
    bow.armBack = {-10, 100};
    bow.legFront = {10, 5};
    bow.legBack = {-10, 5};
    bow.glow = 0.5;
    bow.cloak = 30;
    bow.wings = 0;
    Pose flourish = stand;
    flourish.lean = 12;
    flourish.legFront = {35, 30};
    flourish.legBack = {-30, 15};
    // An armed fighter shows the weapon as in the win, while bare hands point straight ahead. The
    // weapon angle comes from the same hold, so arm and weapon still match.
    flourish.armFront = armed || caster ? hold.win : Pose::Limb{90, 0};
    flourish.weapon = hold.winAngle;
    flourish.open = hold.open;
    flourish.glow = 0.7;
    flourish.wings = 1.2;
    flourish.cloak = 30;
    flourish.face = E::Fierce;

    Pose win = stand;
    win.lean = -5;
    win.head = -10;
    win.legFront = {16, 10};
    win.legBack = {-16, 10};
    win.armFront = hold.win;
    win.weapon = hold.winAngle;
    win.armBack = {-35, 95};  // a hand on the hip
    win.open = hold.open;
    if (caster) win.armBack = {-140, 10};
    // Bulk above 1.24 passes this test. The front forearm ends at 95 + 95 = 190 and the back one
    // at -95 - 85 = -180, so both point almost straight up; the back bend is negative because that
    // arm points backward.
    if (!armed && !caster && weight > 0.4) {
        // A heavy fighter flexes both arms.
        win.armFront = {95, 95};
        win.armBack = {-95, -85};
    }
    win.glow = 0.4;
    win.wings = 1.3;
    win.cloak = 20;
    win.face = E::Win;
    win_ = win;

    Pose lose = stand;
    lose.lean = 35;
    lose.head = 35;
    lose.legFront = {70, 75};
    lose.legBack = {5, 95};
    lose.armFront = {15, 15};
    lose.armBack = {-5, 10};
    lose.cloak = -10;
    lose.open = 1;
    lose.wings = 0;
    lose.face = E::Lose;
    lose_ = lose;

    // Repeating the last pose makes it hold: PoseTrack spreads three keys evenly, so over frames 1
    // to 21 the win is reached at 11 and kept to 21. The initializers must follow the order of the
    // fields in Stock.
    keep({.stand = {{stand, breathe}, true},
          .walk = walk,
          .fly = {{fly, glide}, true},
          .dash = {{dash}},
          .guard = {{guard}},
          .unguard = {{guard, stand}},
          .jumpStart = {{crouch}},
          .jump = {{rise}},
          .jumpPeak = {{tuck}},
          .fall = {{fall}},
          .land = {{crouch, stand}},
          .hurt = {{hurt, reel}},
          .knocked = {{blown}},
          .tumble = {{tumbling, tumbled}},
          .bounce = {{bounce}},
          .down = {{lying}},
          .getUp = {{lying, sitting, crouch, stand}},
          .quickRise = {{lying, flip, crouch, stand}},
          .intro = {{bow, flourish, stand}},
          .win = {{stand, win, win}},
          .lose = {{with(reel, E::Hurt), lose, lose}}});
}

// Only the bulk is read from the build here, so weapon, shield and leg length have no effect on
// these poses.
void PoseSet::onFours(const Build& b) {
    const double weight = std::clamp((b.body.bulk - 1) / 0.6, -0.4, 1.0);
    Pose stand;
    stand.lean = 76;
    // Lifts the face against the nearly level torso: 76 - 66 leaves it 10 forward of upright.
    stand.head = -66;
    stand.armFront = {6, -4};
    stand.armBack = {-6, 4};
    stand.legFront = {18, 45};
    stand.legBack = {-2, 40};
    stand.cloak = 10;
    stand_ = stand;
    Pose breathe = stand;
    breathe.lean += 2;
    breathe.head -= 3;
    breathe.cloak = 20;

    const double stride = 24 - 5 * weight;
    // The front arm moves with the back leg and the back arm with the front leg, so the limbs
    // swing in diagonal pairs. At weight 0 the stride is 24, which takes the front arm from 6 to
    // 30 and the front leg from 18 to -6.
    auto step = [&](double s, double lift) {
        Pose p = stand;
        p.lift = lift;
        p.armFront.upper += s;
        p.armBack.upper -= s;
        p.legFront.upper -= s;
        p.legBack.upper += s;
        p.cloak = 25;
        return p;
    };
    Motion walk{{step(stride, 0), step(0, -3), step(-stride, 0), step(0, -3)}, true};

    // One stretched pose serves the flight, the dash, the jump and its peak, so a change here
    // alters all of them.
    Pose leap = stand;
    leap.lean = 70;
    leap.armFront = {70, 10};
    leap.armBack = {50, 20};
    leap.legFront = {-50, 10};
    leap.legBack = {-65, 15};
    leap.cloak = 40;
    Pose crouch = stand;
    crouch.legFront = {45, 110};
    crouch.legBack = {30, 105};
    crouch.armFront = {20, -30};
    crouch.armBack = {10, -25};
    crouch_ = crouch;
    dash_ = leap;

    Pose guard = stand;
    guard.lean = 55;
    guard.head = -50;
    guard.armFront = {40, 60};
    guard.legFront = {30, 60};
    guard.face = E::Fierce;
    guard_ = guard;

    Pose hurt = stand;
    hurt.lean = 45;
    hurt.head = -30;
    hurt.armFront = {50, 40};
    hurt.armBack = {30, 40};
    hurt.face = E::Hurt;
    hurt_ = hurt;

    Pose lying = stand;
    lying.lean = -88;
    lying.head = 20;
    lying.armFront = {70, 20};
    lying.armBack = {60, 30};
    lying.legFront = {75, 40};
    lying.legBack = {65, 50};
    lying.face = E::Lose;
    lying_ = lying;

    Pose win = stand;
    win.lean = 40;
    win.head = -45;
    win.armFront = {35, 40};
    win.face = E::Win;
    win_ = win;
    Pose lose = lying;
    lose_ = lose;
    Pose blown = hurt;
    blown.spin = -25;

    // Fewer poses are drawn than for an upright figure, so some labels share one: the fall shows
    // the standing pose, the bounce shows the lying one, and being hit holds a single pose through
    // two equal keys.
    keep({.stand = {{stand, breathe}, true},
          .walk = walk,
          .fly = {{leap, with(leap, E::Fierce)}, true},
          .dash = {{leap}},
          .guard = {{guard}},
          .unguard = {{guard, stand}},
          .jumpStart = {{crouch}},
          .jump = {{leap}},
          .jumpPeak = {{leap}},
          .fall = {{stand}},
          .land = {{crouch, stand}},
          .hurt = {{hurt, hurt}},
          .knocked = {{blown}},
          .tumble = {{blown, lying}},
          .bounce = {{lying}},
          .down = {{lying}},
          .getUp = {{lying, crouch, stand}},
          .quickRise = {{lying, crouch, stand}},
          .intro = {{crouch, with(guard, E::Fierce), stand}},
          .win = {{stand, win, win}},
          .lose = {{hurt, lose, lose}}});
}

// Replaces the whole map, so it has to run before any override by set(). This table is the one
// place that ties a Stock field to its label; a misspelt label would make motion() throw for the
// right one.
void PoseSet::keep(const Stock& m) {
    motions_ = {{"站立", m.stand},      {"走", m.walk},       {"飞", m.fly},          {"瞬步", m.dash},
                {"防御", m.guard},      {"防御恢复", m.unguard}, {"起跳", m.jumpStart},  {"跳", m.jump},
                {"跳中", m.jumpPeak},   {"落", m.fall},       {"落地", m.land},        {"被打", m.hurt},
                {"击飞", m.knocked},    {"击飞_落", m.tumble}, {"击飞_弹", m.bounce},    {"击飞_倒", m.down},
                {"击飞_起", m.getUp},   {"起身", m.quickRise}, {"开场", m.intro},       {"胜利", m.win},
                {"失败", m.lose}};
}

// The labels come out in the map's sorted order, not in the order of the table above.
std::vector<std::string> PoseSet::labels() const {
    std::vector<std::string> out;
    for (const auto& [label, motion] : motions_) out.push_back(label);
    return out;
}

// The map's transparent comparison finds a string_view without building a string. The returned
// reference stays valid when other labels are set; setting the same label changes the motion it
// refers to.
const Motion& PoseSet::motion(std::string_view label) const {
    auto it = motions_.find(label);
    if (it == motions_.end()) throw std::out_of_range("the pose set has no motion for " + std::string(label));
    return it->second;
}

PoseSet& PoseSet::set(std::string_view label, Motion m) {
    motions_.insert_or_assign(std::string(label), std::move(m));
    return *this;
}

}  // namespace kit
