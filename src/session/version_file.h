// The update host's "lobbyDetails.xml": the versions of the app and of the content bundles.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/http.h"

namespace casino {

/// The "version" of the first `element` in the text whose "name" is `name`, ignoring case. Nothing when the text breaks
/// before it, or its version is no whole number.
std::optional<int> versionIn(std::string_view xml, std::string_view element, std::string_view name);

/// `versionIn` the file at `address`. Blocks for at most 3 s, and gives nothing on any failure.
std::optional<int> readVersion(HttpClient& http, const std::string& address, std::string_view element,
                               std::string_view name);

}  // namespace casino
