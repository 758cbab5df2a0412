/*
 * Provides an in-memory stream pair, along with the parsing of endpoints and the test for loopback
 * hosts. Each pipe end writes to one shared lane and reads from the other, so bytes sent at one
 * end wait there until the other polls them.
 */
#include "platform/net/byte_stream.h"

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino {
namespace {

// Shared by both ends, so bytes outlive a sender that is destroyed before they are read.
struct Lane {
    std::string bytes;
    bool closed = false;
};

class PipeEnd final : public ByteStream {
public:
    PipeEnd(std::shared_ptr<Lane> in, std::shared_ptr<Lane> out) : in_(std::move(in)), out_(std::move(out)) {}
    ~PipeEnd() override { out_->closed = true; }

    bool send(std::string_view bytes) override {
        // The peer's destructor closes the lane read here. Bytes for a peer that is gone are
        // dropped, yet the send still counts as taken.
        if (!in_->closed) out_->bytes += bytes;
        return true;
    }
    Arrivals poll(std::size_t most) override {
        Arrivals arrivals{takeFront(in_->bytes, most), State::Open};
        // Closed is reported only once the lane is empty, so a reader that stops at Closed has
        // missed nothing.
        if (in_->bytes.empty() && in_->closed) arrivals.state = State::Closed;
        return arrivals;
    }
    std::size_t unsent() const override { return out_->bytes.size(); }

private:
    std::shared_ptr<Lane> in_;
    std::shared_ptr<Lane> out_;
};

}  // namespace

std::string takeFront(std::string& bytes, std::size_t most) {
    if (bytes.size() <= most) return std::exchange(bytes, {});
    std::string front = bytes.substr(0, most);
    bytes.erase(0, most);
    return front;
}

std::optional<Endpoint> parseEndpoint(std::string_view text) {
    // The last colon splits, so "[::1]:443" gives host "::1" and port 443.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const auto port = parseInt(text.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return Endpoint{std::string(host), *port};
}

bool isLoopback(std::string_view host) {
    // The digits-and-dots test keeps a name that merely begins with "127." from counting as
    // loopback.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return toLower(host) == "localhost" || host == "::1" || (numeric && host.starts_with("127."));
}

std::pair<std::unique_ptr<ByteStream>, std::unique_ptr<ByteStream>> makePipe() {
    const auto there = std::make_shared<Lane>();
    const auto back = std::make_shared<Lane>();
    return {std::make_unique<PipeEnd>(back, there), std::make_unique<PipeEnd>(there, back)};
}

}  // namespace casino
