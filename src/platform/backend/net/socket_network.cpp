#include "platform/backend/net/socket_network.h"

#include <algorithm>
#include <asio.hpp>
#include <asio/ssl.hpp>
#include <atomic>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/core/log.h"

namespace casino {
namespace {

using asio::ip::tcp;
using State = ByteStream::State;

/// How far the socket thread reads ahead of the main thread. Beyond it the connection is not read until the main
/// thread takes some, so that a peer who sends faster than it is read is held back by the connection's own flow
/// control, and its bytes wait in the system's buffers rather than in ours.
constexpr std::size_t kReadAheadBytes = std::size_t{64} << 10;
constexpr auto kLinger = std::chrono::seconds(1);

/// The peer's certificate must name the host among its alternative names: a DNS name for a host name, an IP address
/// for an address. The subject's common name counts for nothing. Only a host name goes out for SNI.
bool expectPeerName(SSL* tls, const std::string& host) {
    X509_VERIFY_PARAM* check = SSL_get0_param(tls);
    X509_VERIFY_PARAM_set_hostflags(check, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT | X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    asio::error_code notAnAddress;
    asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) return X509_VERIFY_PARAM_set1_ip_asc(check, host.c_str()) == 1;
    return X509_VERIFY_PARAM_set1_host(check, host.c_str(), host.size()) == 1 &&
           SSL_set_tlsext_host_name(tls, host.c_str()) == 1;
}

/// What the streams of one network hold unsent, against its bounds.
struct SendLedger {
    SendBounds bounds;
    std::atomic<std::size_t> unsent = 0;
};

/// All but `poll`, `errorText`, `reserve` and `unsent` runs on the socket thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, std::shared_ptr<SendLedger> ledger)
        : socket_(std::move(socket)),
          resolver_(socket_.get_executor()),
          linger_(socket_.get_executor()),
          ledger_(std::move(ledger)) {}

    void connect(const Endpoint& endpoint, asio::ssl::context* tls) {
        if (tls) {
            tls_.emplace(socket_, *tls);
            tls_->set_verify_mode(asio::ssl::verify_peer);
            if (!expectPeerName(tls_->native_handle(), endpoint.host)) return end(asio::error::invalid_argument);
        }
        resolver_.async_resolve(endpoint.host, std::to_string(endpoint.port), then(&Connection::onResolved));
    }

    void open() {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        open_ = true;
        report(State::Open);
        read();
        if (!outbox_.empty()) write();
    }

    /// On the accepting thread, before the socket thread has the connection: what has already arrived, without waiting.
    /// A client often sends its first request with the connection, and so its server knows at once what it has sent.
    void takeWaiting() {
        asio::error_code error;
        socket_.non_blocking(true, error);
        const std::size_t count = socket_.read_some(asio::buffer(readBuffer_), error);
        if (!error) arrivals_.bytes.append(readBuffer_.data(), count);
        socket_.non_blocking(false, error);
    }

    /// From the main thread, before the bytes are handed over: whether they fit within the bounds, which counts them.
    bool reserve(std::size_t count) {
        const SendBounds& bounds = ledger_->bounds;
        if (count > bounds.eachStream - std::min(bounds.eachStream, unsent_.load())) return false;
        const std::size_t before = ledger_->unsent.fetch_add(count);
        if (before > bounds.whole || count > bounds.whole - before) {
            ledger_->unsent -= count;
            return false;
        }
        unsent_ += count;
        return true;
    }
    std::size_t unsent() const { return unsent_; }

    void send(std::string bytes) {
        if (ended_) return release(bytes.size());
        outbox_.push_back(std::move(bytes));
        if (open_ && outbox_.size() == 1) write();
    }

    /// A send was refused: nothing more goes out, and what waited is let go.
    void refuse() { end(asio::error::no_buffer_space); }

    void close() {
        closing_ = true;
        if (!open_ || outbox_.empty()) return end({});
        linger_.expires_after(kLinger);
        linger_.async_wait([self = shared_from_this()](asio::error_code) { self->end({}); });
    }

    ByteStream::Arrivals poll(std::size_t most) {
        std::unique_lock lock(mutex_);
        ByteStream::Arrivals taken{takeFront(arrivals_.bytes, most), State::Open};
        if (arrivals_.bytes.empty()) taken.state = arrivals_.state;
        const bool resume = paused_ && arrivals_.bytes.size() < kReadAheadBytes;
        paused_ = paused_ && !resume;
        lock.unlock();
        if (resume) {
            asio::post(socket_.get_executor(), [self = shared_from_this()] {
                if (!self->ended_) self->read();
            });
        }
        return taken;
    }

    std::string errorText() {
        const std::scoped_lock lock(mutex_);
        return error_ && error_ != asio::error::eof ? error_.message() : "";
    }

private:
    /// A completion handler that goes on with `next`, or ends the connection on an error.
    template <class... Results>
    std::function<void(asio::error_code, Results...)> then(void (Connection::*next)(Results...)) {
        return [self = shared_from_this(), next](asio::error_code error, Results... results) {
            error || self->ended_ ? self->end(error) : ((*self).*next)(results...);
        };
    }

    void onResolved(const tcp::resolver::results_type& addresses) {
        asio::async_connect(socket_, addresses, then(&Connection::onConnected));
    }

    void onConnected(const tcp::endpoint&) {
        tls_ ? tls_->async_handshake(asio::ssl::stream_base::client, then(&Connection::open)) : open();
    }

    void read() {
        const auto buffer = asio::buffer(readBuffer_);
        const auto handler = then(&Connection::onRead);
        tls_ ? tls_->async_read_some(buffer, handler) : socket_.async_read_some(buffer, handler);
    }

    void onRead(std::size_t count) {
        std::unique_lock lock(mutex_);
        paused_ = arrivals_.bytes.append(readBuffer_.data(), count).size() >= kReadAheadBytes;
        const bool more = !paused_;
        lock.unlock();
        if (more) read();
    }

    void write() {
        writing_ = true;
        const auto buffer = asio::buffer(outbox_.front());
        const auto handler = then(&Connection::onWritten);
        tls_ ? asio::async_write(*tls_, buffer, handler) : asio::async_write(socket_, buffer, handler);
    }

    void onWritten(std::size_t) {
        writing_ = false;
        release(outbox_.front().size());
        outbox_.pop_front();
        if (!outbox_.empty()) {
            write();
        } else if (closing_) {
            end({});
        }
    }

    void end(asio::error_code error) {
        if (std::exchange(ended_, true)) return;
        if (error && !open_) logError("Cannot connect: " + error.message());
        report(std::exchange(open_, false) ? State::Closed : State::Failed, error);
        resolver_.cancel();
        linger_.cancel();
        socket_.close(error);
        // The bytes of a write under way stay until it has been told it was cut short.
        std::size_t held = 0;
        for (const std::string& bytes : outbox_) held += bytes.size();
        outbox_.erase(writing_ ? std::next(outbox_.begin()) : outbox_.begin(), outbox_.end());
        release(held);
    }

    void release(std::size_t count) {
        unsent_ -= count;
        ledger_->unsent -= count;
    }

    void report(State state, asio::error_code error = {}) {
        const std::scoped_lock lock(mutex_);
        arrivals_.state = state;
        error_ = error;
    }

    tcp::socket socket_;
    std::optional<asio::ssl::stream<tcp::socket&>> tls_;
    tcp::resolver resolver_;
    asio::steady_timer linger_;
    std::array<char, 8192> readBuffer_{};
    std::deque<std::string> outbox_;
    bool writing_ = false;
    bool open_ = false;
    bool closing_ = false;
    bool ended_ = false;

    std::mutex mutex_;
    ByteStream::Arrivals arrivals_;
    bool paused_ = false;  ///< Reading waits for the main thread to take some of `arrivals_`.
    asio::error_code error_;
    std::atomic<std::size_t> unsent_ = 0;
    std::shared_ptr<SendLedger> ledger_;
};

class SocketStream final : public ByteStream {
public:
    SocketStream(asio::io_context& io, std::shared_ptr<Connection> connection)
        : io_(io), connection_(std::move(connection)) {}
    ~SocketStream() override {
        guarded([this] { asio::post(io_, [connection = std::move(connection_)] { connection->close(); }); });
    }

    bool send(std::string_view bytes) override {
        if (broken_) return false;
        if (!connection_->reserve(bytes.size())) {
            broken_ = true;
            logError("Closing a connection whose sends cannot leave");
            asio::post(io_, [connection = connection_] { connection->refuse(); });
            return false;
        }
        asio::post(io_, [connection = connection_, copy = std::string(bytes)]() mutable {
            connection->send(std::move(copy));
        });
        return true;
    }
    Arrivals poll(std::size_t most) override { return connection_->poll(most); }
    std::size_t unsent() const override { return connection_->unsent(); }
    std::string errorText() const override { return connection_->errorText(); }

private:
    asio::io_context& io_;
    std::shared_ptr<Connection> connection_;
    bool broken_ = false;  ///< A send was refused, and none is taken now.
};

class SocketListener final : public Listener {
public:
    SocketListener(asio::io_context& io, std::shared_ptr<SendLedger> ledger, int port)
        : io_(io),
          ledger_(std::move(ledger)),
          acceptor_(io, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}) {
        acceptor_.non_blocking(true);
    }

    int port() const override { return acceptor_.local_endpoint().port(); }

    std::unique_ptr<ByteStream> accept() override {
        asio::error_code error;
        tcp::socket socket = acceptor_.accept(error);
        if (error) return nullptr;
        const auto connection = std::make_shared<Connection>(std::move(socket), ledger_);
        connection->takeWaiting();
        asio::post(io_, [connection] { connection->open(); });
        return std::make_unique<SocketStream>(io_, connection);
    }

private:
    asio::io_context& io_;
    std::shared_ptr<SendLedger> ledger_;
    tcp::acceptor acceptor_;
};

}  // namespace

struct SocketNetwork::Worker {
    /// Made on the socket thread when first needed: reading the authorities takes a while.
    asio::ssl::context& tlsContext() {
        if (!tls) {
            tls.emplace(asio::ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
            asio::error_code error;
            trustedCertificates.empty() ? tls->set_default_verify_paths(error)
                                        : tls->load_verify_file(trustedCertificates, error);
            if (error) logError("Cannot read the trusted certificates: " + error.message());
        }
        return *tls;
    }

    std::string trustedCertificates;
    std::shared_ptr<SendLedger> ledger = std::make_shared<SendLedger>();
    std::optional<asio::ssl::context> tls;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::jthread thread{[this] { guarded([this] { io.run(); }); }};
};

SocketNetwork::SocketNetwork(std::string trustedCertificates, SendBounds bounds) : worker_(std::make_unique<Worker>()) {
    worker_->trustedCertificates = std::move(trustedCertificates);
    worker_->ledger->bounds = bounds;
}

SocketNetwork::~SocketNetwork() {
    worker_->work.reset();
}

std::unique_ptr<ByteStream> SocketNetwork::connect(const Endpoint& endpoint) {
    const auto connection = std::make_shared<Connection>(tcp::socket(worker_->io), worker_->ledger);
    asio::post(worker_->io, [worker = worker_.get(), connection, endpoint] {
        connection->connect(endpoint, endpoint.tls ? &worker->tlsContext() : nullptr);
    });
    return std::make_unique<SocketStream>(worker_->io, connection);
}

std::size_t SocketNetwork::unsent() const {
    return worker_->ledger->unsent;
}

std::unique_ptr<Listener> SocketNetwork::listen(int port) {
    return std::make_unique<SocketListener>(worker_->io, worker_->ledger, port);
}

}  // namespace casino
