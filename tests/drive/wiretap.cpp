/*
 * Relays a connection while decoding both directions into messages. The client's bytes go on to
 * the server unchanged, but the server's messages are encoded anew into `pushed_`, the queue that
 * a test's own pushes also join, so the client reads both in one order. That queue and the cut and
 * jam flags belong to the tap, not the stream, and connecting resets them. A second stream needs
 * no server: it answers from its own buffer.
 */
#include "drive/wiretap.h"

#include <algorithm>

#include "lobby/catalogue.h"
#include "platform/core/text.h"
#include "platform/net/wire.h"

namespace casino {

class Wiretap::Stream final : public ByteStream {
public:
    Stream(Wiretap& tap, std::unique_ptr<ByteStream> server) : tap_(tap), server_(std::move(server)) {}

    bool send(std::string_view bytes) override {
        // Refused before decoding, so a jammed message reaches neither `sent` nor `onSend`.
        if (tap_.jammed_) return false;
        outgoing_.append(bytes);
        while (const auto message = outgoing_.next()) {
            if (tap_.recording) tap_.sent.push_back(*message);
            if (tap_.onSend) tap_.onSend(*message);
        }
        // After a drop the send still succeeds and is recorded, though the server gets nothing;
        // the client learns of the cut from `poll`.
        return tap_.dropped_ || server_->send(bytes);
    }

    Arrivals poll(std::size_t most) override {
        if (tap_.dropped_) return {"", State::Closed};
        // No further ahead of the client than it asks, so that a server who sends faster than the client reads is
        // held back by the connection, as it is without the tap.
        const std::size_t wanted = most > tap_.pushed_.size() ? most - tap_.pushed_.size() : 0;
        const auto [bytes, state] = server_->poll(std::min(incoming_.room(), wanted));
        incoming_.append(bytes);
        while (const auto message = incoming_.next()) {
            const auto type = message->findString("type");
            // Counted ahead of the filters, so an answer that `letThrough` holds back counts too.
            if (type == "joined" || type == "joinError") ++tap_.joinsAnswered;
            if (tap_.withholding && type == "response") {
                tap_.withheld.push_back(*message);
            } else if (!tap_.letThrough || tap_.letThrough(*message)) {
                tap_.push(*message);
            }
        }
        Arrivals arrivals{takeFront(tap_.pushed_, most), State::Open};
        // A close waits until the queue is empty: with 250 bytes left and `most` 100, two polls
        // say open and the third brings the last 50 with the close.
        if (tap_.pushed_.empty()) arrivals.state = incoming_.broken() ? State::Closed : state;
        return arrivals;
    }
    std::size_t unsent() const override { return server_->unsent(); }

private:
    Wiretap& tap_;
    std::unique_ptr<ByteStream> server_;
    FrameReader outgoing_;
    FrameReader incoming_;
};

// Leftovers of the previous connection must not reach the new one. The stream refers to this tap,
// which has to outlive it.
std::unique_ptr<ByteStream> Wiretap::connect(const Endpoint& endpoint) {
    dropped_ = false;
    jammed_ = false;
    pushed_.clear();
    return std::make_unique<Stream>(*this, server_.connect(endpoint));
}

// Adds a whole frame at once, so pushed messages and the server's never mix within one.
void Wiretap::push(const ParamObject& message) {
    pushed_ += encodeFrame(message);
}

namespace {

class SilentStream final : public ByteStream {
public:
    bool send(std::string_view bytes) override {
        reader_.append(bytes);
        while (const auto message = reader_.next()) answer(*message);
        return true;
    }
    Arrivals poll(std::size_t most) override { return {takeFront(answers_, most), State::Open}; }

private:
    void answer(const ParamObject& message) {
        const std::string& type = message.getString("type");
        const auto cmd = message.findString("cmd");
        if (type == "login") answers_ += encodeFrame({{"type", "login"}});
        if (type == "join") answers_ += encodeFrame({{"type", "joined"}, {"room", message.getString("room")}});
        if (cmd == "getchips") respond("chips", {{"realchips", 1000.0}});
        if (cmd == "getrooms") {
            std::vector<std::string> rooms;
            for (const CategoryInfo& category : lobbyCatalogue()) {
                for (const RoomInfo& room : category.rooms) rooms.push_back(room.stringID);
            }
            respond("availRooms", {{"listrooms", join(rooms, "`")}});
        }
    }

    void respond(const char* cmd, const ParamObject& params) {
        answers_ += encodeFrame({{"type", "response"}, {"cmd", cmd}, {"params", params}});
    }

    FrameReader reader_;
    std::string answers_;
};

}  // namespace

std::unique_ptr<ByteStream> SilentServer::connect(const Endpoint&) {
    return std::make_unique<SilentStream>();
}

}  // namespace casino
