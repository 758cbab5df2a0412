// The connection to the game server: a login to a zone, rooms to join and leave, and named commands.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/signal.h"
#include "platform/net/byte_stream.h"
#include "platform/net/wire.h"
#include "platform/time/clock.h"

namespace casino {

struct ZoneLoginRequest {
    std::string user;
    std::string password;
    std::string zone;
    ParamObject params;
};

struct RoomJoinRequest {
    std::string room;
};

struct RoomLeaveRequest {};

struct CommandRequest {
    std::string cmd;
    ParamObject params;
    std::optional<std::string> room;  ///< None: to the zone.
};

struct CommandResponse {
    std::string cmd;
    ParamObject params;  ///< Empty when the reply had none.
    bool hasParams = true;
};

/// Nothing is reported until `DispatchEvents`. Its log lines name commands and never show a value. A send that the
/// stream refuses, because what waits unsent has passed its bound, loses the connection as a broken one does.
class GameServerClient {
public:
    static constexpr double kConnectTimeout = 10;
    /// The most that one `DispatchEvents` hands on, after which the rest waits in order for the next: a flood of
    /// small frames costs a frame no more than this, and is held back by the connection meanwhile.
    static constexpr std::size_t kMostMessagesADispatch = 256;
    static constexpr std::size_t kMostBytesADispatch = std::size_t{256} << 10;

    GameServerClient(Network& network, const Clock& clock) : network_(network), connecting_(clock) {}

    // The ClientEvents.
    Signal<bool> connection;  ///< With whether it succeeded.
    Signal<> connectionLost;
    Signal<> login;
    Signal<const std::string&> loginError;  ///< With the error code.
    Signal<const std::string&> roomJoined;
    Signal<> roomJoinError;
    Signal<const CommandResponse&> commandResponse;

    void connect(const Endpoint& endpoint);
    /// Raises no event, and drops those not yet dispatched.
    void disconnect();
    bool isConnected() const { return connected_; }
    const std::optional<std::string>& lastJoinedRoom() const { return lastJoinedRoom_; }

    /// Requests are dropped while there is no connection.
    void send(const ZoneLoginRequest& request);
    void send(const RoomJoinRequest& request);
    void send(RoomLeaveRequest request);
    void send(const CommandRequest& request);
    void sendToZone(std::string cmd, ParamObject params = {});
    /// To the last joined room, or to the zone while there is none.
    void sendToRoom(std::string cmd, ParamObject params = {});

    /// Runs the listeners of what has arrived, in order, up to the most for one dispatch. The client must outlive the
    /// call.
    void DispatchEvents();
    void removeAllListeners();

private:
    void write(const ParamObject& message);
    void dispatch(const ParamObject& message);

    Network& network_;
    Stopwatch connecting_;
    std::unique_ptr<ByteStream> stream_;
    FrameReader reader_;
    bool connected_ = false;
    bool stuck_ = false;  ///< The stream refused a send: it is lost at the next dispatch, and nothing more is sent.
    std::optional<std::string> lastJoinedRoom_;
};

}  // namespace casino
