#include "games/number_wheels/riches/riches_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/number_wheels/riches/riches_art.h"
#include "games/number_wheels/riches/riches_messages.h"
#include "games/number_wheels/room.h"
#include "platform/core/numbers.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "shared/board/board_print.h"
#include "shared/table/chip_stack.h"
#include "shared/ui/controls.h"
#include "shared/ui/disc_grid.h"

namespace casino::number_wheels::riches {
namespace {

// The wheel, the last results and the round's panel side by side over the board, as the other tables stand.
constexpr Vec2 kWheelCenter{150, 194};
constexpr double kWheelScale = 0.7;
constexpr Rect kResultsColumn{295, 66, 150, 256};
constexpr Rect kInfoPanel{450, 66, 330, 256};
constexpr Rect kBoard{20, 332, 760, 228};
constexpr double kBoardMargin = 20;
constexpr double kCaptionHeight = 28;
constexpr double kWidestColumn = 290;
// Within the info panel: the result and the win, each in a well of its own, over a band that holds the table's name
// and limits, the message and the win plate in turn. The wells and the band reach out with the panel's wings.
struct WellMeasures {
    Rect row;            ///< the two wells, in a panel without wings
    double gap;          ///< between the wells, and over the band
    double resultShare;  ///< of the row, the win's well taking the rest
    double bandBottom;
    double captionRow;  ///< at the top of a well, over what it holds
};
constexpr WellMeasures kWells{
    .row = {10, 10, 310, 136}, .gap = 8, .resultShare = 128.0 / 302, .bandBottom = 246, .captionRow = 24};
/// Across the result's well, which `layOutInfoPanel` finds.
constexpr Rect kResultPlate{0, 42, 94, 94};
constexpr Vec2 kAlertSize{306, 58};
constexpr Vec2 kAmountChipSize{30, 30};

/// Where the parts stand on a screen this many units wide: what it has beyond the stage widens the board, and the
/// parts above it share that width: the wheel moves in, the last results take more columns, the panel's glass
/// reaches out by its wings.
struct RichesPlan {
    Rect board = kBoard;
    Vec2 wheelCenter = kWheelCenter;
    Rect column = kResultsColumn;
    Rect panel = kInfoPanel;
    double panelWings = 0;
};

RichesPlan richesPlan(double visibleWidth) {
    const double width =
        std::clamp(kBoard.w + 0.9 * (visibleWidth - kStage.w), kBoard.w, visibleWidth - 2 * kBoardMargin);
    RichesPlan plan{.board = Rect::around(kBoard.center(), {width, kBoard.h})};
    const double extra = width - kBoard.w;
    const double shift = plan.board.x - kBoard.x;
    plan.wheelCenter = {kWheelCenter.x + shift + extra / 10, kWheelCenter.y};
    // The results take up to five columns of discs beside the wheel, and the panel the rest up to the board's right
    // edge, with a gap between them that grows a little.
    const double besideWheel = plan.wheelCenter.x + (kResultsColumn.x - kWheelCenter.x);
    const double gap = extra / 40;
    const double across = std::clamp(kResultsColumn.w + extra / 3, kResultsColumn.w, kWidestColumn);
    plan.column = {besideWheel + gap, kResultsColumn.y, across, kResultsColumn.h};
    const double glassLeft = plan.column.right() + (kInfoPanel.x - kResultsColumn.right()) + gap;
    plan.panelWings = std::max(0.0, (plan.board.right() - glassLeft - kInfoPanel.w) / 2);
    plan.panel = {glassLeft + plan.panelWings, kInfoPanel.y, kInfoPanel.w, kInfoPanel.h};
    return plan;
}

void paintResultDisc(Canvas& canvas, Vec2 size, int result, bool newest) {
    const Path disc = Path::circle(size / 2, size.x / 2 - 1.5);
    const Color color = resultColor(result);
    canvas.shadow(disc, 3, kBlack.withAlpha(0.45), {0, 1.5});
    canvas.fill(disc, Paint::vertical(Rect::ofSize(size), color.lighter(0.14), color.darker(0.22)));
    canvas.stroke(disc, newest ? theme::goldPaint(Rect::ofSize(size)) : Paint(kWhite.withAlpha(0.22)),
                  newest ? 2.6 : 1);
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
    addLabel(panel, "caption", {0, 8, kResultsColumn.w, 16}, "LAST RESULTS", theme::kCaption);
    Label& record = addLabel(panel, "previousResultsLabel", {0, kCaptionHeight, kResultsColumn.w, 20}, "",
                             {.size = 12, .valign = VAlign::Top});
    record.node().hide();
    return record;
}

/// The parts of the info panel for a glass that reaches `wings` beyond the panel on each side.
struct InfoPlaces {
    Rect resultWell;
    Rect winWell;
    Rect band;
};

InfoPlaces infoPlaces(double wings) {
    const double left = kWells.row.x - wings;
    const double inner = kWells.row.w + 2 * wings;
    // The result and the win over the band, the two wells keeping their shares of the width however wide it is.
    const double resultWidth = (inner - kWells.gap) * kWells.resultShare;
    return {
        .resultWell = {left, kWells.row.y, resultWidth, kWells.row.h},
        .winWell = {left + resultWidth + kWells.gap, kWells.row.y, inner - resultWidth - kWells.gap, kWells.row.h},
        .band = {left, kWells.row.bottom() + kWells.gap, inner, kWells.bandBottom - kWells.row.bottom() - kWells.gap}};
}

/// The middle of what a well holds under its caption.
double contentMiddle(const Rect& well) {
    return well.y + kWells.captionRow + (well.h - kWells.captionRow) / 2;
}

void paintWell(Canvas& canvas, const Rect& well) {
    const Path outline = Path::roundRect(well.inset(0.5), 9);
    canvas.fill(outline, Paint::vertical(well, kBlack.withAlpha(0.3), kBlack.withAlpha(0.14)));
    canvas.stroke(outline, theme::kGold.withAlpha(0.22), 1);
}

Node& addInfoPanel(Node& table) {
    Node& panel = addPanel(table, "infoPanel", kInfoPanel);
    addLabel(panel, "resultCaption", {}, "RESULT", theme::kCaption);
    addLabel(panel, "winCaption", {}, "WIN", theme::kCaption);
    Node& plate = panel.add("nameplate");
    addLabel(plate, "title", {}, "WHEEL OF RICHES", {.size = 18, .color = theme::kGold});
    addLabel(plate, "limits", {}, fmt::format("Spot {} to {}  ·  Bonus  ·  Free spins", kSpotMinimum, kSpotMaximum),
             theme::kCaption);
    return panel;
}

/// A socket until a result comes; then a plate that takes the result's colour, in a gold rim.
Image& addResultPlate(Node& panel) {
    const Vec2 size = kResultPlate.size();
    const Path disc = Path::circle(size / 2, size.x / 2 - 3);
    addArt(panel, "resultSocket", kResultPlate, [disc](Canvas& canvas) {
        canvas.fill(disc, kBlack.withAlpha(0.22));
        canvas.stroke(disc, theme::kGold.withAlpha(0.35), 1.5);
    });
    Image& plate = addArt(
        panel, "resultPlate", kResultPlate,
        [disc, size](Canvas& canvas) {
            canvas.shadow(disc, 6, kBlack.withAlpha(0.5), {0, 2});
            canvas.fill(disc, Paint::vertical(Rect::ofSize(size), kWhite, kWhite.darker(0.3)));
        },
        8);
    addArt(plate.node(), "rim", plate.node().bounds(),
           [disc, size](Canvas& canvas) { canvas.stroke(disc, theme::goldPaint(Rect::ofSize(size)), 3); });
    plate.node().hide();
    return plate;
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
    const Painter print = [geometry = geometry_](Canvas& canvas) { paintRichesBoard(canvas, geometry); };
    addArt(cloth_, "print", node().bounds(), print, 2);
    spotArea_.destroyChildren();
    for (Spot spot : geometry_.spots()) {
        addBetSpot(spotArea_, spot, Path::rect(geometry_.areaOf(spot)), SpotInput::Click, events_);
    }
    markSpotPrints(spotArea_, printedTexts(print, engine().device().fonts));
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
            .attach<AmountChip>(kChips)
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

RichesResultsStrip::RichesResultsStrip(Node& panel, std::size_t length)
    : Component(panel), length_(length), sockets_(panel.add("sockets")), discs_(panel.add("discs")) {
    layOut(panel.rect);
}

void RichesResultsStrip::layOut(const Rect& rect) {
    if (Node* caption = node().find("caption")) caption->rect.w = rect.w;
    const Rect area{10, kCaptionHeight, rect.w - 20, rect.h - kCaptionHeight - 10};
    places_ = discGrid(area, length_, 44, 0.88);
    sockets_.destroyChildren();
    addArt(sockets_, "sockets", Rect::ofSize(rect.size()), [places = places_](Canvas& canvas) {
        for (const Rect& place : places)
            canvas.fill(Path::circle(place.center(), place.w / 2 - 2), kBlack.withAlpha(0.22));
    });
    showDiscs();
}

void RichesResultsStrip::show(const std::deque<int>& newestFirst) {
    if (newestFirst == shown_) return;
    shown_ = newestFirst;
    showDiscs();
}

void RichesResultsStrip::showDiscs() {
    discs_.destroyChildren();
    for (std::size_t i = 0; i < shown_.size() && i < places_.size(); ++i) {
        const int result = shown_[i];
        const Rect& place = places_[i];
        Node& disc = addArt(
                         discs_, "result", place,
                         [size = place.size(), result, newest = i == 0](Canvas& canvas) {
                             paintResultDisc(canvas, size, result, newest);
                         },
                         4)
                         .node();
        addLabel(disc, "number", disc.bounds(), resultText(result),
                 {.size = std::max(13.0, place.h * 0.42), .color = result == kBonus ? rgb(0x3A2200) : theme::kIvory});
    }
}

RichesView::RichesView(Node& root)
    : Component(root),
      frame(buildRoomFrame(root, theme::kNightFelt)),
      wheelPanel(frame.table.add("wheelPanel", {})),
      wheel(addWheel(wheelPanel)),
      previousResultsLabel(addResultsColumn(frame.table)),
      lastResults(previousResultsLabel.node().parent()->attach<RichesResultsStrip>(kShownResults)),
      infoPanel(addInfoPanel(frame.table)),
      resultPlate(addResultPlate(infoPanel)),
      // The result's own colour is the plate's: the number is written in ivory on it.
      resultsLabel(addLabel(infoPanel, "resultsLabel", kResultPlate, "",
                            {.size = 44, .color = theme::kIvory, .markupColors = false, .trim = true})),
      lastWin(addLabel(infoPanel, "lastWin", {150, 40, 164, 60}, "",
                       {.size = 34, .color = theme::kGoldLight, .markup = false})),
      freeSpinsTitle(addSmallTitle(infoPanel, "freeSpinsTitle", {150, 96, 164, 22}, "FREE SPINS",
                                   {.size = 16, .color = theme::kGold})),
      widgetFreeSpinsRemaining(addSmallTitle(infoPanel, "widgetFreeSpinsRemaining", {150, 116, 164, 20}, "",
                                             {.size = 14, .color = theme::kIvory})),
      BonusLogic(addPanel(frame.table, "BonusLogic", kInfoPanel).attach<WheelOfRichesBonusLogic>()),
      FreeSpinsLogic(addPanel(frame.table, "FreeSpinsLogic", kInfoPanel).attach<WheelOfRichesFreeSpinsLogic>()),
      board(frame.table.add("board", kBoard).attach<RichesBoardView>(spots)),
      chipRack(addChipRack(frame.bottomBar, kChips)),
      buttons(addButtons(frame.bottomBar)),
      chrome([&] {
          SlideMenu& menu = addSlideMenu(frame.overlay, kUnhurriedMenu);
          addWinScreen(frame.overlay, {}, "", false);
          AlertBox& alertBox = addAlertBox(frame.overlay, Rect::ofSize(kAlertSize), "");
          const TableWindows windows(frame.overlay, {"ROUND", "HAND ID", "PLAY", "WON", "RESULT"}, richesRules());
          windows.history.setSpacing(RoundHistory::Spacing::BlankAround);
          return TableChrome(menu, windows, alertBox);
      }()),
      winScreen(*frame.overlay.findComponent<WinScreen>()),
      alerts(chrome.alertBox, {}) {
    addHub(wheel.hub());
    chrome.windows.onClose(*this, [this] { chrome.windows.close(); });
    SetWheelPosition();
}

void RichesView::showResultPlate(std::optional<int> result) {
    resultPlate.node().setActive(result.has_value());
    if (result) resultPlate.color = resultColor(*result);
    resultsLabel.setColor(result == kBonus ? rgb(0x3A2200) : theme::kIvory);
}

void RichesView::onUpdate(double) {
    if (engine().aspect() != aspect_) SetWheelPosition();
}

void RichesView::layOutInfoPanel(const Rect& rect, double wings) {
    const InfoPlaces places = infoPlaces(wings);
    infoPanel.rect = rect;
    infoPanel.component<Image>()->sprite = makeSprite(
        rect.size(),
        [glass = infoPanel.bounds().inset(-wings, 0), places](Canvas& canvas) {
            theme::paintPanel(canvas, glass);
            for (const Rect& well : {places.resultWell, places.winWell, places.band}) paintWell(canvas, well);
        },
        wings);
    const auto captionOver = [](const Rect& well) { return Rect{well.x, well.y + 8, well.w, 16}; };
    infoPanel.find("resultCaption")->rect = captionOver(places.resultWell);
    infoPanel.find("winCaption")->rect = captionOver(places.winWell);
    const Rect plate =
        Rect::around({places.resultWell.center().x, contentMiddle(places.resultWell)}, kResultPlate.size());
    for (Node* node : {&resultPlate.node(), &resultsLabel.node(), infoPanel.find("resultSocket")}) node->rect = plate;
    const Rect win = places.winWell.inset(6, 0);
    const double winMiddle = contentMiddle(places.winWell);
    lastWin.node().rect = {win.x, winMiddle - 42, win.w, 60};
    freeSpinsTitle.node().rect = {win.x, winMiddle + 10, win.w, 22};
    widgetFreeSpinsRemaining.node().rect = {win.x, winMiddle + 30, win.w, 20};
    // The name and the limits stand in the middle of the band, which the message and the win plate cover in turn.
    const Rect band = places.band.inset(6, 0);
    Node& nameplate = *infoPanel.find("nameplate");
    nameplate.find("title")->rect = {band.x, band.center().y - 22, band.w, 26};
    nameplate.find("limits")->rect = {band.x, band.center().y + 4, band.w, 18};
}

void RichesView::SetWheelPosition() {
    aspect_ = engine().aspect();
    const RichesPlan plan = richesPlan(engine().visibleArea().w);
    wheelPanel.setCenter(plan.wheelCenter);
    placePanel(lastResults.node(), plan.column, 0);
    lastResults.layOut(plan.column);
    layOutInfoPanel(plan.panel, plan.panelWings);
    // The bonus reel and the count wheel keep to the left half of the glass, their words and buttons to the right.
    const double spread = plan.panelWings / 2 - phaseSpread_;
    for (Node* panel : {&BonusLogic.node(), &FreeSpinsLogic.node()}) {
        placePanel(*panel, plan.panel, plan.panelWings);
        for (const auto& part : panel->children())
            part->rect.x += part->rect.center().x < kInfoPanel.w / 2 ? -spread : spread;
    }
    phaseSpread_ = plan.panelWings / 2;
    // The message and the win plate stand on the band, where they cover the table's name.
    const Vec2 onBand = plan.panel.origin() + infoPlaces(plan.panelWings).band.center();
    chrome.alertBox.node().rect = Rect::around(onBand, kAlertSize);
    winScreen.node().rect = Rect::around(onBand, winScreen.node().rect.size());
    board.layOut(plan.board);
}

}  // namespace casino::number_wheels::riches
