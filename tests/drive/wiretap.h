// Sits between the client and its server: records what is sent, and can push, change or cut what comes back.
#pragma once

#include <functional>
#include <vector>

#include "platform/net/byte_stream.h"
#include "platform/net/params.h"

namespace casino {

class Wiretap final : public Network {
public:
    explicit Wiretap(Network& server) : server_(server) {}

    std::unique_ptr<ByteStream> connect(const Endpoint& endpoint) override;

    std::vector<ParamObject> sent;
    bool recording = true;  ///< Whether what the client sends is kept in `sent`.
    int joinsAnswered = 0;

    /// While set, the server's responses go to `withheld` instead of the client.
    bool withholding = false;
    std::vector<ParamObject> withheld;

    /// Sees each message of the client, as it is sent.
    std::function<void(const ParamObject&)> onSend;
    /// Sees each message of the server, and says whether the client gets it.
    std::function<bool(const ParamObject&)> letThrough;
    /// Sees each response that a test pushes (`Driver::push`), as the client gets it.
    std::function<void(const ParamObject&)> onPush;

    void push(const ParamObject& message);
    void drop() { dropped_ = true; }
    /// From now on the line refuses what the client sends, as a stream whose sends cannot leave does.
    void jam() { jammed_ = true; }

private:
    class Stream;

    Network& server_;
    std::string pushed_;
    bool dropped_ = false;
    bool jammed_ = false;
};

/// Accepts any login, join and leave, lists the whole catalogue, gives a balance of 1000 and says nothing else.
class SilentServer final : public Network {
public:
    std::unique_ptr<ByteStream> connect(const Endpoint&) override;
};

}  // namespace casino
