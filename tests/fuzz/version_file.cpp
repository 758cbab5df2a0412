// The version file, an XML document from the update host: the app's and a bundle's versions are read out of it, and
// a version read out of it is the one that the first such element holds.
#include <utility>

#include "fuzz/fuzz.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/net/xml.h"
#include "session/version_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    for (const auto& [kind, name] : {std::pair{"build", "android"}, std::pair{"game", "Banner"}}) {
        const auto version = versionIn(xml, kind, name);
        // Every element, as far as the text can be read.
        std::optional<XmlElement> first;
        findXmlElement(xml, [&](const XmlElement& element) {
            if (!first && element.name == kind && toLower(element.attribute("name")) == toLower(name)) first = element;
            return false;
        });
        FUZZ_CHECK(!version || (first && parseInt(first->attribute("version")) == version));
    }
    return 0;
}
