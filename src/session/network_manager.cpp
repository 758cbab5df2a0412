// Start-up, login and the end of the session.
#include "session/network_manager.h"

#include "platform/core/text.h"
#include "platform/device/preference_store.h"
#include "platform/net/credentials.h"
#include "platform/scene/engine.h"
#include "session/login_form.h"
#include "session/replies.h"
#include "session/version_file.h"
#include "session/web/module_update.h"
#include "session/web/network_checker.h"
#include "session/web/web_games.h"

namespace casino {
namespace {

constexpr const char* kTag = "NetworkManager";
/// Most rooms return to login 3 s after they notice a lost connection; this also ends the rooms that only tell the
/// player so, or never notice.
constexpr double kLostConnectionGrace = 10;
/// A login that has not reached the lobby by then has failed: the reply was refused, unreadable or never came.
constexpr double kLoginPatience = 10;

constexpr const char* kCannotConnect =
    "Can't connect to server! \n Please check your Internet connection \n and Restart your application";

/// Carries a line from a session that has failed to the login screen of the next.
struct LoginNotice {
    std::string text;
};

// Each login attempt gets a new client, so neither listeners nor events of an earlier connection
// carry over.
std::shared_ptr<GameServerClient> makeClient(const Engine& engine) {
    return std::make_shared<GameServerClient>(engine.device().network, engine.clock());
}

}  // namespace

EntryPoint::EntryPoint(Node& node) : Component(node) {
    engine().loadScene(kLoginSceneIndex);
}

NetworkManager::NetworkManager(Node& node, LoginForm& form)
    : Component(node),
      settings(engine().shared<SessionSettings>()),
      webGames(node.attach<WebGames>()),
      moduleUpdate(node.attach<ModuleUpdate>(form)),
      networkChecker(node.attach<NetworkChecker>()),
      sfxServer(makeClient(engine())),
      st(engine().clock()),
      form_(&form),
      sinceHeartbeat_(engine().clock()),
      sinceConnectionLost_(engine().clock()),
      st2_(engine().clock()) {
    Screen& screen = engine().device().screen;
    screen.enterFullScreen();
    screen.neverSleep();
    screen.setTargetFrameRate(60);
    // The tag is what find looks for, and keeping the node lets rooms and the lobby reach the same
    // session after the login scene is gone.
    node.tag = kTag;
    engine().keepAcrossScenes(node);

    listen(form.loginbutton.clicked, [this] { LoginUser(); });
    listen(form.buttonok.clicked, [this] { takeUpdates(); });
    listen(form.quitapp.clicked, [this] { quitApp(); });
    // Taking the text out leaves the shared notice empty, so a failure is told on one login screen
    // and not again on the next.
    showStatus(std::exchange(engine().shared<LoginNotice>().text, {}));
    checkVersion(form);
}

NetworkManager* NetworkManager::find(Engine& engine) {
    const Node* node = engine.findWithTag(kTag);
    return node ? node->component<NetworkManager>() : nullptr;
}

NetworkManager& NetworkManager::of(Engine& engine) {
    NetworkManager* session = find(engine);
    if (!session) throw std::logic_error("there is no session");
    return *session;
}

LoginForm* NetworkManager::loginForm() const {
    return form_.get();
}

// A version that can't be read becomes -1 and counts as no update, so login stays open. Otherwise
// a mere difference is enough: local 12 against remote 11 asks for an update just as remote 13
// does.
void NetworkManager::checkVersion(LoginForm& form) {
    const int remoteversion =
        readVersion(engine().device().http, settings.xmlFileNamePath, "build", "android").value_or(-1);
    updateFlag_ = remoteversion != -1 && remoteversion != settings.localversion;
    form.showupdates.setActive(updateFlag_);
    form.loginbutton.node().setActive(!updateFlag_);
    form.quitapp.node().hide();
    if (updateFlag_)
        form.updateslabel.setText("New game version is available please download and install to continue.");
}

// Hides the panel but leaves updateFlag_ set, so LoginUser still refuses to log in with this
// build.
void NetworkManager::takeUpdates() {
    engine().device().browser.open(settings.appPackageUrl);
    if (form_) form_->showupdates.hide();
}

void NetworkManager::checkNowNet() {
    if (!form_) return;
    form_->showupdates.hide();
    form_->loginbutton.node().show();
}

void NetworkManager::LoginUser() {
    if (!form_ || updateFlag_) return;
    form_->RememberMe();
    reconnect();
}

// Stops the deadline of the previous attempt first, or it could end this one. The listeners are
// attached before connect, so that no result can come ahead of them.
void NetworkManager::reconnect() {
    loginDeadline_.stop();
    sfxServer->disconnect();
    showStatus("Please Wait Establishing A Connection..");
    gamePlayState = false;
    sfxServer = makeClient(engine());
    listen(sfxServer->connection, [this](bool success) { OnConnection(success); });
    listen(sfxServer->connectionLost, [this] { OnConnectionLost(); });
    listen(sfxServer->login, [this] { OnLogin(); });
    listen(sfxServer->loginError, [this](const std::string& code) { OnLoginFailed(code); });
    listen(sfxServer->commandResponse, [this](const CommandResponse& reply) { OnExtensionResponse(reply); });
    sfxServer->connect({settings.serverIP, settings.serverPort, !settings.plainTcp && !isLoopback(settings.serverIP)});
}

void NetworkManager::OnConnection(bool success) {
    gamePlayState = success;
    if (!success) {
        showStatus(kCannotConnect);
        reset(true);
        return;
    }
    showStatus("Connection Established..");
    const std::string user = form_ ? accountName(form_->userName.text()) : "";
    const std::string password = form_ ? form_->password.text() : "";
    // The password is trimmed for this test only and is sent as typed. A password of nothing but
    // spaces counts as empty.
    if (user.empty() || trim(password).empty()) {
        showStatus("Username and Password should not be empty");
        // The listeners go before the disconnect, so that closing the connection on purpose does
        // not reach OnConnectionLost.
        reset(false);
        sfxServer->disconnect();
        return;
    }
    showStatus("Checking Entered Credentials..");
    sfxServer->send(
        ZoneLoginRequest{user,
                         password,
                         settings.gameZone,
                         {{"password", password}, {"uitype", settings.uitype}, {"version", settings.localversion}}});
    // Ended by the "chips" reply, by a refusal that findLoginRefusal knows or by the next attempt;
    // otherwise OnLoginTimedOut runs.
    loginDeadline_ = after(kLoginPatience, [this] { OnLoginTimedOut(); });
}

void NetworkManager::OnLoginTimedOut() {
    logError("The login has not reached the lobby in time");
    // OnLogin may have set this already, when the login was accepted but the balance never came.
    // Left set, it would let onPhysicsStep throw the player back to the boot scene over a missed
    // heartbeat.
    loginFlag_ = false;
    sinceConnectionLost_.reset();
    gamePlayState = false;
    showStatus(kCannotConnect);
    reset(true);
    sfxServer->disconnect();
}

void NetworkManager::OnConnectionLost() {
    gamePlayState = false;
    reset(true);
    // Before login there is no room to leave, and the status line is already on screen. After
    // login this starts the grace period that onPhysicsStep watches.
    if (loginFlag_) sinceConnectionLost_.start();
}

void NetworkManager::OnLogin() {
    if (!form_) return;
    // The name is kept as typed, while the login request carried the form that accountName gives
    // it.
    userID = player.PlayerName = form_->userName.text();
    sfxServer->sendToRoom("getrooms");
    // The "chips" reply to come loads the lobby and stops the login deadline.
    sfxServer->sendToZone("getchips");
    // Restarted before loginFlag_ is set, so the time spent on the login screen does not count as
    // a missed heartbeat.
    sinceHeartbeat_.restart();
    loginFlag_ = true;
    engine().device().preferences.set(kCategoryPreference, "");
}

void NetworkManager::OnLoginFailed(const std::string& errorCode) {
    // An unknown code shows no text and leaves the deadline running: unless a new attempt starts
    // first, the player reads the connection message once kLoginPatience is over.
    if (const LoginRefusal* refusal = findLoginRefusal(errorCode)) {
        loginDeadline_.stop();
        showStatus(refusal->text);
        if (refusal->blamesCredentials) reset(false);
    }
    if (form_) form_->clearFields();
    sfxServer->disconnect();
}

// Detaches the client's listeners and, unless the connection is to blame, unticks remember-me. It
// neither disconnects nor touches the session's flags.
void NetworkManager::reset(bool isConnectionError) {
    if (!isConnectionError && form_) form_->rememberMeToggle.setOn(false);
    sfxServer->removeAllListeners();
}

void NetworkManager::showStatus(std::string_view text) {
    if (form_) form_->errorLabel.setText(text);
}

void NetworkManager::reLoadLoginScreen() {
    // Cleared first, as this flag is what makes onPhysicsStep call here.
    loginFlag_ = false;
    logError("reLoadLoginScreen ");
    reset(false);
    ShutDownNetwork();
    engine().loadScene(kBootSceneIndex);
    // This session's node is destroyed, so the line waits in the engine's shared state. The boot
    // scene leads to the login scene, where the next session's constructor shows it.
    engine().shared<LoginNotice>().text = "Network is not Responded Properly..Please try to login Again";
}

void NetworkManager::ShutDownNetwork() {
    sfxServer->disconnect();
    node().destroy();
}

void NetworkManager::quitApp() {
    ShutDownNetwork();
    engine().quit();
}

// Connected here and dropped in onDisable, so a disabled session doesn't follow the sound setting.
void NetworkManager::onEnable() {
    muteListener_ = engine().shared<SystemAudio>().sysAudioBrodcaster.connect([this](bool muted) { isMuted = muted; });
}

void NetworkManager::onDisable() {
    muteListener_.reset();
    countdown_.reset();
}

void NetworkManager::onUpdate(double) {
    // Enter works as the login button does. In the lobby and the rooms it has no effect, as
    // LoginUser returns when the form is gone.
    if (engine().input().enterDown() && !sfxServer->isConnected()) LoginUser();
}

// Server events are delivered from here, so the reply handlers run inside this step. A session
// that is given up delivers no more of them, and neither does one that waits for an update.
void NetworkManager::onPhysicsStep() {
    const bool heartbeatMissed = sinceHeartbeat_.wholeSeconds() >= settings.htbt;
    if (loginFlag_ && (heartbeatMissed || sinceConnectionLost_.seconds() >= kLostConnectionGrace)) {
        reLoadLoginScreen();
    } else if (!updateFlag_) {
        const auto client = sfxServer;  // A listener may replace it.
        client->DispatchEvents();
    }
}

void NetworkManager::onPause(bool paused) {
    logDebug(paused ? "Application paused" : "Application resumed");
}

void NetworkManager::onFocus(bool focused) {
    logDebug(focused ? "Application focused" : "Application lost the focus");
}

}  // namespace casino
