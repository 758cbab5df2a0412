/*
 * Builds the bingo table's scene and updates it on request. The constructor fits the fixed stage
 * rectangles to the screen's width with a BoardFit and keeps references to the pieces it makes.
 * Afterwards present copies the model's texts and flags into labels and buttons, while marks,
 * blinks and stars change through their own calls. Those calls find a cell by its number in each
 * ticket's map: mark shows it, blink runs a colour routine on it, and stopBlinking belongs before
 * unmark, which whitens and hides it.
 */
#include "games/bingo_slot/bingo/scene/bingo_view.h"

#include <fmt/core.h>

#include "games/bingo_slot/bingo/rules/practice_returns.h"
#include "games/bingo_slot/bingo/scene/bingo_art.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/effects/button_effects.h"
#include "shared/table/board_fit.h"
#include "shared/ui/amount_text.h"
#include "shared/ui/controls.h"
#include "shared/ui/digits_field.h"
#include "shared/ui/tooltips.h"

namespace casino::bingo_slot::bingo {
namespace {

// The stage: the tickets in two rows of three on the left, the reels, the plane, the stars and the card on the right.
// On a screen wider than the stage all of it widens as the dice boards do, the card and the icon only moved.
constexpr Vec2 kTicketSize{172, 204};
// Tickets stand 172 + 6 = 178 apart, so the columns start at 10, 188 and 366; the last ends at
// 538, 12 short of the reel panel.
constexpr double kTicketGap = 6;
constexpr Vec2 kTicketsAt{10, 62};
constexpr double kFieldHeight = 36;
// Holds a ticket (204), a gap of 4, its amount field (36) and 2 to spare. A taller ticket or field
// needs a larger step.
constexpr double kRowStep = 246;
// Measured from the ticket's own corner; five columns and five rows give cells of 32 by 27 before
// any widening.
constexpr Rect kGrid{6, 44, 160, 135};
constexpr Rect kReelPanel{550, 62, 244, 92};
constexpr Rect kPlane{552, 162, 240, 52};
constexpr double kStarsY = 222;
constexpr Rect kCard{562, 262, 82, 82 * 1.4};
constexpr Rect kWinPanel{654, 262, 138, 56};
constexpr Rect kJackpotPanel{654, 324, 138, 56};
constexpr Rect kGuessNote{552, 390, 240, 52};
constexpr Rect kPaysPanel{552, 450, 240, 110};
constexpr Rect kAlert{74, 267, 400, 80};  ///< midway over the tickets
constexpr Rect kAndroidIcon{752, 222, 40, 24};
constexpr Vec2 kStarSize{24, 24};

// Node names of the stake labels, in the order of the ticket index.
const std::array<std::string, kTickets> kStakeLabelNames{"betLableOne",  "betLableTwo",  "betLableThree",
                                                         "betLableFour", "betLableFive", "betLableSix"};
/// The last message wins, and each hides after its own two seconds.
const AlertRules kAlertRules{.winner = AlertRules::Winner::Last, .seconds = 2, .yieldsToWin = false, .ownTimes = true};

constexpr Color kCellInk = rgb(0x24243A);
// Tint for the green half of a blink; a mark at rest has kWhite.
constexpr Color kGreenMark{0, 1, 0, 1};

// Works the fit out afresh from the width visible at the call. The constructor calls it for piece
// after piece, and they line up because that width is the same each time.
BoardFit fitOf(const Node& root) {
    // The right column reaches a little further from the middle than the tickets.
    constexpr double kHalfWidth = kReelPanel.right() - BoardFit::kMiddle;
    return BoardFit::forWidth(root.engine().visibleArea().w, kHalfWidth);
}

/// `place` inside a piece that has widened by `stretch` about its own left edge.
Rect widened(const Rect& place, double stretch) {
    // Only x and width scale: a stretch of 1.25 turns kGrid's x of 6 into 7.5 and its width of 160
    // into 200.
    return {place.x * stretch, place.y, place.w * stretch, place.h};
}

// Windows relative to the reel panel's corner, the bonus reel last. The panel's picture and the
// reels are both built from them, so frame and cells agree.
std::array<Rect, kColumns + 1> reelWindows(double stretch) {
    std::array<Rect, kColumns + 1> windows{};
    // The number reels are narrow enough for two digits, so that the bonus reel holds "NORMAL" at its full size.
    for (int i = 0; i < kColumns; ++i) windows.at(static_cast<std::size_t>(i)) = {8.0 + i * 33, 30, 30, 52};
    // The number windows start at 8, 41, 74, 107 and 140 and end at 170; this one runs from 176 to
    // 238 in a panel 244 wide.
    windows.back() = {176, 30, 62, 52};
    for (Rect& window : windows) window = widened(window, stretch);
    return windows;
}

// Builds one ticket and returns pointers to the parts that change later. The amount field is a
// child of the table, not of the ticket's node, since it lies below the ticket's edge.
TicketView addTicket(Node& tickets, Node& table, int index, const BoardFit& fit) {
    const int column = index % 3;
    const int row = index / 3;
    // Index 4 is column 1, row 1, so before fitting it starts at x 10 + 178 = 188 and y 62 + 246 =
    // 308.
    const Vec2 at = kTicketsAt + Vec2{column * (kTicketSize.x + kTicketGap), row * kRowStep};
    const double stretch = fit.stretch;
    // The ticket's picture and the cell nodes share this rectangle; if they differed, the numbers
    // would miss the printed cells.
    const Rect grid = widened(kGrid, stretch);
    TicketView view;
    Node& node = tickets.add(std::to_string(index + 1), fit.fill({at.x, at.y, kTicketSize.x, kTicketSize.y}));
    node.attach<Image>(ticketSprite(node.rect.size(), index, grid));
    view.node = &node;
    view.input = &node.attach<HoldToRemove>(false);
    const TicketLayout& layout = kTicketLayouts.at(static_cast<std::size_t>(index));
    const double cellW = grid.w / kColumns;
    const double cellH = grid.h / kRows;
    // Sized from the height alone, so the mark stays round when the cells widen: 27 - 2 = 25.
    const Sprite dauber = dauberSprite({cellH - 2, cellH - 2});
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            // The layout is indexed by column, then row. The number found names the node and is
            // the key that mark, unmark and blink look up.
            const int name = layout.cells.at(static_cast<std::size_t>(c)).at(static_cast<std::size_t>(r));
            Node& cell = node.add(std::to_string(name), {grid.x + c * cellW, grid.y + r * cellH, cellW, cellH});
            Image& mark = addImage(cell, "mark", Rect::around(cell.bounds().center(), {cellH - 2, cellH - 2}), dauber);
            mark.node().hide();
            Label& text = addLabel(cell, "text", cell.bounds(), name == kFreeCell ? "" : std::to_string(name),
                                   {.size = 14, .color = kCellInk});
            // A number must occur only once on a ticket: a second cell with it would replace the
            // first here, and the first could no longer be marked.
            view.cells[name] = {&mark, &text};
        }
    }
    // A caption and its value, as the stake below: the server's text stands alone in its label.
    view.winCaption = &addLabel(
        node, "winCaption", widened({84, 5, 36, 16}, stretch), "WIN",
        {.size = 10, .weight = Weight::SemiBold, .color = theme::kIvory.withAlpha(0.7), .align = Align::Right});
    view.winCaption->node().hide();
    // Node names count tickets from 1, while the arrays and blink count them from 0.
    view.win = &addLabel(node, "WinAmtLable" + std::to_string(index + 1), widened({124, 4, 44, 18}, stretch), "",
                         {.size = 13, .color = theme::kIvory, .align = Align::Left, .markup = false});
    addLabel(node, "stakeCaption", widened({8, 182, 60, 20}, stretch), "STAKE",
             {.size = 12, .weight = Weight::SemiBold, .color = kCellInk.withAlpha(0.6), .align = Align::Left});
    view.stake =
        &addLabel(node, kStakeLabelNames.at(static_cast<std::size_t>(index)), widened({60, 182, 104, 20}, stretch), "",
                  {.size = 15, .color = ticketColor(index).darker(0.25), .align = Align::Right, .markup = false});
    view.field = &addTextField(table, "input" + std::to_string(index + 1),
                               fit.fill({at.x, at.y + kTicketSize.y + 4, kTicketSize.x, kFieldHeight}), "Type a stake");
    return view;
}

// The label takes the plain name and its panel the name with "Panel" added. The panel's name has
// to be built first, since the label's call moves `name` away.
Label& addValuePanel(Node& table, std::string name, const Rect& rect, const std::string& caption) {
    Node& panel = addPanel(table, name + "Panel", rect, caption);
    return addLabel(panel, std::move(name), {8, 20, rect.w - 16, rect.h - 24}, "",
                    {.size = 22, .color = theme::kGoldLight, .markup = false});
}

// Hands the same button back so that the constructor can bind its reference member in one
// expression. The lit picture takes the button's size at this moment, so the button must already
// have its final size.
Button& withBlink(Button& button, double seconds) {
    BlinkEffect& blink = button.node().attach<BlinkEffect>(buttonSprite(button.node().rect.size(), ButtonLook::Lit));
    blink.m_autoBlink = true;
    blink.m_blinkTime = seconds;
    return button;
}

// Each painter captures its size by value, so it does not depend on the local rectangles once this
// function has returned.
void addNotes(Node& table, Node& bottomBar, const BoardFit& fit) {
    const Rect guessNote = fit.fill(kGuessNote);
    addArt(table, "guessNote", guessNote, [size = guessNote.size()](Canvas& canvas) {
        const Rect area = Rect::ofSize(size);
        theme::paintPanel(canvas, area);
        canvas.text("DOUBLE UP ON THE CARD", {area.w / 2, 15}, Font{12}, theme::kGold);
        canvas.text("SMALL A TO 6  \u00B7  BIG 8 TO K", {area.w / 2, 35}, Font{13}, theme::kIvory);
    });
    const Rect paysPanel = fit.fill(kPaysPanel);
    addArt(table, "paysPanel", paysPanel, [size = paysPanel.size()](Canvas& canvas) {
        const Rect area = Rect::ofSize(size);
        theme::paintPanel(canvas, area);
        canvas.text("A ROW OR DIAGONAL PAYS", {area.w / 2, 16}, Font{12}, theme::kGold);
        const Font line{13, Weight::SemiBold};
        // The multipliers come from the rules' constants, so these lines follow a change of payout
        // by themselves.
        canvas.text(fmt::format("3 MARKED  x{}", formatPlain(kThreeInALineReturns)), {area.w / 2, 40}, line,
                    theme::kIvory);
        canvas.text(fmt::format("4 MARKED  x{}", formatPlain(kFourInALineReturns)), {area.w / 2, 60}, line,
                    theme::kIvory);
        canvas.text(fmt::format("5 MARKED  x{}", formatPlain(kFiveInALineReturns)), {area.w / 2, 80}, line,
                    theme::kIvory);
        canvas.text("A BONUS WIN PAYS THE JACKPOT", {area.w / 2, 99}, Font{11, Weight::SemiBold},
                    theme::kGoldLight.withAlpha(0.85));
    });
    // The 2 and the 1 are plain text here, while bingoRules formats kInitialBet and kMinBet;
    // changing those constants means editing this line too.
    addLabel(bottomBar, "howTo", {12, 8, 430, 52},
             "Tap a ticket: 2, then 1 a tap. Right click takes 1 off, a held touch the whole stake.",
             {.size = 12, .weight = Weight::SemiBold, .color = theme::kMuted, .align = Align::Left, .wrap = true});
}

Node& addAndroidIcon(Node& table, Node& overlay, const BoardFit& fit) {
    // The icon is moved but not widened, so the painter can use the constant's own size.
    Node& icon = addArt(table, "androidIcon", fit.moved(kAndroidIcon), [](Canvas& canvas) {
                     paintDownloadIcon(canvas, kAndroidIcon.size());
                 }).node();
    icon.attach<PointerTooltip>(*addTooltip(overlay, {92, 26}, "Get the app").node().parent());
    icon.hide();
    return icon;
}

}  // namespace

// Members are initialised in the order the header declares them, and later ones lean on earlier
// ones: frame comes first because the rest hang on its nodes, buttons comes before the references
// into it, and chrome before alerts, which takes its alert box. Keep that order when adding
// members. Start, Take and Jackpot share slot 0, so the flags read in present decide which of them
// stands there.
BingoView::BingoView(Node& root)
    : Component(root),
      frame(buildRoomFrame(root, kBingoFelt)),
      buttons(frame.bottomBar, {},
              {{.name = "startButton", .caption = "Start", .place = ButtonRow::slot(0)},
               {.name = "takeButton", .caption = "Take", .place = ButtonRow::slot(0)},
               {.name = "jackpotButton", .caption = "Jackpot", .place = ButtonRow::slot(0)},
               {.name = "smallButton", .caption = "Small", .place = ButtonRow::slot(1)},
               {.name = "bigButton", .caption = "Big", .place = ButtonRow::slot(2)}}),
      startButton(buttons.lead("startButton")),
      clearButton(buttons.clearButton),
      takeButton(withBlink(buttons.lead("takeButton"), 0.5)),
      smallButton(withBlink(buttons.lead("smallButton"), 0.5)),
      bigButton(withBlink(buttons.lead("bigButton"), 0.5)),
      jackpotButton(withBlink(buttons.lead("jackpotButton"), 0.4)),
      winLabel(addValuePanel(frame.table, "winLabel", fitOf(root).fill(kWinPanel), "WIN")),
      DoubleLable(addValuePanel(frame.table, "DoubleLable", fitOf(root).fill(kJackpotPanel), "JACKPOT")),
      reels([&]() -> ResultReels& {
          const BoardFit fit = fitOf(root);
          Node& panel = frame.table.add("reels", fit.fill(kReelPanel));
          panel.attach<Image>(reelPanelSprite(panel.rect.size(), reelWindows(fit.stretch)));
          return addResultReels(panel, reelWindows(fit.stretch), root.engine().random());
      }()),
      plane([&]() -> BonusPlane& {
          // The strip is two windows wide, room for both faces, which matches the width BonusPlane
          // gives its scrolling image.
          const Rect place = fitOf(root).fill(kPlane);
          return frame.table.add("bonusPlane", place)
              .attach<BonusPlane>(planeStrip({place.w * 2, place.h}),
                                  std::array{planeFace(place.size(), false), planeFace(place.size(), true)});
      }()),
      Card(addPlayingCard(frame.table, "Card", fitOf(root).moved(kCard), CardCode::back(CardBack::Seat))),
      chrome(frame.overlay, {.headings = {"No", "HandID", "Result", "PlayPosition", "TotalBet", "Won"},
                             .historySpacing = RoundHistory::Spacing::BlankBetween,
                             .rules = bingoRules(),
                             .alert = fitOf(root).fill(kAlert),
                             .alertTitle = ""}),
      alerts(chrome.alertBox, kAlertRules),
      androidIcon(addAndroidIcon(frame.table, frame.overlay, fitOf(root))),
      animateTexture(addAnimateTexture(frame.table, "animateTexture", fitOf(root).fill(kPlane))) {
    const BoardFit fit = fitOf(root);
    Node& ticketsNode = frame.table.add("tickets");
    // Until this loop has run the ticket entries hold null pointers, which present, mark and the
    // other methods would follow.
    for (int i = 0; i < kTickets; ++i) {
        tickets.at(static_cast<std::size_t>(i)) = addTicket(ticketsNode, frame.table, i, fit);
    }
    // The stars spread evenly under the plane, their size kept.
    const Rect under = fit.fill(kPlane);
    // Ten stars under a width of 240 get 24 each and touch. Under 360 they get 36 each, and half
    // of the spare 12 sets each star 6 into its share.
    const double step = under.w / static_cast<double>(stars.size());
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const Rect place{under.x + static_cast<double>(i) * step + (step - kStarSize.x) / 2, kStarsY, kStarSize.x,
                         kStarSize.y};
        stars.at(i) = &addImage(frame.table, "star" + std::to_string(i), place, {});
    }
    // The images were added without a picture. This gives them the plain star, and needs the
    // pointers the loop has just filled.
    showStars(0);
    addNotes(frame.table, frame.bottomBar, fit);
    // The shared row brings these two buttons as well; present does not bring them back.
    buttons.doubleButton.node().hide();
    buttons.rebetButton.node().hide();
    chrome.windows.onClose(*this, [this] { chrome.windows.close(); });
}

// Overwrites the labels and button visibility from the model, so it can be repeated after any
// change. Stars, marks and blinks are not touched here.
void BingoView::present(const BingoTable& table) {
    const BingoModel& model = table.model();
    frame.balanceLabel.setText(formatBalance(table.balance()));
    frame.totalBetLabel.setText(model.paidAmt);
    frame.handIdLabel.setText(model.handidText);
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        TicketView& ticket = tickets.at(i);
        ticket.stake->setText(model.stakeLabels.at(i));
        ticket.win->setText(model.winLabels.at(i));
        // An empty win text hides the caption, so "WIN" does not stand there without an amount.
        ticket.winCaption->node().setActive(!model.winLabels.at(i).empty());
        // This only dims the ticket's picture; it does not switch the ticket's input or its amount
        // field.
        ticket.node->component<Image>()->color = model.ticketsEnabled ? kWhite : kWhite.darker(0.12);
    }
    winLabel.setText(model.winLabel);
    DoubleLable.setText(model.doubleLabel);
    startButton.node().setActive(model.startShown);
    clearButton.node().setActive(model.startShown);
    takeButton.node().setActive(model.winButtonsShown);
    smallButton.node().setActive(model.winButtonsShown);
    bigButton.node().setActive(model.winButtonsShown);
    jackpotButton.node().setActive(model.jackpotShown);
    frame.refreshButton.node().setActive(table.topUpWaits());
}

// Turns the first `jackpot` stars red: 3 makes stars 0 to 2 red and the rest plain, and 10 or more
// makes them all red. A negative count leaves the stars as they are.
void BingoView::showStars(int jackpot) {
    if (jackpot < 0) return;
    static const Sprite plain = starSprite(kStarSize, false);
    static const Sprite red = starSprite(kStarSize, true);
    for (int i = 0; i < 10; ++i) stars.at(static_cast<std::size_t>(i))->sprite = i < jackpot ? red : plain;
}

void BingoView::disableStar() {
    static const Sprite devup = devupSprite(kStarSize);
    for (Image* star : stars) {
        star->sprite = devup;
        star->fillAmount = 0;
    }
}

// Tickets without the number are skipped. Unlike unmark, this does not turn 0 into kFreeCell, so
// the free cell needs its own number.
void BingoView::mark(int number) {
    for (TicketView& ticket : tickets) {
        const auto cell = ticket.cells.find(number);
        if (cell == ticket.cells.end()) continue;
        cell->second.mark->node().show();
        cell->second.text->node().show();
    }
}

void BingoView::unmark(const std::array<int, kColumns>& numbers) {
    for (const int number : numbers) {
        for (TicketView& ticket : tickets) {
            // A drawn 0 means that its column gave no number, which marks the free cell, so 0
            // clears that cell. Several zeros just clear it again.
            const auto cell = ticket.cells.find(number == 0 ? kFreeCell : number);
            if (cell == ticket.cells.end()) continue;
            // stopBlinking can leave a mark green, so the tint is reset for the next round. A
            // blinkCell still running would colour it again.
            cell->second.mark->color = kWhite;
            cell->second.mark->node().hide();
        }
    }
}

// `ticket` counts from 0, and an index out of range is ignored. Only the tint changes, so a cell
// whose mark is hidden blinks unseen; mark has to come first.
void BingoView::blink(int ticket, const std::vector<std::string>& cells) {
    if (ticket < 0 || ticket >= kTickets) return;
    TicketView& view = tickets.at(static_cast<std::size_t>(ticket));
    for (const std::string& name : cells) {
        // A name that is no cell of the ticket lights nothing.
        const auto number = isAllDigits(name) ? parseInt(name) : std::nullopt;
        // A name that is not a number becomes -1, which is looked up like the rest and finds no
        // cell.
        const auto found = view.cells.find(number.value_or(-1));
        if (found == view.cells.end()) continue;
        // Handles are added to those already there. Blinking the same cell twice without
        // stopBlinking would run two routines on one mark.
        blinks_.push_back(startRoutine(blinkCell(found->second.mark)));
    }
}

// Has no end of its own; it runs until its handle in blinks_ is stopped, and `mark` must stay
// alive until then.
TimedRoutine BingoView::blinkCell(Image* mark) {
    for (;;) {
        mark->color = kGreenMark;
        co_await waitSeconds(0.5);
        mark->color = kWhite;
        co_await waitSeconds(0.5);
    }
}

void BingoView::stopBlinking() {
    // Stopped before the list is cleared, because the handles are this view's only way to reach
    // the endless routines.
    for (const RoutineHandle& blink : blinks_) blink.stop();
    blinks_.clear();
}

int BingoView::blinking() const {
    // Counts running routines, so a cell blinked twice would count twice.
    return static_cast<int>(std::ranges::count_if(blinks_, [](const RoutineHandle& blink) { return blink.running(); }));
}

void BingoView::setClickable(bool clickable) {
    // Looks at direct children of the bar only, hidden buttons included, and passes over those
    // without a Button, such as the "howTo" label. Tickets and amount fields keep their state.
    for (const auto& child : frame.bottomBar.children()) {
        auto* button = child->component<Button>();
        if (!button) continue;
        logDebug((clickable ? "Enabled " : "Disable ") + child->name);
        button->setInteractable(clickable);
    }
}

void BingoView::clearFields() {
    for (TicketView& ticket : tickets) ticket.field->setText("");
}

// Stakes, limits and multipliers are formatted from the rules' constants, but the card ranges and
// the half second are plain words that must be edited by hand. In the first paragraph kMinBet is
// given twice, once for the further taps and once for the right click.
Rules bingoRules() {
    return {
        .title = "Bingo",
        .paragraphs =
            {fmt::format("Stake on up to six tickets: tap a ticket for {}, and {} more each tap after that, or type "
                         "an amount under it (a minus takes that much off). A right click takes {} off, a touch "
                         "held half a second the whole ticket. The six may hold {} together.",
                         kInitialBet, kMinBet, kMinBet, formatPlain(kMaxTotalBet)),
             std::string("Start draws one number for each column, B to O, on the reels; a column that draws none "
                         "marks the free star in the middle. The numbers are marked on every ticket."),
             fmt::format("A row or a diagonal with three or more marks wins on its ticket; its cells blink. Then "
                         "Take the win, or double it up: guess Small (ace to 6) or Big (8 to king) on the next card, "
                         "which pays {} times the win. A seven loses both guesses.",
                         formatPlain(kDoubleUpReturns)),
             fmt::format("One draw in {} is a bonus draw: it lights a star and puts its stake into the jackpot. A "
                         "bonus draw that wins also pays the jackpot, and the stars go out. Take it with Jackpot.",
                         kBonusOneIn),
             std::string("Your stakes stay on the tickets after a round: Start plays them again.")},
        .payouts = {{"Ticket, 3 marked in a line", formatPlain(kThreeInALineReturns) + " x"},
                    {"Ticket, 4 marked in a line", formatPlain(kFourInALineReturns) + " x"},
                    {"Ticket, 5 marked in a line", formatPlain(kFiveInALineReturns) + " x"},
                    {"Win, guessed on the card", formatPlain(kDoubleUpReturns) + " x"},
                    {"Jackpot, each bonus stake", formatPlain(kJackpotPerBonusStake) + " x"}},
        .practiceReturn = kPracticeReturn};
}

}  // namespace casino::bingo_slot::bingo
