/*
 * Streams through XML text and returns the first element, in document order, that the caller's
 * test accepts.
 */
#include "platform/net/xml.h"

#include <libxml/xmlreader.h>

#include <memory>

namespace casino {
namespace {

std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::optional<XmlElement> findXmlElement(std::string_view xml, const std::function<bool(const XmlElement&)>& matches) {
    // Without XML_PARSE_NOENT and XML_PARSE_DTDLOAD nothing outside the text is read.
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::unique_ptr<xmlTextReader, decltype(&xmlFreeTextReader)> reader(
        xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, kOptions), xmlFreeTextReader);
    // The end of the text and a parse error both end the loop, so text broken before a match gives
    // nullopt, and errors after a match go unnoticed.
    while (reader && xmlTextReaderRead(reader.get()) == 1) {
        if (xmlTextReaderNodeType(reader.get()) != XML_READER_TYPE_ELEMENT) continue;
        // The name is taken before the attribute loop, which moves the reader off the element so
        // that the same call then names attributes.
        XmlElement element{toString(xmlTextReaderConstName(reader.get()))};
        while (xmlTextReaderMoveToNextAttribute(reader.get()) == 1) {
            element.attributes[toString(xmlTextReaderConstName(reader.get()))] =
                toString(xmlTextReaderConstValue(reader.get()));
        }
        if (matches(element)) return element;
    }
    return std::nullopt;
}

}  // namespace casino
