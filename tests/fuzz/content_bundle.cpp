// The content bundle, a JSON document of node templates from the bundle host. A bundle that is taken has every asset
// that the document names, and each template keeps to the bounds that the format sets.
#include <algorithm>
#include <cmath>

#include "fuzz/fuzz.h"
#include "lobby/bundles/content_bundle.h"

namespace casino::fuzz {
namespace {

constexpr double kLargestMeasure = 4000;

void checkTemplate(const NodeTemplate& node, const ParamObject& fields) {
    const Rect& rect = node.rect;
    FUZZ_CHECK(std::abs(rect.x) <= kLargestMeasure && std::abs(rect.y) <= kLargestMeasure);
    FUZZ_CHECK(rect.w >= 0 && rect.w <= kLargestMeasure && rect.h >= 0 && rect.h <= kLargestMeasure);
    FUZZ_CHECK(node.textSize >= 1 && node.textSize <= 200);
    const ParamObject* children = fields.findObject("children");
    FUZZ_CHECK(node.children.size() == (children ? children->entries().size() : 0));
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        const ParamEntry& child = children->entries()[i];
        FUZZ_CHECK(node.children[i].name == child.key);
        checkTemplate(node.children[i], child.value.object());
    }
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto bundle = ContentBundle::parse(text);
    if (!bundle) return 0;
    const auto document = parseJson(text);
    const ParamObject& assets = document->object().getObject("assets");
    const auto& entries = assets.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The empty name stands for the main asset.
        if (entries[i].key.empty()) continue;
        const auto asset = bundle->LoadAsset(entries[i].key).lock();
        FUZZ_CHECK(asset && asset->name == entries[i].key);
        // With a name repeated, the last of its templates is the asset.
        const auto later = std::find_if(entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(),
                                        [&](const ParamEntry& entry) { return entry.key == entries[i].key; });
        if (later == entries.end()) fuzz::checkTemplate(*asset, entries[i].value.object());
    }
    bundle->LoadAsset("");
    bundle->Unload();
    return 0;
}
