#pragma once
// A listening TCP socket. `bind` takes a port (0: any free one) on all local addresses or
// on one; `listen` starts accepting. Each accepted connection is sent as "connect"
// (ServerSocketConnectEvent) carrying its new, connected Socket, from the runtime's Input
// phase. A failure to bind or listen gives false and an "ioError" event (IOErrorEvent),
// sent at once; the server then stays unbound. If the system stops the listening socket,
// "close" is sent. A failed accept that leaves the listening socket whole (the process out
// of descriptors, say) is tried again after kAcceptRetryMs. The server remembers the sockets it handed out, so `closeAll` can close
// them with it. Make it with std::make_shared.
//
//   auto server = std::make_shared<rt::ServerSocket>();
//   server->addEventListener(rt::Event::CONNECT, [&](rt::Event& e) {
//       clients.push_back(e.as<rt::ServerSocketConnectEvent>()->socket);
//   });
//   if (server->bind(17511) && server->listen()) { ... }
#include <memory>
#include <string>
#include <string_view>

#include "rt/EventDispatcher.h"

namespace rt {

class ServerSocket : public EventDispatcher {
public:
    RT_CLASS("rt::ServerSocket")
    static constexpr const char* kAllAddresses = "0.0.0.0";
    static constexpr int kAcceptRetryMs = 100;

    // Needs a running runtime (ScriptError otherwise).
    ServerSocket();
    ~ServerSocket() override;

    // Binds anew (a bound server is closed first).
    bool bind(int port, std::string_view address = kAllAddresses);
    bool listen(int backlog = 16);
    bool bound() const;
    bool listening() const;
    // The bound port (the chosen one after binding port 0); 0 when unbound.
    int localPort() const;

    // Stops listening; accepted connections stay open.
    void close();
    // Stops listening and closes every accepted connection that is still open.
    void closeAll();

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace rt
