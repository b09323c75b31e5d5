#pragma once
// The frame thread's input/output: one event loop for the runtime's sockets and for the
// native side of the desktop extensions. Nothing runs on other threads: once per frame,
// in Phase::Input, the loop runs the completions that are ready (bounded, so that a flood
// of data cannot stall a frame), then every client's per-frame step. Socket and extension
// events are therefore sent from inside the Input phase, never inside a script.
//
// Clients (the objects that own sockets) attach themselves and are shut down before the
// loop goes, so a socket that outlives its runtime is simply closed.
//
//   auto& io = rt::IoService::current();
//   io.setBroadcastAddress("127.0.0.1");   // tests keep "broadcasts" on this machine
#include <memory>
#include <string>
#include <vector>

#include "rt/Runtime.h"

namespace asio {
class io_context;
}

namespace rt {

class IoService : public Runtime::Service {
public:
    // The limited broadcast address, where a broadcast goes unless set otherwise.
    static constexpr const char* kDefaultBroadcastAddress = "255.255.255.255";
    // Completions run per frame at most.
    static constexpr int kMaxCompletionsPerFrame = 1000;

    class Client {
    public:
        Client() = default;
        Client(const Client&) = delete;
        Client& operator=(const Client&) = delete;
        // Called once per frame after the loop ran.
        virtual void ioFrame() {}
        // The loop is going: close and destroy every socket now.
        virtual void ioShutdown() = 0;
        virtual ~Client() = default;
    };

    explicit IoService(Runtime& runtime);
    ~IoService() override;

    // The service of the current runtime; ScriptError when there is no runtime.
    static IoService& current();

    asio::io_context& context() { return *io_; }
    Runtime& runtime() { return runtime_; }

    void attach(Client* client);
    void detach(Client* client);

    const std::string& broadcastAddress() const { return broadcastAddress_; }
    void setBroadcastAddress(std::string address) { broadcastAddress_ = std::move(address); }

private:
    void poll();

    Runtime& runtime_;
    int work_;
    std::unique_ptr<asio::io_context> io_;
    std::vector<Client*> clients_;
    std::string broadcastAddress_ = kDefaultBroadcastAddress;
};

}  // namespace rt
