#pragma once
// The direction pad: a touch on it presses up or down above or below its dead centre and
// left or right beside it, both at once on the diagonals. A highlight shows at the edge of
// each pressed direction. With the follow flag (moveAble) a finger that slides more than
// 0.3 cm and leaves the picture drags it along, and one second after a release the picture
// goes back home; its dead centre then narrows to the middle fifth of its width.
//
//   auto arrow = ScreenPadUtils::getArrow(ScreenPadAsset::ARROW);
//   arrow->setKeyIds("up", "down", "left", "right");
//   stage->addChild(arrow->display);
//   arrow->onAdd();                        // the highlights go on above the picture
//   arrow->initArea();
//   arrow->touchDown(x, y);                // keyId is now [vertical, horizontal]
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mob/screenpad/ScreenPadBtnBase.h"
#include "rt/Listener.h"
#include "rt/Point.h"
#include "rt/Timer.h"

namespace qarn {

class ScreenPadArrow : public ScreenPadBtnBase {
public:
    RT_CLASS("net.korrin.game.qarn.mob.screenpad::ScreenPadArrow")

    // How long after a release a following pad goes home, in ms.
    static constexpr double RETURN_DELAY = 1000;
    // How far the finger travels (horizontal plus vertical) before the pad follows, in cm.
    static constexpr double FOLLOW_START_CM = 0.3;

    // The dead centre, as four edges in stage pixels.
    struct Zone {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Zone&) const = default;
    };

    explicit ScreenPadArrow(rt::BitmapPtr picture);
    ~ScreenPadArrow() override;

    void setKeyIds(std::string up, std::string down, std::string left, std::string right);
    // [up, down, left, right].
    std::vector<std::string> getAllKeyIds() const;
    // The same without the pressed vertical and horizontal keys.
    std::vector<std::string> getNotDownKeyIds() const;
    // No vertical and no horizontal key; both highlights hidden.
    void clearKey();

    void onAdd() override;
    void onRemove() override;
    // Also the dead centre (0.3 to 0.7 of the width and height), the home point, the
    // highlights' scale and opacity, and the return timer of a following pad.
    void initArea() override;
    // Also the dead centre, narrowed to 0.4 to 0.6 of the width.
    void updateBounds() override;

    // The pressed keys; empty for none.
    const std::string& downVertical() const { return downV_; }
    const std::string& downHorizontal() const { return downH_; }
    const Zone& zone() const { return zone_; }
    const rt::Point& home() const { return home_; }
    // The highlights of the left/right and of the up/down directions.
    const rt::BitmapPtr& horizontalLight() const { return lightH_; }
    const rt::BitmapPtr& verticalLight() const { return lightV_; }

protected:
    void onTouchDown(double x, double y) override;
    void onTouchUp() override;
    void downState() override;
    void upState() override;
    void onTouchMove(double x, double y) override;
    void moveState() override;

private:
    void setKeys(std::string vertical, std::string horizontal);
    void applyZones(double x, double y);
    void follow(double x, double y);
    void goHome();
    void makeLights();
    void hideLights();
    // Centres a highlight on a point.
    static void centre(rt::Bitmap& light, double x, double y);

    std::string up_ = "up", down_ = "down", left_ = "left", right_ = "right";
    std::string downV_, downH_;
    Zone zone_;
    rt::BitmapPtr lightH_, lightV_;
    rt::Point home_;
    rt::TimerPtr returnTimer_;
    rt::Listener onReturn_;
    std::optional<rt::Point> followStart_;
    bool following_ = false;
};

using ScreenPadArrowPtr = std::shared_ptr<ScreenPadArrow>;

}  // namespace qarn
