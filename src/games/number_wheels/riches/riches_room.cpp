/*
 * Builds the scene by attaching RichesView to the root first, because the logic on GameController
 * is handed that view; the atlas beside it holds the win plate's sprite.
 */
#include "games/number_wheels/riches/riches_room.h"

#include "games/number_wheels/riches/riches_art.h"
#include "games/number_wheels/riches/wheel_of_riches.h"
#include "shared/art/atlas.h"

namespace casino::number_wheels::riches {

void buildScene(Node& root) {
    RichesView& view = root.attach<RichesView>();
    Node& controller = root.add("GameController");
    controller.attach<SpriteAtlas>(std::vector<NamedSprite>{{"MsgBoxWon", winPlateSprite(false)}});
    controller.attach<WheelOfRichesLogic>(view);
}

Sprite tile() {
    return richesTile();
}

}  // namespace casino::number_wheels::riches
