/*
 * Fetches an XML text over HTTP and reads one whole-number version from it, with every failure on
 * the way ending in the same empty result.
 */
#include "session/version_file.h"

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/net/xml.h"

namespace casino {

std::optional<int> versionIn(std::string_view xml, std::string_view element, std::string_view name) {
    const auto found = findXmlElement(xml, [&](const XmlElement& candidate) {
        // The element's own name must match exactly; only its "name" attribute is compared without
        // regard to case.
        return candidate.name == element && toLower(candidate.attribute("name")) == toLower(name);
    });
    return found ? parseInt(found->attribute("version")) : std::nullopt;
}

std::optional<int> readVersion(HttpClient& http, const std::string& address, std::string_view element,
                               std::string_view name) {
    if (address.empty()) return std::nullopt;
    // The limit is 1,048,576 bytes, or 1 MiB.
    const auto request = http.send({.url = address, .timeoutSeconds = 3, .maxBytes = std::size_t{1} << 20});
    if (!request->response().ok()) return std::nullopt;
    return versionIn(request->response().body, element, name);
}

}  // namespace casino
