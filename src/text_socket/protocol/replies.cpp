/*
 * Cuts replies into parts at '&' and takes single values out of them, most of the cutting being
 * done by `textAfter`. Markers match anywhere in a text, except in `loginCode`, where the key must
 * open the part. An absent value gives an empty result, while a balance that is no number, or a
 * marked part without '=', throws.
 */
#include "text_socket/protocol/replies.h"

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::text_socket {
namespace {

/// A table reads like "G0=id=101,name=EARealRoulette,min=1". Empty when it is another game's.
std::string tableIdOf(std::string_view table, const std::string& lowerName) {
    std::string id;
    bool confirmed = false;
    for (const std::string& field : split(table, ',')) {
        if (const auto found = textAfter(field, "=id=", ',')) id = *found;
        // The first field, "G0=id=101", yields just "id" here, as the value ends at the next '=';
        // "name=EARealRoulette" yields the name. The id and the name may come in either order, so
        // the id is given out only after all fields are read.
        if (const auto value = textAfter(field, "=", '=')) confirmed = confirmed || toLower(*value) == lowerName;
    }
    return confirmed ? id : "";
}

}  // namespace

std::optional<std::string> valueOfPartWith(std::string_view reply, std::string_view marker) {
    for (const std::string& part : split(reply, '&')) {
        if (!contains(part, marker)) continue;
        // A part holds no '&', so the value runs to its end, even over another '=': "CSID=a=b"
        // gives "a=b".
        const auto value = textAfter(part, "=", '&');
        if (!value) throw BadReply(std::string(marker) + " has no value");
        return std::string(*value);
    }
    return std::nullopt;
}

std::optional<std::string_view> textAfter(std::string_view text, std::string_view marker, char end) {
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    text.remove_prefix(at + marker.size());
    // Without an `end`, `find` gives npos and the rest of the text is taken. The result is a view
    // into the caller's text and must not outlive it.
    return text.substr(0, text.find(end));
}

double readBalance(std::string_view text) {
    const auto balance = parseDouble(text);
    if (!balance) throw BadReply("URW is not a number");
    return *balance;
}

std::optional<std::string> loginCode(std::string_view reply) {
    constexpr std::string_view kKey = "CR=";
    for (const std::string& part : split(reply, '&')) {
        if (part.starts_with(kKey)) return part.substr(kKey.size());
    }
    return std::nullopt;
}

std::vector<std::string> tableIdsOf(std::string_view reply, std::string_view gamename) {
    const std::string lowerName = toLower(gamename);
    std::vector<std::string> ids;
    for (const std::string& table : split(reply, '&')) {
        if (std::string id = tableIdOf(table, lowerName); id.size() > 1) ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace casino::text_socket
