// The scene of a digit room: the board on the left; on the right the rings, which come over the board for a spin,
// the strip of the last results, the win and a panel for the round's own controls. It decides nothing: the
// controller redraws it each frame from the table.
#pragma once

#include "games/digit_wheels/room.h"
#include "games/digit_wheels/rules/result_markers.h"
#include "games/digit_wheels/scene/coin_flight.h"
#include "games/digit_wheels/scene/multiplier_flicker.h"
#include "games/digit_wheels/scene/result_display.h"
#include "shared/table/button_row.h"
#include "shared/table/chip_rack.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_chrome.h"
#include "shared/timer/countdown_ring.h"

namespace casino::digit_wheels {

class DigitTableView : public Component {
public:
    DigitTableView(Node& root, const DigitRoom& room);

    const DigitRoom& room;
    const RoomFrame frame;
    DigitBoardView& board;
    Node& wheelPanel;
    DigitWheelSet& wheels;
    MultiplierFlicker& multiplier;
    Node& stripPanel;
    ResultStrip& strip;
    Node& winPanel;
    Label& resultLabel;
    Label& winLabel;
    DigitResultDisplay& results;
    CoinFlight& coins;
    Node& sidePanel;  ///< empty, for the round's own controls: the automatic run, or a clock
    ChipRack& chipRack;
    ButtonRow buttons;
    /// With `boardBanner` over its windows and under its alerts.
    const TableChrome chrome;
    /// Over the board and the rings that come over it, under the alerts: where a room puts a banner of its own.
    Node& boardBanner;
    TableAlerts alerts;
    /// The board's dormant result markers.
    ResultMarkers markers{room.game().game == Game::DoubleChance};

    /// A timed room's clock in the side panel, captioned "TIME LEFT".
    CountdownRing addClock();
    /// The round's win in the result panel: a win lit in gold, large; nothing won muted.
    void showWin(std::string_view amount, bool won);
    /// The rings come over the board for a spin, or go back to their corner.
    void bringWheels(bool over, double seconds);
    /// For a room whose rings come over the board: their pictures are kept painted at both places' sizes, so that
    /// neither trip starts with a slow frame.
    void keepWheelsReadyToCome();
    bool wheelsOver() const { return wheelsOver_; }
    /// The frame's labels, the rack, the buttons and the menu, as `controls` says.
    void showControls(const Controls& controls);

private:
    void onUpdate(double frameTime) override;
    void layOut();
    Vec2 wheelCorner() const;

    bool wheelsOver_ = false;
    double aspect_ = 0;
    double columnShift_ = 0;  ///< of the right column, from its place on the stage
    ValueTween wheelMove_;
    ValueTween wheelScale_;
};

}  // namespace casino::digit_wheels
