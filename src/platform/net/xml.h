// Pull reading of XML text.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace casino {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;

    /// Empty when there is no such attribute.
    std::string attribute(std::string_view key) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? "" : found->second;
    }
};

/// Reads start elements until one matches. Nothing when the text ends or breaks first. No external entity is loaded.
std::optional<XmlElement> findXmlElement(std::string_view xml, const std::function<bool(const XmlElement&)>& matches);

}  // namespace casino
