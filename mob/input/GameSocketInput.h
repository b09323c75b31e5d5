#pragma once
// One player's keys during LAN play, as an input device. The local player's device
// gathers the local touch pad and gamepad (its sources, asked directly, so they feed it
// while the facade has them switched off) into a key mask that the lock-step sends; the
// lock-step then gives both players' devices the masks to answer the engine with.
// Outside the fight, freeRender passes the local keys straight through.
//
// Key mask, one bit a key: up 512, down 256, left 128, right 64, attack 32, jump 16,
// dash 8, skill 4, superSkill 2, special 1; higher bits are ignored.
//
//   socket->setEnabled(true);
//   socket->setInputers({pad, joy});
//   socket->renderInput();                 // every frame: OR the held keys in
//   int k = socket->getSocketData();       // sent ...
//   socket->resetInput();                  // ... and started again
//   other->setSocketData(received);
#include <optional>
#include <vector>

#include "input/IGameInput.h"
#include "mob/input/SocketInputData.h"
#include "rt/Object.h"

namespace qarn {

class GameSocketInput : public rt::Object, public IGameInput {
public:
    RT_CLASS("net.korrin.game.qarn.mob.input::GameSocketInput")

    bool enabled() const override { return _enabled; }
    // On: fresh key flags, all released. Off: no key flags, so every query is false.
    void setEnabled(bool v) override;

    // The mask has no back key and the device offers no "any key".
    bool anyKey() override { return false; }
    bool back() override { return false; }
    // Attack doubles as select.
    bool select() override;
    bool up() override { return flag(&SocketInputData::up); }
    bool down() override { return flag(&SocketInputData::down); }
    bool left() override { return flag(&SocketInputData::left); }
    bool right() override { return flag(&SocketInputData::right); }
    bool attack() override { return flag(&SocketInputData::attack); }
    bool jump() override { return flag(&SocketInputData::jump); }
    bool dash() override { return flag(&SocketInputData::dash); }
    bool skill() override { return flag(&SocketInputData::skill); }
    bool superSkill() override { return flag(&SocketInputData::superSkill); }
    bool special() override { return flag(&SocketInputData::special); }
    // Attack and jump together.
    bool wankai() override;
    // Releases the key flags and restarts the mask from the keys held now.
    void clear() override;

    // The local sources, asked in this order.
    void setInputers(std::vector<GameInputPtr> inputers);
    // ORs the keys the sources hold now into the mask; the mask is only emptied by
    // resetInput, so a short press survives until it is sent.
    void renderInput();
    void resetInput();
    int getSocketData() const { return _inputData; }
    // Sets the ten masked keys from `msg`; select and back keep their state. Without key
    // flags (disabled) it only writes a trace line.
    void setSocketData(int msg);
    // Sets every key flag, select and back included, to whether any source holds it now.
    void freeRender();

private:
    bool flag(bool SocketInputData::*key) const { return _data && (*_data).*key; }

    bool _enabled = false;
    std::optional<SocketInputData> _data;
    std::vector<GameInputPtr> _inputers;
    int _inputData = 0;
};

}  // namespace qarn
