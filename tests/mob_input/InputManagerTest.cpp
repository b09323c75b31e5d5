#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

#include "input/GameInputer.h"
#include "input/IGameInput.h"
#include "mob/input/InputManager.h"

using qarn::GameInputer;
using qarn::InputManager;

namespace {

// Switches the devices the way the platform layer does when a LAN match starts or ends.
void lanMatch(bool on) {
    const auto& m = InputManager::I();
    for (qarn::IGameInput* d : std::initializer_list<qarn::IGameInput*>{m->screen_menu.get(), m->screen_p1.get(),
                                                                       m->joy_menu.get(), m->joy_p1.get()})
        d->setEnabled(!on);
    m->socket_input_p1->setEnabled(on);
    m->socket_input_p2->setEnabled(on);
}

}  // namespace

TEST(InputManagerTest, SixDistinctDevicesWithTheLanPairOff) {
    const auto& m = InputManager::I();
    EXPECT_EQ(InputManager::I(), m);
    const std::vector<std::shared_ptr<qarn::IGameInput>> all = {m->screen_menu, m->screen_p1, m->joy_menu,
                                                                m->joy_p1, m->socket_input_p1, m->socket_input_p2};
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), 6u);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->enabled(), i < 4) << "device " << i;
    EXPECT_EQ(m->joy_menu->player(), 1);
    EXPECT_EQ(m->joy_p1->player(), 1);
}

// The devices by input type as the platform layer lists them, switched into a LAN match on
// the host: the touch pad is off for the facade and reaches "P1" only through the LAN
// device, which reads it directly.
TEST(InputManagerTest, InALanMatchTheTouchPadReachesTheEngineThroughTheLanDevice) {
    const auto& m = InputManager::I();
    GameInputer::setInput("MENU", {m->screen_menu, m->joy_menu});
    GameInputer::setInput("P1", {m->screen_p1, m->joy_p1, m->socket_input_p1});
    GameInputer::setInput("P2", {m->socket_input_p2});

    m->screen_p1->setDown("attack", true);
    EXPECT_TRUE(GameInputer::attack("P1"));
    EXPECT_FALSE(GameInputer::attack("P2"));

    lanMatch(true);
    m->socket_input_p1->setInputers({m->screen_p1, m->joy_p1});

    m->screen_p1->setDown("jump", true);  // the pad keeps writing while switched off
    EXPECT_FALSE(GameInputer::jump("P1")) << "nothing until the LAN device passes it on";
    m->socket_input_p1->freeRender();
    EXPECT_TRUE(GameInputer::jump("P1"));
    EXPECT_FALSE(GameInputer::attack("P1")) << "switching the pad off released attack";

    m->socket_input_p1->resetInput();
    m->socket_input_p2->setSocketData(m->socket_input_p1->getSocketData());
    EXPECT_TRUE(GameInputer::jump("P2")) << "the mask carries the key to the other player's device";

    lanMatch(false);
    for (const char* type : {"MENU", "P1", "P2"}) GameInputer::setInput(type, {});
}
