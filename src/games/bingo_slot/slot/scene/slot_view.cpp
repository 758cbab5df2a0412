/*
 * Builds the slot's whole scene and works out where its large pieces stand. `SlotPlan::forScreen`
 * turns the visible part of the stage into rectangles, and the `SlotView` constructor hands them
 * to the small builders above it. Members are initialized in the order in which the header
 * declares them, and much rests on that: the plan comes before what it places, and a piece that
 * lies over another is made after it. The emblem in the win panel follows the amount's label by
 * itself. Other changes during play come from the game manager, which listens to the buttons,
 * writes the labels and calls `coinPlace`, `closeWindows` and `setStakeEntry`.
 */
#include "games/bingo_slot/slot/scene/slot_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/bingo_slot/slot/art/slot_art.h"
#include "platform/scene/engine.h"
#include "platform/widgets/layout.h"
#include "shared/art/chips.h"
#include "shared/cards/card_art.h"
#include "shared/ui/controls.h"

namespace casino::bingo_slot::slot {
namespace {

constexpr Vec2 kPayoutWindow{560, 400};
constexpr Rect kPayoutTab{-kSidePanelTab, 186, kSidePanelTab, 120};  ///< on the side panel's left edge
constexpr Rect kPayoutButton{604, 8, 86, 40};                        ///< in the top bar, left of the menu
constexpr Rect kAndroidIcon{556, 8, 40, 40};
constexpr double kCoinRadius = 23;
// Coins are 46 across, so a rise of 50 for each leaves 4 between neighbours in the open stack.
constexpr double kCoinRise = 50;
// Twenty rows of 22 make 440: in the side panel the table starts at 30, under the caption, and
// ends at 470 of 492.
constexpr double kPayoutRow = 22;

const SlideMenuMotion kMenuMotion{.openSeconds = {0.55, 0.75, 1.0}, .closeSeconds = {0.3, 0.45, 0.55}};

/// The twenty hands with their payouts, in `columns` columns over `area`; `prefix` names the nodes.
std::array<Label*, kHandCount> addPayTable(Node& parent, const Rect& area, std::size_t columns, double fontSize,
                                           const std::string& prefix) {
    // Filled in the order of `kHands`, so that entry i of a payout list belongs to `values[i]`.
    std::array<Label*, kHandCount> values{};
    // Rounded up, so that a partly filled last column still gets its rows: 20 hands in 2 columns
    // give (20 + 1) / 2 = 10.
    const std::size_t rows = (kHandCount + columns - 1) / columns;
    const double width = area.w / static_cast<double>(columns);
    const double height = area.h / static_cast<double>(rows);
    for (std::size_t i = 0; i < kHandCount; ++i) {
        // Hands run down one column before the next begins. With 10 rows, the thirteenth hand (i =
        // 12) lands in column 1, row 2.
        const std::size_t column = i / rows;
        const std::size_t row = i % rows;
        const double x = area.x + static_cast<double>(column) * width;
        const double y = area.y + static_cast<double>(row) * height;
        // The payout's box grows with the font, 43.2 wide at size 12. It ends 10 short of the
        // column's right edge, which keeps the figures off the names in the next column.
        const double valueWidth = fontSize * 3.6;
        addLabel(parent, fmt::format("{}hand{}", prefix, i + 1), {x, y, width - valueWidth, height},
                 std::string(kHands[i].name),
                 {.size = fontSize, .weight = Weight::SemiBold, .color = theme::kIvory, .align = Align::Left});
        values[i] = &addLabel(parent, fmt::format("{}payout{}", prefix, i + 1),
                              {x + width - valueWidth - 10, y, valueWidth, height}, "-",
                              {.size = fontSize + 1, .color = theme::kGoldLight, .align = Align::Right});
    }
    return values;
}

// The panel starts at the right edge of a clipping strip. Closed, it is therefore cut off whole,
// except for the tab that hangs out at its left.
Node& addSidePayoutPanel(Node& table, const SlotPlan& plan) {
    Node& strip = table.add("payoutStrip", plan.strip);
    strip.clips = true;
    // Opaque, as it slides in over the win; without a shadow, which would darken the strip while it is closed.
    const Rect rect{plan.sidePanelClosedX(), 0, plan.sidePanel.x, plan.sidePanel.y};
    // The area is captured by value, so that the painter does not depend on `rect`, which ends
    // with this function.
    Node& panel = addArt(strip, "sidePayoutPanel", rect, [area = Rect::ofSize(rect.size())](Canvas& canvas) {
                      theme::paintCard(canvas, area, 12);
                  }).node();
    addLabel(panel, "caption", {8, 10, plan.sidePanel.x - 16, 18}, "PAYS, TIMES THE STAKE", theme::kCaption);
    return panel;
}

// A child of the panel with a negative x, so the tab travels with it and is still in the strip,
// ready to be clicked, when the panel is closed. Its text stands one letter to a line, to fit a
// width of 22.
Button& addPayoutTab(Node& panel) {
    Button& tab = addButton(panel, "payoutTab", kPayoutTab, "");
    addLabel(tab.node(), "tabText", tab.node().bounds().inset(0, 8), "P\nA\nY\nS",
             {.size = 13, .color = theme::kGold, .markup = false, .lineHeight = 1.05});
    return tab;
}

Node& addAndroidIcon(const RoomFrame& frame) {
    Node& icon = addArt(frame.topBar, "androidIcon", kAndroidIcon, [](Canvas& canvas) {
                     // A phone with an arrow down onto it.
                     const Rect phone = Rect::ofSize(kAndroidIcon.size()).inset(10, 3);
                     canvas.fill(Path::roundRect(phone, 5), theme::kInk);
                     canvas.stroke(Path::roundRect(phone, 5), theme::goldPaint(phone), 2);
                     // In the 40 by 40 icon the phone is 20 by 34 at (10, 3), which puts the tip
                     // at (20, 28). The stem comes down from y = 11, and the head's ends are at
                     // (15, 23) and (25, 23).
                     const Vec2 tip{phone.center().x, phone.bottom() - 9};
                     Path arrow;
                     arrow.moveTo({tip.x, phone.y + 8});
                     arrow.lineTo(tip);
                     arrow.moveTo({tip.x - 5, tip.y - 5});
                     arrow.lineTo(tip);
                     arrow.lineTo({tip.x + 5, tip.y - 5});
                     canvas.stroke(arrow, theme::kGoldLight, 2);
                 }).node();
    Label& tip = addTooltip(frame.overlay, {220, 30}, "Get the app: play on your phone");
    // Given the label's parent, so that the tooltip's box appears with its text.
    icon.attach<PointerTooltip>(*tip.node().parent());
    icon.hide();
    return icon;
}

/// Shows its node while the label says nothing.
class WhileBlank : public Component {
public:
    // Keeps a reference: the label must live as long as this component. Here both belong to the
    // same win panel.
    WhileBlank(Node& node, const Label& label) : Component(node), label_(label) {}

private:
    void onUpdate(double) override {
        // Looked at in each update, so code that sets or clears the label need not tell the
        // emblem. The children are switched, not the component's own node, which itself stays
        // active.
        for (const auto& child : node().children()) child->setActive(label_.text().empty());
    }

    const Label& label_;
};

Label& addWinPanel(Node& table, const Rect& place) {
    Node& panel = addPanel(table, "winPanel", place, "WIN");
    // Until a win, the panel shows its emblem in the amount's place.
    Node& emblem = panel.add("emblem", panel.bounds());
    addImage(emblem, "picture", panel.bounds().inset(10, 30), winEmblemSprite(place.size() - Vec2{20, 60}));
    // The font follows the panel's width within limits: 204 wide gives 45.3, while 320 would give
    // 71.1 and is held at 64.
    Label& amount =
        addLabel(panel, "winAmtText", {10, 30, place.w - 20, place.h - 60}, "",
                 {.size = std::clamp(place.w / 4.5, 40.0, 64.0), .color = theme::kGoldLight, .markup = false});
    emblem.attach<WhileBlank>(amount);
    return amount;
}

void addNote(Node& table, const Rect& place) {
    Node& panel = addPanel(table, "notePanel", place, "HOW TO PLAY");
    // A panel 204 wide gives size 14.6; from 252 up it stays at 18.
    const double size = std::clamp(place.w / 14, 14.0, 18.0);
    addLabel(panel, "note", {16, 34, place.w - 32, place.h - 46},
             "Type a step, or pick a coin, then + adds it to the stake and - takes it off.\n\nSpin plays the stake. "
             "Spin again plays the same stake once more.\n\nStake 1 to 10000.",
             {.size = size, .weight = Weight::Regular, .color = theme::kIvory, .wrap = true, .lineHeight = 1.4});
}

// The face carries no text, since `topButtonText` is laid over it and changes with the coin
// chosen. The radius is 1 less than half the sprite, which leaves a rim around the chip.
Sprite coinTopSprite() {
    return makeSprite({2 * kCoinRadius, 2 * kCoinRadius}, [](Canvas& canvas) {
        paintChip(canvas, {kCoinRadius, kCoinRadius}, kCoinRadius - 1, theme::kGoldDark, "");
    });
}

}  // namespace

// Top and height of the row are fixed; the screen's width and centre decide the rest. The widths
// are settled first, then `x` walks from left to right and places piece after piece.
SlotPlan SlotPlan::forScreen(const Rect& visible) {
    constexpr double kTop = 66;
    constexpr double kHeight = 492;
    constexpr double kMargin = 8;
    constexpr double kGap = 8;
    // Between the cabinet and the win, the side payout panel's tab while it is open.
    constexpr double kTabGap = kSidePanelTab + 4;
    constexpr double kTab = kSidePanelTab;
    // The window shows one card whole and some of those above and below it; the cabinet is as wide as three such
    // cards need, and no wider than the screen leaves beside a column of the win and the note.
    constexpr Vec2 kWindowEdges{20, 66};   ///< either side, and the title above with the edge below
    constexpr double kMostCardHigh = 0.6;  ///< of the window
    constexpr double kLeastColumn = 204;
    constexpr double kMostColumn = 320;
    SlotPlan plan;
    const double windowHigh = kHeight - kWindowEdges.y;
    // A card may be 0.6 of the window high, 255.6 of 426, and its width follows from the aspect.
    const double mostCard = windowHigh * kMostCardHigh / kCardAspect;
    // This is the sum for `card` further down, run backwards: three cards, two gaps, 16 to spare
    // and the cabinet's sides. The two must change together, or the cards miss their limit.
    const double mostCabinet = 3 * mostCard + 2 * kCardGap + 16 + 2 * kWindowEdges.x;
    const double room = visible.w - 2 * kMargin - kTab;
    // The cabinet gives way before the column does. On a screen 800 wide the room is 762, so the
    // cabinet gets at most 762 - 26 - 204 = 532, and cards 149.3 wide.
    const double cabinetWidth = std::min(mostCabinet, room - kTabGap - kLeastColumn);
    const double besides = room - cabinetWidth - kGap - kTabGap;
    // A wide screen puts the note at the left of the cabinet, and the win alone at its right.
    const bool threeColumns = besides >= 2 * 230;
    // `besides` has already given up the gap between note and cabinet. Two columns have no such
    // gap, so it is added back: with the 532 cabinet, 762 - 532 - 8 - 26 = 196, and 196 + 8 = 204.
    const double column = std::min(kMostColumn, threeColumns ? besides / 2 : besides + kGap);
    const double width = (threeColumns ? column + kGap : 0) + cabinetWidth + kTabGap + column + kTab;
    // Columns held at their greatest width can leave part of the screen over, so the whole row is
    // centred.
    double x = visible.center().x - width / 2;
    if (threeColumns) {
        plan.note = {x, kTop, column, kHeight};
        x += column + kGap;
    }
    plan.cabinet = {x, kTop, cabinetWidth, kHeight};
    // The title takes 46 of the 66 kept off the height, which leaves 20 below the window.
    plan.window = {kWindowEdges.x, 46, cabinetWidth - 2 * kWindowEdges.x, windowHigh};
    const double card = (plan.window.w - 2 * kCardGap - 16) / 3;
    plan.card = {card, card * kCardAspect};
    x += cabinetWidth + kTabGap;
    constexpr double kWinHigh = 170;
    if (threeColumns) {
        plan.win = {x, kTop, column, kHeight};
    } else {
        plan.win = {x, kTop, column, kWinHigh};
        // The win's 170, a gap of 8 and the note's 314 add up to the cabinet's 492, so both
        // columns end level.
        plan.note = {x, kTop + kWinHigh + kGap, column, kHeight - kWinHigh - kGap};
    }
    // The side payout panel opens over the win, its tab at the composition's right edge.
    plan.sidePanel = {column, kHeight};
    // The strip begins 24 left of the win. With a column of 204 it is 250 wide: open, the panel
    // stands at 250 - 204 - 22 = 24, right over the win, with its tab at 2. Closed, it stands at
    // 250 and its tab at 228, just past the win.
    plan.strip = {x - kTabGap + 2, kTop, kTabGap - 2 + column + kTab, kHeight};
    plan.alert = Rect::around(plan.cabinet.center(), {std::min(400.0, cabinetWidth), 80});
    return plan;
}

// `plan` and `frame` come first, as later initializers read them. `objectsToTween` already exists,
// empty, when the initializer of `topButton` fills it. `bonusText` finds the cabinet by its node
// name, which must go on matching the one given to `addImage`. `targetPosition_` is last, so
// `coinPlace` may be called from the body on, not before.
SlotView::SlotView(Node& root)
    : Component(root),
      plan(SlotPlan::forScreen(root.engine().visibleArea())),
      frame(buildRoomFrame(root, kSlotFelt)),
      reels([&]() -> ReelAnimationController& {
          Node& cabinet = addImage(frame.table, "cabinet", plan.cabinet,
                                   cabinetSprite(plan.cabinet.size(), plan.window, plan.card.x, kCardGap))
                              .node();
          Node& window = cabinet.add("reels", plan.window);
          auto& controller = window.attach<ReelAnimationController>(plan.card, kCardGap);
          // Added after the reels' window, so that the line lies over the cards.
          addImage(cabinet, "payline", plan.window, paylineSprite(plan.window.size()));
          return controller;
      }()),
      winAmtText([&]() -> Label& {
          addNote(frame.table, plan.note);
          return addWinPanel(frame.table, plan.win);
      }()),
      sidePayoutPanel(addSidePayoutPanel(frame.table, plan)),
      payoutTab(addPayoutTab(sidePayoutPanel)),
      inputChipAmount(
          addDigitsField(frame.bottomBar, "inputChipAmount", {16, 11, 96, 46}, "step", {.refusesLeadingZero = true})),
      minusBtn(addButton(frame.bottomBar, "minusBtn", {120, 11, 46, 46}, "\u2212")),
      plusBtn(addButton(frame.bottomBar, "plusBtn", {172, 11, 46, 46}, "+")),
      clearBtn(addButton(frame.bottomBar, "clearBtn", {520, 11, 116, 46}, "Clear")),
      spinBtn(addButton(frame.bottomBar, "spinBtn", {648, 11, 136, 46}, "Spin", ButtonLook::Primary)),
      topButton([&]() -> Button& {
          // The coins lie under the top coin, in the overlay, so that they rise over the table.
          // They stand with the stake field, which keeps to the left edge on a wide screen.
          Node& panel = frame.overlay.add("coins");
          panel.attach<KeepToSide>(ScreenSide::Left);
          // The buttons are pushed in the order of `kCoins`, because the game looks up a coin's
          // amount by its button's index.
          for (const int coin : kCoins) {
              Node& node = addImage(panel, std::to_string(coin),
                                    Rect::around({0, 0}, {2 * kCoinRadius, 2 * kCoinRadius}), chipSprite(coin))
                               .node();
              objectsToTween.push_back(&node.attach<Button>());
          }
          return addImage(frame.overlay, "topButton", Rect::around({256, 602}, {2 * kCoinRadius, 2 * kCoinRadius}),
                          coinTopSprite())
              .node()
              .attach<KeepToSide>(ScreenSide::Left)
              .node()
              .attach<Button>();
      }()),
      topButtonText(addLabel(topButton.node(), "topButtonText", topButton.node().bounds(), "1",
                             {.size = 15, .color = theme::kInk, .markup = false})),
      androidIcon(addAndroidIcon(frame)),
      payoutBtn(addButton(frame.topBar, "payoutBtn", kPayoutButton, "Pays")),
      payoutPanel(addModalWindow(frame.overlay, "payoutPanel", "Payouts, times the stake", kPayoutWindow)),
      chrome(frame.overlay, {.menu = kMenuMotion,
                             .headings = {"No.", "Hand", "Cards", "Play", "Win"},
                             .rules = slotRules(),
                             .alert = plan.alert,
                             .alertTitle = ""}),
      bonusText(addLabel(*frame.table.find("cabinet"), "bonusText", plan.window, "BONUS",
                         {.size = 48, .color = theme::kGoldLight, .markup = false})
                    .node()
                    .attach<playBonusTextAnim>()),
      targetPosition_(frame.overlay.add("targetPosition", Rect::around({256, 602}, {1, 1}))) {
    // The prefix keeps the node names of the two tables apart: `hand1` in the side panel,
    // `windowhand1` in the payout window.
    valPayouts[0] = addPayTable(sidePayoutPanel, {10, 30, plan.sidePanel.x - 10, kHandCount * kPayoutRow}, 1, 12, "");
    valPayouts[1] = addPayTable(payoutPanel.body, payoutPanel.body.bounds(), 2, 14, "window");
    // The coins were made around (0, 0); now that `targetPosition_` exists they can be gathered
    // behind the top coin, out of sight until the panel opens.
    for (std::size_t i = 0; i < objectsToTween.size(); ++i) {
        objectsToTween[i]->node().setCenter(coinPlace(i, false));
        objectsToTween[i]->node().hide();
    }
    inputChipAmount.field.setText("1");
}

// Open, coin 0 stands one rise above the target and coin 4 five rises: with the target at y = 602,
// that is from 552 up to 352.
Vec2 SlotView::coinPlace(std::size_t index, bool open) const {
    const Vec2 target = targetPosition_.center();
    return open ? target - Vec2{0, kCoinRise * static_cast<double>(index + 1)} : target;
}

void SlotView::closeWindows() {
    chrome.windows.close();
    // The payout window is made by this view and not by the chrome, so it is hidden separately.
    // The side panel stays as it is.
    payoutPanel.node.hide();
}

// Switches the text field alone; the game manager switches the coins and the top coin in steps of
// its own.
void SlotView::setStakeEntry(bool open) {
    inputChipAmount.field.setInteractable(open);
    // Locking also takes the selection away, but just when the field has it, so that another
    // selected control keeps its own.
    if (!open && inputChipAmount.field.isSelected()) engine().input().select(nullptr);
}

Rules slotRules() {
    Rules rules{
        .title = "Three Reel Slots",
        .paragraphs =
            {
                "Set a stake of 1 to 10000: type a step, or pick one of the coins, and press + to add it to "
                "the stake or - to take it off. Clear gives a stake back.",
                "Spin deals three cards, one on each reel. The best hand that the three make is paid, and its "
                "cards are lit. A trio is pure when its three cards share a suit; the ace counts high or low in "
                "a straight.",
                "After a round the stake stays set: Spin again plays it once more, + starts a new stake and - "
                "or Clear take it away.",
            },
        .practiceReturn = kPracticeReturn};
    // One row for each hand, in the order of `kHands`. These are the practice payouts; those the
    // server sends are written to the two pay tables.
    for (const Hand& hand : kHands)
        rules.payouts.push_back({std::string(hand.name), fmt::format("{} x", hand.practicePays)});
    return rules;
}

}  // namespace casino::bingo_slot::slot
