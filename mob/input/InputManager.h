#pragma once
// The phone's six input devices, made once and kept for the life of the app: the two
// touch devices the pads write into, the two gamepad devices and the two LAN devices;
// and three keyboard devices for a device that has a keyboard.
// The platform layer hands them to the input facade by input type and switches them
// between ordinary play and a LAN match; the LAN devices start switched off.
//
//   qarn::InputManager::I()->screen_p1->setDown("jump", true);
#include <memory>

#include "input/GameKeyInput.h"
#include "mob/input/GameJoystickInput.h"
#include "mob/input/GameSocketInput.h"
#include "mob/input/ScreenPadInput.h"
#include "rt/Object.h"

namespace qarn {

class InputManager : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.input::InputManager")

    // Made on first use.
    static const std::shared_ptr<InputManager>& I();

    // "MENU": the fight pad's select and back and the select-screen pad's back.
    const std::shared_ptr<ScreenPadInput> screen_menu = rt::make<ScreenPadInput>();
    // "P1": every key of the fight pad and the select-screen pad's back.
    const std::shared_ptr<ScreenPadInput> screen_p1 = rt::make<ScreenPadInput>();
    // Bound by the platform layer to the menu and player-1 gamepad bindings.
    const std::shared_ptr<GameJoystickInput> joy_menu = rt::make<GameJoystickInput>(1);
    const std::shared_ptr<GameJoystickInput> joy_p1 = rt::make<GameJoystickInput>(1);
    // Player 1's and player 2's keys in a LAN match.
    const std::shared_ptr<GameSocketInput> socket_input_p1 = rt::make<GameSocketInput>();
    const std::shared_ptr<GameSocketInput> socket_input_p2 = rt::make<GameSocketInput>();
    // The keyboard's menu, player-1 and player-2 bindings, handed out only where the
    // device has a keyboard (the desktop window): two players share one keyboard there.
    const std::shared_ptr<GameKeyInput> key_menu = rt::make<GameKeyInput>();
    const std::shared_ptr<GameKeyInput> key_p1 = rt::make<GameKeyInput>();
    const std::shared_ptr<GameKeyInput> key_p2 = rt::make<GameKeyInput>();
};

using InputManagerPtr = std::shared_ptr<InputManager>;

}  // namespace qarn
