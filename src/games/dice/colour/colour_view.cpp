#include "games/dice/colour/colour_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/dice/colour/colour_art.h"
#include "games/dice/colour/colour_faces.h"
#include "games/dice/colour/practice_returns.h"
#include "games/dice/view/spot_table.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/ui/controls.h"

namespace casino::dice::colour {
namespace {

// The stage: the dice tray over the six spots, the win and the colour rows on the right.
constexpr Rect kTray{24, 66, 520, 150};
constexpr double kDiceFrom = 190;  ///< where the tray's well begins
/// Small enough that two dice turned edge on do not touch.
constexpr Vec2 kDieSize{74, 74};
constexpr Vec2 kSpotSize{160, 140};
constexpr std::array<double, 3> kSpotColumns{24, 204, 384};
constexpr std::array<double, 2> kSpotRows{230, 390};
constexpr Vec2 kChipSize{54, 54};
constexpr Rect kWinPanel{564, 66, 212, 150};
constexpr Rect kRowsPanel{564, 230, 212, 300};
constexpr int kColourRows = 7;
constexpr Vec2 kRowDie{30, 30};
constexpr Rect kAlert{200, 64, 400, 74};

/// Where the table's parts stand on a screen of its width: on a screen wider than the stage they widen with the board
/// as the other dice tables do, the dice only moved.
struct Places {
    Rect tray;
    std::array<Rect, 6> spots;
    Rect winPanel;
    Rect rowsPanel;
    Rect alert;

    /// The well's share of the tray, where the dice lie.
    double well() const { return tray.w - kDiceFrom - 10; }
};

Rect spotRect(std::size_t index) {
    return {kSpotColumns[index % 3], kSpotRows[index / 3], kSpotSize.x, kSpotSize.y};
}

Places placesFor(const Node& root) {
    // The tray and the spots start as far from the middle as the panels end.
    const BoardFit fit = BoardFit::forWidth(root.engine().visibleArea().w, kRowsPanel.right() - BoardFit::kMiddle);
    Places places{.tray = fit.fill(kTray),
                  .winPanel = fit.fill(kWinPanel),
                  .rowsPanel = fit.fill(kRowsPanel),
                  .alert = fit.fill(kAlert)};
    for (std::size_t index = 0; index < places.spots.size(); ++index) places.spots[index] = fit.fill(spotRect(index));
    return places;
}

const SlideMenuMotion kMenuMotion{};
/// Every message hides 2 s after it came, and the last one shown stays on top meanwhile.
const AlertRules kAlertRules{.winner = AlertRules::Winner::Last, .seconds = 2, .yieldsToWin = false, .ownTimes = true};

/// The face whose colour the rows show, for the die that pictures it; the waiting die for a colour of no face.
int faceOfColour(Color color) {
    const auto face = std::ranges::find(kFaces, color, &DieFace::color);
    return face == kFaces.end() ? 0 : static_cast<int>(face - kFaces.begin()) + 1;
}

std::vector<ColourSpotView> addSpots(Node& table, const Places& places) {
    Node& type = table.add("spots").add(std::to_string(kBetType));
    Node& chips = table.add("BetRegion");
    std::vector<ColourSpotView> spots;
    for (std::size_t index = 0; index < kSpotPositions.size(); ++index) {
        const Rect rect = places.spots[index];
        const std::string betPos(kSpotPositions[index]);
        Node& node = type.add(betPos, rect);
        node.attach<Image>(colourSpotSprite(rect.size(), static_cast<int>(index) + 1));
        node.hitShape = Path::roundRect(node.bounds(), 14);
        Node& chip = chips.add("chip" + betPos, Rect::around(rect.center() + Vec2{0, 8}, kChipSize));
        chip.hide();
        spots.push_back({{betPos, kSpotMaximum}, node, chip.attach<AmountChip>(kChipValues)});
    }
    return spots;
}

/// "face1" to "face6", the lights that "facesflag" names, over the spots.
Node& addLights(Node& table, const Places& places) {
    Node& lights = table.add("lights");
    for (std::size_t index = 0; index < kSpotPositions.size(); ++index) {
        const Rect rect = places.spots[index];
        addImage(lights, "face" + std::string(kSpotPositions[index]), rect, spotLightSprite(rect.size())).node().hide();
    }
    return lights;
}

std::array<DiceRollScript*, 3> addDice(Node& table, const Places& places) {
    const Rect& tray = places.tray;
    addImage(table, "tray", tray, trayPrint(tray.size(), kDiceFrom));
    const double well = places.well();
    std::array<DiceRollScript*, 3> dice{};
    const std::array<const char*, 3> names{"Dice11", "Dice22", "Dice33"};
    for (std::size_t die = 0; die < dice.size(); ++die) {
        const Vec2 center{tray.x + kDiceFrom + well * (1 + 2 * static_cast<double>(die)) / 6, tray.center().y};
        dice[die] = &table.add(names[die], Rect::around(center, kDieSize)).attach<DiceRollScript>(colourDieLook());
    }
    return dice;
}

Node& addWinPanel(Node& table, const Places& places) {
    return addPanel(table, "winPanel", places.winPanel, "WIN");
}

Node& addBanner(Node& panel, std::string name, bool won) {
    const double width = std::min(panel.rect.w - 40, 220.0);
    const Rect rect{(panel.rect.w - width) / 2, panel.rect.h - 58, width, 42};
    Node& banner = addImage(panel, std::move(name), rect, outcomeBanner(rect.size(), won)).node();
    banner.hide();
    return banner;
}

/// Under the dice, one for each; empty unless `ShowResults` writes in them.
std::array<Label*, 3> addResultsLabels(Node& table, const Places& places) {
    std::array<Label*, 3> labels{};
    const std::array<const char*, 3> names{"resultsLabel", "resultsLabel2", "resultsLabel3"};
    const double well = places.well();
    for (std::size_t die = 0; die < labels.size(); ++die) {
        const double x = places.tray.x + kDiceFrom + well * static_cast<double>(die) / 3;
        labels[die] = &addLabel(table, names[die], {x, places.tray.bottom() - 22, well / 3, 16}, "", theme::kCaption);
    }
    return labels;
}

}  // namespace

DieLook colourDieLook() {
    // A die that rests on no face is slate, so that it is never taken for the white one.
    DieLook look{.body = rgb(0x46536A), .edge = rgb(0x2A3342)};
    std::array<Color, 6> colors{};
    std::ranges::transform(kFaces, colors.begin(), &DieFace::cloth);
    look.faceColors = colors;
    return look;
}

ColourRows::ColourRows(Node& node, int rows) : Component(node) {
    const double width = 3 * kRowDie.x + 2 * 16;
    for (int row = 0; row < rows; ++row) {
        std::array<Image*, 3> dice{};
        for (std::size_t die = 0; die < dice.size(); ++die) {
            const Rect rect{(node.rect.w - width) / 2 + static_cast<double>(die) * (kRowDie.x + 16),
                            34 + row * (kRowDie.y + 8), kRowDie.x, kRowDie.y};
            dice[die] = &addImage(node, fmt::format("row{}dice{}", row + 1, die + 1), rect, nullptr);
            dice[die]->node().hide();
        }
        dice_.push_back(dice);
    }
}

void ColourRows::add(const std::array<Color, 3>& colors) {
    // Once every row is used, each takes the colours of the one below it, and the newest comes in at the foot.
    if (shown_.size() == dice_.size()) shown_.erase(shown_.begin());
    shown_.push_back(colors);
    for (std::size_t row = 0; row < shown_.size(); ++row) showRow(row);
}

void ColourRows::showRow(std::size_t row) {
    for (std::size_t die = 0; die < 3; ++die) {
        Image& image = *dice_[row][die];
        image.sprite = dieSprite(kRowDie, faceOfColour(shown_[row][die]), colourDieLook());
        image.node().show();
    }
}

DiceColorView::DiceColorView(Node& root)
    : Component(root),
      frame(buildRoomFrame(root, kColourFelt)),
      spots(addSpots(frame.table, placesFor(root))),
      chipRack(addChipRack(frame.bottomBar, kChipValues)),
      buttons(frame.bottomBar, {},
              {{.name = "spinButton", .caption = "Spin", .place = ButtonRow::slot(0), .shownBy = &Controls::spin}}),
      spinButton(buttons.lead("spinButton")),
      dice(addDice(frame.table, placesFor(root))),
      paidAmt(addLabel(addWinPanel(frame.table, placesFor(root)), "paidAmt",
                       {10, 26, placesFor(root).winPanel.w - 20, 50}, "",
                       {.size = 28, .color = theme::kGoldLight, .markup = false})),
      tryAgainSprite(addBanner(*frame.table.find("winPanel"), "tryAgainSprite", false)),
      youWinSprite(addBanner(*frame.table.find("winPanel"), "youWinSprite", true)),
      colourRows(addPanel(frame.table, "diceColorResults", placesFor(root).rowsPanel, "LAST ROLLS")
                     .attach<ColourRows>(kColourRows)),
      chrome(frame.overlay, {.menu = kMenuMotion,
                             .headings = {"Result", "Play", "Won", "No", "HandID"},
                             .historySpacing = RoundHistory::Spacing::BlankAround,
                             .rules = diceColourRules(),
                             .alert = placesFor(root).alert,
                             .alertTitle = ""}),
      history(chrome.history),
      alerts(chrome.alertBox, kAlertRules),
      resultMarkers(frame.table.add("resultMarkers")),
      resultsLabels(addResultsLabels(frame.table, placesFor(root))),
      lights_(addLights(frame.table, placesFor(root))) {
    frame.handIdLabel.setText("---");
    // Three colour names lead each row: the widest column, whole at the window's left edge.
    chrome.history.setColumnShares({2.2, 1, 1, 0.8, 1});
    buttons.show({});
}

void DiceColorView::show(const DiceColorManager& table) {
    frame.balanceLabel.setText(table.balanceText());
    frame.totalBetLabel.setText(table.totalText());
    frame.handIdLabel.setText(table.handIdText());
    paidAmt.setText(table.paidText());
    frame.refreshButton.node().setActive(table.isRefreshTaken());

    const auto& ledger = table.ledger();
    for (const ColourSpotView& shown : spots) {
        const double amount = ledger.on(shown.spot);
        shown.chip.node().setActive(amount > 0);
        if (amount > 0) shown.chip.setAmount(amount);
    }
    const Highlights& lit = table.highlights();
    for (const auto& light : lights_.children()) {
        light->setActive(std::ranges::count(lit.objects, light->name) > 0);
    }
    tryAgainSprite.setActive(lit.image == OutcomeImage::TryAgain);
    youWinSprite.setActive(lit.image == OutcomeImage::YouWin);
    const ColourButtons& shown = table.buttons();
    buttons.show({.clear = shown.clear, .doubling = shown.doubling, .spin = shown.spin});
}

Rules diceColourRules() {
    return {.title = "Dice Colour",
            .paragraphs =
                {"Three dice are rolled. Each die has six colours: yellow, green, black, red, white and blue.",
                 fmt::format("Pick a chip and tap a colour to stake on it; tap again to add. A colour takes up to {}, "
                             "and the table {} in all. Right-click a colour, or hold it, to take its stake off. "
                             "Double doubles every stake, Clear takes them all back, and Spin rolls.",
                             kSpotMaximum, formatPlain(kMaxTotalBetLimit)),
                 "A colour wins for every die that shows it. After a roll your stakes stay on the table for the next: "
                 "the next chip, Double or Spin pays for them again, and Clear takes them off unpaid."},
            .payouts = {{"Colour on one die", formatPlain(returnsFor(1)) + " x"},
                        {"Colour on two dice", formatPlain(returnsFor(2)) + " x"},
                        {"Colour on three dice", formatPlain(returnsFor(3)) + " x"}},
            .practiceReturn = kPracticeReturn};
}

}  // namespace casino::dice::colour
