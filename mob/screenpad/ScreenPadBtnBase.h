#pragma once
// One on-screen touch control: a picture placed straight on the display root in device
// pixels, the key it presses, and the area that counts as it (the picture at rest grown by
// a margin). The pads own the touches: they ask `checkArea` and call `touchDown`,
// `touchMove` and `touchUP`, which keep the pressed flag and run the subclass hooks; the
// button itself reads no touch events.
//
//   auto attack = ScreenPadUtils::getButton(ScreenPadAsset::ATTACK);
//   attack->keyId = "attack";
//   stage->addChild(attack->display);
//   attack->onAdd();
//   attack->initArea();
//   if (attack->checkArea(x, y)) attack->touchDown(x, y);
//   for (auto& key : attack->downKeys()) pad.press(key);
#include <memory>
#include <string>
#include <vector>

#include "rt/Bitmap.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"

namespace qarn {

class ScreenPadBtnBase : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.screenpad::ScreenPadBtnBase")

    explicit ScreenPadBtnBase(rt::BitmapPtr picture);

    // Whether the control follows the finger (only the direction pad does).
    bool moveAble = false;
    // The picture; its position, scale, opacity and visibility are the control's look.
    const rt::BitmapPtr display;
    // What the control presses: a key name ("attack", "back" ...), also its name in a
    // saved layout; the direction pad's is "arrow" until its first press and then the
    // pair [vertical key, horizontal key], each a name or null.
    rt::Value keyId;
    // Pixels around the picture that still count as the control.
    double areaAdd = 0;

    // The rest scale becomes the picture's current horizontal scale.
    void init();
    // Rest scale `v`; the picture takes it on both axes.
    void setScale(double v);
    bool isDown() const { return pressed_; }
    // Usable and visible, or neither.
    void setVisible(bool v);
    bool usable() const { return usable_; }
    // Called by a pad right after it put the picture on the display root and right after
    // it took it off.
    virtual void onAdd() {}
    virtual void onRemove() {}
    // Rest rectangle := the picture's rectangle now; hit area := it grown by areaAdd on
    // every side.
    virtual void initArea();
    // Rest rectangle := the picture's rectangle now; the hit area stays.
    virtual void updateBounds();
    // Inside the hit area (left and top edges in, right and bottom out); false while not
    // usable.
    bool checkArea(double x, double y) const;
    // Pressed, then onTouchDown and the down look; nothing when already pressed.
    void touchDown(double x, double y);
    // onTouchMove and the move look, pressed or not (the hooks check).
    void touchMove(double x, double y);
    // Released, then onTouchUp and the up look; nothing when not pressed.
    void touchUP();
    // Moves the picture to {x, y} and makes `scale` the rest scale; fields that are no
    // numbers, and a missing record, change nothing.
    void setPosData(const rt::ObjectPtr& data);
    // {x, y, scale}: the picture's place and horizontal scale.
    rt::ObjectPtr getPosData() const;

    // The keys the control presses now: none while released, else the names in keyId.
    std::vector<std::string> downKeys() const;

    double restScale() const { return restScale_; }
    const rt::Rectangle& restRect() const { return rest_; }
    const rt::Rectangle& hitArea() const { return hit_; }

protected:
    virtual void onTouchDown(double, double) {}
    virtual void onTouchUp() {}
    virtual void downState() {}
    // Back to the rest scale and the rest rectangle's place.
    virtual void upState();
    virtual void onTouchMove(double, double) {}
    virtual void moveState() {}

    rt::Rectangle pictureRect() const;

    double restScale_ = 1;
    rt::Rectangle rest_;
    rt::Rectangle hit_;

private:
    bool pressed_ = false;
    bool usable_ = true;
};

using ScreenPadBtnBasePtr = std::shared_ptr<ScreenPadBtnBase>;

}  // namespace qarn
