/*
 * Checks the wire format from the inside out: the Base64 text of a body, the splitting of a byte
 * stream into bodies, and the socket class that joins both. Expected bytes are written out by hand
 * where the format matters, so a mistake made alike in writing and reading would still show.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "text_socket/wire/message_socket.h"

namespace casino::text_socket {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

std::string repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

std::string reversedCharSet() {
    const std::string usual = Base64::kUsualCharSet;
    return {usual.rbegin(), usual.rend()};
}

TEST(Base64, PadsAndBreaksTheLineAfterEvery72Bytes) {
    // 24 groups of three bytes fill a line. The break follows as soon as the 72nd byte is written,
    // so text of exactly 72 or 144 bytes ends with one, while 71 bytes have none.
    const std::string line = repeated("YWFh", 24) + "\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"\xfb\xff\xfe", "+//+"},
        {repeated("a", 71), repeated("YWFh", 23) + "YWE="},
        {repeated("a", 72), line},
        {repeated("a", 73), line + "YQ=="},
        {repeated("a", 144), line + line},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Base64().encode(bytes), text);
    EXPECT_EQ(Base64(reversedCharSet()).encode("foo"), "mZCQ");
}

TEST(Base64, DecodesWhatItEncoded) {
    const Base64 encoding(reversedCharSet());
    // The lengths from 0 to 200 cover each kind of padding and two line breaks, and the multiplier
    // spreads the byte values.
    for (std::string bytes; bytes.size() <= 200; bytes += static_cast<char>(bytes.size() * 37)) {
        EXPECT_EQ(encoding.decode(encoding.encode(bytes)), bytes);
    }
}

TEST(Base64, DecodesDamagedTextUpToTheFirstForeignCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zm9v*mFy", "foo\0\0\0"s}, {"Zm9vY*Fy", "foo`\0\0"s}, {"Zm8", "fo\0"s}, {"Zg=\n=\n", "f"}, {"==", "\0"s},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(Base64().decode(text), bytes) << text;
}

TEST(Base64, RefusesABadAlphabet) {
    const std::string first63 = std::string(Base64::kUsualCharSet).substr(0, 63);
    // In turn: one character too few, one too many, a repeated letter, the padding sign, a line
    // break and a byte outside ASCII.
    for (const char* rest : {"", "/-", "A", "=", "\n", "\xe9"}) {
        EXPECT_THROW(Base64{first63 + rest}, std::invalid_argument) << rest;
    }
}

TEST(FrameSplitter, FindsTheSameBodiesWhereverTheReadsAreCut) {
    const std::string big(300, 'x');
    const std::string stream = makeFrame(-1, "one") + makeFrame(0, "") + makeFrame(7, big) + makeFrame(8, "two");
    for (std::size_t readSize = 1; readSize <= stream.size(); ++readSize) {
        FrameSplitter splitter;
        std::vector<std::string> bodies;
        for (std::size_t at = 0; at < stream.size(); at += readSize) {
            splitter.append(stream.substr(at, readSize));
            while (const auto body = splitter.next()) bodies.push_back(*body);
        }
        // Four frames give three bodies, because an empty one is passed over without holding up
        // those behind it.
        ASSERT_THAT(bodies, ElementsAre("one", big, "two")) << readSize;
    }
}

struct Piped {
    // The pair is a default argument so that both ends come from one makePipe call and can be
    // moved into separate members.
    explicit Piped(std::pair<std::unique_ptr<ByteStream>, std::unique_ptr<ByteStream>> ends = makePipe())
        : socket(std::move(ends.first), Base64()), server(std::move(ends.second)) {}

    MessageSocket socket;
    std::unique_ptr<ByteStream> server;
};

TEST(MessageSocket, WritesFramesExactToTheByte) {
    Piped piped;
    piped.socket.send(0x01020384, "CN=3");
    piped.socket.send(1, repeated("a", 72));
    // The length counts encoded characters with their line break: 72 bytes become 96 characters
    // plus one, which is 97 or 0x61.
    EXPECT_EQ(piped.server->pollAll().bytes,
              "\1\2\3\x84\0\0\0\x08Q049Mw=="s + "\0\0\0\1\0\0\0\x61"s + repeated("YWFh", 24) + "\n");
}

TEST(MessageSocket, ReadsAppendedTextAndTheLargestBody) {
    Piped piped;
    piped.socket.appendResult(makeFrame(0, "Zv8="));
    piped.server->send(makeFrame(0, repeated("YWFh", kMaxBodyBytes / 4)));
    // The byte 0xFF is not valid UTF-8 and comes out as the replacement character. The size limit
    // applies to the encoded text, so the largest reply has three quarters of that size.
    EXPECT_THAT(piped.socket.poll().replies, ElementsAre("f\uFFFD", testing::SizeIs(kMaxBodyBytes / 4 * 3)));
}

TEST(MessageSocket, ABadLengthEndsReceivingButNotSending) {
    for (const auto& [word, number] : {std::pair{"\xff\xff\xff\xf8"s, "-8"}, {"\0\x10\0\1"s, "1048577"}}) {
        LogCapture log;
        Piped piped;
        // The frame in front of the bad length is still delivered. After it the start of the next
        // frame cannot be found, so later frames are ignored, yet a logout can still be sent.
        piped.server->send(makeFrame(0, "Zm9v") + "\0\0\0\0"s + word);
        EXPECT_THAT(piped.socket.poll().replies, ElementsAre("foo"));
        piped.server->send(makeFrame(0, "Zm9v"));
        EXPECT_THAT(piped.socket.poll().replies, IsEmpty());
        EXPECT_EQ(log.text(), "<<Log>>OnDataReceived: Invalid frame length "s + number + "\n");
        EXPECT_TRUE(piped.socket.send(0, "CN=15"));
    }
}

}  // namespace
}  // namespace casino::text_socket
