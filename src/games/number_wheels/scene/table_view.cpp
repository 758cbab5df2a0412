/*
 * Builds a room's whole screen and keeps it fitted to the window. The constructor makes the wheel
 * on the left, the column with strip, board and panels on the right, and the bottom bar, then
 * wires the result display to them. `show` is the path by which the table's state and the round's
 * permissions reach the widgets. `SetWheelPosition` does the layout, once at the start and again
 * whenever the screen's aspect changes.
 */
#include "games/number_wheels/scene/table_view.h"

#include <fmt/core.h>

#include "games/number_wheels/scene/rules_text.h"
#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "shared/ui/win_label.h"

namespace casino::number_wheels {
namespace {

constexpr Vec2 kWheelCenter{208, 283};
// Measured inside the wheel panel, so the win screens move and scale with the wheel.
constexpr Vec2 kWinScreenFromHub{0, 120};
// Shared by the nameplate and the alert box, so a message lies exactly over the nameplate.
constexpr Rect kAlert{20, 502, 376, 56};
constexpr Rect kBoardColumn{416, 66, kBoardSize.x, 494};
// Within that column.
constexpr Rect kStrip{0, 0, kBoardSize.x, 82};
// The strip ends at 82, which leaves a gap of 9 above the board.
constexpr Rect kBoard{0, 91, kBoardSize.x, kBoardSize.y};
constexpr Rect kSidePanel{0, 402, 180.5, 92};
// The side panel ends at 180.5, so 7 remain between the two panels.
constexpr Rect kWinPanel{187.5, 402, 180.5, 92};

WheelResultsStrip& addStrip(Node& column, const GameArt& art) {
    Node& panel = addPanel(column, "strip", kStrip);
    addLabel(panel, "caption", {8, 7, kStrip.w - 16, 18}, "LAST RESULTS", theme::kCaption);
    return panel.attach<WheelResultsStrip>(art);
}

/// The table's name and limits, in the place that a message covers.
Node& addNameplate(Node& parent, const WheelRoom& room) {
    Node& plate = addPanel(parent, "nameplate", kAlert);
    addLabel(plate, "title", {8, 7, kAlert.w - 16, 24}, toUpper(room.title), {.size = 17, .color = theme::kGold});
    addLabel(plate, "limits", {8, 31, kAlert.w - 16, 18},
             fmt::format("Min {}  ·  Max {}", room.limits.minBetLimit(), room.limits.maxBetLimit), theme::kCaption);
    return plate;
}

}  // namespace

// Later members are built from earlier ones: `results` needs the wheel, board, strip and win
// panel, and nearly all need `frame`. C++ initialises members in the order of their declaration,
// so that order must keep to these dependencies.
WheelTableView::WheelTableView(Node& root, const WheelRoom& room, bool withLeadButton)
    : Component(root),
      room(room),
      frame(buildRoomFrame(root, room.furniture.felt)),
      wheelPanel(frame.table.add("wheelPanel", {})),
      wheel(wheelPanel.add("baseWheel").attach<NumberWheelView>(room.art->wheelSlots(), room.spin)),
      boardColumn(frame.table.add("boardColumn", kBoardColumn)),
      strip(addStrip(boardColumn, *room.art)),
      board(boardColumn.add("board", kBoard)
                .attach<WheelBoardView>(*room.art, room.furniture.spotInput, room.limits.chipsAmount)),
      boardBlocker(boardColumn.add("RaycastBlocker", kBoard)),
      sidePanel(addPanel(boardColumn, "sidePanel", kSidePanel)),
      winPanel(addPanel(boardColumn, "winPanel", kWinPanel, "WIN")),
      results(
          wheelPanel.add("results", Rect::around(kWinScreenFromHub, {}))
              .attach<ResultDisplay>(room, ResultDisplay::Parts{wheel, board, strip,
                                                                addWinLabel(winPanel, {10, 33, kWinPanel.w - 20, 46},
                                                                            32, Align::Center, "lastWin"),
                                                                frame.handIdLabel})),
      chipRack(addChipRack(frame.bottomBar, room.limits.chipsAmount)),
      buttons(frame.bottomBar, {.style = room.furniture.buttons,
                                .rebetCaption = room.furniture.rebetCaption,
                                // Buttons that always stay cannot share the first place with the lead.
                                .rebetSlot = withLeadButton && room.furniture.buttons == ButtonStyle::LightUp ? 1 : 0}),
      chrome(frame.overlay, {.menu = room.furniture.menu,
                             .headings = {"ROUND", "HAND ID", "RESULT", "PLAY", "WON"},
                             .historySpacing = RoundHistory::Spacing::BlankAround,
                             .rules = rulesOf(room),
                             .alert = kAlert,
                             .alertTitle = ""}),
      alerts(chrome.alertBox, room.alerts),
      nameplate_(addNameplate(frame.table, room)) {
    boardBlocker.pointer();
    // It covers the same rectangle as the board and stays hidden until `show` is told that the
    // board is blocked.
    boardBlocker.hide();
    if (room.furniture.welcomesPlayer) frame.playerIDLabel.setText("Welcome, " + toUpper(frame.playerIDLabel.text()));
    chrome.windows.onClose(*this, [this] { chrome.windows.close(); });
    // Left to the end because it moves the wheel panel, alert box, nameplate and column, which
    // must all exist by then.
    SetWheelPosition();
}

void WheelTableView::show(const WheelTable& table, const Controls& controls) {
    frame.balanceLabel.setText(table.balanceText());
    frame.totalBetLabel.setText(table.totalBetText());
    // The button is there only while the table has a top-up to offer.
    frame.refreshButton.node().setActive(table.topUp().offered.has_value());
    board.show(table);
    boardBlocker.setActive(controls.boardBlocked);
    chipRack.setInteractable(controls.chips);
    buttons.show(controls);
    chrome.lock(controls.locked);
}

CountdownRing WheelTableView::addCountdown(double textSize) {
    // A copy, so that wrapping is turned on for this caption alone.
    TextStyle caption = theme::kCaption;
    caption.wrap = true;
    addLabel(sidePanel, "caption", {12, 0, 62, kSidePanel.h}, "TIME LEFT", caption);
    return addCountdownRing(sidePanel, {122, kSidePanel.h / 2}, 40, textSize);
}

void WheelTableView::onUpdate(double) {
    // The layout depends on the screen's shape, so frames in which the aspect stays the same cost
    // only this comparison.
    if (engine().aspect() != aspect_) SetWheelPosition();
}

void WheelTableView::SetWheelPosition() {
    aspect_ = engine().aspect();
    const auto& fits = room.furniture.fits;
    // The first row that the aspect reaches wins, so the rows must run from wide to narrow. With
    // rows for 2.0 and 1.5, an aspect of 1.8 takes the second; in the reverse order the row for
    // 1.5 would also catch 2.2. Below every row the scale is 1.
    const auto fit = std::ranges::find_if(fits, [this](const WheelFit& row) { return aspect_ >= row.aspect; });
    wheelPanel.setScale(fit == fits.end() ? 1 : fit->scale);

    // A wider screen gives the two halves more air between them.
    const Vec2 spread{std::min(56.0, (engine().visibleArea().w - kStage.w) / 6), 0};
    // The wheel goes left and the column right by the same amount. A view 120 wider than the stage
    // moves each by 20, and from 336 on the shift stays at 56. A view narrower than the stage
    // makes the shift negative, which brings the halves closer together.
    wheelPanel.setCenter(kWheelCenter - spread);
    // Both are moved together, so that the message still covers the nameplate.
    chrome.alertBox.node().rect = nameplate_.rect = kAlert.moved(spread * -1);
    // Each place is worked out from its constant rather than from where the node is now, so
    // repeated calls do not add up.
    boardColumn.rect = kBoardColumn.moved(spread);
}

}  // namespace casino::number_wheels
