#pragma once
// The runtime's input: backends (window, headless, tools) push raw input here between
// frames, in stage (logical) coordinates, and it is delivered at the start of the next
// frame, in the order it arrived:
//   - keys go to the stage's focus object when that is on the stage, else to the stage,
//     and bubble to the stage; the phone's back key (Keyboard::BACK) is a key-down whose
//     default can be prevented, and `onBackKey` hears whether it was;
//   - pointer and touch input goes to the top-most visible object under the point that
//     takes pointer input (mouseEnabled, inside containers whose mouseChildren is set),
//     hit on its painted shape; nothing hit, or Stage::inputBlocked set, makes the stage
//     the target. Click fires when down and up land on one object, tap when a touch ends
//     on the object it began on; over and out when the object under the pointer changes,
//     also when the display list moves under a still pointer (checked once a frame);
//   - controllers, accelerometer samples, activate, deactivate and resize go to
//     GameInput, Accelerometer and the stage.
//
//   auto& input = runtime.service<rt::InputService>();
//   input.pushTouchBegin(0, 120, 80);
//   input.pushTouchEnd(0, 122, 81);
//   runtime.step();                         // touchBegin, touchEnd and touchTap now
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/Accelerometer.h"
#include "rt/DisplayObject.h"
#include "rt/GameInput.h"
#include "rt/GameInputDevice.h"
#include "rt/Runtime.h"

namespace rt {

class Stage;

class InputService : public Runtime::Service {
public:
    explicit InputService(Runtime& runtime);
    ~InputService() override;

    void pushKeyDown(unsigned keyCode, unsigned charCode = 0);
    void pushKeyUp(unsigned keyCode, unsigned charCode = 0);
    void pushPointerDown(double stageX, double stageY);
    void pushPointerUp(double stageX, double stageY);
    void pushPointerMove(double stageX, double stageY);
    // The pointer left the window: out of what it was over, and "mouseLeave" on the stage.
    void pushPointerLeave();
    void pushTouchBegin(int touchPointID, double stageX, double stageY);
    void pushTouchMove(int touchPointID, double stageX, double stageY);
    void pushTouchEnd(int touchPointID, double stageX, double stageY);
    void pushDeviceAdded(GameInputDevicePtr device);
    void pushDeviceRemoved(std::string deviceId);
    void pushDeviceUnusable(GameInputDevicePtr device);
    // A reading of one control of a connected controller (ignored for unknown devices).
    void pushControlValue(std::string deviceId, int index, double value);
    // Acceleration in g along the device's axes.
    void pushAcceleration(double x, double y, double z);
    void pushActivate();
    void pushDeactivate();
    // The device's full-screen (window) size changed.
    void pushResize(int fullScreenWidth, int fullScreenHeight);

    const std::shared_ptr<GameInput>& gameInput() const { return gameInput_; }
    const std::shared_ptr<Accelerometer>& accelerometer() const { return accelerometer_; }

    // Called after each back-key key-down has been sent, with whether a handler prevented
    // its default action (the phone closes the app when none did).
    std::function<void(bool prevented)> onBackKey;

    // The object that takes pointer input at a stage point: the top-most visible object
    // hit on its shape, skipping objects that are not mouseEnabled and the children of
    // containers without mouseChildren (the container takes their hits). The stage when
    // nothing is hit or while the stage blocks input.
    static DisplayObjectPtr targetAt(const std::shared_ptr<Stage>& stage, double stageX, double stageY);

    // Delivers everything queued so far (the runtime calls it at the start of a frame).
    void deliver();

private:
    struct Raw {
        enum class Kind {
            KeyDown, KeyUp, PointerDown, PointerUp, PointerMove, PointerLeave, TouchBegin, TouchMove, TouchEnd,
            DeviceAdded, DeviceRemoved, DeviceUnusable, ControlValue, Acceleration, Activate, Deactivate, Resize
        } kind = Kind::KeyDown;
        unsigned keyCode = 0;
        unsigned charCode = 0;
        int id = 0;  // touch point id, control index
        double x = 0, y = 0, z = 0;
        GameInputDevicePtr device = nullptr;
        std::string deviceId = {};
    };

    void push(Raw raw);
    void handle(const Raw& raw);
    void sendKey(const Raw& raw);
    void sendPointer(const Raw& raw);
    void sendTouch(const Raw& raw);
    // Sends out, roll-out, over and roll-over as the pointer goes from the object it was
    // over to `now` (none: off the stage).
    void updateOver(const DisplayObjectPtr& now, double x, double y);

    Runtime& runtime_;
    int workKey_;
    std::vector<Raw> queue_;
    std::shared_ptr<GameInput> gameInput_;
    std::shared_ptr<Accelerometer> accelerometer_;

    bool buttonDown_ = false;
    bool pointerInside_ = false;
    Point pointer_;
    std::weak_ptr<DisplayObject> over_;
    std::weak_ptr<DisplayObject> pressed_;
    struct Touch {
        std::weak_ptr<DisplayObject> began;
        bool primary;
    };
    std::map<int, Touch> touches_;
};

}  // namespace rt
