/*
 * Derives the whole timeline from the release frame, so both finishers share one script.
 */
#include "FinisherScene.h"

#include "rt/Sprite.h"

namespace cloneSummonFighter {

FinisherScene::FinisherScene(int release, uint32_t veil) : CutScene(release + 7) {
    const int last = release + 7;
    place(1, last, "veil", [veil] {
        auto s = rt::make<rt::Sprite>();
        s->graphics.beginFill(veil, 0.7);
        s->graphics.drawRect(0, 0, 800, 600);
        s->graphics.endFill();
        return s;
    });
    at(1, lowerRate(), [this] { x = 0, y = 0; });
    during(2, 7, endShake(), holdFight());
    // A release of 100 holds frames 8 to 99, resumes on 100 and ends on 107.
    during(8, release - 1, holdFight());
    at(release, releaseFight());
    at(last, restoreRate(), [this] { stop(); });
}

}  // namespace cloneSummonFighter
