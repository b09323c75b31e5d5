#pragma once
// One side's gauge block over a "qbar_mc" clip: the super gauge (`qi` in three levels of
// 100) easing towards the fighter's value, the assist gauge (`fzqi` of 100) and the ready
// mark, which shows and animates while the assist can be called, over the assist's face. The block fades in and
// out on its own timeline, stepped on the HUD's animation ticks.
//
//   QiBar gauge(blockClip);
//   gauge.setFighter(fighter, assist);
//   gauge.render();          // every frame
//   gauge.renderAnimate();   // every animation tick
#include <memory>

#include "fighter/FighterMain.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Bitmap.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "ui/fight/InsBar.h"
#include "ui/fight/InsFzBar.h"

namespace qarn {

class QiBar {
public:
    explicit QiBar(rt::MovieClipPtr mc);

    // The assist may be none.
    void setFighter(const FighterMainPtr& fighter, const BaseGameSpritePtr& assist);
    void setDirect(int direct);
    void render();
    void renderAnimate();
    void fadIn(bool animate = true);
    void fadOut(bool animate = true);
    // The block keeps its facing: player 2's mirrored block stays mirrored.
    void setPosAndScale(double x, double y, double scale);
    void destory();

    const rt::MovieClipPtr& ui() const { return mc_; }
    // Bitmap mode: the picture of the assist's face; none before setFighter.
    const rt::BitmapPtr& faceSnapshot() const { return faceSnapshot_; }
    const InsBar& bar() const { return *bar_; }
    const InsFzBar& fzBar() const { return *fzBar_; }
    bool fadedIn() const { return fadIn_; }

private:
    void cacheFace(bool on);

    rt::MovieClipPtr mc_;
    FighterMainPtr fighter_;
    std::unique_ptr<InsBar> bar_;
    std::unique_ptr<InsFzBar> fzBar_;
    rt::DisplayObjectPtr readymc_;
    rt::ContainerPtr facemc_;
    // Bitmap mode: the assist's face drawn once per round.
    rt::BitmapPtr faceSnapshot_;
    // Where the face's picture goes in the block.
    rt::Point faceAt_;
    bool fadIn_ = false;
    bool stepping_ = false;
    rt::Listener onComplete_;
};

}  // namespace qarn
