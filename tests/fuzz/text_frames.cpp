// The text socket's frames and encoding. However the bytes are cut, the splitter gives the same bodies and stops at the
// same header; a body framed again splits back to itself; any bytes encode and decode back, on the usual alphabet and
// on one that the input shuffles; and the socket hands on only UTF-8.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "fuzz/fuzz.h"
#include "platform/core/text.h"
#include "text_socket/wire/message_socket.h"

namespace casino::fuzz {
namespace {

using namespace text_socket;

struct Split {
    std::vector<std::string> bodies;
    bool refused = false;

    bool operator==(const Split&) const = default;
};

Split splitIn(std::string_view bytes, std::size_t step) {
    FrameSplitter splitter;
    Split split;
    try {
        for (std::size_t at = 0; at < bytes.size(); at += step) {
            splitter.append(bytes.substr(at, step));
            while (auto body = splitter.next()) split.bodies.push_back(std::move(*body));
        }
    } catch (const std::length_error&) {
        split.refused = true;
    }
    return split;
}

/// The usual alphabet in an order that the input chooses.
std::string shuffledAlphabet(std::uint8_t seed) {
    std::string alphabet = Base64::kUsualCharSet;
    for (std::size_t i = alphabet.size() - 1; i > 0; --i) {
        seed = static_cast<std::uint8_t>(seed * 109 + 89);
        std::swap(alphabet[i], alphabet[seed % (i + 1)]);
    }
    return alphabet;
}

class OpenStream final : public ByteStream {
public:
    explicit OpenStream(std::string_view bytes) : bytes_(bytes) {}
    bool send(std::string_view) override { return true; }
    Arrivals poll(std::size_t most) override { return {takeFront(bytes_, most), State::Open}; }

private:
    std::string bytes_;
};

void socket(std::string_view bytes, const Base64& encoding) {
    MessageSocket socket(std::make_unique<OpenStream>(bytes), encoding);
    for (const std::string& reply : socket.poll().replies) FUZZ_CHECK(encodeUtf8(decodeUtf8(reply)) == reply);
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    using namespace casino::text_socket;
    fuzz::Input input(data, size);
    const std::size_t step = input.byte() % 16 + 1;
    const Base64 shuffled(fuzz::shuffledAlphabet(input.byte()));
    const std::string_view bytes = input.rest();

    const fuzz::Split whole = fuzz::splitIn(bytes, std::max<std::size_t>(bytes.size(), 1));
    FUZZ_CHECK(fuzz::splitIn(bytes, step) == whole);
    for (const std::string& body : whole.bodies) {
        const fuzz::Split again = fuzz::splitIn(makeFrame(7, body), step);
        FUZZ_CHECK(!again.refused && again.bodies == std::vector{body});
    }

    for (const Base64& encoding : {Base64(), shuffled}) {
        const std::string text = encoding.encode(bytes);
        FUZZ_CHECK(encoding.decode(text) == bytes);
        fuzz::socket(bytes, encoding);
    }
    return 0;
}
