/*
 * Moves key states between the local sources, the bit mask that is sent and the flags the engine's
 * queries read. renderInput packs sources into the mask and setSocketData unpacks a mask into the
 * flags, both over one table, so packing and unpacking agree. freeRender bypasses the mask. The
 * mask is gathered even while the device is off, but flags exist only while it is on.
 */
#include "mob/input/GameSocketInput.h"

#include <array>
#include <utility>

#include "rt/Log.h"

namespace qarn {

namespace {

// A key of the mask: its bit, the source query that reports it and the flag it sets.
struct MaskKey {
    int bit;
    bool (IGameInput::*query)();
    bool SocketInputData::*flag;
};

// Up and attack held together make 512 + 32 = 544; setSocketData(544) sets those two flags and
// clears the other eight.
constexpr std::array<MaskKey, 10> MASK_KEYS = {{
    {512, &IGameInput::up, &SocketInputData::up},
    {256, &IGameInput::down, &SocketInputData::down},
    {128, &IGameInput::left, &SocketInputData::left},
    {64, &IGameInput::right, &SocketInputData::right},
    {32, &IGameInput::attack, &SocketInputData::attack},
    {16, &IGameInput::jump, &SocketInputData::jump},
    {8, &IGameInput::dash, &SocketInputData::dash},
    {4, &IGameInput::skill, &SocketInputData::skill},
    {2, &IGameInput::superSkill, &SocketInputData::superSkill},
    {1, &IGameInput::special, &SocketInputData::special},
}};

// The keys freeRender passes through beyond the masked ones.
constexpr std::array<std::pair<bool (IGameInput::*)(), bool SocketInputData::*>, 2> FREE_KEYS = {{
    {&IGameInput::select, &SocketInputData::select},
    {&IGameInput::back, &SocketInputData::back},
}};

}  // namespace

void GameSocketInput::setEnabled(bool v) {
    _enabled = v;
    // Switching on twice replaces the flags, which releases held keys; the mask is not touched.
    if (v)
        _data.emplace();
    else
        _data.reset();
}

// The mask has no select bit, so attack stands in for it; the select flag only comes from
// freeRender.
bool GameSocketInput::select() { return flag(&SocketInputData::attack) || flag(&SocketInputData::select); }

bool GameSocketInput::wankai() { return flag(&SocketInputData::attack) && flag(&SocketInputData::jump); }

void GameSocketInput::clear() {
    if (_data) _data->clear();
    resetInput();
}

void GameSocketInput::setInputers(std::vector<GameInputPtr> inputers) { _inputers = std::move(inputers); }

void GameSocketInput::renderInput() {
    for (const GameInputPtr& source : _inputers) {
        if (!source) continue;
        for (const MaskKey& key : MASK_KEYS)
            if (((*source).*key.query)()) _inputData |= key.bit;
    }
}

void GameSocketInput::resetInput() {
    _inputData = 0;
    // Refilling at once carries a long press into the next mask: with right still held it starts
    // at 64, not 0.
    renderInput();
}

void GameSocketInput::setSocketData(int msg) {
    if (!_data) {
        rt::Log::trace("GameSocketInput.data is null!");
        return;
    }
    // Flags are assigned, not ORed, so a key absent from `msg` is released: 16 after 48 keeps jump
    // and drops attack.
    for (const MaskKey& key : MASK_KEYS) (*_data).*key.flag = (msg & key.bit) != 0;
}

void GameSocketInput::freeRender() {
    // Without sources the flags keep their state instead of being cleared.
    if (_inputers.empty() || !_data) return;
    // Cleared once, before the loop, so a later source cannot release a key an earlier one holds.
    _data->clear();
    for (const GameInputPtr& source : _inputers) {
        if (!source) continue;
        for (const MaskKey& key : MASK_KEYS)
            if (((*source).*key.query)()) (*_data).*key.flag = true;
        for (const auto& [query, flag] : FREE_KEYS)
            if (((*source).*query)()) (*_data).*flag = true;
    }
}

}  // namespace qarn
