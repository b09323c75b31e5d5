/*
 * Turns a held direction into a jump along one 206-frame timeline on which five performances lie
 * end to end. While `skillInput` runs, `readInput` asks `keys` for the directions of `ownSide` and
 * has `choose` set one entry of `markers`. Frame 23 reads the markers and jumps to the matching
 * label, or plays on into the herald's part. The first four parts finish on the frame just before
 * the next label, so frames added to one part mean moving the labels, steps, boxes and poses of
 * those after it.
 */
#include "PartnerChoiceRoot.h"

#include "GameSprites.h"
#include "RootMovie.h"
#include "SandFallClip.h"
#include "WhirlClip.h"

namespace partnerChoice {

using kit::Mark;
using kit::Pose;

namespace {

// The values index both `LABELS` and `markers`, so the order here and in `LABELS` must stay the
// same.
enum Choice { Pimo, Tamrik, Vosari, Qingyu };
constexpr const char* LABELS[] = {"pimo", "tamrik", "vosari", "Qingyu"};

}  // namespace

PartnerChoiceRoot::PartnerChoiceRoot()
    : AssistRoot(206, {
          {"qingyuatm", 30, 3, 5, 0, 1000, 0, false},
          {"qingyu1atm", 20, 6, 4, 0, 1000, 0, true},
          {"vosariatm", 100, 3, 8, 0, 600, 1, false},
          {"tamrikatm", 20, 4, 0, 0, 500, 0, false},
          {"tamrik1atm", 60, 5, 0, 5, 0, 1, true},
          {"pimoatm", 70, 3, 0, -6, 600, 0, false},
      }) {
    // The sand and the whirl start from the opponent's position, 30 pixels above it, wherever the
    // partner stands. With gravity off they stay at that height.
    const kit::Launch overTarget{.x = kit::atTarget(0), .y = kit::atTarget(-30), .gravity = false};
    labels({{76, LABELS[Pimo]}, {84, LABELS[Tamrik]}, {126, LABELS[Vosari]}, {176, LABELS[Qingyu]}});
    // The markers are cleared before the watch starts, so an old choice cannot leak into the next
    // call.
    at(1, [this] { std::ranges::fill(markers, 0); }, skillInput.start());
    at(3, ctrl.effect.bisha(false));
    // Stopping here freezes the choice six frames before it is used; a key pressed from now on
    // changes nothing.
    at(17, skillInput.stop());
    at(19, ctrl.effect.endBisha());
    // All four checks sit on frame 23, and their order does not matter because `choose` leaves at
    // most one marker set. With `Tamrik` marked, playback jumps to frame 84 and skips the herald's
    // part; with none marked, no check passes and frame 24 follows. The marker used is put back to
    // 0.
    for (int which : {Vosari, Tamrik, Qingyu, Pimo})
        at(23, when([this, which] { return markers[which] == 1; }, ctrl.gotoAndPlay(LABELS[which]), [this, which] { markers[which] = 0; }));
    at(24, pair("pairA"));
    // The herald is placed by the opponent first and only then given speed, so the slide starts
    // from that spot. The `qingyuatm` box opens two frames later, at 27.
    at(25, ctrl.moveToTarget(-100, 0, false), ctrl.move(15, 0), ctrl.damping(0.5, 0), ctrl.effect.shadow(200, 200, 0));
    at(30, ctrl.effect.shine(), ctrl.effect.shine(0x1050C0));
    at(41, ctrl.effect.endShadow());
    // The second placement is closer, at 15 instead of 100, and comes one frame before
    // `qingyu1atm` opens at 56.
    at(55, ctrl.moveToTarget(15, 0, true));
    at(73, ctrl.endAct());
    at(75, ctrl.finish(false));
    at(83, ctrl.finish(true));
    at(84, pair("pairB"), skillInput.stop());
    // The sand is launched while the pour pose is held, from 92 to 118. `tamrikatm` and
    // `tamrik1atm` are opened by the clip, using the rows in this root's table.
    at(99, ctrl.addAttacker(kit::child<SandFallClip>("sand"), overTarget));
    at(125, ctrl.finish(false));
    at(126, pair("pairB"));
    // The whirl's own box opens on its frame 20, which falls near frame 168 here, as the stir pose
    // ends and before the finish at 175. A much later launch would put the gust after that finish.
    at(148, ctrl.addAttacker(kit::child<WhirlClip>("xuxi"), overTarget));
    at(175, ctrl.finish(true));
    // The lancer is set beside the opponent two frames before the rush begins, and the box at 179
    // opens once she is moving.
    at(176, pair("pairA"), ctrl.moveToTarget(50, 0, true));
    at(178, ctrl.move(8, 0));
    at(181, ctrl.damping(1, 0));
    at(204, ctrl.finish(true));

    hitBox("qingyuatm", 27, 34, {0, -110, 90, 110});
    hitBox("qingyu1atm", 56, 60, {0, -120, 100, 120});
    hitBox("pimoatm", 77, 80, {0, -150, 70, 150});
    // This is the second use of `qingyuatm`: the herald's slash at 27 to 34 shares it. A change to
    // its row in the table alters both attacks.
    hitBox("qingyuatm", 179, 196, {0, -110, 100, 110});

    // The herald, a swordswoman in a banner coat, who also plays the default part.
    Pose ready{.lean = 10, .armFront = {60, 40}, .armBack = {-30, 40}, .legFront = {30, 15}, .legBack = {-25, 10}, .weapon = 30};
    Pose slash{.lean = 30, .head = -5, .armFront = {100, -10}, .armBack = {-70, 30}, .legFront = {60, 30}, .legBack = {-50, 10},
               .weapon = -20, .cloak = 60, .face = kit::Expression::Fierce};
    Pose call{.lean = -10, .head = -15, .armFront = {160, 10}, .armBack = {-40, 30}, .legFront = {20, 10}, .legBack = {-20, 10},
              .weapon = 60, .glow = 1, .face = kit::Expression::Win};
    // The closing numbers, 2 and 75, are the frames this actor is drawn for. The five ranges on
    // this timeline do not overlap, so only one partner shows at a time.
    art.actor({{.body = kit::Body::athletic(),
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted},
                .hair = kit::Build::Hair::Ponytail,
                .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full, .belt = kit::Costume::Belt::Sash,
                            .collar = kit::Costume::Collar::High, .cape = 0.6, .boots = true},
                .weapon = kit::Build::Weapon::Blade, .weaponLength = 70},
               {.skin = 0xF0C8A0, .hair = 0x1A1A2A, .main = 0xC83030, .second = 0x302020, .trim = 0xF0D070, .weapon = 0xE0E8F0,
                .eye = 0x302010, .glow = 0xFFE080}},
              {{2, ready}, {3, call}, {19, call}, {23, ready}, {26, slash}, {34, slash}, {41, ready}, {55, ready}, {57, slash},
               {62, slash}, {70, ready}, {75, ready}},
              2, 75);
    // "pimo": a little monk who springs up under the opponent, staff first.
    Pose crouch{.lift = 12, .lean = 30, .armFront = {70, 70}, .armBack = {50, 80}, .legFront = {70, 100}, .legBack = {-30, 100}, .weapon = 80};
    // Upward is negative: lift goes from 12 in the crouch to -50 here within one frame, and
    // `pimoatm` opens on that same frame, 77.
    Pose spring{.lift = -50, .lean = -10, .head = -20, .armFront = {170, 10}, .armBack = {-60, 40}, .legFront = {30, 60}, .legBack = {-20, 20},
                .weapon = 0, .face = kit::Expression::Fierce};
    art.actor({{.body = kit::Body::small(),
                .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Thick},
                .hair = kit::Build::Hair::None,
                .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Short, .belt = kit::Costume::Belt::Rope,
                            .barefoot = true},
                .weapon = kit::Build::Weapon::Staff, .weaponLength = 60},
               {.skin = 0xE8B080, .hair = 0x201810, .main = 0xF0A020, .second = 0x804010, .trim = 0x602010, .weapon = 0x8A5A30,
                .eye = 0x201008, .glow = 0xFFC040}},
              {{76, crouch}, {77, spring}, {82, spring}, {83, crouch}}, 76, 83);
    // "tamrik": a heavy sand-shaman who pours the sand from his orb.
    Pose pour{.lean = 5, .head = 10, .armFront = {120, 30}, .armBack = {100, 40}, .legFront = {20, 10}, .legBack = {-20, 10}, .glow = 1,
              .open = 1};
    art.actor({{.body = kit::Body::heavy(),
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Long},
                .hair = kit::Build::Hair::Topknot,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Band,
                            .scarf = true},
                .weapon = kit::Build::Weapon::Orb, .weaponLength = 24},
               {.skin = 0xA06840, .hair = 0xE8E0D0, .main = 0xC8A050, .second = 0x7A5A30, .trim = 0x3A6A8A, .weapon = 0xE8C878,
                .eye = 0x302010, .glow = 0xF0D890}},
              {{84, Pose::stand()}, {92, pour}, {118, pour}, {125, Pose::stand()}}, 84, 125);
    // "vosari": a horned giant who stirs the whirl with his greatsword.
    Pose stir{.lean = 15, .armFront = {130, 40}, .armBack = {110, 50}, .legFront = {40, 20}, .legBack = {-30, 10}, .weapon = 40, .cloak = 40,
              .face = kit::Expression::Fierce};
    art.actor({{.body = kit::Body::giant(),
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick},
                .hair = kit::Build::Hair::Mane,
                .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Bare, .armour = kit::Costume::Armour::Plate,
                            .belt = kit::Costume::Belt::Band, .boots = true},
                .horns = kit::Build::Horns::Curved, .weapon = kit::Build::Weapon::Greatsword, .weaponLength = 120},
               {.skin = 0x8A90B8, .hair = 0x2A2040, .main = 0x403060, .second = 0x201830, .trim = 0xB8A0E0, .weapon = 0xC0C8E0,
                .eye = 0xD0B0FF, .glow = 0xB8A0E0, .metal = 0x707898}},
              {{126, Pose::stand()}, {140, stir}, {168, stir}, {175, Pose::stand()}}, 126, 175);
    // "Qingyu": a slender lancer who rushes through, spear levelled.
    Pose lunge{.lean = 45, .head = -10, .armFront = {90, 0}, .armBack = {70, 20}, .legFront = {70, 40}, .legBack = {-60, 10}, .weapon = 0,
               .cloak = 80, .face = kit::Expression::Fierce};
    art.actor({{.body = kit::Body::slender(),
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Plain},
                .hair = kit::Build::Hair::Braid,
                .costume = {.lower = kit::Costume::Lower::Skirt, .sleeves = kit::Costume::Sleeves::Short, .belt = kit::Costume::Belt::Sash,
                            .scarf = true, .boots = true},
                .weapon = kit::Build::Weapon::Spear, .weaponLength = 110},
               {.skin = 0xF4DCC8, .hair = 0x1A5A4A, .main = 0x30A080, .second = 0xE8F0E8, .trim = 0x206050, .weapon = 0xD8E0E8,
                .eye = 0x104030, .glow = 0x90F0D0}},
              {{176, Pose::stand()}, {178, lunge}, {196, lunge}, {204, Pose::stand()}}, 176, 205);
    art.mark({.kind = Mark::Kind::Ring, .from = 3, .to = 19, .x = 0, .y = -60, .size = 100, .color = 0xFFE080});
    art.mark({.kind = Mark::Kind::Slash, .from = 28, .to = 32, .x = 60, .y = -60, .size = 110, .color = 0xF0F4FF});
    art.mark({.kind = Mark::Kind::Wind, .from = 178, .to = 196, .x = -50, .y = -50, .size = 60, .color = 0x90F0D0});
}

qarn::GameSpritePtr PartnerChoiceRoot::ownSide() const {
    // Before a call has handed the assist its controller there is no side to read for.
    return kit::sprites::of(ownSide_);
}

// A name other than the four directions gives false without asking `keys`.
bool PartnerChoiceRoot::getControl(const std::string& direction) const {
    if (direction != "up" && direction != "down" && direction != "left" && direction != "right") return false;
    return keys.key(direction, 999);
}

// Runs while `skillInput` is on. A later direction overwrites an earlier one, so the order of the
// list is the priority: with down and left both held, `Tamrik` is marked first and then replaced
// by `Vosari`. When nothing is held the last choice stands, so a key tapped and let go early still
// counts.
void PartnerChoiceRoot::readInput() {
    const auto side = ownSide();
    // With no side there are no keys to ask; the markers keep what they held.
    if (!kit::sprites::sideId(side)) return;
    for (auto [direction, which] : {std::pair{"up", Pimo}, {"down", Tamrik}, {"left", Vosari}, {"right", Qingyu}})
        if (getControl(direction)) choose(which);
}

// Clearing all four first is what keeps at most one set, which the checks on frame 23 rely on.
// `which` must be a `Choice` value, since it is used directly as an index.
void PartnerChoiceRoot::choose(int which) {
    std::ranges::fill(markers, 0);
    markers[which] = 1;
}

// Builds a step and does nothing yet: both lambdas run when the timeline reaches the frame, so the
// owner is the one of that moment. Only the pointer `flag` is captured, so the text must outlive
// the step, as the string literals passed here do.
kit::Step PartnerChoiceRoot::pair(const char* flag) const {
    return kit::when([this] { return ctrl.ownerFighter.self.read("IS_GATE_FIGHTER").toBool(); },
                [this, flag] { ctrl.ownerFighter.self.put(flag, 1); });
}

}  // namespace partnerChoice

RT_MOVIE(kit::RootMovie<partnerChoice::PartnerChoiceRoot>)
