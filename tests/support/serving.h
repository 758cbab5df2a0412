// A real web server on loopback.
#pragma once

#include <httplib.h>

#include <thread>

#include "support/test_stage.h"

namespace casino {

/// Serves on a free loopback port while it lives.
struct Serving {
    explicit Serving(httplib::Server& server) : server(server), port(server.bind_to_any_port("127.0.0.1")) {
        eventually([&] { return server.is_running(); });
    }
    ~Serving() { server.stop(); }

    httplib::Server& server;
    int port;
    std::jthread thread{[this] { server.listen_after_bind(); }};
};

}  // namespace casino
