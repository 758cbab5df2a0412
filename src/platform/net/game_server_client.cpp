/*
 * Turns requests into frames on a stream and arriving frames into signals. Requests are written at
 * once if the connection is up, while arrivals wait in the reader until DispatchEvents hands them
 * on. That call also settles whether a connection attempt succeeded and reports a loss, so both
 * reach listeners from there and not from inside a send. The joined room is remembered between
 * messages to address later room commands.
 */
#include "platform/net/game_server_client.h"

namespace casino {

void GameServerClient::connect(const Endpoint& endpoint) {
    // Clears the old reader, flags and room first, so that nothing from the last connection leaks
    // into the new one.
    disconnect();
    stream_ = network_.connect(endpoint);
    connecting_.restart();
}

void GameServerClient::disconnect() {
    stream_.reset();
    reader_ = {};
    connected_ = false;
    stuck_ = false;
    lastJoinedRoom_.reset();
}

void GameServerClient::send(const ZoneLoginRequest& request) {
    write({{"type", "login"},
           {"zone", request.zone},
           {"user", request.user},
           {"password", request.password},
           {"params", request.params}});
}

void GameServerClient::send(const RoomJoinRequest& request) {
    write({{"type", "join"}, {"room", request.room}});
}

void GameServerClient::send(RoomLeaveRequest) {
    write({{"type", "leave"}});
    // The room is forgotten without waiting for a reply, so sendToRoom addresses the zone from
    // here on.
    lastJoinedRoom_.reset();
}

void GameServerClient::send(const CommandRequest& request) {
    write({{"type", "command"},
           {"cmd", request.cmd},
           {"room", request.room ? ParamValue(*request.room) : ParamValue()},
           {"params", request.params}});
}

void GameServerClient::sendToZone(std::string cmd, ParamObject params) {
    send(CommandRequest{std::move(cmd), std::move(params), std::nullopt});
}

void GameServerClient::sendToRoom(std::string cmd, ParamObject params) {
    send(CommandRequest{std::move(cmd), std::move(params), lastJoinedRoom_});
}

void GameServerClient::write(const ParamObject& message) {
    const bool sending = connected_ && !stuck_;
    logDebug((sending ? "Sending " : "Not connected; dropping ") + message.getString("type") + " " +
             message.findString("cmd").value_or(""));
    // A refusal only sets the flag. Later writes are then dropped, and the next dispatch reports
    // the loss.
    if (sending) stuck_ = !stream_->send(encodeFrame(message));
}

void GameServerClient::DispatchEvents() {
    using State = ByteStream::State;
    if (!stream_) return;
    // Asking for no more than the reader has room for leaves the rest in the stream, which holds
    // back a fast sender.
    const auto [bytes, state] = stream_->poll(reader_.room());
    reader_.append(bytes);

    if (!connected_) {
        if (state == State::Connecting && connecting_.seconds() < kConnectTimeout) return;
        // Closed counts as a success, since the peer may have sent frames and then closed. They
        // are dispatched first, and the loss is reported after them.
        connected_ = state == State::Open || state == State::Closed;
        if (!connected_) disconnect();
        connection.emit(connected_);
    }
    // A listener may disconnect, which empties the reader. Nothing more is handed on once the sends cannot leave.
    bool drained = false;
    // The byte limit is tested before each frame, so the last one may run past it.
    for (std::size_t messages = 0, bytes = 0;
         !stuck_ && messages < kMostMessagesADispatch && bytes < kMostBytesADispatch; ++messages) {
        const auto message = reader_.next();
        // Stays false when a limit ended the loop, which puts off reporting the end of the stream
        // while frames may still wait.
        drained = !message;
        if (drained) break;
        bytes += reader_.lastFrameBytes();
        dispatch(*message);
    }

    // The end of the stream comes after the frames before it, which may wait for the next dispatch.
    if (connected_ && (stuck_ || (drained && (state != State::Open || reader_.broken())))) {
        logError(stuck_             ? "The server takes nothing of what is sent"
                 : reader_.broken() ? "The server sent a malformed frame"
                                    : "The connection to the server was lost");
        // Disconnecting before the signal lets a listener call connect without having its new
        // stream torn down here.
        disconnect();
        connectionLost.emit();
    }
}

void GameServerClient::dispatch(const ParamObject& message) {
    const std::string type = message.findString("type").value_or("");
    // A response without a command name matches no branch below and ends up logged as ignored.
    if (const auto cmd = message.findString("cmd"); type == "response" && cmd) {
        const ParamObject* params = message.findObject("params");
        commandResponse.emit({*cmd, params ? *params : ParamObject(), params != nullptr});
    } else if (type == "login") {
        login.emit();
    } else if (type == "loginError") {
        // The code may come as a number or as text: 7 and "7" both give "7", and anything else an
        // empty string.
        const auto code = message.findLong("errorCode");
        loginError.emit(code ? std::to_string(*code) : message.findString("errorCode").value_or(""));
    } else if (const auto room = message.findString("room"); type == "joined" && room) {
        // Set before the signal, so a listener can already use sendToRoom.
        lastJoinedRoom_ = room;
        roomJoined.emit(*room);
    } else if (type == "joinError") {
        roomJoinError.emit();
    } else {
        logError("Ignoring a message of type \"" + type + "\"");
    }
}

void GameServerClient::removeAllListeners() {
    connection.removeAllListeners();
    connectionLost.removeAllListeners();
    login.removeAllListeners();
    loginError.removeAllListeners();
    roomJoined.removeAllListeners();
    roomJoinError.removeAllListeners();
    commandResponse.removeAllListeners();
}

}  // namespace casino
