// The games that are played in the browser, and the operator's endpoint that launches them.
#pragma once

#include <optional>
#include <string>

#include "platform/net/http.h"
#include "platform/scene/component.h"

namespace casino {

/// The launch endpoint's reply.
struct GameLuncher {
    std::string timeStamp;
    std::string hashKey;
    std::string apiKey;
    std::string sessionKey;
    std::string gameUrl;
    std::string apiId;
    std::string b2b_playerName;
    std::string errorDetails;

    /// Nothing unless the text is a JSON object. Missing fields stay empty.
    static std::optional<GameLuncher> CreateFromJSON(std::string_view json);
};

/// Both parts encoded, as they follow "sid=" in a launch request.
std::string sessionTicket(std::string_view id, std::string_view userName);

/// Whether a request to the address would show its ticket on the way: http to a host that is not loopback.
bool exposesTicket(std::string_view address);

class WebGames : public Component {
public:
    using Component::Component;

    /// Asks the endpoint for the game of a `sessionTicket`, and opens it.
    void launch(const std::string& ticket);
    /// Only the session's first web address opens.
    void finalGameLunch(const std::string& url);
    /// Posts a test form to the test endpoint, and logs how that went.
    void Upload();

private:
    void GetRequest(const std::string& uri);
    void openGameOf(const HttpResponse& reply);

    bool launched_ = false;
};

}  // namespace casino
