// A second, self-contained client, for a server that speaks key=value texts over TCP (docs/text-socket.md). It ties
// the socket, the protocol and a login screen together, and works only when a scene carries it.
#pragma once

#include "text_socket/protocol/protocol.h"
#include "text_socket/start_screen.h"
#include "text_socket/text_socket_settings.h"
#include "text_socket/wire/message_socket.h"

namespace casino::text_socket {

class TextSocketClient : public Component {
public:
    /// Starts to connect. `node` is kept across scenes, so the screen's nodes must not be below it.
    TextSocketClient(Node& node, StartScreen& screen);

    bool updateFlag = false;  ///< Read just before the first frame; a scene may set it to insist on an update.

    /// For games: joins, moves, leaving, the password change, the balance and the table's clock.
    Protocol& protocol() { return protocol_; }
    void appendResult(std::string_view bytes) { socket_.appendResult(bytes); }

    void sendLoginRequest();
    /// Sets `updateFlag` when the version file names another version than ours. Blocks for at most 3 s.
    void checkUpdates();
    void takeUpdates();
    void reLoadLoginScreen();
    void quitApp();

private:
    void onStart() override;
    void onUpdate(double frameTime) override;
    void onQuit() override { ShutDownNetwork(); }

    bool networkTest() const;
    void receive();
    void ShutDownNetwork();

    const TextSocketSettings& settings_;
    Ref<StartScreen> screen_;
    MessageSocket socket_;
    Protocol protocol_;
};

}  // namespace casino::text_socket
