// What an operator may configure about the session: `engine.shared<SessionSettings>()`.
#pragma once

#include <string>

namespace casino {

struct SessionSettings {
    std::string serverIP = "127.0.0.1";
    int serverPort = 9933;
    bool plainTcp = false;  ///< No TLS even to a host that is not loopback.
    bool practice = false;  ///< The server is the embedded house.
    std::string gameZone = "checkingserver";
    int localversion = 79;
    int uitype = 1;
    int htbt = 600;  ///< Seconds without a heartbeat after which the session ends.

    std::string xmlFileNamePath;  ///< The version file's address.
    std::string appPackageUrl;

    // Round periods, in seconds.
    int amtimervalue = 59;
    int amtimervalueForDoubleChance = 69;
    int m_zivraChanceTimerValue = 49;
};

}  // namespace casino
