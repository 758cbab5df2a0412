/*
 * Fills and searches a map from picture names to sprites. Two scene components inherit it: one
 * holds a single list of pictures, the other joins a scene's chips and cards into one table. Their
 * constructors load the map, and lookups then read it.
 */
#include "shared/art/atlas.h"

#include "platform/scene/engine.h"

namespace casino {
namespace {

// The two lists share one set of names: a card named like a chip counts as a repeat, and the cards
// after it are left out.
std::vector<NamedSprite> joined(std::vector<NamedSprite> first, const std::vector<NamedSprite>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

BingoAtlas::BingoAtlas(const std::vector<NamedSprite>& sprites) {
    try {
        AssignData(sprites);
    } catch (const std::invalid_argument& error) {
        logError(error.what());
    }
}

void BingoAtlas::AssignData(const std::vector<NamedSprite>& sprites) {
    // Cleared first, so a throw part-way has already lost the old table.
    atlasDictionary_.clear();
    for (const auto& [name, sprite] : sprites) {
        if (!atlasDictionary_.emplace(name, sprite).second)
            throw std::invalid_argument("Two pictures are named " + name);
    }
}

Sprite BingoAtlas::GetSpriteOfName(std::string_view name) const {
    const auto found = atlasDictionary_.find(name);
    return found == atlasDictionary_.end() ? nullptr : found->second;
}

SpriteAtlas::SpriteAtlas(Node& node, const std::vector<NamedSprite>& sprites) : Component(node), BingoAtlas(sprites) {}

SpriteManager::SpriteManager(Node& node, const std::vector<NamedSprite>& chipsSprite,
                             const std::vector<NamedSprite>& cardsSprite)
    : Component(node), BingoAtlas(joined(chipsSprite, cardsSprite)) {}

SpriteManager* SpriteManager::Instance(Engine& engine) {
    auto* manager = engine.root().findComponent<SpriteManager>();
    if (!manager) logError("");
    return manager;
}

}  // namespace casino
