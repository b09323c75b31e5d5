// The figure honours its body type and placement, chooses the face its pose asks for and
// draws the same commands every time; the stock poses fill a clip's engine labels. The
// parts sheet (kit_sheets/parts.png) shows every body type, costume, hair, headgear,
// weapon and expression the kit draws, to look at.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ContactSheet.h"
#include "DrawnClip.h"
#include "FacePicture.h"
#include "Figure.h"
#include "Mark.h"
#include "KitRuntime.h"
#include "PoseSet.h"
#include "rt/Bitmap.h"

namespace {

using kit::Body;
using kit::Build;
using kit::Costume;
using kit::Expression;
using kit::Figure;
using kit::Pose;

// Crown to soles of a figure standing upright with straight legs.
double standingHeight(const Figure& f, const kit::Place& place = {}) {
    // All four limbs are zeroed here so that no bent knee or spread leg takes anything off the
    // height; a stance with bent legs would measure less than the height its body type names.
    Pose upright{.armFront = {0, 0}, .armBack = {0, 0}, .legFront = {0, 0}, .legBack = {0, 0}};
    return f.bodyBounds(upright, place).height;
}

TEST(FigureTest, BodyTypesAndPlacementsSetTheSize) {
    struct Case {
        const char* name;
        Body body;
    };
    // The last case sets its own proportions, a larger head and shorter legs, to show that these
    // shift the parts within the body and leave the total at the 140 asked for.
    const Case cases[] = {{"average", Body::average()}, {"small", Body::small()}, {"giant", Body::giant()},
                          {"heavy", Body::heavy()},     {"own", {.height = 140, .head = 1.3, .legs = 0.7}}};
    for (const auto& c : cases) {
        Figure f({.body = c.body}, {});
        // The allowance grows with the scale: 0.5 at plain size, 0.5 * 1.5 = 0.75 when placed at
        // 1.5. The own body of 140 must then stand 210 high, give or take 0.75.
        EXPECT_NEAR(standingHeight(f), c.body.height, 0.5) << c.name;
        EXPECT_NEAR(standingHeight(f, {.scale = 1.5}), c.body.height * 1.5, 0.75) << c.name << " placed at 1.5";
        // Facing turns the figure about its own x and not about the clip's origin. If the plain
        // box had its centre at 103, the mirrored one would have to have it at 97, since 97 - 100
        // is -(103 - 100).
        auto mirrored = f.bodyBounds(Pose::stand(), {.x = 100, .facing = -1});
        auto plain = f.bodyBounds(Pose::stand(), {.x = 100});
        EXPECT_NEAR(mirrored.x + mirrored.width / 2 - 100, -(plain.x + plain.width / 2 - 100), 0.01) << c.name;
    }
    Figure giant({.body = Body::giant()}, {}), small({.body = Body::small()}, {}), heavy({.body = Body::heavy()}, {});
    Figure average({}, {});
    EXPECT_GT(giant.measures().shoulderW, average.measures().shoulderW * 1.6);
    EXPECT_GT(heavy.measures().armW, average.measures().armW * 1.3) << "bulk thickens the limbs at the same height";
    EXPECT_GT(small.headRadius() / 78, average.headRadius() / 110) << "a small body has the larger head for its size";
}

// A clip whose figure is placed at twice its size: its body and strike boxes grow with it.
struct BigBoxer : kit::DrawnClip {
    RT_CLASS("kit.test::BigBoxer")
    BigBoxer() : DrawnClip(10) {
        // Both keys hold the same stance, so the body box does not depend on the frame chosen
        // between 2 and 10. The scale of 2 is given to the actor alone; the strike below is
        // written in unscaled units, and 20 by 10 must come out as 40 by 20.
        art.actor({{.body = Body::giant()}, {}}, {{2, Pose::stand()}, {10, Pose::stand()}}, 2, 10, {.x = 0, .y = 0, .scale = 2});
        strike("k1", 4, 6, 20, 10);
        bodyBox(2, 10);
    }
};

TEST(FigureTest, APlacedGiantHasABodyAndHitBoxesOfItsSize) {
    kitRuntime();
    auto clip = rt::make<BigBoxer>();
    // Frame 5 lies inside both the strike's 4 to 6 and the body's 2 to 10. The test needs both
    // children present at once, so a change to either range has to keep a frame they share.
    clip->gotoAndStop(5);
    auto body = clip->getChildByName("bdmn")->getBounds(clip.get());
    // The bounds are taken in the clip's own coordinates, so the placement's scale counts. The
    // height has a leave of 4, while the lower edge is held to 0.5 of the ground at y 0, because
    // scaling must not lift or sink the feet.
    EXPECT_NEAR(body.height, Body::giant().height * 2, 4);
    EXPECT_NEAR(body.bottom(), 0, 0.5);
    auto hit = clip->getChildByName("k1")->getBounds(clip.get());
    EXPECT_NEAR(hit.width, 40, 0.01);
    EXPECT_NEAR(hit.height, 20, 0.01);
}

// A clip that holds a pose from frame 5 on, with a spark on frames 8 and 9.
struct Holder : kit::DrawnClip {
    RT_CLASS("kit.test::Holder")
    Holder() : DrawnClip(12) {
        // The actor's range starts at 2, which leaves frame 1 with nothing to draw. From the key
        // on 5 no other follows, so the guard is held to 12 and frames 5 to 7 show one picture
        // until the mark begins on 8.
        art.actor({{}, {}}, {{2, Pose::stand()}, {5, Pose::guard()}}, 2, 12);
        art.mark({.kind = kit::Mark::Kind::Spark, .from = 8, .to = 9});
    }
};

TEST(FigureTest, AHeldPoseIsNotDrawnAgainButAChangeIs) {
    kitRuntime();
    auto clip = rt::make<Holder>();
    clip->gotoAndStop(5);
    // The version stands for the last drawing made: an unchanged number across 6 and 7 means the
    // commands were not issued again, which a comparison of the pictures could not tell.
    const auto held = clip->graphics.version();
    clip->gotoAndStop(6);
    clip->gotoAndStop(7);
    EXPECT_EQ(clip->graphics.version(), held) << "the same picture is kept, not rasterised again";
    clip->gotoAndStop(8);
    EXPECT_NE(clip->graphics.version(), held) << "a mark shows";
    const auto marked = clip->graphics.version();
    // Frame 3 comes before the guard's key on 5 and before the mark's start on 8, so both the pose
    // and the mark differ from what frame 8 left behind. Going backwards must redraw just as
    // playing on does.
    clip->gotoAndStop(3);
    EXPECT_NE(clip->graphics.version(), marked) << "another pose";
    clip->gotoAndStop(1);
    EXPECT_TRUE(clip->graphics.empty()) << "the rest frame";
    clip->gotoAndStop(6);
    EXPECT_FALSE(clip->graphics.empty()) << "drawn again after the rest frame cleared it";
}

TEST(FigureTest, LyingAndKneelingFiguresRestOnTheGround) {
    kit::PoseSet poses({});
    Figure f({}, {});
    for (const Pose& p : {poses.lying(), poses.lose(), poses.crouch()}) {
        auto s = f.skeleton(p);
        auto box = f.bodyBounds(p);
        // Here y grows downwards and the ground is 0, so a box bottom of 0 means the figure
        // neither floats nor sinks, whichever part of the body is the lowest in that pose.
        EXPECT_NEAR(box.bottom(), 0, 0.01);
        EXPECT_LT(box.height, 100) << "lower than standing";
        // The index is the joint's enum value. The weapon tip is exempt, so the rule binds the
        // body alone, and a joint may lie up to 2 units under the ground line.
        for (size_t j = 0; j < s.size(); ++j)
            if (Figure::Joint(j) != Figure::Joint::WeaponTip) EXPECT_LT(s[j].y, 2) << "joint " << j << " sinks into the ground";
    }
    auto lying = f.bodyBounds(poses.lying());
    EXPECT_GT(lying.width, lying.height * 2) << "lying flat";
}

// The drawing commands of a graphics, written out: fills, lines and path points.
std::string commands(const rt::Graphics& g) {
    std::string out;
    for (const auto& path : g.paths()) {
        // Two drawings count as equal when these fields agree: fill kind, fill colour, the
        // gradient's first colour (0 without a gradient) and line thickness, then the path points.
        // A difference in a later gradient colour would not show, so a test that depends on one
        // needs it added here.
        out += std::to_string(int(path.fill.kind)) + ":" + std::to_string(path.fill.color) + ":" +
               std::to_string(path.fill.gradient.colors.empty() ? 0 : path.fill.gradient.colors[0]) + ":" +
               std::to_string(path.line.thickness) + "|";
        for (const auto& c : path.commands) out += std::to_string(int(c.op)) + "," + std::to_string(c.x) + "," + std::to_string(c.y) + ";";
        out += "\n";
    }
    return out;
}

TEST(FigureTest, TheSamePoseDrawsTheSameAndEachExpressionItsOwnFace) {
    Figure f({.face = {.eyes = kit::Face::Eyes::Round}, .hair = Build::Hair::Ponytail}, {});
    rt::Graphics a, b;
    // Both the pose set and the canvas are made afresh for the second painting, so a pose that
    // varied from one set to the next would fail the comparison as surely as uneven drawing.
    f.paint(a, kit::PoseSet({}).stand());
    f.paint(b, kit::PoseSet({}).stand());
    EXPECT_EQ(commands(a), commands(b)) << "drawing is deterministic";
    std::map<Expression, std::string> faces;
    for (Expression e : {Expression::Neutral, Expression::Fierce, Expression::Hurt, Expression::Win, Expression::Lose}) {
        // The stance is the same for all five and the face alone is changed, so a difference in
        // the commands can come from nothing but the expression.
        Pose p = Pose::stand();
        p.face = e;
        rt::Graphics g;
        f.paint(g, p);
        faces[e] = commands(g);
    }
    // Starting j after i compares each pair once, ten pairs for five faces, and never a face with
    // itself.
    for (auto i = faces.begin(); i != faces.end(); ++i)
        for (auto j = std::next(i); j != faces.end(); ++j)
            EXPECT_NE(i->second, j->second) << int(i->first) << " and " << int(j->first) << " look alike";
}

// The stock poses of a clip's labels carry the faces of the moments they show.
struct Stocked : kit::DrawnClip {
    RT_CLASS("kit.test::Stocked")
    Stocked() : DrawnClip(60) {
        // A label's frames run up to the next label: 1 to 9, 10 to 19, 20 to 24, 25 to 29, 30 to
        // 39, 40 to 49 and 50 to 60. The frame numbers in the test below are picked from these
        // spans, so moving a label means moving them too.
        labels({{1, "站立"}, {10, "走"}, {20, "被打"}, {25, "击飞_倒"}, {30, "胜利"}, {40, "我的招"}, {50, "失败"}});
        art.actor({{.weapon = Build::Weapon::Blade}, {}}, {{40, Pose::crouch()}}, 1);
        kit::PoseSet poses({.weapon = Build::Weapon::Blade});
        // The override goes in before the set is handed to stockPoses, so that this label is
        // filled with the guard in place of the stock defeat.
        poses.set("失败", {{Pose::guard()}});
        stockPoses(poses);
    }
    // Reads the pose straight from the first actor's track, so the test can ask for any frame
    // without moving the clip or drawing it.
    Pose at(int f) { return art.track(0).at(f); }
};

TEST(FigureTest, StockPosesFillTheEngineLabelsWithTheirFacesAndLeaveTheFightersOwnFrames) {
    kitRuntime();
    auto clip = rt::make<Stocked>();
    EXPECT_EQ(clip->at(21).face, Expression::Hurt);
    EXPECT_EQ(clip->at(27).face, Expression::Lose);
    EXPECT_EQ(clip->at(38).face, Expression::Win);
    EXPECT_EQ(clip->at(5).face, Expression::Neutral);
    // The lean serves as the mark by which a pose is recognised: the crouch was keyed on 40 by the
    // clip itself, and the guard reached 55 through the overridden label that starts on 50.
    EXPECT_EQ(clip->at(40).lean, Pose::crouch().lean) << "a frame of the fighter's own move keeps its key";
    EXPECT_EQ(clip->at(55).lean, Pose::guard().lean) << "an overridden label shows the fighter's own motion";
    // The walk is a cycle: its frames move, and its last frame leads back to its first.
    const Pose first = clip->at(10), mid = clip->at(14), last = clip->at(19);
    EXPECT_NE(first.legFront.upper, mid.legFront.upper);
    // The last frame need not equal the first; it has to be nearer to it than the middle of the
    // walk is, so that the jump from 19 back to 10 stays small.
    EXPECT_LT(std::abs(last.legFront.upper - first.legFront.upper), std::abs(mid.legFront.upper - first.legFront.upper));
}

TEST(FigureTest, PortraitsDifferByKindAndEveryKindIsDrawn) {
    Figure f({.hair = Build::Hair::Spiky, .weapon = Build::Weapon::Blade}, {.main = 0x7A4A26, .glow = 0xFFB040});
    std::vector<std::string> seen;
    for (auto kind : {Figure::Portrait::Select, Figure::Portrait::Bar, Figure::Portrait::Win, Figure::Portrait::Super,
                      Figure::Portrait::Lose}) {
        rt::Graphics g;
        f.paintPortrait(g, 120, 100, kind);
        // A single empty picture would still differ from the other four and pass the comparison
        // below, so the number of paths is checked as well.
        EXPECT_GT(g.paths().size(), 20u);
        for (const auto& other : seen) EXPECT_NE(other, commands(g)) << int(kind);
        seen.push_back(commands(g));
    }
}

// Nothing is expected of the picture here: the sheet is made to be looked at, and a new part shows
// up on it once it is added to the lists below.
TEST(FigureTest, PartsSheet) {
    kitRuntime();
    using H = Build::Hair;
    using G = Build::Headgear;
    using W = Build::Weapon;
    using L = Costume::Lower;
    const kit::Palette pal{.skin = 0xE8B890, .hair = 0x5A3020, .main = 0x3A6AB0, .second = 0x2A3050, .trim = 0xE0B040};
    std::vector<Build> builds;
    for (Body b : {Body::average(), Body::slender(), Body::athletic(), Body::brawny(), Body::heavy(), Body::giant(), Body::small(),
                   Body::squat(), Body::beast()})
        builds.push_back({.body = b});
    for (H h : {H::None, H::Short, H::Spiky, H::Long, H::Topknot, H::Ponytail, H::Mohawk, H::Mane, H::Braid, H::Buns})
        builds.push_back({.hair = h});
    for (G g : {G::Hood, G::Cowl, G::Helmet, G::Hat, G::Band, G::Crown}) builds.push_back({.headgear = g});
    for (L l : {L::Shorts, L::Skirt, L::Robe, L::Coat, L::Hakama})
        builds.push_back({.costume = {.lower = l, .sleeves = l == L::Robe ? Costume::Sleeves::Wide : Costume::Sleeves::Full}});
    builds.push_back({.costume = {.sleeves = Costume::Sleeves::Bare, .armour = Costume::Armour::Plate, .boots = true}, .shield = true});
    builds.push_back({.costume = {.armour = Costume::Armour::Light, .collar = Costume::Collar::Fur, .cape = 0.6}});
    builds.push_back({.costume = {.collar = Costume::Collar::High, .scarf = true, .gloves = true}});
    builds.push_back({.body = Body::beast(), .face = {.muzzle = true, .fangs = true}, .costume = {.stripes = true},
                      .ears = Build::Ears::Round, .tail = Build::Tail::Cat});
    builds.push_back({.ears = Build::Ears::Bat, .wings = Build::Wings::Bat});
    builds.push_back({.ears = Build::Ears::Pointed, .horns = Build::Horns::Long, .tail = Build::Tail::Lizard, .wings = Build::Wings::Feather});
    builds.push_back({.ears = Build::Ears::Cat, .horns = Build::Horns::Curved, .tail = Build::Tail::Bushy});
    for (W w : {W::Blade, W::Staff, W::Claws, W::Hammer, W::Orb, W::Daggers, W::Spear, W::Axe, W::Greatsword, W::Scythe, W::Fan,
                W::Bow})
        builds.push_back({.weapon = w, .weaponLength = w == W::Claws ? 16.0 : w == W::Daggers ? 26.0 : 60.0});
    const int columns = 10;
    Build hero{.body = Body::athletic(), .hair = H::Spiky, .costume = {.belt = Costume::Belt::Sash, .cape = 0.45},
               .weapon = W::Blade, .weaponLength = 52};
    kit::PoseSet poses(hero);
    // Rounds up to whole rows: the 49 builds give (49 + 9) / 10 = 5 rows, and the 16 marks give 2.
    auto rowsOf = [](size_t n) { return int(n + columns - 1) / columns; };
    using M = kit::Mark::Kind;
    const M marks[] = {M::Slash, M::Blast, M::Bolt, M::Ring, M::Crack, M::Aura, M::Flame, M::Orb, M::Rock,
                       M::Wind, M::Splash, M::Shards, M::Smoke, M::Spark, M::Petals, M::Shadow};
    // The row count mirrors the blocks drawn below: builds, stock labels, one row for the five
    // portraits, marks. A further block needs its rows added here as well.
    testsupport::ContactSheet sheet(columns, rowsOf(builds.size()) + rowsOf(poses.labels().size()) + 1 + rowsOf(std::size(marks)),
                                    150, 210);
    int n = 0;
    for (const auto& b : builds) {
        Figure f(b, pal);
        // The stance comes from a pose set made for this very build, so it can suit the weapon the
        // build carries.
        sheet.figure(n++, f, kit::PoseSet(b).stand());
    }
    // One figure through its stock labels, then its faces in every expression.
    n = (n + columns - 1) / columns * columns;
    Figure f(hero, pal);
    for (const auto& label : poses.labels()) {
        const auto& m = poses.motion(label);
        // The middle key stands for the whole motion: index 2 of four keys, index 0 of a single
        // one. A motion without keys would have nothing to show here.
        sheet.figure(n++, f, m.keys[m.keys.size() / 2]);
    }
    // Moves on to the start of the next row, 49 becoming 50, and stays put when the row is already
    // full. This is the same rounding as in rowsOf, which keeps the blocks within the rows
    // reserved.
    n = (n + columns - 1) / columns * columns;
    for (auto kind : {Figure::Portrait::Select, Figure::Portrait::Bar, Figure::Portrait::Win, Figure::Portrait::Super,
                      Figure::Portrait::Lose})
        sheet.object(n++, rt::Bitmap(std::make_shared<kit::FacePicture>(f, kind, 140, 120)), 5, 40);
    // Every effect mark a third of the way through its frames.
    n = (n + columns - 1) / columns * columns;
    for (M kind : marks)
        sheet.cell(n++, [&](rt::Graphics& g) {
            // All kinds get the same size, colour, start and end point, so the cells differ by
            // kind alone.
            kit::Mark{.kind = kind, .from = 1, .to = 12, .x = 75, .y = 120, .size = 50, .color = 0x60B0FF, .toX = 130, .toY = 60}
                .paint(g, 4);
        });
    sheet.write("parts.png");
}

}  // namespace
