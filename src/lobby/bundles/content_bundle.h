// A package of named node templates; the format is in docs/downloads.md.
#pragma once

#include <map>

#include "platform/graphics/color.h"
#include "platform/scene/node.h"

namespace casino {

struct NodeTemplate {
    std::string name;
    Rect rect;
    std::optional<Color> fill;
    std::string sprite;  ///< A path among the BuiltInAssets.
    std::string text;
    double textSize = 0;
    std::vector<NodeTemplate> children;

    Node& instantiate(Node& parent) const;
};

class ContentBundle {
public:
    /// It lives no longer than the bundle stays loaded; the nodes made from it do.
    using Asset = std::weak_ptr<const NodeTemplate>;

    /// None unless the whole text is a valid bundle.
    static std::shared_ptr<ContentBundle> parse(std::string_view text);

    /// An empty name stands for the main asset. An unknown one is logged, and gives none.
    Asset LoadAsset(const std::string& name) const;
    void Unload() { assets_.clear(); }

private:
    std::string mainAsset_;
    std::map<std::string, std::shared_ptr<const NodeTemplate>> assets_;
};

}  // namespace casino
