#include "platform/net/wire.h"

#include <utility>

namespace casino {
namespace {

constexpr std::size_t kHeaderBytes = 4;
/// The room that a reader keeps between its frames: more than most replies and requests.
constexpr std::size_t kKeptBytes = std::size_t{64} << 10;

/// The body length that a frame's header gives; `unread` holds the header at least.
std::size_t bodyLength(std::string_view unread) {
    std::size_t length = 0;
    for (const char byte : unread.substr(0, kHeaderBytes)) length = length << 8 | static_cast<unsigned char>(byte);
    return length;
}

}  // namespace

std::string encodeFrame(const ParamObject& message) {
    const std::string json = toJson(message);
    std::string frame;
    for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(json.size() >> shift & 0xFF);
    return frame + json;
}

void FrameReader::append(std::string_view bytes) {
    // What has been read goes once it is as much as the rest, or more than a little, so that a reader that takes a few
    // frames at a time from a long run of them does not move the rest along each time.
    if (read_ >= unread() || read_ >= kKeptBytes) buffer_.erase(0, std::exchange(read_, 0));
    if (!broken_) buffer_ += bytes;
    // A long frame's room goes back once it is read.
    if (buffer_.empty() && buffer_.capacity() > kKeptBytes) buffer_ = {};
}

std::size_t FrameReader::room() const {
    const std::size_t most = 2 * (kHeaderBytes + maxFrameBytes_);
    return broken_ || unread() >= most ? 0 : most - unread();
}

bool FrameReader::holdsFrame() const {
    const std::string_view unread = std::string_view(buffer_).substr(read_);
    if (broken_ || unread.size() < kHeaderBytes) return false;
    const std::size_t length = bodyLength(unread);
    return length <= maxFrameBytes_ && unread.size() >= kHeaderBytes + length;
}

std::optional<ParamObject> FrameReader::next() {
    const std::string_view unread = std::string_view(buffer_).substr(read_);
    if (broken_ || unread.size() < kHeaderBytes) return std::nullopt;
    const std::size_t length = bodyLength(unread);
    broken_ = length > maxFrameBytes_;
    if (broken_ || unread.size() < kHeaderBytes + length) return std::nullopt;

    read_ += kHeaderBytes + length;
    lastFrameBytes_ = kHeaderBytes + length;
    const auto json = parseJson(unread.substr(kHeaderBytes, length));
    if (json && json->as<ParamObject>()) return json->object();
    broken_ = true;
    return std::nullopt;
}

}  // namespace casino
