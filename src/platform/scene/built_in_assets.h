// Pictures and templates that are found by path: `engine.shared<BuiltInAssets>()`.
#pragma once

#include <map>
#include <string>

#include "platform/scene/node.h"

namespace casino {

struct BuiltInAssets {
    std::map<std::string, std::function<Sprite()>, std::less<>> sprites;
    std::map<std::string, ObjectTemplate, std::less<>> templates;

    /// None for an unknown path.
    Sprite loadSprite(std::string_view path) const {
        const auto found = sprites.find(path);
        return found == sprites.end() ? nullptr : found->second();
    }
};

}  // namespace casino
