/*
 * Builds the fixed surround of a local table in one call and hands back its three nodes for the
 * caller to fill.
 */
#include "games/cards/common/local_frame.h"

#include "platform/scene/engine.h"
#include "shared/table/game_room.h"
#include "shared/ui/controls.h"

namespace casino::cards {

LocalFrame addLocalFrame(Node& root, Color felt, std::string title) {
    addFelt(root, felt);
    Node& topBar = addTopBar(root);
    addLabel(topBar, "title", {20, 0, 300, 56}, std::move(title),
             {.size = 22, .color = theme::kGold, .align = Align::Left, .markup = false});
    Button& leave = addButton(topBar, "leaveButton", {680, 6, 100, 44}, "LEAVE");
    ownerOf(leave.node()).listen(leave.clicked, [&engine = root.engine()] { GameRoom::leaveWithoutARoom(engine); });
    Node& bottomBar = addBottomBar(root);
    keepBarsToSides(topBar, bottomBar);
    // The table is added after both bars, which is what puts it over them and the felt.
    return {topBar, bottomBar, root.add("table")};
}

}  // namespace casino::cards
