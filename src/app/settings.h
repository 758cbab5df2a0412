// Everything that flags and the settings file can set.
#pragma once

#include <string>

#include "session/session_settings.h"
#include "text_socket/text_socket_settings.h"

namespace casino {

class CommandLine;

struct Settings {
    std::string server;  ///< HOST:PORT; empty for the embedded house.
    std::string trustedCertificates;
    SessionSettings session;
    text_socket::TextSocketSettings textSocket;

    void declare(CommandLine& commandLine);
};

}  // namespace casino
