#include "text_socket/wire/message_socket.h"

#include <stdexcept>

#include "platform/core/text.h"
#include "text_socket/log.h"

namespace casino::text_socket {
namespace {

using State = ByteStream::State;

constexpr const char* kClosed = "Socket has been closed";

}  // namespace

MessageSocket::MessageSocket(std::unique_ptr<ByteStream> stream, Base64 encoding)
    : stream_(std::move(stream)), encoding_(std::move(encoding)) {}

bool MessageSocket::send(std::int32_t sequence, std::string_view payload) {
    if (isClosed()) {
        logFailure("Exception while sending bytes to tcp socket " + (errorText_.empty() ? kClosed : errorText_));
        return false;
    }
    stream_->send(makeFrame(sequence, encoding_.encode(payload)));
    return true;
}

MessageSocket::Arrivals MessageSocket::poll() {
    if (isClosed()) return {};
    const auto [bytes, state] = stream_->pollAll();
    const bool wasReached = state == State::Open || state == State::Closed;
    Arrivals arrivals{.opened = wasReached && !std::exchange(opened_, true), .replies = OnDataReceived(bytes)};
    if (state == State::Failed || state == State::Closed) onEnded(state);
    return arrivals;
}

void MessageSocket::appendResult(std::string_view bytes) {
    if (splitter_) splitter_->append(bytes);
}

std::vector<std::string> MessageSocket::OnDataReceived(std::string_view bytes) {
    if (!splitter_) return {};
    FrameSplitter& splitter = *splitter_;
    splitter.append(bytes);
    std::vector<std::string> replies;
    try {
        while (true) {
            const auto body = splitter.next();
            if (!body) break;
            // Through code points, so that bytes which are not UTF-8 are replaced.
            replies.push_back(encodeUtf8(decodeUtf8(encoding_.decode(*body))));
        }
    } catch (const std::length_error& error) {
        logFailure(std::string("OnDataReceived: ") + error.what());
        splitter_.reset();
    }
    return replies;
}

void MessageSocket::onEnded(State state) {
    errorText_ = stream_->errorText();
    close();
    if (state == State::Failed) {
        logFailure("Socket Connection exception " + errorText_);
    } else {
        logFailure("OnDataReceived: " + (errorText_.empty() ? kClosed : errorText_));
    }
}

}  // namespace casino::text_socket
