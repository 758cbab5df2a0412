/*
 * Turns the JSON text of a bundle into trees of plain templates, and those into nodes. The helpers
 * throw ParamError at the first fault they find, and parse turns that into null, so a half-read
 * bundle does not get out. The bundle owns its templates; LoadAsset hands out weak pointers, which
 * expire once Unload has cleared the map and nobody has one locked.
 */
#include "lobby/bundles/content_bundle.h"

#include <charconv>

#include "platform/net/params.h"
#include "platform/scene/built_in_assets.h"
#include "platform/scene/engine.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr double kLargestMeasure = 4000;
constexpr double kLargestText = 200;

// A number may arrive as an integer or as a double. Both are taken, and min and max themselves are
// allowed.
double numberOf(const ParamValue& value, double min, double max) {
    std::optional<double> number;
    if (const auto* whole = value.as<std::int64_t>()) number = static_cast<double>(*whole);
    if (const auto* real = value.as<double>()) number = *real;
    if (!number || *number < min || *number > max) throw ParamError("a number is mistyped or out of range");
    return *number;
}

// [-20, 10, 300, 40] gives x -20, y 10, width 300 and height 40. A position may be negative, a
// length may not.
Rect rectOf(const ParamArray& values) {
    if (values.size() != 4) throw ParamError("a rectangle has four numbers");
    const auto place = [](const ParamValue& value) { return numberOf(value, -kLargestMeasure, kLargestMeasure); };
    const auto length = [](const ParamValue& value) { return numberOf(value, 0, kLargestMeasure); };
    return {place(values[0]), place(values[1]), length(values[2]), length(values[3])};
}

Color colorOf(const std::string& text) {
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // The length is tested before the characters are touched. from_chars must reach the end, so
    // "#12345G" is refused because reading stops at the G.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, hex, 16).ptr != end) {
        throw ParamError("a colour is written #RRGGBB");
    }
    return rgb(hex);
}

// Calls itself for the children, so a fault deep in the tree rejects the whole bundle. The rect is
// required; the other fields are optional.
NodeTemplate templateOf(const std::string& name, const ParamObject& fields) {
    NodeTemplate node{.name = name, .rect = rectOf(fields.getArray("rect")), .textSize = theme::kBody.size};
    if (fields.contains("fill")) node.fill = colorOf(fields.getString("fill"));
    if (fields.contains("sprite")) node.sprite = fields.getString("sprite");
    if (fields.contains("text")) node.text = fields.getString("text");
    if (const ParamValue* size = fields.find("textSize")) node.textSize = numberOf(*size, 1, kLargestText);
    if (!fields.contains("children")) return node;
    for (const auto& [childName, child] : fields.getObject("children").entries()) {
        node.children.push_back(templateOf(childName, child.object()));
    }
    return node;
}

}  // namespace

// The template stays unchanged, so it can be instantiated again. A sprite path is looked up here
// and not in parse, so a wrong one does not make the bundle invalid.
Node& NodeTemplate::instantiate(Node& parent) const {
    Node& node = parent.add(name, rect);
    if (fill) node.attach<Fill>(*fill);
    if (!sprite.empty()) node.attach<Image>(node.engine().shared<BuiltInAssets>().loadSprite(sprite));
    if (!text.empty()) node.attach<Label>(text, TextStyle{.size = textSize, .color = theme::kIvory, .wrap = true});
    for (const NodeTemplate& child : children) child.instantiate(node);
    return node;
}

std::shared_ptr<ContentBundle> ContentBundle::parse(std::string_view text) {
    const auto document = parseJson(text);
    if (!document) return nullptr;
    try {
        auto bundle = std::make_shared<ContentBundle>();
        bundle->mainAsset_ = document->object().findString("mainAsset").value_or("");
        for (const auto& [name, fields] : document->object().getObject("assets").entries()) {
            bundle->assets_[name] = std::make_shared<const NodeTemplate>(templateOf(name, fields.object()));
        }
        return bundle;
    } catch (const ParamError& error) {
        logDebug(std::string("Not a content bundle: ") + error.what());
        return nullptr;
    }
}

ContentBundle::Asset ContentBundle::LoadAsset(const std::string& name) const {
    const auto found = assets_.find(name.empty() ? mainAsset_ : name);
    if (found != assets_.end()) return found->second;
    logError(name.empty() ? "The bundle has no main asset" : "The bundle has no asset named " + name);
    return {};
}

}  // namespace casino
