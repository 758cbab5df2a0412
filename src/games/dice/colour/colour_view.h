// The dice colour scene and what it shows of the table: the six colour spots with one chip each that shows the
// spot's whole stake, their lights, the three dice, the win and its banner, the colour rows of the last rolls, the
// buttons, the slide menu with the history and rules windows, and the alert box. It decides nothing.
#pragma once

#include <array>
#include <vector>

#include "games/dice/colour/colour_table.h"
#include "games/dice/view/panels.h"
#include "shared/dice/dice_roll.h"
#include "shared/table/button_row.h"
#include "shared/table/chip_rack.h"
#include "shared/table/chip_stack.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_alerts.h"
#include "shared/table/table_chrome.h"
#include "shared/ui/modal_window.h"

namespace casino::dice::colour {

/// A colour spot, `spots/1/<betpos>`: it reports clicks and keeps no stake.
struct ColourSpotView {
    ColourSpot spot;
    Node& node;
    AmountChip& chip;
};

/// `DiceColorResult`s: rows of three small dice, the newest always in the last row used.
class ColourRows : public Component {
public:
    ColourRows(Node& node, int rows);

    /// `HighResultColorNew`.
    void add(const std::array<Color, 3>& colors);
    const std::vector<std::array<Color, 3>>& shown() const { return shown_; }

private:
    void showRow(std::size_t row);

    std::vector<std::array<Image*, 3>> dice_;
    std::vector<std::array<Color, 3>> shown_;
};

class DiceColorView : public Component {
public:
    explicit DiceColorView(Node& root);

    const RoomFrame frame;
    std::vector<ColourSpotView> spots;
    ChipRack& chipRack;
    ButtonRow buttons;
    Button& spinButton;
    std::array<DiceRollScript*, 3> dice;
    Label& paidAmt;
    Node& tryAgainSprite;
    Node& youWinSprite;
    ColourRows& colourRows;
    const TableChrome chrome;
    GameHistory history;
    TableAlerts alerts;
    /// What `ShowResults` writes in and marks: the spots, and its labels.
    Node& resultMarkers;
    std::array<Label*, 3> resultsLabels;

    /// Everything that stands on the table, as the table holds it now.
    void show(const DiceColorManager& table);
    /// "spots/1", whose children are the spots in the order of their faces.
    Node& spotsParent() const { return spots.front().node.parent() ? *spots.front().node.parent() : frame.table; }

private:
    Node& lights_;
};

/// The dice in the colours of their faces.
DieLook colourDieLook();

/// The rules window, with the practice house's payouts.
Rules diceColourRules();

}  // namespace casino::dice::colour
