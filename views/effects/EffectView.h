#pragma once
// A one-shot picture of one effect record: plays the record's pre-rendered frames, one
// per effect tick, at a point of the stage, as drawn or mirrored, with the record's blend
// mode. Views are pooled per fight and handed out again once they have ended. Overlays,
// auras and steel-hit sparks derive from it and act on their target.
//
//   auto view = rt::make<EffectView>(record);
//   view->start(x, y, -1);                 // mirrored; plays the record's sound
//   layer->addChild(view->display);
//   view->renderAnimate();                 // once per effect tick, until it ends
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/EffectVO.h"
#include "interfaces/IGameSprite.h"
#include "rt/Bitmap.h"
#include "rt/Object.h"

namespace qarn {

class EffectView : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.views.effects::EffectView")

    // An end call; the same call registered twice runs once.
    using RemoveBack = std::shared_ptr<const std::function<void(EffectView&)>>;

    // The blend mode and the smoothing of the picture are taken now.
    explicit EffectView(EffectVOPtr data);

    const rt::BitmapPtr display;
    // Starts over at its end instead of ending.
    bool loopPlay = false;
    // Effect ticks left to hold a view that starts over at its end; -1 for no hold.
    int holdFrame = -1;
    bool isActive = true;
    const EffectVOPtr data;

    // Origin at (x, y), cursor at the first frame, drawn; the record's sound plays.
    virtual void start(double x = 0, double y = 0, int direct = 1);
    virtual void setTarget(const GameSpritePtr& v) { target_ = v; }
    GameSpritePtr target() const { return target_.lock(); }
    void setPos(double x, double y);
    // The frame step, once per pass of the controller.
    virtual void render() {}
    // The tick step: the next picture, or the end.
    void renderAnimate();
    // The next tick draws the frame of that index, or the frame after the one that bears
    // the label; a label no frame bears leaves the cursor where it is.
    void playFrom(int frame) { cursor_ = frame; }
    void playFrom(std::string_view label);
    // Called once, with the view, when it ends; dropped then.
    void addRemoveBack(const RemoveBack& back);
    // Ends the view: inactive, end calls run, picture off its parent.
    void remove();
    void destory();

    int cursor() const { return cursor_; }
    bool isDestroyed() const { return destroyed_; }

private:
    void drawFrame(int index);
    // Shows `picture` (or none), packing the one shown before.
    void showing(rt::BitmapDataPtr picture);

    std::weak_ptr<IGameSprite> target_;
    std::vector<RemoveBack> removeBacks_;
    bool destroyed_ = false;
    double originX_ = 0;
    double originY_ = 0;
    int cursor_ = 0;
    int rotation_ = 0;
    int direction_ = 1;
    // The record's frames and labels from the start to the end of the view.
    std::shared_ptr<const BitmapDataCacheList> frames_;
    std::shared_ptr<const FrameLabelMap> labels_;
};

using EffectViewPtr = std::shared_ptr<EffectView>;

}  // namespace qarn
