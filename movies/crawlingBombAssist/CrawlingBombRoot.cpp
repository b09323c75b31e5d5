/*
 * Plays a long wind-up and then leaves the attack to a separate clip. The super screen holds from
 * frame 2 to 277 and the crawler is added at 316. The attack table gives the figures for the two
 * hit boxes that CrawlerClip opens, so the ids must be the same in both places.
 */
#include "CrawlingBombRoot.h"

#include "CrawlerClip.h"
#include "RootMovie.h"

namespace crawlingBomb {

using kit::Mark;
using kit::Pose;

CrawlingBombRoot::CrawlingBombRoot()
    : AssistRoot(330, {
          {"movemc", 0, 10, 8, 0, 2000, 0, false},
          {"boom", 99999, 7, 20, -10, 2000, 1, false},
      }) {
    // Placed at 55, close to the 50 at which the held bomb is drawn, so that the one seems to
    // become the other.
    const kit::Child crawler = kit::child<CrawlerClip>("发射").at(55, 0);
    at(2, ctrl.effect.bisha(true));
    at(277, ctrl.effect.endBisha());
    // The held Orb mark ends at 315, one frame earlier, so the two bombs do not show together. The
    // crawler counts its own frames: its burst opens at its frame 224, while this timeline has
    // only 14 frames left.
    at(316, ctrl.addAttacker(crawler));

    // Kneeling over the bomb in his hands, he winds its key turn after turn.
    Pose kneel{.lift = 22, .lean = 25, .head = 10, .armFront = {70, 60}, .armBack = {50, 70}, .legFront = {80, 110}, .legBack = {-20, 120}};
    Pose wind{.lift = 22, .lean = 25, .head = 10, .armFront = {40, 90}, .armBack = {80, 40}, .legFront = {80, 110}, .legBack = {-20, 120}};
    Pose setDown{.lift = 30, .lean = 45, .head = 15, .armFront = {95, 10}, .armBack = {85, 20}, .legFront = {90, 110}, .legBack = {-10, 120}, .open = 1};
    Pose duck{.lift = 10, .lean = -10, .head = -20, .armFront = {150, 100}, .armBack = {140, 110}, .legFront = {40, 60}, .legBack = {-30, 50}, .face = kit::Expression::Fierce};
    kit::PoseTrack track{{2, Pose::stand()}, {12, kneel}};
    // Each turn takes 16 frames, with wind and kneel keyed eight apart. The last pass has f = 260
    // and sets its second key at 268, before the kneel at 290; a higher bound must not run past
    // that key.
    for (int f = 20; f <= 268; f += 16) track.key(f, wind).key(f + 8, kneel);
    track.key(290, kneel).key(312, setDown).key(318, setDown).key(324, duck).key(329, duck);
    art.actor({{.body = kit::Body::squat(),
                .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Moustache, .cover = kit::Face::Cover::Visor},
                .hair = kit::Build::Hair::None,
                .headgear = kit::Build::Headgear::Helmet,
                .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full, .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Hammer, .weaponLength = 34},
               {.skin = 0xD8A070, .hair = 0x4A3A2A, .main = 0x5A6A3A, .second = 0x3A3A2A, .trim = 0xC89040, .weapon = 0x8A7A6A,
                .eye = 0xFF9020, .glow = 0xFFC040, .metal = 0xB08830, .leather = 0x4A3020}},
              track);
    // The bomb in his hands while he winds it, its fuse smoking.
    art.mark({.kind = Mark::Kind::Orb, .from = 12, .to = 315, .x = 50, .y = -24, .size = 16, .color = 0xB08830});
    for (int f = 20; f <= 300; f += 16)
        art.mark({.kind = Mark::Kind::Spark, .from = f, .to = f + 6, .x = 44, .y = -44, .size = 14, .color = 0xFFD040});
    // The glow ends at 276, one frame before the super screen closes.
    art.underMark({.kind = Mark::Kind::Aura, .from = 2, .to = 276, .x = 0, .y = -40, .size = 60, .color = 0xFFC040});
}

}  // namespace crawlingBomb

RT_MOVIE(kit::RootMovie<crawlingBomb::CrawlingBombRoot>)
