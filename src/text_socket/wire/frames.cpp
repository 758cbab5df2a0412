#include "text_socket/wire/frames.h"

#include <stdexcept>
#include <utility>

namespace casino::text_socket {
namespace {

constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kHeaderBytes = 2 * kWordBytes;

std::string bigEndian(std::uint32_t word) {
    return {static_cast<char>(word >> 24), static_cast<char>(word >> 16), static_cast<char>(word >> 8),
            static_cast<char>(word)};
}

std::int32_t readWord(std::string_view bytes) {
    std::uint32_t word = 0;
    for (const char byte : bytes) word = word << 8 | static_cast<unsigned char>(byte);
    return static_cast<std::int32_t>(word);
}

}  // namespace

std::string makeFrame(std::int32_t sequence, std::string_view body) {
    return bigEndian(static_cast<std::uint32_t>(sequence))
        .append(bigEndian(static_cast<std::uint32_t>(body.size())))
        .append(body);
}

void FrameSplitter::append(std::string_view bytes) {
    recievedData_.erase(0, std::exchange(handled_, 0)).append(bytes);
}

std::optional<std::string> FrameSplitter::next() {
    while (recievedData_.size() - handled_ >= kHeaderBytes) {
        const std::string_view rest = std::string_view(recievedData_).substr(handled_);
        const std::int32_t announced = readWord(rest.substr(kWordBytes, kWordBytes));
        if (announced < 0 || announced > kMaxBodyBytes) {
            throw std::length_error("Invalid frame length " + std::to_string(announced));
        }
        const auto totalToRead = static_cast<std::size_t>(announced);
        if (rest.size() < kHeaderBytes + totalToRead) break;
        handled_ += kHeaderBytes + totalToRead;
        if (totalToRead > 0) return std::string(rest.substr(kHeaderBytes, totalToRead));
    }
    return std::nullopt;
}

}  // namespace casino::text_socket
