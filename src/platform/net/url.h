// Putting web addresses together.
#pragma once

#include <string>
#include <string_view>

namespace casino {

/// The URL form encoding: a blank is '+', and all but letters, digits and "-_.*" a percent escape.
std::string formEncode(std::string_view text);

/// With one '/' between the two. An empty base, which stands for no host, gives an empty address.
std::string joinUrl(std::string_view base, std::string_view path);

/// Adds the port to an address that names none.
std::string withDefaultPort(std::string address, int port);

}  // namespace casino
