// What an operator may configure about the transport: `engine.shared<TextSocketSettings>()`.
#pragma once

#include <array>
#include <string>

#include "text_socket/wire/base64.h"

namespace casino::text_socket {

struct TextSocketSettings {
    std::string url = "127.0.0.1";  ///< A dotted IPv4 address.
    int port = 8901;
    std::string charSet = Base64::kUsualCharSet;
    std::string affiliate;

    std::array<std::string, 3> probeUrls;  ///< With none given, the device counts as online.
    std::string xmlFileNamePath;           ///< The version file's address.
    std::string appPackageUrl;
};

}  // namespace casino::text_socket
