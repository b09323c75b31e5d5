#pragma once
// The lock-step and select pieces a running LAN match drives, as the host and guest
// controllers see them. Their owner fills these in; the controller calls them from the
// match's start to its end, and a missing one is skipped (a missing `render` lets every
// frame run, so the fight plays on local input alone).
#include <functional>

#include <memory>

#include "rt/Array.h"
#include "rt/ByteArray.h"

namespace qarn {

struct LanMatchParts {
    // The frame driver in this device's role, and its end.
    std::function<void()> startDriver;
    std::function<void()> stopDriver;
    // Makes the select logic (initialised) and the lock-step logic; drops both again.
    std::function<void()> make;
    std::function<void()> dispose;
    // The lock-step logic: its enabled flag, its reset and one frame (true lets the
    // engine run the frame).
    std::function<void(bool)> setEnabled;
    std::function<void()> reset;
    std::function<bool()> render;
    // A datagram from the peer's address, from its start; true when the lock-step logic
    // took it.
    std::function<bool(const rt::ByteArrayPtr&)> receiveDatagram;
    // A "SELECT" array from the peer's match connection.
    std::function<void(const std::shared_ptr<rt::Array>&)> receiveSelect;
};

}  // namespace qarn
