/*
 * Opens a web game in the browser. `launch` builds an address around the session ticket, refuses
 * it if the ticket would travel in the clear, and fetches it in a routine. The JSON reply names
 * the game's link, whose parameters are encoded before `finalGameLunch` hands it to the browser.
 * `launched_` then keeps later replies from opening another one. `Upload` posts a test form
 * through the same address builder and the same ticket check.
 */
#include "session/web/web_games.h"

#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/net/byte_stream.h"
#include "platform/net/fetch.h"
#include "platform/net/params.h"
#include "platform/net/url.h"
#include "platform/scene/engine.h"
#include "session/web/web_settings.h"

namespace casino {
namespace {

constexpr std::string_view kClientParams = "clientParams=";

std::string launchAddress(const std::string& host, const std::string& ticket) {
    // The ticket is inserted as it is, so it must already be encoded, as `sessionTicket` does.
    return joinUrl(withDefaultPort(host, kGameLaunchPort), "game/gameLaunch?sid=" + ticket);
}

/// For the log: without the query, which holds the session ticket.
std::string lastPartOf(const std::string& uri) {
    // "game/gameLaunch?sid=7" gives "gameLaunch". The query is cut first, since a slash inside the
    // ticket would otherwise make part of it the last piece. Without a slash, `rfind` gives
    // `npos`, and adding 1 wraps to 0, so the whole path is returned.
    const std::string path = uri.substr(0, uri.find('?'));
    return path.substr(path.rfind('/') + 1);
}

/// Logs the refusal, without the ticket.
bool refusesTicketTo(const std::string& uri) {
    if (!exposesTicket(uri)) return false;
    logError(lastPartOf(uri) + ": Not sent: the session ticket goes over https only, or to this machine");
    return true;
}

}  // namespace

std::optional<GameLuncher> GameLuncher::CreateFromJSON(std::string_view json) {
    const auto document = parseJson(json);
    const auto* record = document ? document->as<ParamObject>() : nullptr;
    // Only a text that is no JSON object gives nothing; a field that is not found is left empty
    // instead.
    if (!record) return std::nullopt;
    const auto field = [record](std::string_view key) { return record->findString(key).value_or(""); };
    // Filled by position, so the order here must follow the order of the struct's members.
    return GameLuncher{field("timeStamp"), field("hashKey"), field("apiKey"),         field("sessionKey"),
                       field("gameUrl"),   field("apiId"),   field("b2b_playerName"), field("errorDetails")};
}

std::string sessionTicket(std::string_view id, std::string_view userName) {
    // Only the two values are encoded; the "&pid=" between them has to stay a separator.
    return formEncode(id) + "&pid=" + formEncode(userName);
}

bool exposesTicket(std::string_view address) {
    return toLower(address.substr(0, 7)) == "http://" && !isLoopback(hostOf(address));
}

void WebGames::launch(const std::string& ticket) {
    const std::string uri = launchAddress(engine().shared<WebSettings>().gameLaunchUrl, ticket);
    if (!refusesTicketTo(uri)) GetRequest(uri);
}

void WebGames::GetRequest(const std::string& uri) {
    const HttpOptions get{.url = uri, .timeoutSeconds = engine().shared<WebSettings>().timeoutSeconds()};
    startRoutine(fetch(engine().device().http, get, [this, uri](const HttpResponse& reply) {
        // Only a network error stops here. An HTTP error page goes on to `openGameOf`, which logs
        // its status when it names no game.
        reply.networkError.empty() ? openGameOf(reply) : logError(lastPartOf(uri) + ": Error: " + reply.networkError);
    }));
}

void WebGames::openGameOf(const HttpResponse& reply) {
    // A reply that is no JSON object ends up with an empty link, and so in the same error as a
    // link without the mark.
    const std::string gameUrl = GameLuncher::CreateFromJSON(reply.body).value_or(GameLuncher{}).gameUrl;
    const std::size_t mark = gameUrl.find(kClientParams);
    if (mark == std::string::npos) {
        logError("The launch reply (HTTP " + std::to_string(reply.status) + ") names no game");
        return;
    }
    const std::size_t params = mark + kClientParams.size();
    // In "play?clientParams=a=1&b" the mark is at 5 and the parameters start at 18, giving
    // "play?clientParams=a%3D1%26b". Unencoded, the "&" would end the value after "a=1".
    finalGameLunch(gameUrl.substr(0, params) + formEncode(gameUrl.substr(params)));
}

void WebGames::finalGameLunch(const std::string& url) {
    // Once a web link has been handed over, later ones are dropped.
    if (launched_) return;
    // A link that the browser refuses has opened nothing, and leaves the session its game.
    launched_ = isWebAddress(url);
    engine().device().browser.open(url);
}

void WebGames::Upload() {
    const auto& settings = engine().shared<WebSettings>();
    const HttpOptions post{
        .url = launchAddress(settings.testUploadUrl, sessionTicket(settings.testSessionId, settings.testPlayerId)),
        .form = "myField=myData",
        .timeoutSeconds = settings.timeoutSeconds()};
    if (refusesTicketTo(post.url)) return;
    startRoutine(fetch(engine().device().http, post, [](const HttpResponse& reply) {
        if (!reply.ok()) return logError(reply.errorText());
        logDebug("Form upload complete!");
        logDebug("resGET");
    }));
}

}  // namespace casino
