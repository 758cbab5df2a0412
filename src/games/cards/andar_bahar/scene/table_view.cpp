/*
 * Builds the andar bahar table as a tree of nodes and fits it to the width of the screen. Helper
 * functions add the nodes and return references, which the constructor keeps as the view's
 * members. On an update the spread says whether the width changed, and layOut then moves and
 * redraws what depends on it. Past results come in through showPastResults.
 */
#include "games/cards/andar_bahar/scene/table_view.h"

#include "games/cards/andar_bahar/art/table_art.h"
#include "games/cards/andar_bahar/scene/rules_text.h"
#include "shared/art/theme.h"
#include "shared/cards/card_art.h"
#include "shared/ui/controls.h"
#include "shared/ui/win_label.h"

namespace casino::cards::andar_bahar {
namespace {

// The column starts 10 units right of the house area, which ends at 12 + 550 = 562. Panels and
// rows stand 8 apart: the strip ends at 290 and the clock starts at 298, the Andar row ends at 370
// and the Bahar row starts at 378. A changed height has to be carried into the positions below it.
constexpr double kColumnX = 572;
constexpr double kColumnWidth = 218;
constexpr Rect kHouseArea{12, 64, 550, 118};
constexpr Rect kStrip{kColumnX, 64, kColumnWidth, 226};
constexpr Rect kClockPanel{kColumnX, 298, kColumnWidth, 76};
constexpr Rect kWinPanel{kColumnX, 382, kColumnWidth, 76};
constexpr double kSpotWidth = 150;
constexpr double kAndarY = 190;
constexpr double kBaharY = 378;
constexpr double kRowHeight = 180;
/// Each chip of a stake's pile lies this far above the one below it.
constexpr double kChipStep = 6.5;

/// The house card's panel, and the rows below it, take the middle of a wider screen; the column moves right.
Rect houseArea(double spread) {
    // Half the spread goes to each side, so the centre stays at x = 287: a spread of 100 gives x =
    // -38 and a width of 650.
    return {kHouseArea.x - spread / 2, kHouseArea.y, kHouseArea.w + spread, kHouseArea.h};
}

/// The alert box keeps the size it was made with, so a wider table moves it to stay over the table's middle.
Rect alertArea(const Rect& house) {
    return Rect::around({house.center().x, 510}, {kHouseArea.w - 80, 60});
}

SideView addSide(Node& table, Node& spots, Side side, const Rect& rect) {
    Node& row = table.add(side == Side::Andar ? "andarRow" : "baharRow", rect);
    row.attach<Image>(sideRowSprite(rect.size(), side));
    // The spot hangs under "spots", not under the row, so layOut has to set the x of both.
    Node& spotNode = spots.add(side == Side::Andar ? "0" : "1", {rect.x, rect.y, kSpotWidth, rect.h});
    spotNode.attach<Image>(spotSprite(spotNode.rect.size(), side));
    Button& spot = spotNode.attach<Button>();
    Node& pile = spotNode.add("chips", Rect::around({kSpotWidth / 2, rect.h - 68}, {46, 46}));
    Label& stake = addLabel(spotNode, "stake", {8, rect.h - 38, kSpotWidth - 16, 18}, "",
                            {.size = 15, .color = theme::kGoldLight, .align = Align::Center, .markup = false});
    Node& cardRow = row.add("cardRow", Rect::around({kSpotWidth + 22 + kCardWidth / 2, rect.h / 2},
                                                    {kCardWidth, kCardWidth * kCardAspect}));
    ChipStack& chips = pile.attach<ChipStack>();
    chips.rise = kChipStep;
    return {spot, chips, stake, cardRow};
}

/// Both rows, their spots "spots/1/0" and "spots/1/1" over them.
std::array<SideView, 2> addSides(Node& table) {
    const Rect andar{kHouseArea.x, kAndarY, kHouseArea.w, kRowHeight};
    const Rect bahar{kHouseArea.x, kBaharY, kHouseArea.w, kRowHeight};
    Node& spots = table.add("spots", {}).add("1", {});
    // A braced list is evaluated from left to right, and Andar becomes element 0, the order by
    // which side() picks them.
    return {addSide(table, spots, Side::Andar, andar), addSide(table, spots, Side::Bahar, bahar)};
}

/// The house card's panel and caption, then the place of the card.
Node& addHouseCard(Node& table) {
    table.add("houseArea", kHouseArea).attach<Image>(houseAreaSprite(kHouseArea.size()));
    TextStyle caption = theme::kCaption;
    caption.align = Align::Center;
    addLabel(table, "houseCaption", {kHouseArea.x, kHouseArea.y + 4, 160, 16}, "HOUSE CARD", caption);
    return table.add("houseCardPlace", Rect::around(kHouseArea.center() + Vec2{0, 4}, {62, 62 * kCardAspect}));
}

std::vector<PastCell> addPastCells(Node& panel) {
    std::vector<PastCell> cells;
    constexpr double kCellWidth = 62;
    constexpr double kCellHeight = 96;
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        // Columns start at 10, 79 and 148, the last ending at 210 of the panel's 218; rows start
        // at 26 and 126, the lower ending at 222 of 226.
        const double x = 10 + column * (kCellWidth + 7);
        const double y = 26 + row * (kCellHeight + 4);
        Node& cell = panel.add("result" + std::to_string(i), {x, y, kCellWidth, kCellHeight});
        Node& card = cell.add("card", Rect::around({kCellWidth / 2, 36}, {44, 44 * kCardAspect}));
        Image& picture = card.attach<Image>(nullptr);
        Label& side = addLabel(cell, "side", {0, kCellHeight - 22, kCellWidth, 20}, "",
                               {.size = 14, .color = theme::kIvory, .align = Align::Center, .markup = false});
        cell.attach<AndarBaharResult>(picture, side);
        cell.hide();
        cells.push_back({cell, card, side});
    }
    return cells;
}

Node& addBlocker(Node& table) {
    // The height 378 + 180 - 190 = 368 covers both rows and the gap between them.
    Node& blocker = table.add("RaycastBlocker", {kHouseArea.x, kAndarY, kHouseArea.w, kBaharY + kRowHeight - kAndarY});
    blocker.attach<Fill>(kBlack.withAlpha(0.16));
    blocker.pointer();
    return blocker;
}

}  // namespace

// Members are built in the order the header declares them, whatever the order written here: frame
// first, since others add to its nodes, and stripPanel before pastCells, which fills it. Moving a
// declaration also changes the order in which nodes join the table.
AndarBaharView::AndarBaharView(Node& root)
    : Component(root),
      frame(buildRoomFrame(root, kCardFelt)),
      houseCardPlace(addHouseCard(frame.table)),
      sides(addSides(frame.table)),
      cardLayer(frame.table.add("cards")),
      RaycastBlocker(addBlocker(frame.table)),
      stripPanel(addPanel(frame.table, "strip", kStrip, "LAST RESULTS")),
      pastCells(addPastCells(stripPanel)),
      clock(addCountdownRing(addPanel(frame.table, "clockPanel", kClockPanel, "TIME LEFT"),
                             {kClockPanel.w / 2, kClockPanel.h / 2 + 10}, 22, 16)),
      winLabel(addWinLabel(addPanel(frame.table, "winPanel", kWinPanel, "WIN"), {10, 24, kWinPanel.w - 20, 44})),
      chipRack(addChipRack(frame.bottomBar, kChipValues)),
      buttons(frame.bottomBar, {.rebetBlinks = true}),
      chrome(frame.overlay, {.headings = {"Result", "Play", "Won", "No", "HandID"},
                             .historySpacing = RoundHistory::Spacing::BlankAround,
                             .rules = andarBaharRules(),
                             .alert = alertArea(kHouseArea)}) {
    chrome.windows.onClose(*this, [this] { chrome.windows.close(); });
    // The share of 0.5 matches houseArea, whose right edge moves out by half the spread.
    for (const char* panel : {"strip", "clockPanel", "winPanel"}) spread_.follow(*frame.table.find(panel), 0.5);
    onUpdate(0);
}

void AndarBaharView::onUpdate(double) {
    if (spread_.update(engine())) layOut(spread_.spread());
}

double AndarBaharView::rowStep() const {
    // A spread of 90 gives 20 + 6 = 26; from 210 on the step stays at 34.
    return std::min(kMostRowStep, kRowStep + spread_.spread() / 15);
}

void AndarBaharView::layOut(double spread) {
    const Rect house = houseArea(spread);
    Node& area = *frame.table.find("houseArea");
    // The size is compared before the new rect is stored; the other way round the two would be
    // equal and the sprite would keep its old width. The rows below need the same order.
    if (area.rect.size() != house.size()) area.component<Image>()->sprite = houseAreaSprite(house.size());
    area.rect = house;
    frame.table.find("houseCaption")->rect.x = house.x;
    houseCardPlace.setCenter(house.center() + Vec2{0, 4});
    for (const Side side : {Side::Andar, Side::Bahar}) {
        Node& row = *sides[static_cast<std::size_t>(side)].cardRow.parent();
        if (row.rect.w != house.w) row.component<Image>()->sprite = sideRowSprite({house.w, kRowHeight}, side);
        row.rect = {house.x, row.rect.y, house.w, kRowHeight};
        this->side(side).spot.node().rect.x = house.x;
    }
    RaycastBlocker.rect.x = house.x;
    RaycastBlocker.rect.w = house.w;
    chrome.alertBox.node().rect = alertArea(house);
}

void AndarBaharView::showPastResults(const std::vector<std::string>& newestFirst) {
    bool ended = false;
    for (std::size_t i = 0; i < pastCells.size(); ++i) {
        PastCell& cell = pastCells[i];
        // Once an entry is missing or unreadable, ended stays true: of a good, a bad and a good
        // entry, just the first is shown. A result whose card code cannot be read still shows its
        // side, without a picture.
        const auto result = !ended && i < newestFirst.size() ? readPastResult(newestFirst[i]) : std::nullopt;
        ended = !result;
        cell.cell.setActive(result.has_value());
        if (!result) continue;
        const auto code = CardCode::read(result->card);
        cell.card.component<Image>()->sprite = code ? cardSprite(*code, cell.card.rect.size()) : nullptr;
        cell.side.setText(result->side == Side::Andar ? "A" : "B");
        cell.side.setColor(result->side == Side::Andar ? kAndarColor : kBaharColor);
    }
}

}  // namespace casino::cards::andar_bahar
