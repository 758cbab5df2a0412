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

/// The host of "scheme://user@host:port/path", without the brackets of an IPv6 one; empty when there is none.
std::string_view hostOf(std::string_view address);

}  // namespace casino
