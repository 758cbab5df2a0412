// Everything that flags and the settings file can set.
#pragma once

#include <string>

#include "session/session_settings.h"
#include "session/web/web_settings.h"
#include "text_socket/text_socket_settings.h"

namespace casino {

class CommandLine;

struct Settings {
    std::string server;  ///< HOST:PORT; empty for the embedded house.
    std::string trustedCertificates;
    SessionSettings session;
    text_socket::TextSocketSettings textSocket;
    WebSettings web;

    void declare(CommandLine& commandLine);
    /// The part of `declare` that is about the operator's web hosts.
    void declareWeb(CommandLine& commandLine);
};

}  // namespace casino
