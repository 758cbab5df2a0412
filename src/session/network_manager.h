// The one session object: the connection, the login, the balance, the joined room's state and its round clock.
// It is made with the login screen and kept across scenes until the player returns to login or quits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/game_server_client.h"
#include "platform/scene/component.h"
#include "session/player.h"
#include "session/session_settings.h"

namespace casino {

class LoginForm;
class ModuleUpdate;
class NetworkChecker;
struct PasswordChange;
struct RoomClock;
class WebGames;

inline constexpr std::size_t kBootSceneIndex = 0;
inline constexpr std::size_t kLoginSceneIndex = 1;
inline constexpr const char* kBootScene = "Loading";
inline constexpr const char* kLobbyScene = "MainMenu";
inline constexpr const char* kSoundPanelScene = "SFX";
/// How long a room that has been left waits for the balance that loads the lobby.
inline constexpr double kLeavePatience = 10;

/// The preference that holds the lobby category shown last.
inline constexpr const char* kCategoryPreference = "cat";

/// The lobby's sound setting, broadcast to whoever must follow it: `engine.shared<SystemAudio>()`.
struct SystemAudio {
    bool isMutedForAll = false;
    Signal<bool> sysAudioBrodcaster;
};

/// The boot scene's only component.
struct EntryPoint : Component {
    explicit EntryPoint(Node& node);
};

class NetworkManager : public Component {
public:
    NetworkManager(Node& node, LoginForm& form);

    /// By TagLookup; none between a return to login and the next login screen.
    static NetworkManager* find(Engine& engine);
    /// Throws when there is none.
    static NetworkManager& of(Engine& engine);

    const SessionSettings& settings;
    WebGames& webGames;
    ModuleUpdate& moduleUpdate;
    NetworkChecker& networkChecker;
    /// The connection to the game server, which carries no sound: every room's requests and replies go through it.
    /// Replaced at every login attempt.
    std::shared_ptr<GameServerClient> sfxServer;
    bool gamePlayState = false;  ///< The connection is up.
    std::string userID;          ///< As it was typed.
    Player player;
    double dRealChips = 0;  ///< The balance as the server last told it.
    bool isMuted = false;
    std::vector<std::string> games;  ///< The rooms that the server listed.
    ParamObject dataobject;          ///< The parameters of the last reply.
    std::string sessionurl;          ///< The session ticket, URL-encoded. Never log it.
    /// The mini flush table that its lobby connected to, for the table that it opens; none until then.
    std::optional<std::string> tableid;

    /// The last password change; the lobby takes the result and resets both.
    std::string updatePassRes;
    int pwdStatusResponse = -1;

    // The joined room, from its "LR". A text that the reply lacks is empty.
    std::string currentRoomName;
    std::string shouldWait;     ///< "0": between rounds.
    std::string nextHandStart;  ///< Milliseconds.
    std::string winTaken;       ///< "1": a win waits to be taken.
    std::string betSent;        ///< "1": this round's bets have reached the room.
    std::vector<std::string> gamePastResult;
    int gametime = -1;
    int effectstime = 0;

    // The round clock.
    /// The round second as "LR" told it, or -1: the room that it loads checks it against its own cycle. The session
    /// countdown adds to it until the first "MR".
    int timeValue = -1;
    Stopwatch st;          ///< Since `timeValue` was last set by a join or a wrap.
    bool totflag = false;  ///< Set by a game when its betting window is over; cleared by the wrap.

    // Start-up, login and the end.
    void LoginUser();
    void takeUpdates();
    void checkNowNet();
    void quitApp();
    /// Back to the login screen after a network failure. There is no automatic reconnect.
    void reLoadLoginScreen();
    void ShutDownNetwork();
    /// None once the login screen has been left.
    LoginForm* loginForm() const;

    // Session commands.
    void sendChangePasswordRequest(const std::string& user, const std::string& oldpassword, const std::string& newpwd,
                                   const std::string& repeatPwd);
    void RequestSessionID();
    void RequestBetDetails();
    void RequestPayoutDetails();
    void OnPostInitGame();
    void SendBetDetails(const ParamArray& bets);
    /// Logs the reply's key names, and an error for a null or a list of mixed kinds anywhere in it.
    static void CheckServerResponse(const CommandResponse& reply);

    // Rooms.
    void JoinGameRoom(const std::string& roomName);
    /// The "LR" will load the scene `slotName`.
    void JoinGameRoom(const std::string& roomName, const std::string& slotName);
    /// Opens the joined web room's game in the browser.
    void openTeenPatiGame();
    void LastJoinRoom();
    /// RoomExit: the reply "chips" then loads the lobby.
    void LeaveRoom();

    /// The wrap: once `seconds` (those of `st`) + `timeValue` reach the period, the remainder becomes `timeValue`,
    /// `st` restarts and `totflag` is cleared.
    void SetTimerValue(int seconds, int period);
    void setTimeValue(int seconds) { SetTimerValue(seconds, settings.amtimervalue); }
    void setTimeValueForDouble(int seconds) { SetTimerValue(seconds, settings.amtimervalueForDoubleChance); }
    void SetZivraChanceTimerValue(int seconds) { SetTimerValue(seconds, settings.m_zivraChanceTimerValue); }
    /// Makes `timeValue` + the seconds of `st` equal `second`.
    void setCorrection(int second) { timeValue = second - st.wholeSeconds(); }
    void ResetStopwatch() { st.restart(); }
    /// The milliseconds since the first timed room was joined after the last call.
    std::int64_t PauseStopWatch();
    void UpdateTimer(int value);
    Signal<int> SendTimeValueUpdate;
    Signal<bool> shouldMute;  ///< Raised with `isMuted` when a room loads.

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate(double frameTime) override;
    void onPhysicsStep() override;
    void onPause(bool paused) override;
    void onFocus(bool focused) override;
    void onQuit() override { ShutDownNetwork(); }

    // network_manager.cpp
    void checkVersion(LoginForm& form);
    void reconnect();
    void OnConnection(bool success);
    void OnConnectionLost();
    void OnLogin();
    void OnLoginFailed(const std::string& errorCode);
    void OnLoginTimedOut();
    void reset(bool isConnectionError);
    void showStatus(std::string_view text);

    // network_manager_replies.cpp
    void OnExtensionResponse(const CommandResponse& reply);
    void act(const CommandResponse& reply);
    void updatedPassword(const PasswordChange& change);

    // network_manager_rooms.cpp
    void takeRoomState(const ParamObject& state);
    void takeRoundClock(const RoomClock& clock);
    void loadRooms();

    Ref<LoginForm> form_;
    bool updateFlag_ = false;
    bool loginFlag_ = false;
    Stopwatch sinceHeartbeat_;
    Stopwatch sinceConnectionLost_;  ///< Runs from a loss after login; a room that misses it is left after a while.
    Stopwatch st2_;
    RoutineHandle loginDeadline_;  ///< From the login's sending until the lobby loads.
    RoutineHandle leaveDeadline_;  ///< From leaving a room until the balance that loads the lobby.
    Handle countdown_;
    Handle muteListener_;
};

}  // namespace casino
