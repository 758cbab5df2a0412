/*
 * Builds the blackjack table's nodes once, then moves, shows or hides them on request. The
 * constructor creates the layers through the helpers of the unnamed namespace, each needing what
 * was made before it: the hand places take the card layer, the labels their panel. onUpdate
 * watches the screen, and when the spread or the print's bleed changes it repaints the print and
 * gives each hand place a layout shifted from kPlaces. The points for dealing and aiming are
 * worked out from the same spread when asked for, so they agree with the moved table.
 */
#include "games/cards/blackjack/scene/table_view.h"

#include <algorithm>
#include <cmath>

#include "games/cards/blackjack/art/blackjack_art.h"
#include "games/cards/blackjack/rules/practice_returns.h"
#include "platform/core/numbers.h"
#include "platform/widgets/layout.h"
#include "shared/table/button_row.h"

namespace casino::cards::blackjack {
namespace {

// Must stay square: addSpots takes the radius of the round hit area from x alone, 42 for a side of
// 84.
constexpr Vec2 kSpotSize{84, 84};
/// The most that the print reaches past either side of the stage.
constexpr double kMostPrintBleed = 400;
constexpr double kActionsY = 530;
constexpr Vec2 kActionSize{96, 44};
constexpr double kActionGap = 10;

// Stage positions before any spread. Each place has one pair of points for a whole hand and one
// for after a split: spot 1's cards go from x 226 to 174, with its split hand at 304. The split
// places and the dealer repeat the same points in both pairs. Spot 2 is spot 1 moved right by 260.
const std::map<int, PlaceLayout> kPlaces{
    {deck::kSpot1,
     {.cards = {226, 346}, .chips = {270, 458}, .cardsSplit = {174, 346}, .chipsSplit = {238, 458}, .insured = true}},
    {deck::kSpot1Split, {.cards = {304, 346}, .chips = {318, 458}, .cardsSplit = {304, 346}, .chipsSplit = {318, 458}}},
    {deck::kSpot2,
     {.cards = {486, 346}, .chips = {530, 458}, .cardsSplit = {434, 346}, .chipsSplit = {498, 458}, .insured = true}},
    {deck::kSpot2Split, {.cards = {564, 346}, .chips = {578, 458}, .cardsSplit = {564, 346}, .chipsSplit = {578, 458}}},
    {deck::kDealer,
     {.cards = {362, 150}, .chips = {400, 90}, .cardsSplit = {362, 150}, .chipsSplit = {400, 90}, .totalLeft = true}},
};

/// On a wider screen each player's spot, with its split, moves out by this share of the spread.
double spreadShare(int position) {
    if (position == deck::kSpot1 || position == deck::kSpot1Split) return -0.25;
    if (position == deck::kSpot2 || position == deck::kSpot2Split) return 0.25;
    return 0;
}

// Shifts a copy of the resting layout, so repeated calls do not add up. With a spread of 200, spot
// 1 moves by -0.25 * 200 = -50 and its cards go from x 226 to 176. An unknown position throws from
// at().
PlaceLayout spreadLayout(int position, double spread) {
    PlaceLayout layout = kPlaces.at(position);
    const Vec2 by{spreadShare(position) * spread, 0};
    for (Vec2* point : {&layout.cards, &layout.chips, &layout.cardsSplit, &layout.chipsSplit}) *point = *point + by;
    return layout;
}

/// As far past the stage's sides as the screen shows, so that the rail runs on to its edges and no further.
double printBleed(const Engine& engine) {
    // Rounding up leaves no sliver bare at the edge and spares a repaint for a change within one
    // unit: shifts of 40.2 and 40.9 both give 41.
    return std::min(std::ceil(edgeShift(engine, ScreenSide::Right)), kMostPrintBleed);
}

Sprite printSprite(double spread, double bleed) {
    // The sprite is wider by one bleed on each side, and the origin moves right by one bleed, so
    // paintTablePrint still draws in stage coordinates.
    return makeSprite({kStage.w + 2 * bleed, kStage.h}, [spread, bleed](Canvas& canvas) {
        canvas.translate({bleed, 0});
        paintTablePrint(canvas, spread);
    });
}

std::map<int, HandPlace*> addPlaces(Node& table, Node& cardLayer) {
    std::map<int, HandPlace*> places;
    for (const auto& [position, layout] : kPlaces) {
        places[position] = &table.add(std::to_string(position)).attach<HandPlace>(cardLayer, layout);
    }
    return places;
}

/// With the felt's print under them: the lowest of the table's layers.
std::map<int, SpotNodes> addSpots(Node& table) {
    // Sized and painted once it is laid out.
    addImage(table, "print", kStage, nullptr);
    std::map<int, SpotNodes> spots;
    Node& group = table.add("spots");
    for (const int position : kLiveSpots) {
        const Vec2 center = kPlaces.at(position).chips;
        Node& node = group.add(std::to_string(position), Rect::around(center, kSpotSize));
        // In the node's own coordinates, so centred at {42, 42}; the square's corners are left out
        // of the hit area.
        node.hitShape = Path::circle(kSpotSize / 2, kSpotSize.x / 2);
        addImage(node, "circle", node.bounds(), spotSprite(kSpotSize, false));
        Image& lit = addImage(node, "highlight", node.bounds(), spotSprite(kSpotSize, true));
        lit.node().hide();
        // SpotNodes is made of references and has no default value, so the entry is emplaced;
        // operator[] would not compile.
        spots.emplace(position, SpotNodes{node, node.attach<HoldToRemove>(), lit.node()});
    }
    return spots;
}

/// A tray of its own for the hand's buttons, so that they do not float over the rail; sized to the buttons it holds.
Node& addActionPanel(Node& table) {
    Node& panel = addImage(table, "actionPanel", {}, nullptr).node();
    panel.hide();
    return panel;
}

Sprite actionPanelSprite(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        const Rect box = Rect::ofSize(size);
        canvas.fill(Path::roundRect(box, 14), theme::kInk.withAlpha(0.8));
        // Inset by half the line's width so that the stroke stays inside the box; the corner
        // radius shrinks by the same 0.75 to run parallel to the edge.
        canvas.stroke(Path::roundRect(box.inset(0.75), 13.25), theme::kGoldDark, 1.5);
    });
}

Button& addAction(Node& table, const char* name, const char* caption) {
    Button& button = addButton(table, name, Rect::around({400, kActionsY}, kActionSize), caption, ButtonLook::Primary);
    button.node().hide();
    return button;
}

Button& addBarButton(Node& bar, const char* name, const char* caption, int fromRight, ButtonLook look) {
    Button& button = addButton(bar, name, ButtonRow::slot(fromRight), caption, look);
    button.node().hide();
    return button;
}

/// An opaque panel that stands over the felt: a soft shadow, a slate face and a gold rim.
Node& addRaisedPanel(Node& table, std::string name, const Rect& rect) {
    Node& panel = addArt(
                      table, std::move(name), rect,
                      [size = rect.size()](Canvas& canvas) {
                          const Rect box = Rect::ofSize(size);
                          canvas.shadow(Path::roundRect(box, 12), 8, kBlack.withAlpha(0.5), {0, 3});
                          canvas.fill(Path::roundRect(box, 12), Paint::vertical(box, theme::kSlate, theme::kInk));
                          canvas.stroke(Path::roundRect(box.inset(1), 11), theme::kGold, 1.5);
                      },
                      12)
                      .node();
    panel.hide();
    return panel;
}

/// Where the hand's buttons were, clear of the print's texts; opaque, since it lies over the rail.
Node& addWinPanel(Node& table) {
    Node& panel = addRaisedPanel(table, "panelWinning", Rect::around({400, kActionsY}, {200, 62}));
    addLabel(panel, "caption", {0, 6, panel.rect.w, 18}, "YOU WIN", theme::kCaption);
    return panel;
}

/// Where the hand's buttons come up, under the spots: the dealer's ace, both hands and the arrow over the one it asks
/// about stay in view. Wide and low, the question on the left and the answers on the right.
constexpr Rect kInsuranceRect{170, 503, 460, 62};
constexpr Vec2 kAnswerSize{84, 44};

Node& addInsurancePanel(Node& table) {
    Node& panel = addRaisedPanel(table, "windowInsurance", kInsuranceRect);
    addLabel(panel, "title", {18, 5, 200, 16}, "INSURANCE",
             {.size = 13, .weight = Weight::Bold, .color = theme::kGold, .align = Align::Left});
    return panel;
}

// Counts from the right, inside a panel 460 wide. Slot 0 runs from x 360 to 444; slot 1 is 84 + 10
// further left and starts at 266. The height leaves 9 above and below.
Rect answerRect(int fromRight) {
    const double right = kInsuranceRect.w - 16 - fromRight * (kAnswerSize.x + 10);
    return {right - kAnswerSize.x, (kInsuranceRect.h - kAnswerSize.y) / 2, kAnswerSize.x, kAnswerSize.y};
}

// The payouts are formatted from the return constants and follow them; the limits, the deck count
// and the 6 to 5 in the paragraphs are plain text and have to be changed by hand.
Rules blackjackRules() {
    return {.title = "Blackjack",
            .paragraphs =
                {"Stake on one or both spots, from 10 to 10000 on each: a chip goes on the spot that glows. Click a "
                 "spot to choose it; right-click it, or hold it for half a second, to take its last chip back. Clear "
                 "takes the last chip off the table.",
                 "Deal gives every hand and the dealer two cards, the dealer's second face down. Bring your hand "
                 "closer to 21 than the dealer's without going over: aces count 1 or 11, pictures 10.",
                 "Hit takes a card, Stand keeps the hand, Double doubles the stake for one last card, and Split "
                 "makes two hands of a pair (once). When the dealer shows an ace, insurance costs half the stake.",
                 "The dealer stands on every 17. The shoe holds six decks, shuffled anew for every round. A "
                 "blackjack pays 6 to 5. After a round, Rebet stakes the same chips again."},
            .payouts = {{"Win", formatPlain(kWinReturns) + "x"},
                        {"Blackjack", formatPlain(kBlackjackReturns) + "x"},
                        {"Push", formatPlain(kPushReturns) + "x"},
                        {"Insurance", formatPlain(kInsuranceReturns) + "x"}},
            .practiceReturn = kPracticeReturn};
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order here, so keep
// the two alike. The dealer's callback reads places and spread_, which are built after the dealer,
// so it must not be called before the constructor has got past them.
BlackjackView::BlackjackView(Node& root)
    : Component(root),
      frame(buildRoomFrame(root, kBlackjackFelt)),
      spots(addSpots(frame.table)),
      dealer(frame.table.add("dealer").attach<DealerFigure>([this](DealerReach reach) { return aimOf(reach); })),
      cardLayer(frame.table.add("cards")),
      places(addPlaces(frame.table, cardLayer)),
      arrow(addImage(frame.table, "highlight", Rect::ofSize({22, 16}), arrowSprite({22, 16})).node()),
      winPanel(addWinPanel(frame.table)),
      winLabel(addLabel(winPanel, "txtWinAmount", {0, 20, 200, 40}, "", {.size = 32, .color = theme::kGoldLight})),
      winAmtLabel(addStat(frame.topBar, "winAmtLabel", "WIN", 546, 88)),
      chipRack(addChipRack(frame.bottomBar, kChipValues, 1.0, 400)),
      dealButton(addBarButton(frame.bottomBar, "dealButton", "Deal", 0, ButtonLook::Primary)),
      clearButton(addBarButton(frame.bottomBar, "clearButton", "Clear", 2, ButtonLook::Plain)),
      rebetButton(addBarButton(frame.bottomBar, "rebetButton", "Rebet", 1, ButtonLook::Primary)),
      actionPanel(addActionPanel(frame.table)),
      hitButton(addAction(frame.table, "hitButton", "Hit")),
      standButton(addAction(frame.table, "standButton", "Stand")),
      doubleButton(addAction(frame.table, "doubleButton", "Double")),
      splitButton(addAction(frame.table, "splitButton", "Split")),
      insuranceWindow(addInsurancePanel(frame.table)),
      insuranceText(addLabel(
          insuranceWindow, "insuranceText", {18, 21, answerRect(1).x - 30, 38},
          "The dealer shows an ace. Insure this hand?",
          {.size = 14, .weight = Weight::Regular, .color = theme::kIvory, .align = Align::Left, .wrap = true})),
      insuranceYes(addButton(insuranceWindow, "insuranceYes", answerRect(1), "Yes", ButtonLook::Primary)),
      insuranceNo(addButton(insuranceWindow, "insuranceNo", answerRect(0), "No")),
      chrome(frame.overlay, {.menu = kUnhurriedMenu,
                             .headings = {"ROUND", "HAND ID", "YOUR CARDS", "DEALER", "STAKE", "WIN"},
                             .historySpacing = RoundHistory::Spacing::BlankBetween,
                             .rules = blackjackRules(),
                             .alert = {180, 222, 440, 56}}),
      alerts(chrome.alertBox, {.seconds = 1.5, .yieldsToWin = false}) {
    chipRack.selectsOnClick = false;
    // Room for a hand of several cards on one line.
    chrome.history.setColumnShares({0.6, 1.2, 2.2, 2.2, 0.9, 0.9});
    arrow.hide();
    frame.totalBetLabel.setText("");
    chrome.windows.onClose(*this, [this] { chrome.windows.close(); });
    // The spot's node gets the same share as its hand place does in spreadLayout, which keeps the
    // circle under the chips.
    for (auto& [position, spot] : spots) spread_.follow(spot.node, spreadShare(position));
    // Gives the print its first picture, which addSpots left empty. Any bleed of 0 or more differs
    // from the initial -1, so this call does not return early.
    onUpdate(0);
}

void BlackjackView::onUpdate(double) {
    const double bleed = printBleed(engine());
    // The update stands first so that it runs on every call. Behind the comparison it would be
    // skipped whenever the bleed had changed, and spread() below could be out of date.
    if (!spread_.update(engine()) && bleed == printBleed_) return;
    printBleed_ = bleed;
    const double spread = spread_.spread();
    Node& print = *frame.table.find("print");
    // Starts one bleed left of the stage, to match the shift inside printSprite; if only one of
    // them changed, the print would slide away from the spots.
    print.rect = {-bleed, 0, kStage.w + 2 * bleed, kStage.h};
    print.component<Image>()->sprite = printSprite(spread, bleed);
    for (auto& [position, place] : places) place->setLayout(spreadLayout(position, spread));
}

Vec2 BlackjackView::aimOf(DealerReach reach) const {
    // Over the middle of a hand's first two cards.
    const auto over = [this](int position) { return places.at(position)->cardPlace(0) + Vec2{kCardOffset / 2, 0}; };
    switch (reach) {
        case DealerReach::Rest: return {438, 178};
        case DealerReach::Deck: return dealPos();
        case DealerReach::Dealer: return over(deck::kDealer);
        case DealerReach::Player2: return over(deck::kSpot1);
        case DealerReach::Player4: return over(deck::kSpot2);
    }
    return {};
}

Vec2 BlackjackView::dealPos() const {
    return shoeCenter(spread_.spread()) + Vec2{-6, -4};
}

Vec2 BlackjackView::discardPos() const {
    return trayCenter(spread_.spread());
}

void BlackjackView::select(int position) {
    // Sets each highlight on or off, so at most one glows; a position that is no spot's puts them
    // all out.
    for (auto& [at, spot] : spots) spot.highlight.setActive(at == position);
}

void BlackjackView::showActions(bool hit, bool stand, bool doubles, bool split) {
    // The buttons offered stand side by side in their order, with no gap for one that is not.
    const std::pair<Button*, bool> actions[] = {
        {&hitButton, hit}, {&standButton, stand}, {&doubleButton, doubles}, {&splitButton, split}};
    const auto shown =
        static_cast<double>(std::ranges::count_if(actions, [](const auto& action) { return action.second; }));
    // Three buttons take 3 * 96 + 2 * 10 = 308; the first centre is 400 - 154 + 48 = 294, and the
    // next two fall at 400 and 506. With none offered the width comes to -10, but nothing is
    // placed by it.
    const double width = shown * kActionSize.x + (shown - 1) * kActionGap;
    double x = 400 - width / 2 + kActionSize.x / 2;
    for (const auto& [button, offered] : actions) {
        button->node().setActive(offered);
        if (!offered) continue;
        button->node().setCenter({x, kActionsY});
        x += kActionSize.x + kActionGap;
    }
    actionPanel.setActive(shown > 0);
    // The tray keeps its old rectangle while hidden, so coming back with as many buttons needs no
    // new picture.
    if (shown == 0) return;
    const Rect tray = Rect::around({400, kActionsY}, {width + 20, kActionSize.y + 16});
    // Compared before the rectangle is replaced, since that still holds the size the present
    // sprite was painted for. Any three buttons make a tray of 328 by 60; the first call finds an
    // empty rectangle and so paints.
    if (tray.size() != actionPanel.rect.size()) actionPanel.component<Image>()->sprite = actionPanelSprite(tray.size());
    actionPanel.rect = tray;
}

void BlackjackView::showArrow(std::optional<Vec2> over) {
    arrow.setActive(over.has_value());
    if (over) arrow.setCenter(*over);
}

}  // namespace casino::cards::blackjack
