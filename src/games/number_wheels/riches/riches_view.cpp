#include "games/number_wheels/riches/riches_view.h"

#include <fmt/core.h>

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
constexpr Rect kAlert{374, 232, 394, 60};
constexpr Vec2 kAmountChipSize{30, 30};

const NumberWheelSpinSettings kSpin{.freeSpinTime = 4, .deceleration = 2, .stopAngle = 0.05};

Rules richesRules() {
    Rules rules{.title = "Wheel of Riches"};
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
      geometry_(richesBoard(), node.rect.size()),
      lights_([&]() -> Node& {
          addArt(
              node, "cloth", node.bounds(),
              [geometry = geometry_](Canvas& canvas) { paintRichesBoard(canvas, geometry); }, 2);
          return node.add("lights");
      }()),
      markers_(node.add("markers")),
      chips_(node.add("BetRegion")) {
    for (Spot spot : geometry_.spots()) {
        addBetSpot(node, spot, Path::rect(geometry_.areaOf(spot)), SpotInput::Click, events);
    }
    chips_.setParent(node);
}

void RichesBoardView::show(const StakeLedger<Spot>& ledger, bool chipsShown) {
    chips_.setActive(chipsShown);
    if (ledger.records() == shown_) return;
    shown_ = ledger.records();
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
    const Rect cell = geometry_.cellOf(number);
    addImage(markers_, "marker", cell, markerSprite(cell.size()));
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
      winScreen(addWinScreen(frame.overlay, kInfoPanel.center() + Vec2{0, 4}, "", false)),
      alertBox(addAlertBox(frame.overlay, kAlert, "")),
      windows(frame.overlay, {"ROUND", "HAND ID", "PLAY", "WON", "RESULT"}, richesRules()),
      alerts(alertBox, {}) {
    addHub(wheel.hub());
    windows.onClose(*this, [this] { closeWindows(); });
}

}  // namespace casino::number_wheels::riches
