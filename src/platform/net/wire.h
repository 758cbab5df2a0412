// The framing of the game-server connection: a 4-byte big-endian length, then that many bytes of JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/params.h"

namespace casino {

inline constexpr std::size_t kMaxFrameBytes = std::size_t{1} << 20;

std::string encodeFrame(const ParamObject& message);

class FrameReader {
public:
    FrameReader() = default;
    explicit FrameReader(std::size_t maxFrameBytes) : maxFrameBytes_(maxFrameBytes) {}

    /// For the frames from the next one on.
    void setMaxFrameBytes(std::size_t bytes) { maxFrameBytes_ = bytes; }
    void append(std::string_view bytes);
    /// How much more it takes now: what it holds unread stays within two of the longest frames, so that a stream
    /// read no faster than its frames are handled holds its peer back (`ByteStream::poll`).
    std::size_t room() const;

    /// The next whole message, if one has arrived.
    std::optional<ParamObject> next();

    /// A frame was too long, too deep or no JSON object. Nothing after it is read.
    bool broken() const { return broken_; }
    /// The length of the last frame that `next` read.
    std::size_t lastFrameBytes() const { return lastFrameBytes_; }
    /// What it holds that `next` has not read yet: whole frames and the start of one still coming.
    std::size_t unread() const { return buffer_.size() - read_; }
    /// Whether a whole frame waits to be read; a broken one counts as none.
    bool holdsFrame() const;

private:
    std::size_t maxFrameBytes_ = kMaxFrameBytes;
    std::string buffer_;
    std::size_t read_ = 0;
    std::size_t lastFrameBytes_ = 0;
    bool broken_ = false;
};

}  // namespace casino
