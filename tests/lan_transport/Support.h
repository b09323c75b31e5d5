#pragma once
// Shared pieces of the LAN transport tests: a captured trace log, stand-in extensions
// that the wrappers reach under the real ids, and free loopback ports.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "../rt_net/Pump.h"
#include "rt/ByteArray.h"
#include "rt/ExtensionContext.h"
#include "rt/Log.h"

namespace lantest {

using nettest::pumpFor;
using nettest::pumpUntil;

inline std::shared_ptr<rt::ByteArray> bytes(std::vector<uint8_t> b) {
    return std::make_shared<rt::ByteArray>(std::move(b));
}

// Every trace line while it lives.
class LogCapture {
public:
    LogCapture() : previous_(rt::Log::setSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { rt::Log::setSink(previous_); }
    bool contains(std::string_view part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    rt::Log::Sink previous_;
};

// Puts a maker in place of a registered extension while it lives, then the real one back.
template <class Real>
class ExtensionSwap {
public:
    ExtensionSwap(const char* id, rt::ExtensionContext::Maker maker) : id_(id) {
        rt::ExtensionContext::unregisterExtension(id_);
        if (maker) rt::ExtensionContext::registerExtension(id_, std::move(maker));
    }
    ~ExtensionSwap() {
        rt::ExtensionContext::unregisterExtension(id_);
        rt::ExtensionContext::registerExtension(id_, [](const std::string&) { return std::make_shared<Real>(); });
    }

private:
    std::string id_;
};

// A native side that records each call ("name arg,arg") and reports on request. The
// communication functions are exported; getUdpCacheData gives the announced bytes only
// while the announcement is being handled, as the real extension does.
class FakeExtension : public rt::ExtensionContext {
public:
    FakeExtension() {
        function("udpListen", [this](int port) { return record("udpListen " + std::to_string(port)); });
        function("udpUnListen", [this] { return record("udpUnListen"); });
        function("setUdpReceiveBufferLength",
                 [this](int n) { return record("setUdpReceiveBufferLength " + std::to_string(n)); });
        function("setUdpReceiveTimeout", [this](int n) { return record("setUdpReceiveTimeout " + std::to_string(n)); });
        function("udpSend", [this](std::string ip, int port, std::shared_ptr<rt::ByteArray> b) {
            sent.push_back(b->clone());
            return record("udpSend " + ip + "," + std::to_string(port));
        });
        function("udpSendBoardcast", [this](int port, std::shared_ptr<rt::ByteArray> b) {
            sent.push_back(b->clone());
            return record("udpSendBoardcast " + std::to_string(port));
        });
        function("udpDispose", [this] { return record("udpDispose"); });
        function("getUdpCacheData", [this] {
            ++fetches;
            return announcing_ ? std::make_shared<rt::ByteArray>(cache_) : std::make_shared<rt::ByteArray>();
        });
        function("getSdkVersion", [] { return std::string("9.9"); });
    }
    void report(std::string code, std::string level) { status(std::move(code), std::move(level)); }
    void announce(std::string sender, std::vector<uint8_t> datagram) {
        cache_ = std::move(datagram);
        announcing_ = true;
        status("UDP_RECEIVE_MESSAGE", std::move(sender));
        announcing_ = false;
    }

    std::vector<std::string> calls;
    std::vector<std::shared_ptr<rt::ByteArray>> sent;
    int fetches = 0;

private:
    bool record(std::string call) {
        calls.push_back(std::move(call));
        return true;
    }
    std::vector<uint8_t> cache_;
    bool announcing_ = false;
};

// A UDP port block of this process's own, as CTest runs the suites side by side.
inline int nextUdpPort() {
    static int next = 24000 + static_cast<int>(::getpid() % 3000) * 10;
    return next++;
}

}  // namespace lantest
