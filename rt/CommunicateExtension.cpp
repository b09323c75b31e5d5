/*
 * Registers the extension and carries its UDP functions out on asio sockets. The extension object
 * only binds function names to a shared Impl, which owns the sockets and the receive buffer. Each
 * receive completion announces its datagram through the owner and then starts the next receive. A
 * session number, raised whenever listening stops, tells a completion that its socket has been
 * replaced or closed. Failures are posted to the loop, so handlers hear of them after the failing
 * call has returned.
 */
#include "rt/CommunicateExtension.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <asio/ip/udp.hpp>
#include <asio/post.hpp>

#include "rt/ByteArray.h"
#include "rt/IoService.h"

namespace rt {

namespace {

const bool registered = ExtensionContext::registerExtension(
    CommunicateExtension::ID, [](const std::string&) { return std::make_shared<CommunicateExtension>(); });

// The longest payload a UDP datagram can carry over IPv4.
constexpr size_t kMaxDatagram = 65507;

}  // namespace

// The sockets. Receive completions hold this, so its buffer outlives a context that goes
// while a receive is pending; `owner` is cleared when the context goes.
struct CommunicateExtension::Impl : IoService::Client, std::enable_shared_from_this<CommunicateExtension::Impl> {
    // The service keeps a plain pointer to this client, so the destructor must detach it unless
    // the service shut down first.
    explicit Impl(IoService& service) : io(&service) { io->attach(this); }
    ~Impl() override {
        if (io) io->detach(this);
    }

    void ioShutdown() override {
        // Cleared first: from here on listen, send and error return false without touching the
        // loop, and the destructor does not detach.
        io = nullptr;
        release();
    }

    void release() {
        unlisten();
        sender.reset();
    }

    // A failure of the native side, reported on a later frame.
    bool error(std::string text) {
        // Answers false in every case, so callers can report and fail in one return statement.
        if (!io) return false;
        asio::post(io->context(), [self = shared_from_this(), text = std::move(text)] {
            // The owner may have gone between posting and running, so it is looked up only now.
            if (self->owner) self->owner->status(JAVA_ERROR, text);
        });
        return false;
    }

    bool listen(int port) {
        // The old listener is closed before the port is checked, so a failed call also ends
        // earlier listening. Port 0 is accepted and lets the system choose a port.
        unlisten();
        if (!io) return false;
        if (port < 0 || port > 65535) return error("udpListen: no such port " + std::to_string(port));
        std::error_code ec;
        auto& socket = listener.emplace(io->context());
        socket.open(asio::ip::udp::v4(), ec);
        // Each step runs only if the one before succeeded, so ec keeps the first failure.
        // Non-blocking mode keeps a send from stalling the caller.
        if (!ec) socket.non_blocking(true, ec);
        if (!ec) socket.set_option(asio::socket_base::broadcast(true), ec);
        if (!ec) socket.bind({asio::ip::address_v4::any(), static_cast<unsigned short>(port)}, ec);
        if (ec) {
            unlisten();
            return error("udpListen " + std::to_string(port) + ": " + ec.message());
        }
        receive();
        return true;
    }

    void unlisten() {
        // Raised even when nothing listens. The completion cancelled by the close below still
        // arrives, and its old number makes it return without reporting an error.
        ++session;
        if (listener) {
            std::error_code ec;
            listener->close(ec);
            listener.reset();
        }
    }

    void receive() {
        // The captured pointer keeps the buffer and the sender endpoint alive until asio has
        // finished writing to them.
        auto self = shared_from_this();
        unsigned s = session;
        listener->async_receive_from(asio::buffer(buffer), from, [self, s](const std::error_code& e, size_t n) {
            if (self->session != s || !self->listener) return;
            if (e) {
                self->unlisten();
                self->error("udp receive: " + e.message());
                return;
            }
            self->announce(n);
            // A handler of the announcement may have stopped or restarted listening. A restart has
            // already begun its own receive, so this chain must end here.
            if (self->session == s && self->listener) self->receive();
        });
    }

    // One datagram: its bytes are there for the handlers of its announcement only.
    void announce(size_t n) {
        if (!owner) return;
        // With the default length of 1024, a datagram of 1500 bytes keeps its first 1024.
        n = std::min(n, bufferLength);
        cache.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
        std::string level = from.address().to_string() + "," + std::to_string(from.port());
        owner->status(UDP_RECEIVE_MESSAGE, level);
        cache.clear();
    }

    bool send(const std::string& address, int port, const std::shared_ptr<ByteArray>& bytes, const char* what) {
        if (!io) return false;
        if (!bytes) return error(std::string(what) + ": no bytes to send");
        if (bytes->length() > kMaxDatagram) return error(std::string(what) + ": datagram too long");
        std::error_code ec;
        auto ip = asio::ip::make_address_v4(address, ec);
        // Unlike listening, sending needs a real destination port, so 0 is refused.
        if (ec || port <= 0 || port > 65535)
            return error(std::string(what) + ": cannot send to \"" + address + "\" port " + std::to_string(port));
        // Sending from the listening socket gives receivers a source port they can answer to.
        asio::ip::udp::socket* socket = listener ? &*listener : senderSocket(ec);
        // When no sender could be opened, ec already holds the reason and the next line reports
        // it.
        if (socket) socket->send_to(asio::buffer(bytes->bytes()), {ip, static_cast<unsigned short>(port)}, 0, ec);
        if (ec) return error(std::string(what) + " to " + address + ":" + std::to_string(port) + ": " + ec.message());
        return true;
    }

    // The socket that sends while nothing listens, opened on first use.
    asio::ip::udp::socket* senderSocket(std::error_code& ec) {
        if (!sender) {
            auto& socket = sender.emplace(io->context());
            socket.open(asio::ip::udp::v4(), ec);
            if (!ec) socket.non_blocking(true, ec);
            if (!ec) socket.set_option(asio::socket_base::broadcast(true), ec);
            if (ec) {
                // Dropping the half-opened socket lets the next send try again from the start.
                sender.reset();
                return nullptr;
            }
        }
        return &*sender;
    }

    IoService* io;
    // Not owning; null once the extension is disposed, which silences announcements and errors.
    CommunicateExtension* owner = nullptr;
    std::optional<asio::ip::udp::socket> listener;
    std::optional<asio::ip::udp::socket> sender;
    unsigned session = 0;
    size_t bufferLength = kDefaultBufferLength;
    // Room for any datagram; what a smaller receive buffer would not hold is cut off.
    std::array<uint8_t, 65536> buffer{};
    asio::ip::udp::endpoint from;
    // Filled just before an announcement and cleared right after it.
    std::vector<uint8_t> cache;
};

CommunicateExtension::CommunicateExtension() : impl_(std::make_shared<Impl>(IoService::current())) {
    impl_->owner = this;
    function("udpListen", [this](int port) { return impl_->listen(port); });
    function("udpUnListen", [this] {
        impl_->unlisten();
        return true;
    });
    function("setUdpReceiveBufferLength", [this](int length) {
        // Lengths are held to 1..65536, so 0 or a negative value becomes 1 and the cut never
        // exceeds the buffer.
        impl_->bufferLength = static_cast<size_t>(std::clamp(length, 1, static_cast<int>(impl_->buffer.size())));
        return true;
    });
    // On the phone the time-out bounds the receiving thread's wait; here nothing waits.
    function("setUdpReceiveTimeout", [](int) { return true; });
    function("udpSend", [this](std::string address, int port, std::shared_ptr<ByteArray> bytes) {
        return impl_->send(address, port, bytes, "udpSend");
    });
    function("udpSendBoardcast", [this](int port, std::shared_ptr<ByteArray> bytes) {
        std::string address = impl_->io ? impl_->io->broadcastAddress() : IoService::kDefaultBroadcastAddress;
        return impl_->send(address, port, bytes, "udpSendBoardcast");
    });
    function("udpDispose", [this] {
        // The Impl and its owner stay, so a later listen or send opens sockets again.
        impl_->release();
        return true;
    });
    function("getUdpCacheData", [this] { return std::make_shared<ByteArray>(impl_->cache); });
}

// Disposing twice is harmless: the second pass finds no owner and no sockets.
CommunicateExtension::~CommunicateExtension() { onDispose(); }

void CommunicateExtension::onDispose() {
    // A pending completion can keep the Impl alive beyond this object, so the pointer back must
    // go.
    impl_->owner = nullptr;
    impl_->release();
}

}  // namespace rt
