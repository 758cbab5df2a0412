// Pictures by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace casino {

struct NamedSprite {
    std::string name;
    Sprite sprite;
};

class BingoAtlas {
public:
    BingoAtlas() = default;
    /// A repeated name is logged and ends the table there.
    explicit BingoAtlas(const std::vector<NamedSprite>& sprites);

    /// Replaces the table. Throws std::invalid_argument at a repeated name, keeping the names before it.
    void AssignData(const std::vector<NamedSprite>& sprites);
    /// None for an unknown name.
    Sprite GetSpriteOfName(std::string_view name) const;

private:
    std::map<std::string, Sprite, std::less<>> atlasDictionary_;
};

/// The pictures of a table's controller, on the controller's own node, where its buttons and screens look them up by
/// name (a blinking button's two looks, a win screen's plate). A repeated name is logged and ends the table there.
class SpriteAtlas : public Component, public BingoAtlas {
public:
    SpriteAtlas(Node& node, const std::vector<NamedSprite>& sprites);

    /// The atlas on `node` itself, or none.
    static const SpriteAtlas* of(const Node& node) { return node.component<SpriteAtlas>(); }
};

/// A scene's chip pictures (by value) and card pictures (by CardCode), for whoever needs one.
class SpriteManager : public Component, public BingoAtlas {
public:
    SpriteManager(Node& node, const std::vector<NamedSprite>& chipsSprite, const std::vector<NamedSprite>& cardsSprite);

    /// None, and an error line, when the loaded scenes have none.
    static SpriteManager* Instance(Engine& engine);
};

}  // namespace casino
