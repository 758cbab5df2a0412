#include "games/number_wheels/riches/riches_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/number_wheels/riches/riches_art.h"
#include "games/number_wheels/riches/riches_messages.h"
#include "games/number_wheels/room.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/board/board_print.h"
#include "shared/table/chip_stack.h"
#include "shared/ui/controls.h"

namespace casino::number_wheels::riches {
namespace {

constexpr Vec2 kWheelCenter{166, 184};
constexpr double kWheelScale = 0.63;
constexpr Rect kResultsColumn{294, 66, 58, 236};
constexpr Rect kInfoPanel{362, 66, 418, 236};
constexpr Rect kBoard{20, 312, 760, 248};
constexpr double kBoardMargin = 20;
// Within the info panel: the message, and the win plate below the result and the win.
constexpr Rect kAlert{12, 166, 394, 60};
constexpr double kWinPlateFromBottom = 60;
constexpr Vec2 kAmountChipSize{30, 30};

/// Where the parts stand on a screen this many units wide: what it has beyond the stage widens the board, and the
/// parts above it share that width, the panels' glass reaching out by their wings.
struct RichesPlan {
    Rect board = kBoard;
    Vec2 wheelCenter = kWheelCenter;
    Rect column = kResultsColumn;
    double columnWings = 0;
    Rect panel = kInfoPanel;
    double panelWings = 0;
};

RichesPlan richesPlan(double visibleWidth) {
    const double width =
        std::clamp(kBoard.w + 0.9 * (visibleWidth - kStage.w), kBoard.w, visibleWidth - 2 * kBoardMargin);
    RichesPlan plan{.board = Rect::around(kBoard.center(), {width, kBoard.h})};
    const double extra = width - kBoard.w;
    const double gap = extra / 8;
    plan.wheelCenter = {plan.board.x + (kWheelCenter.x - kBoard.x) + gap, kWheelCenter.y};
    plan.columnWings = extra / 16;
    plan.column = kResultsColumn.moved({plan.board.x - kBoard.x + 2 * gap + plan.columnWings, 0});
    plan.panelWings = extra / 4;
    plan.panel = kInfoPanel.moved({plan.board.right() - kBoard.right() - plan.panelWings, 0});
    return plan;
}

const NumberWheelSpinSettings kSpin{.freeSpinTime = 4, .deceleration = 2, .stopAngle = 0.05};

Rules richesRules() {
    Rules rules{.title = "Wheel of Riches", .practiceReturn = kRichesReturn};
    rules.paragraphs = {
        "The wheel holds the numbers 0 to 36 in four colours, a bonus slot (B) and a free-spins slot (S). Bet on "
        "numbers, on the lines and corners between them, on dozens and columns, or on a colour, even or odd, and "
        "the low or high half.",
        "Pick a chip and click a spot; click again to add to it. Right-click a spot, or hold it, to take its bet "
        "off. Press Spin to play. After a round, Rebet puts the same bets down again.",
        "The bonus slot runs a reel that multiplies your stake. The free-spins slot turns a wheel that gives two to "
        "five free spins, which play your bets again at no cost.",
        fmt::format("A spot takes {} to {}; the table's maximum comes from the house.", kSpotMinimum, kSpotMaximum),
    };
    const std::array returns{"36 x", "18 x", "12 x", "9 x", "6 x", "3 x", "3 x", "2 x", "2 x", "4 x"};
    for (std::size_t line = 0; line < kPayoutLines.size(); ++line)
        rules.payouts.push_back({std::string(kPayoutLines[line]), returns.at(line)});
    rules.payouts.push_back({"Bonus", "x reel"});
    return rules;
}

NumberWheelView& addWheel(Node& panel) {
    panel.setScale(kWheelScale);
    panel.setCenter(kWheelCenter);
    return panel.add("baseWheel").attach<NumberWheelView>(richesSlots(), kSpin);
}

void addHub(Node& hub) {
    addArt(hub, "emblem", Rect::around(hub.bounds().center(), {100, 100}), [](Canvas& canvas) {
        const Rect area = Rect::ofSize({100, 100});
        theme::paintFittedText(canvas, "RICHES", area.center() + Vec2{0, 1}, 78, {.size = 17}, kBlack.withAlpha(0.5));
        theme::paintFittedText(canvas, "RICHES", area.center(), 78, {.size = 17}, theme::goldPaint(area));
    });
}

Label& addResultsColumn(Node& table) {
    Node& panel = addPanel(table, "lastResults", kResultsColumn);
    addLabel(panel, "caption", {0, 6, kResultsColumn.w, 16}, "LAST", theme::kCaption);
    return addLabel(panel, "previousResultsLabel", {0, 24, kResultsColumn.w, kResultsColumn.h - 28}, "",
                    {.size = 12.5, .valign = VAlign::Top, .lineHeight = 1.02});
}

Node& addInfoPanel(Node& table) {
    Node& panel = addPanel(table, "infoPanel", kInfoPanel);
    addLabel(panel, "resultCaption", {16, 10, 120, 16}, "RESULT", theme::kCaption);
    addLabel(panel, "winCaption", {150, 10, 250, 16}, "WIN", theme::kCaption);
    Node& plate = panel.add("nameplate");
    addLabel(plate, "title", {150, 112, 250, 26}, "WHEEL OF RICHES", {.size = 18, .color = theme::kGold});
    addLabel(plate, "limits", {150, 138, 250, 18},
             fmt::format("Spot {} to {}  ·  Bonus  ·  Free spins", kSpotMinimum, kSpotMaximum), theme::kCaption);
    return panel;
}

Label& addSmallTitle(Node& panel, std::string name, const Rect& rect, std::string text, const TextStyle& style) {
    Label& label = addLabel(panel, std::move(name), rect, std::move(text), style);
    label.node().hide();
    return label;
}

RichesButtons addButtons(Node& bottomBar) {
    ButtonRow row(bottomBar, {.rebetCaption = "Rebet"});
    Button& spin = row.addLeadButton("spinButton", "Spin");
    return {std::move(row), spin};
}

}  // namespace

RichesBoardView::RichesBoardView(Node& node, SpotEvents& events)
    : Component(node),
      events_(events),
      geometry_(richesBoard(), node.rect.size()),
      cloth_(node.add("cloth")),
      lights_(node.add("lights")),
      markers_(node.add("markers")),
      spotArea_(node.add("spotArea")),
      chips_(node.add("BetRegion")) {
    layOut(node.rect);
}

void RichesBoardView::layOut(const Rect& rect) {
    node().rect = rect;
    geometry_ = BoardGeometry(richesBoard(), rect.size());
    cloth_.destroyChildren();
    addArt(
        cloth_, "print", node().bounds(),
        [geometry = geometry_](Canvas& canvas) { paintRichesBoard(canvas, geometry); }, 2);
    spotArea_.destroyChildren();
    for (Spot spot : geometry_.spots()) {
        addBetSpot(spotArea_, spot, Path::rect(geometry_.areaOf(spot)), SpotInput::Click, events_);
    }
    lights_.destroyChildren();
    markers_.destroyChildren();
    for (int number : marked_) showMarker(number);
    showChips();
}

void RichesBoardView::show(const StakeLedger<Spot>& ledger, bool chipsShown) {
    chips_.setActive(chipsShown);
    if (ledger.records() == shown_) return;
    shown_ = ledger.records();
    showChips();
}

void RichesBoardView::showChips() {
    chips_.destroyChildren();
    for (const Stake<Spot>& stake : shown_) {
        chips_.add("chip", Rect::around(chipPlaceOf(stake.spot), kAmountChipSize * geometry_.scale()))
            .attach<AmountChip>()
            .setAmount(stake.amount);
    }
}

/// Beside the caption of an outside box, which is too narrow to hold both in the middle.
Vec2 RichesBoardView::chipPlaceOf(Spot spot) const {
    const Rect area = geometry_.areaOf(spot);
    if (spot.type != BetType::OTHER) return geometry_.chipPlaceOf(spot);
    return area.center() + Vec2{area.w / 2 - kAmountChipSize.x * geometry_.scale() / 2 - 2, 0};
}

void RichesBoardView::OnHover(Spot spot, bool on) {
    lights_.destroyChildren();
    if (!on || spot.type != BetType::OTHER) return;
    for (int number : geometry_.layout().getnos(spot)) {
        const Rect cell = geometry_.cellOf(number);
        addArt(lights_, "light", cell, [size = cell.size()](Canvas& canvas) {
            canvas.fill(Path::roundRect(Rect::ofSize(size).inset(2), 6), kWhite.withAlpha(0.28));
        });
    }
}

void RichesBoardView::addMarker(int number) {
    if (!richesBoard().hasPocket(number)) return;
    marked_.push_back(number);
    showMarker(number);
}

void RichesBoardView::showMarker(int number) {
    const Rect cell = geometry_.cellOf(number);
    addImage(markers_, "marker", cell, markerSprite(cell.size()));
}

void RichesBoardView::clearMarkers() {
    marked_.clear();
    markers_.destroyChildren();
}

RichesView::RichesView(Node& root)
    : Component(root),
      frame(buildRoomFrame(root, theme::kNightFelt)),
      wheelPanel(frame.table.add("wheelPanel", {})),
      wheel(addWheel(wheelPanel)),
      previousResultsLabel(addResultsColumn(frame.table)),
      infoPanel(addInfoPanel(frame.table)),
      resultsLabel(addLabel(infoPanel, "resultsLabel", {16, 28, 120, 80}, "", {.size = 56})),
      lastWin(addLabel(infoPanel, "lastWin", {150, 30, 250, 52}, "",
                       {.size = 34, .color = theme::kGoldLight, .markup = false})),
      freeSpinsTitle(addSmallTitle(infoPanel, "freeSpinsTitle", {150, 112, 250, 26}, "FREE SPINS",
                                   {.size = 18, .color = theme::kGold})),
      widgetFreeSpinsRemaining(addSmallTitle(infoPanel, "widgetFreeSpinsRemaining", {150, 138, 250, 20}, "",
                                             {.size = 14, .color = theme::kIvory})),
      BonusLogic(addPanel(frame.table, "BonusLogic", kInfoPanel).attach<WheelOfRichesBonusLogic>()),
      FreeSpinsLogic(addPanel(frame.table, "FreeSpinsLogic", kInfoPanel).attach<WheelOfRichesFreeSpinsLogic>()),
      board(frame.table.add("board", kBoard).attach<RichesBoardView>(spots)),
      chipRack(addChipRack(frame.bottomBar, kChips)),
      buttons(addButtons(frame.bottomBar)),
      menu(frame.overlay.add("slideMenu").attach<SlideMenu>(kUnhurriedMenu)),
      winScreen(addWinScreen(frame.overlay, {}, "", false)),
      alertBox(addAlertBox(frame.overlay, kAlert.moved(kInfoPanel.origin()), "")),
      windows(frame.overlay, {"ROUND", "HAND ID", "PLAY", "WON", "RESULT"}, richesRules()),
      alerts(alertBox, {}) {
    addHub(wheel.hub());
    windows.onClose(*this, [this] { closeWindows(); });
    SetWheelPosition();
}

void RichesView::onUpdate(double) {
    if (engine().aspect() != aspect_) SetWheelPosition();
}

void RichesView::SetWheelPosition() {
    aspect_ = engine().aspect();
    const RichesPlan plan = richesPlan(engine().visibleArea().w);
    wheelPanel.setCenter(plan.wheelCenter);
    placePanel(*previousResultsLabel.node().parent(), plan.column, plan.columnWings);
    for (Node* panel : {&infoPanel, &BonusLogic.node(), &FreeSpinsLogic.node()}) {
        placePanel(*panel, plan.panel, plan.panelWings);
    }
    alertBox.node().rect = kAlert.moved(plan.panel.origin());
    winScreen.node().rect =
        Rect::around({plan.panel.center().x, plan.panel.bottom() - kWinPlateFromBottom}, winScreen.node().rect.size());
    board.layOut(plan.board);
}

}  // namespace casino::number_wheels::riches
