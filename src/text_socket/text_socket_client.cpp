#include "text_socket/text_socket_client.h"

#include <algorithm>

#include "platform/net/http.h"
#include "platform/scene/engine.h"
#include "session/version_file.h"
#include "text_socket/log.h"

namespace casino::text_socket {
namespace {

constexpr int kLocalVersion = 35;
constexpr int kNoVersion = -1;
constexpr double kProbeTimeout = 3;
constexpr double kPausedPollPeriod = 0.1;
constexpr std::size_t kStartSceneIndex = 0;

/// An error page is an answer too.
bool netTest(HttpClient& http, const std::string& url) {
    return http.send({.url = url, .timeoutSeconds = kProbeTimeout})->response().networkError.empty();
}

}  // namespace

TextSocketClient::TextSocketClient(Node& node, StartScreen& screen)
    : Component(node),
      settings_(engine().shared<TextSocketSettings>()),
      screen_(&screen),
      socket_(engine().device().network.connect({.host = settings_.url, .port = settings_.port}),
              Base64(settings_.charSet)),
      protocol_({.send = std::bind_front(&MessageSocket::send, &socket_),
                 .clock = engine().clock(),
                 .scheduler = engine().scheduler(),
                 .subject = engine().shared<Subject>(),
                 .tables = engine().shared<TableDirectory>()},
                settings_.affiliate) {
    listen(screen.loginbutton.clicked, [this] { sendLoginRequest(); });
    listen(screen.buttonok.clicked, [this] { takeUpdates(); });
    listen(screen.quitapp.clicked, [this] { quitApp(); });
    // The protocol's timers run on while the app is paused, so their replies have to be read then too.
    keep(engine().scheduler().backgroundTick(kPausedPollPeriod, kPausedPollPeriod, [this] {
        if (engine().isPaused()) receive();
    }));
}

void TextSocketClient::onStart() {
    engine().device().screen.enterFullScreen();
    engine().device().screen.neverSleep();
    engine().keepAcrossScenes(node());
    if (!screen_) return;

    screen_->clear();
    if (!networkTest()) return screen_->showOffline();
    checkUpdates();
    if (updateFlag) screen_->showUpdateNeeded();
}

void TextSocketClient::onUpdate(double /*frameTime*/) {
    receive();
    const HandOff handOff = protocol_.takeHandOff();
    if (handOff.isloginsuccess) engine().loadScene("MainMenu");
    if (handOff.isloginfailed && screen_) screen_->showRefusal(handOff.crvalue);
    if (handOff.isloadgamesucess) engine().loadScene(protocol_.currentRoomName());
    if (handOff.isconnectionDone && screen_) screen_->showLogin();
    if (handOff.isconnectionFailed) quitApp();
}

void TextSocketClient::receive() {
    const auto [opened, replies] = socket_.poll();
    if (opened) protocol_.start();
    for (const std::string& reply : replies) protocol_.processResponse(reply);
}

void TextSocketClient::sendLoginRequest() {
    if (!screen_) return;
    const bool accepted = protocol_.sendLoginRequest(screen_->userName.text(), screen_->password.text());
    screen_->errorLabel.setText(accepted ? "Connecting...." : kInvalidUserDetails);
}

bool TextSocketClient::networkTest() const {
    const auto answers = [this](const std::string& url) {
        return !url.empty() && netTest(engine().device().http, url);
    };
    return std::ranges::all_of(settings_.probeUrls, &std::string::empty) ||
           std::ranges::any_of(settings_.probeUrls, answers);
}

void TextSocketClient::checkUpdates() {
    const int remoteversion =
        readVersion(engine().device().http, settings_.xmlFileNamePath, "build", "android").value_or(kNoVersion);
    if (remoteversion != kNoVersion && remoteversion != kLocalVersion) updateFlag = true;
}

void TextSocketClient::takeUpdates() {
    engine().device().browser.open(settings_.appPackageUrl);
    if (screen_) screen_->showupdates.hide();
}

void TextSocketClient::reLoadLoginScreen() {
    protocol_.stop();
    node().destroy();
    engine().loadScene(kStartSceneIndex);
}

void TextSocketClient::quitApp() {
    logMsg("quitapp called");
    ShutDownNetwork();
    engine().quit();
}

void TextSocketClient::ShutDownNetwork() {
    protocol_.stop();
    if (!socket_.isClosed()) protocol_.sendLogoutRequest();
    socket_.close();
}

}  // namespace casino::text_socket
