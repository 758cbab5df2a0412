#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/net/params.h"

namespace casino {

using Json = nlohmann::ordered_json;

/// Builds values straight from the parser's events: depth is refused before it costs stack, and an object of many
/// keys takes linear time, its check for a key given twice included.
class JsonBuilder final : public nlohmann::json_sax<Json> {
public:
    ParamValue result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) && add(static_cast<std::int64_t>(value));
    }
    /// An integer too large for 64 bits comes here too; only a fraction or an exponent makes a double.
    bool number_float(number_float_t value, const string_t& text) override {
        return text.find_first_of(".eE") != string_t::npos && add(value);
    }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& key) override {
        Container& top = open_.back();
        if (!top.keys.insert(key).second) return false;
        top.key = std::move(key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    static constexpr std::size_t kMaxDepth = 32;

    struct Container {
        bool isObject;
        std::string key;
        std::unordered_set<std::string> keys;
        ParamObject object;
        ParamArray array;
    };

    bool open(bool isObject) {
        open_.push_back({isObject});
        return open_.size() <= kMaxDepth;
    }

    bool close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        return done.isObject ? add(std::move(done.object)) : add(std::move(done.array));
    }

    bool add(ParamValue value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (Container& top = open_.back(); top.isObject) {
            top.object.entries_.push_back({std::move(top.key), std::move(value)});
        } else {
            top.array.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

namespace {

struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(const ParamObject& object) const {
        Json json = Json::object();
        for (const auto& [key, value] : object.entries()) json[key] = std::visit(*this, value.variant());
        return json;
    }
    Json operator()(const ParamArray& array) const {
        Json json = Json::array();
        for (const auto& value : array) json.push_back(std::visit(*this, value.variant()));
        return json;
    }
};

}  // namespace

std::string toJson(const ParamValue& value) {
    return std::visit(ToJson{}, value.variant()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<ParamValue> parseJson(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, and would let whatever follows it pass.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    JsonBuilder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace casino
