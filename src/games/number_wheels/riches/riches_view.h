// The scene of the wheel of riches: the wheel, the last results and the panel of the round side by side at the top,
// the board below. It is redrawn from the table each frame and decides nothing.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "games/number_wheels/riches/riches_phases.h"
#include "games/number_wheels/riches/riches_table.h"
#include "games/number_wheels/scene/win_screen.h"
#include "shared/board/bet_spot.h"
#include "shared/board/board_geometry.h"
#include "shared/number_wheel/number_wheel_view.h"
#include "shared/table/button_row.h"
#include "shared/table/chip_rack.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_alerts.h"
#include "shared/table/table_chrome.h"
#include "shared/ui/modal_window.h"

namespace casino::number_wheels::riches {

/// How many past results the table keeps and shows.
inline constexpr std::size_t kShownResults = 15;

/// The board's spots, the chips on them and the markers of the results.
class RichesBoardView : public Component {
public:
    RichesBoardView(Node& node, SpotEvents& events);

    const BoardGeometry& geometry() const { return geometry_; }
    /// Draws the cloth and its spots for this place, and puts the chips and markers back on them.
    void layOut(const Rect& rect);
    void show(const StakeLedger<Spot>& ledger, bool chipsShown);
    /// The numbers that an outside spot covers light up while the pointer is on it.
    void OnHover(Spot spot, bool on);
    void addMarker(int number);
    void clearMarkers();

    Vec2 chipPlaceOf(Spot spot) const;

private:
    void showChips();
    void showMarker(int number);

    SpotEvents& events_;
    BoardGeometry geometry_;
    Node& cloth_;
    Node& lights_;
    Node& markers_;
    Node& spotArea_;
    Node& chips_;
    std::vector<Stake<Spot>> shown_;
    std::vector<int> marked_;
};

/// The last results, newest first, as discs in the wheel's colours; the newest is ringed in gold.
class RichesResultsStrip : public Component {
public:
    RichesResultsStrip(Node& panel, std::size_t length);

    /// For a panel of this size: the discs come out as large as it lets them.
    void layOut(const Rect& rect);
    void show(const std::deque<int>& newestFirst);

private:
    void showDiscs();

    std::size_t length_;
    Node& sockets_;
    Node& discs_;
    std::vector<Rect> places_;
    std::deque<int> shown_;
};

struct RichesButtons {
    ButtonRow row;
    Button& spinButton;
};

class RichesView : public Component {
public:
    explicit RichesView(Node& root);

    const RoomFrame frame;
    Node& wheelPanel;
    NumberWheelView& wheel;
    /// What the strip shows, as text: an entry a line, newest first. The discs draw it.
    Label& previousResultsLabel;
    RichesResultsStrip& lastResults;
    Node& infoPanel;
    Image& resultPlate;
    Label& resultsLabel;
    Label& lastWin;
    Label& freeSpinsTitle;
    Label& widgetFreeSpinsRemaining;
    WheelOfRichesBonusLogic& BonusLogic;
    WheelOfRichesFreeSpinsLogic& FreeSpinsLogic;
    SpotEvents spots;
    RichesBoardView& board;
    ChipRack& chipRack;
    RichesButtons buttons;
    /// With `winScreen` over its menu and under its alerts, and its windows over the alerts.
    const TableChrome chrome;
    WinScreen& winScreen;
    TableAlerts alerts;

    /// The plate behind the result takes its colour, or is put away.
    void showResultPlate(std::optional<int> result);

private:
    void onUpdate(double) override;
    /// A wider screen widens the board, and spreads the wheel and the panels over its width.
    void SetWheelPosition();
    /// The wells of the result and the win, and the band below them, across the panel's glass.
    void layOutInfoPanel(const Rect& rect, double wings);

    double aspect_ = 0;
    /// How far the halves of the bonus and free-spins panels stand apart from where they were made.
    double phaseSpread_ = 0;
};

}  // namespace casino::number_wheels::riches
