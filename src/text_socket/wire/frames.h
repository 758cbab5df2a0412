// Frames: a sequence number and the body's length, each a big-endian 32-bit word, then the body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace casino::text_socket {

inline constexpr std::int32_t kMaxBodyBytes = 1 << 20;

std::string makeFrame(std::int32_t sequence, std::string_view body);

/// Cuts a byte stream back into frame bodies, however its reads were split.
class FrameSplitter {
public:
    void append(std::string_view bytes);

    /// The next whole body; empty ones are skipped. Throws `std::length_error` at a header whose length is negative or
    /// above `kMaxBodyBytes`: behind it there is no telling where a frame starts.
    std::optional<std::string> next();

private:
    std::string recievedData_;
    std::size_t handled_ = 0;  ///< Dropped once per read, so that a read of many small frames is not moved for each.
};

}  // namespace casino::text_socket
