/*
 * Tells whether the device is online in two separate ways. `netTest` and `networkTest` send HTTP
 * requests and wait for them, while the periodic check starts a ping and collects its answer later
 * through `ping_` and `answered_`.
 */
#include "session/web/network_checker.h"

#include "platform/net/http.h"
#include "platform/net/pinger.h"
#include "platform/scene/engine.h"
#include "session/web/web_settings.h"

namespace casino {
namespace {

constexpr double kPingPeriod = 5;
constexpr double kTimeoutSeconds = 3;

}  // namespace

bool NetworkChecker::netTest(const std::string& url) {
    return engine()
        .device()
        .http.send({.url = url, .timeoutSeconds = kTimeoutSeconds})
        ->response()
        .networkError.empty();
}

bool NetworkChecker::networkTest() {
    // Stops at the first host that answers.
    return std::ranges::any_of(engine().shared<WebSettings>().probeUrls,
                               [this](const std::string& url) { return netTest(url); });
}

void NetworkChecker::startNetworkChecker() {
    IsConnectedToInternet();
    timer_ = engine().scheduler().backgroundTick(kPingPeriod, kPingPeriod, [this] { IsConnectedToInternet(); });
}

bool NetworkChecker::isConnectedToNet() {
    // The zero wait only polls, so the caller is not held up. `get` empties the future, so a
    // `ping_` that is still valid afterwards has not ended.
    if (ping_.valid() && ping_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) answered_ = ping_.get();
    return answered_;
}

void NetworkChecker::IsConnectedToInternet() {
    // A ping that has not ended by now is stuck in its name lookup, and has failed.
    answered_ = isConnectedToNet() && !ping_.valid();
    // Started only after the line above has judged the previous ping, whose future this replaces.
    ping_ = engine().device().pinger.ping(engine().shared<WebSettings>().pingHost, kTimeoutSeconds);
}

}  // namespace casino
