/*
 * Builds a room's shared layers under one root and returns references into that tree, so a
 * RoomFrame is usable only while those nodes live. The top bar is made first because several
 * labels and the refresh button are placed in it.
 */
#include "shared/table/room_frame.h"

#include "session/network_manager.h"
#include "shared/effects/button_effects.h"

namespace casino {
namespace {

Button& addRefreshButton(Node& topBar) {
    Button& button = addButton(topBar, "RefreshButton", {256, 6, 84, 44}, "Refresh");
    button.node().attach<BlinkEffect>(buttonSprite(button.node().rect.size(), ButtonLook::Lit)).m_autoBlink = true;
    button.node().hide();
    return button;
}

}  // namespace

RoomFrame buildRoomFrame(Node& root, Color felt) {
    addFelt(root, felt);
    Node& table = root.add("table");
    table.tag = kMainCameraTag;
    table.attach<Camera>();
    Node& topBar = addTopBar(root);
    // Braced initialisers run in the order written, so the bottom bar, overlay and tooltip join
    // the root in that order; moving one of these lines changes which layer covers which.
    const RoomFrame frame{
        .table = table,
        .zoom = table.attach<ZoomLatest>(),
        .topBar = topBar,
        .bottomBar = addBottomBar(root),
        .overlay = root.add("overlay"),
        .tooltip = root.add("stakeTooltip").attach<GlobalToolTip>(),
        .playerIDLabel = addNameStat(topBar, "playerIDLabel", 16, 112),
        .balanceLabel = addStat(topBar, "balanceLabel", "BALANCE", 138, 112, theme::kGold),
        .totalBetLabel = addStat(topBar, "totalBetLabel", "PLAY", 352, 88),
        .handIdLabel = addStat(topBar, "handIdLabel", "HAND", 450, 94),
        .refreshButton = addRefreshButton(topBar),
    };
    frame.playerIDLabel.setText(NetworkManager::of(root.engine()).userID);
    keepBarsToSides(topBar, frame.bottomBar);
    return frame;
}

}  // namespace casino
