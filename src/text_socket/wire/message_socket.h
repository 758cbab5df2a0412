// Whole message texts over a byte stream: encoded and framed on the way out, gathered and decoded on the way in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/byte_stream.h"
#include "text_socket/wire/base64.h"
#include "text_socket/wire/frames.h"

namespace casino::text_socket {

class MessageSocket {
public:
    struct Arrivals {
        bool opened = false;  ///< The TCP connection has just been made.
        std::vector<std::string> replies;
    };

    MessageSocket(std::unique_ptr<ByteStream> stream, Base64 encoding);

    /// False, and logged, when the connection is known to be gone.
    bool send(std::int32_t sequence, std::string_view payload);
    /// What has happened since the last poll. Failures are logged.
    Arrivals poll();
    /// Adds bytes as if the server had sent them.
    void appendResult(std::string_view bytes);

    bool isClosed() const { return stream_ == nullptr; }
    /// What has been sent still goes out.
    void close() { stream_.reset(); }

private:
    std::vector<std::string> OnDataReceived(std::string_view bytes);
    void onEnded(ByteStream::State state);

    std::unique_ptr<ByteStream> stream_;
    Base64 encoding_;
    std::optional<FrameSplitter> splitter_{std::in_place};  ///< None once a bad header has ended receiving.
    bool opened_ = false;
    std::string errorText_;
};

}  // namespace casino::text_socket
