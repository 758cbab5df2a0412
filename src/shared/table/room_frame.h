// What every room's scene starts from: felt, a zoomable table, the two bars and their labels.
#pragma once

#include "shared/camera/zoom.h"
#include "shared/ui/controls.h"
#include "shared/ui/tooltips.h"

namespace casino {

/// The layers are listed back to front.
struct RoomFrame {
    Node& table;  ///< Covers the stage, under the camera. Keep to `theme::kTableArea`.
    ZoomLatest& zoom;
    Node& topBar;     ///< Free from x = 550 to 745: the menu. The sound button comes right of that.
    Node& bottomBar;  ///< The chip rack, then from x = 460 the buttons, 46 high at y = 11.
    Node& overlay;    ///< Covers the stage, and does not zoom: menu, windows and alerts, added in that order.
    GlobalToolTip& tooltip;

    Label& playerIDLabel;  ///< Already shows the player's name.
    Label& balanceLabel;
    Label& totalBetLabel;
    Label& handIdLabel;
    Button& refreshButton;  ///< Hidden; it blinks while it is shown.
};

RoomFrame buildRoomFrame(Node& root, Color felt);

}  // namespace casino
