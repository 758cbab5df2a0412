#include "games/digit_wheels/scene/table_view.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "shared/art/theme.h"
#include "shared/ui/controls.h"
#include "shared/ui/win_label.h"

namespace casino::digit_wheels {
namespace {

// The board fills the left of the table; the right column holds the rest.
constexpr Rect kBoardArea{12, 66, 550, 492};
constexpr double kColumnX = 572;
constexpr double kColumnWidth = 218;
constexpr Vec2 kWheelCorner{kColumnX + kColumnWidth / 2, 166};
constexpr double kWheelCornerScale = 0.54;
constexpr double kWheelOverScale = 1.18;
constexpr Rect kStrip{kColumnX, 274, kColumnWidth, 152};
constexpr Rect kWinPanel{kColumnX, 432, kColumnWidth, 58};
constexpr Rect kSidePanel{kColumnX, 496, kColumnWidth, 64};
constexpr double kMultiplierSize = 64;
/// Over the strip, which only tells: an alert keeps clear of the cells that the player is about to stake on, and of
/// the rings, wherever they are.
constexpr Rect kAlert{kColumnX, kStrip.y + (kStrip.h - 110) / 2, kColumnWidth, 110};

/// How much wider than its own a board grows on a wide screen.
constexpr double kWidestBoard = 1.5;

/// A board's scale and place in its area: as large as fits, up to its own size.
Rect boardPlace(Vec2 boardSize, const Rect& area) {
    const double scale = std::min({1.0, area.w / boardSize.x, area.h / boardSize.y});
    const Vec2 size = boardSize * scale;
    return {area.x + (area.w - size.x) / 2, area.y + (area.h - size.y) / 2, size.x, size.y};
}

Rect boardPlace(const BoardLayout& layout) {
    return boardPlace(layout.size, kBoardArea);
}

constexpr double kColumnGap = kColumnX - kBoardArea.right();
constexpr double kBesideBoard = kStage.w - kBoardArea.right();

/// The board's area on a screen that shows `visible`: wider on a wider screen, up to a half again of its own width.
double boardAreaWidth(const Rect& visible) {
    return std::clamp(visible.w - kBoardArea.x - kBesideBoard, kBoardArea.w, kBoardArea.w * kWidestBoard);
}

/// The board's own width in an area of `areaWidth`.
double boardWidth(const BoardLayout& layout, double areaWidth) {
    return layout.size.x * areaWidth / kBoardArea.w;
}

DigitBoardView& addBoard(const RoomFrame& frame, const DigitRoom& room) {
    const BoardLayout& layout = room.board();
    const Rect place = boardPlace(layout);
    Node& node = frame.table.add("board", Rect::around(place.center(), layout.size));
    node.setScale(place.w / layout.size.x);
    // Built at once at the width that the screen gives it.
    const double width = boardWidth(layout, boardAreaWidth(frame.table.engine().visibleArea()));
    return node.attach<DigitBoardView>(layout, room.spotInput, &frame.tooltip, width);
}

MultiplierFlicker& addMultiplier(DigitWheelSet& wheels, const DigitRoom& room) {
    Node& hub = wheels.hub();
    Node& node = hub.add("textResultImg", Rect::around(hub.bounds().center(), {kMultiplierSize, kMultiplierSize}));
    return node.attach<MultiplierFlicker>(room.bonusNames());
}

/// The result and the win share the row below the panel's caption, clear of it.
constexpr double kAmountsTop = 26;
constexpr double kAmountsHeight = kWinPanel.h - kAmountsTop - 2;

Label& addResultLabel(Node& panel) {
    return addLabel(panel, "resultlabel", {10, kAmountsTop, 80, kAmountsHeight}, "",
                    {.size = 26, .color = theme::kIvory, .markup = false});
}

/// The amount large, over a gold glow that only a win lights.
Label& addWinLabel(Node& panel) {
    return casino::addWinLabel(panel, {96, kAmountsTop, kWinPanel.w - 106, kAmountsHeight}, 28, Align::Right);
}

}  // namespace

DigitTableView::DigitTableView(Node& root, const DigitRoom& room)
    : Component(root),
      room(room),
      frame(buildRoomFrame(root, room.felt)),
      board(addBoard(frame, room)),
      wheelPanel(frame.table.add("wheelPanel", Rect::around(kWheelCorner, {}))),
      wheels(wheelPanel.add("baseWheel", {}).attach<DigitWheelSet>(room.rings)),
      multiplier(addMultiplier(wheels, room)),
      stripPanel(addPanel(frame.table, "strip", kStrip)),
      strip(stripPanel.attach<ResultStrip>(room.stripColumns(), 5, room.stripOrder)),
      winPanel(addPanel(frame.table, "winPanel", kWinPanel, "RESULT  ·  WIN")),
      resultLabel(addResultLabel(winPanel)),
      winLabel(addWinLabel(winPanel)),
      results(
          wheelPanel.add("results", {})
              .attach<DigitResultDisplay>(DigitResultDisplay::Parts{multiplier, wheels.resultFrame(), resultLabel})),
      coins(wheelPanel.add("coins", {}).attach<CoinFlight>(frame.balanceLabel.node())),
      sidePanel(addPanel(frame.table, "sidePanel", kSidePanel)),
      chipRack(addChipRack(frame.bottomBar, kChips)),
      buttons(frame.bottomBar, {.rebetBlinks = true}),
      chrome([&] {
          SlideMenu& menu = addSlideMenu(frame.overlay, room.menu);
          const TableWindows windows(frame.overlay, digitHistoryHeadings(), room.rules());
          windows.history.setSpacing(RoundHistory::Spacing::BlankAround);
          frame.overlay.add("boardBanner", boardPlace(room.board()));
          return TableChrome(menu, windows, addAlertBox(frame.overlay, kAlert));
      }()),
      boardBanner(*frame.overlay.find("boardBanner")),
      alerts(chrome.alertBox, room.alerts) {
    wheelPanel.setScale(kWheelCornerScale);
    chrome.windows.onClose(*this, [this] { chrome.windows.close(); });
    layOut();
}

void DigitTableView::showWin(std::string_view amount, bool won) {
    casino::showWin(winLabel, amount, won);
}

void DigitTableView::bringWheels(bool over, double seconds) {
    wheelsOver_ = over;
    const Vec2 to = over ? board.node().center() : wheelCorner();
    const TweenOptions options{.seconds = seconds, .ease = over ? Ease::OutSine : Ease::InBack};
    wheelMove_ = tweenCenter(wheelPanel, to, options);
    const double scale = over ? kWheelOverScale : kWheelCornerScale;
    wheelScale_ = tweenScale(wheelPanel, {scale, scale}, {.seconds = seconds, .ease = Ease::OutSine});
    if (wheelPanel.readyScale) keepWheelsReadyToCome();
}

void DigitTableView::keepWheelsReadyToCome() {
    const double other = wheelsOver_ ? kWheelCornerScale : kWheelOverScale;
    wheelPanel.readyScale = Vec2{other, other};
}

CountdownRing DigitTableView::addClock() {
    TextStyle caption = theme::kCaption;
    caption.wrap = true;
    addLabel(sidePanel, "caption", {12, 0, 70, sidePanel.rect.h}, "TIME LEFT", caption);
    return addCountdownRing(sidePanel, {sidePanel.rect.w - 44, sidePanel.rect.h / 2}, 27, 18);
}

void DigitTableView::showControls(const Controls& controls) {
    board.blocker().setActive(controls.boardBlocked);
    chipRack.setInteractable(controls.chips);
    buttons.show(controls);
    chrome.lock(controls.locked);
}

void DigitTableView::onUpdate(double) {
    if (engine().aspect() != aspect_) layOut();
}

/// A wider screen widens the board, up to a half again of its own width, and keeps the column at its right; the two
/// stand together in the middle, from the bars' margin where the screen is wide enough.
void DigitTableView::layOut() {
    aspect_ = engine().aspect();
    const Rect visible = engine().visibleArea();
    const double width = boardAreaWidth(visible);
    const double left = visible.x + std::max(kBoardArea.x, (visible.w - width - kBesideBoard) / 2);
    columnShift_ = left + width + kColumnGap - kColumnX;

    const BoardLayout& layout = room.board();
    const double shownWidth = boardWidth(layout, width);
    board.setWidth(shownWidth);
    const Rect place = boardPlace({shownWidth, layout.size.y}, {left, kBoardArea.y, width, kBoardArea.h});
    board.node().rect = Rect::around(place.center(), {shownWidth, layout.size.y});
    board.node().setScale(place.w / shownWidth);
    for (Node* node : {&stripPanel, &winPanel, &sidePanel}) node->rect.x = kColumnX + columnShift_;
    chrome.alertBox.node().rect.x = kAlert.x + columnShift_;
    boardBanner.rect = place;
    // A room's banner stands in the middle of the board wherever the board goes.
    for (const auto& banner : boardBanner.children()) banner->setCenter(boardBanner.bounds().center());
    wheelMove_.kill();
    wheelScale_.kill();
    wheelPanel.setCenter(wheelsOver_ ? place.center() : wheelCorner());
    wheelPanel.setScale(wheelsOver_ ? kWheelOverScale : kWheelCornerScale);
}

Vec2 DigitTableView::wheelCorner() const {
    return kWheelCorner + Vec2{columnShift_, 0};
}

}  // namespace casino::digit_wheels
