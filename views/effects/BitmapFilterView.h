#pragma once
// A copy of a game sprite drawn through a display filter (the glow of an armoured
// fighter), taking part in the fight as a sprite of no team so that it is moved and drawn
// with the sprites, behind them. It redraws a fighter only when the fighter's clip has
// moved on, any other sprite on every step, and stands where the sprite's display stands,
// pushed out by the filter's margin.
//
//   auto glow = rt::make<BitmapFilterView>(fighter, rt::make<rt::GlowFilter>(...), rt::Point{20, 20});
//   GameCtrl::I()->addGameSprite(0, glow, 0);
//   glow->render();                         // each logic step
#include <memory>
#include <optional>

#include "interfaces/IGameSprite.h"
#include "rt/Bitmap.h"
#include "rt/BitmapFilter.h"
#include "rt/Point.h"
#include "rt/Ref.h"

namespace qarn {

class FighterMain;

class BitmapFilterView : public IGameSprite {
public:
    RT_CLASS("net.korrin.game.qarn.views.effects::BitmapFilterView")

    BitmapFilterView(const GameSpritePtr& target, rt::FilterPtr filter,
                     std::optional<rt::Point> filterOffset = std::nullopt);

    // The sprite copied.
    GameSpritePtr target;

    // Filter and margin for the next redraw.
    void update(rt::FilterPtr filter, std::optional<rt::Point> filterOffset = std::nullopt);
    // The frame step: redraw when needed, then follow the target's display.
    void render() override;
    // With dispose the picture is released and the copy forgets everything; without, nothing.
    void destory(bool dispose = true) override;
    bool isDestoryed() const override { return destroyed_; }

    rt::Ref<rt::DisplayObject> getDisplay() const override { return picture_; }
    int direct() const override { return target ? target->direct() : 1; }
    void direct(int) override {}
    double x() const override { return picture_->x; }
    void x(double v) override { picture_->x = v; }
    double y() const override { return picture_->y; }
    void y(double v) override { picture_->y = v; }
    rt::Ref<TeamVO> team() const override { return nullptr; }
    void team(const std::shared_ptr<TeamVO>&) override {}
    void renderAnimate() override {}
    void hit(const std::shared_ptr<HitVO>&, const GameSpritePtr&) override {}
    void beHit(const std::shared_ptr<HitVO>&, std::optional<rt::Rectangle> = std::nullopt) override {}
    rt::Maybe<rt::Rectangle> getArea() override { return std::nullopt; }
    rt::Maybe<rt::Rectangle> getBodyArea() override { return std::nullopt; }
    std::vector<std::shared_ptr<HitVO>> getCurrentHits() override { return {}; }
    bool allowCrossMapXY() override { return true; }
    bool allowCrossMapBottom() override { return true; }
    bool getIsTouchSide() override { return false; }
    void setIsTouchSide(bool) override {}
    void setSpeedRate(double) override {}
    void setVolume(double) override {}

    // Times the target was drawn.
    int draws() const { return draws_; }

private:
    // The frame count of the fighter's clip; 0 without a clip wrapper.
    static int fighterFrame(const FighterMain& fighter);
    bool needsRedraw() const;
    void redraw();

    const rt::BitmapPtr picture_;
    rt::FilterPtr filter_;
    std::optional<rt::Point> filterOffset_;
    bool destroyed_ = false;
    int frameDrawn_ = -1;
    bool drawnOnce_ = false;
    rt::DisplayObjectPtr targetDisplay_;
    rt::Rectangle bounds_;
    std::weak_ptr<FighterMain> fighter_;
    int draws_ = 0;
};

using BitmapFilterViewPtr = std::shared_ptr<BitmapFilterView>;

}  // namespace qarn
