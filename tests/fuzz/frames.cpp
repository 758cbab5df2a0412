// The game server's frames and the typed objects in them. However the bytes are cut, the reader gives the same
// messages; each message goes out and reads back the same; the getters agree with the finders; and the client hands
// each message on as one event.
#include <utility>
#include <vector>

#include "fuzz/fuzz.h"
#include "platform/net/game_server_client.h"
#include "platform/net/wire.h"

namespace casino::fuzz {
namespace {

std::vector<ParamObject> readAll(FrameReader& reader) {
    std::vector<ParamObject> messages;
    while (auto message = reader.next()) messages.push_back(std::move(*message));
    return messages;
}

/// The getter gives what the finder found, and throws where it found nothing. A throw costs much more than a read, so
/// only the getter of the value's own type is asked, and one other for each object.
template <class Get, class Find>
void agree(const Get& get, const Find& find, bool askAnyway) {
    const auto found = find();
    if (!found && !askAnyway) return;
    try {
        const auto& got = get();
        FUZZ_CHECK(found && *found == got);
    } catch (const ParamError&) {
        FUZZ_CHECK(!found);
    }
}

void checkGetters(const ParamObject& object) {
    bool thrown = false;
    for (const ParamEntry& entry : object.entries()) {
        const std::string_view key = entry.key;
        FUZZ_CHECK(object.contains(key));
        const bool ask = !std::exchange(thrown, true);
        agree([&] { return object.getString(key); }, [&] { return object.findString(key); }, ask);
        agree([&] { return object.getInt(key); }, [&] { return object.findInt(key); }, false);
        agree([&] { return object.getLong(key); }, [&] { return object.findLong(key); }, false);
        agree([&] { return object.getDouble(key); }, [&] { return object.findDouble(key); }, false);
        agree([&] { return object.getBool(key); }, [&] { return object.findBool(key); }, false);
        if (const auto number = object.findLong(key); number && std::in_range<int>(*number)) {
            FUZZ_CHECK(object.findInt(key) == static_cast<int>(*number));
        }
        if (const ParamObject* nested = object.findObject(key)) checkGetters(*nested);
        if (const ParamArray* array = object.findArray(key)) {
            for (const ParamValue& element : *array) {
                if (const auto* nested = element.as<ParamObject>()) checkGetters(*nested);
            }
        }
    }
}

/// A stream that hands the bytes over in pieces, one a poll, and then stays open.
class PieceStream final : public ByteStream {
public:
    PieceStream(std::string_view bytes, std::size_t step) : bytes_(bytes), step_(step) {}

    bool send(std::string_view) override { return true; }
    Arrivals poll(std::size_t most) override {
        const std::string_view piece = bytes_.substr(0, std::min(step_, most));
        bytes_.remove_prefix(piece.size());
        return {std::string(piece), State::Open};
    }
    bool drained() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
    std::size_t step_;
};

class OneStream final : public Network {
public:
    explicit OneStream(std::unique_ptr<PieceStream> stream) : stream_(std::move(stream)) {}
    std::unique_ptr<ByteStream> connect(const Endpoint&) override { return std::move(stream_); }

private:
    std::unique_ptr<PieceStream> stream_;
};

/// The number of messages that the client handed on before it took the connection as lost.
std::size_t dispatched(std::string_view bytes, std::size_t step) {
    auto owned = std::make_unique<PieceStream>(bytes, step);
    const PieceStream& stream = *owned;
    OneStream network(std::move(owned));
    const Clock clock;
    GameServerClient client(network, clock);
    std::size_t events = 0;
    bool lost = false;
    const auto count = [&events] { ++events; };
    const Handle listeners[] = {
        client.login.connect(count),
        client.roomJoinError.connect(count),
        client.loginError.connect(count),
        client.roomJoined.connect([&](const std::string& room) {
            FUZZ_CHECK(client.lastJoinedRoom() == room);
            ++events;
        }),
        client.commandResponse.connect([&](const CommandResponse& reply) {
            FUZZ_CHECK(reply.hasParams || reply.params.entries().empty());
            ++events;
        }),
        client.connectionLost.connect([&lost] { lost = true; }),
    };
    client.connect({"fuzz", 1});
    while (!lost && !stream.drained()) client.DispatchEvents();
    client.DispatchEvents();
    return events;
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    fuzz::Input input(data, size);
    const std::size_t step = input.byte() % 16 + 1;
    const std::string_view bytes = input.rest();

    FrameReader whole;
    whole.append(bytes);
    const auto messages = fuzz::readAll(whole);

    FrameReader pieces;
    std::vector<ParamObject> fromPieces;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        pieces.append(bytes.substr(at, step));
        for (auto& message : fuzz::readAll(pieces)) fromPieces.push_back(std::move(message));
    }
    FUZZ_CHECK(fromPieces == messages);
    FUZZ_CHECK(pieces.broken() == whole.broken());

    for (const ParamObject& message : messages) {
        fuzz::checkGetters(message);
        FUZZ_CHECK(!fuzz::repeatsAKey(message));
        FrameReader again;
        again.append(encodeFrame(message));
        const auto back = again.next();
        FUZZ_CHECK(back && *back == message && !again.next() && !again.broken());
    }

    // Messages of no known type are logged and dropped, so the client hands on at most one event for each.
    FUZZ_CHECK(fuzz::dispatched(bytes, step) <= messages.size());
    return 0;
}
