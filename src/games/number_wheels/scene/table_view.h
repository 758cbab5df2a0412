// The scene of a number-wheel room: the wheel on the left; the strip, the board and two panels on the right.
#pragma once

#include "games/number_wheels/scene/result_display.h"
#include "games/number_wheels/scene/spin_button_tween.h"
#include "shared/table/chip_rack.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_alerts.h"
#include "shared/table/table_chrome.h"
#include "shared/timer/countdown_ring.h"

namespace casino::number_wheels {

class WheelTableView : public Component {
public:
    WheelTableView(Node& root, const WheelRoom& room, bool withLeadButton);

    const WheelRoom& room;
    const RoomFrame frame;
    Node& wheelPanel;
    NumberWheelView& wheel;
    Node& boardColumn;
    WheelResultsStrip& strip;
    WheelBoardView& board;
    Node& boardBlocker;
    Node& sidePanel;  ///< empty, for the round driver's clock or count
    Node& winPanel;
    ResultDisplay& results;
    ChipRack& chipRack;
    ButtonRow buttons;
    const TableChrome chrome;
    TableAlerts alerts;

    void show(const WheelTable& table, const Controls& controls);

    /// Fills the side panel.
    CountdownRing addCountdown(double textSize);

private:
    void onUpdate(double frameTime) override;
    void SetWheelPosition();

    Node& nameplate_;
    double aspect_ = 0;
};

}  // namespace casino::number_wheels
