// Probes of the device's connection to the Internet.
#pragma once

#include <future>

#include "platform/scene/component.h"

namespace casino {

class NetworkChecker : public Component {
public:
    using Component::Component;

    /// Blocks. Any response counts, an error page too.
    bool netTest(const std::string& url);
    /// Whether one of the probe hosts answers; they are tried in order.
    bool networkTest();

    /// Pings the probe host now and every 5 s, for the rest of the session.
    void startNetworkChecker();
    /// Whether the last ping that has ended was answered.
    bool isConnectedToNet();

private:
    void IsConnectedToInternet();

    Handle timer_;
    std::future<bool> ping_;
    bool answered_ = true;
};

}  // namespace casino
