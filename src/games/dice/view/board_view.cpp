/*
 * Builds a dice room's screen from a look already widened to the visible area, then stands between
 * the board and the widgets. The board's calls become texts, sprites and switches on elements
 * found by name, or on spot views found by bet type and position. Clicks, hovers and dice stops
 * travel the other way, through the listeners that `bind` sets, to one `BoardInput`. The
 * constructor has to name and register the elements before such calls can reach them. It makes the
 * optional ones only where the look has them, so calls such as `showLimits` check first. The spot
 * views share one `PileState` held by the view.
 */
#include "games/dice/view/board_view.h"

#include <fmt/core.h>

#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/sound/audio_manager.h"
#include "shared/sound/sounds.h"
#include "shared/table/button_row.h"
#include "shared/ui/amount_text.h"
#include "shared/ui/controls.h"
#include "shared/ui/tooltips.h"

namespace casino::dice {
namespace {

// Only the size, 84 by 44, is used here, for the refresh button's blink pictures. The button
// itself comes with the room frame, so a change of its size there has to be repeated here.
constexpr Rect kRefreshPlace{256, 6, 84, 44};
constexpr Vec2 kWinSize{300, 112};
constexpr Vec2 kLoserSize{300, 96};
constexpr Vec2 kUndoCenter{378, 34};
constexpr Vec2 kRedoCenter{428, 34};
constexpr Color kGreenLight{0, 1, 0, 1};
constexpr Color kYellowLight{1, 0.92156863, 0.015686275, 1};
constexpr Color kGreyIcon{0.5, 0.5, 0.5, 1};

// Returns the node so that a call can be used inside an expression, as the payout labels do.
// Renaming has to come before `RegisterElement`, which is given nothing but the node.
Node& rename(Node& node, std::string_view name) {
    node.name = name;
    return node;
}

/// The two pictures of each blinking button, in the order they alternate.
struct BlinkPictures {
    // `element` is the button's registered name; `first` and `second` are names in the sprite
    // atlas and have to match the strings in `blinkSprites` exactly.
    BoardBlink blink;
    std::string_view element;
    std::string_view first;
    std::string_view second;
};

// `blink` searches this table by its first field, so a new `BoardBlink` value does nothing until
// it has a row here and its two pictures in `blinkSprites`.
constexpr BlinkPictures kBlinks[] = {
    {BoardBlink::Refresh, element::kRefresh, "Refresh_Green", "Refresh_Red"},
    {BoardBlink::Rebet, element::kRebet, "rebet1", "rebet2"},
    {BoardBlink::Double, element::kDouble, "double", "double_mo"},
    {BoardBlink::Replay, element::kPlay, "Roll1", "Roll2"},
};

// The first picture of each pair has the look its button rests in, since `blink` leaves that
// picture on the button when it stops. Double is therefore Plain while Rebet and Play are Primary,
// as in the constructor's `addLead` calls. Slot 0 gives the size for all three, though Double
// stands in slot 1, so the slots are taken to be equally large.
std::vector<NamedSprite> blinkSprites() {
    const Vec2 slot = ButtonRow::slot(0).size();
    const Vec2 refresh = kRefreshPlace.size();
    return {
        {"Refresh_Green", buttonSprite(refresh, ButtonLook::Primary)},
        {"Refresh_Red", buttonSprite(refresh, ButtonLook::Lit)},
        {"rebet1", buttonSprite(slot, ButtonLook::Primary)},
        {"rebet2", buttonSprite(slot, ButtonLook::Lit)},
        {"double", buttonSprite(slot, ButtonLook::Plain)},
        {"double_mo", buttonSprite(slot, ButtonLook::Lit)},
        {"Roll1", buttonSprite(slot, ButtonLook::Primary)},
        {"Roll2", buttonSprite(slot, ButtonLook::Lit)},
    };
}

// The panel takes the name with "Panel" added, which leaves the bare name to the label, the node
// that callers register and write to. For a place of 170 by 74 the label is 154 by 52, starting 18
// down under the caption and ending 4 above the lower edge.
Label& addPanelLabel(Node& table, std::string_view name, const Rect& place, const std::string& caption, double size) {
    Node& panel = addPanel(table, std::string(name) + "Panel", place, caption);
    return addLabel(panel, std::string(name), {8, 18, place.w - 16, place.h - 22}, "",
                    {.size = size, .color = theme::kGoldLight, .markup = false});
}

// Starts hidden and without an amount; `showWinScreen` fills the message and shows the card. With
// the centre at (400, 300) the card spans x 250 to 550 and y 244 to 356.
Node& addWinScreen(Node& overlay, Vec2 center) {
    const auto paint = [](Canvas& canvas) {
        const Rect area = Rect::ofSize(kWinSize);
        theme::paintCard(canvas, area, 18);
        canvas.stroke(Path::roundRect(area.inset(5), 14), theme::goldPaint(area), 2);
    };
    Node& screen =
        addArt(overlay, std::string(element::kWinScreen), Rect::around(center, kWinSize), paint, theme::kCardShadow)
            .node();
    addLabel(screen, "title", {16, 14, kWinSize.x - 32, 22}, "YOU WIN", {.size = 16, .color = theme::kIvory});
    addLabel(screen, std::string(element::kWinMsg), {16, 40, kWinSize.x - 32, 54}, "",
             {.size = 38, .color = theme::kGoldLight, .markup = false});
    screen.hide();
    return screen;
}

// Its two texts are fixed here, which is why it has no message element to register. It is centred
// on the same point as the win screen, so the two would overlap if both were shown.
Node& addLoserScreen(Node& overlay, Vec2 center) {
    const auto paint = [](Canvas& canvas) { theme::paintCard(canvas, Rect::ofSize(kLoserSize), 18); };
    Node& screen =
        addArt(overlay, std::string(element::kLooseScreen), Rect::around(center, kLoserSize), paint, theme::kCardShadow)
            .node();
    addLabel(screen, "title", {16, 16, kLoserSize.x - 32, 34}, "NO WIN THIS ROUND",
             {.size = 22, .color = theme::kIvory, .markup = false});
    addLabel(screen, "note", {16, 54, kLoserSize.x - 32, 24}, "Better luck on the next roll",
             {.size = 14, .weight = Weight::SemiBold, .color = theme::kMuted, .markup = false});
    screen.hide();
    return screen;
}

/// The app-download icon: a phone whose lit screen shows an arrow coming down into it.
void paintAppDownload(Canvas& canvas, Vec2 size) {
    // The measures below are fractions of this rectangle or of the screen inside it, so the icon
    // keeps its proportions at other sizes.
    const Rect phone = Rect::ofSize(size).inset(size.x * 0.22, size.y * 0.04);
    const double corner = phone.w * 0.22;
    canvas.shadow(Path::roundRect(phone, corner), 3, kBlack.withAlpha(0.5), {0, 1.5});
    canvas.fill(Path::roundRect(phone, corner), Paint::vertical(phone, theme::kSlate.lighter(0.08), theme::kInk));
    canvas.stroke(Path::roundRect(phone.inset(0.6), corner), theme::goldPaint(phone), 1.6);
    const Rect screen = phone.inset(phone.w * 0.12, phone.h * 0.13);
    canvas.fill(Path::roundRect(screen, 2),
                Paint::radial(screen.center(), screen.h * 0.7, {{0, theme::kTealFelt.lighter(0.25)}, {1, theme::kInk}},
                              {0, -screen.h * 0.2}));
    // The speaker above the screen, and the button under it.
    const Vec2 middle{phone.center().x, 0};
    canvas.stroke(Path::line({middle.x - phone.w * 0.14, phone.y + phone.h * 0.065},
                             {middle.x + phone.w * 0.14, phone.y + phone.h * 0.065}),
                  theme::kMuted, 1);
    canvas.fill(Path::circle({middle.x, phone.bottom() - phone.h * 0.065}, phone.w * 0.07), theme::kMuted);
    // The arrow into a tray.
    const double reach = screen.w * 0.3;
    // The shaft runs from `top` to `tip`. The head's two arms go `reach` sideways and `reach` up
    // from the tip, which makes them 45 degree lines whatever the screen's shape.
    const double top = screen.y + screen.h * 0.18;
    const double tip = screen.y + screen.h * 0.64;
    const Path arrow = Path::line({middle.x, top}, {middle.x, tip})
                           .add(Path()
                                    .moveTo({middle.x - reach, tip - reach})
                                    .lineTo({middle.x, tip})
                                    .lineTo({middle.x + reach, tip - reach}));
    const double tray = screen.y + screen.h * 0.82;
    const Path base = Path()
                          .moveTo({middle.x - screen.w * 0.34, tray - screen.h * 0.08})
                          .lineTo({middle.x - screen.w * 0.34, tray})
                          .lineTo({middle.x + screen.w * 0.34, tray})
                          .lineTo({middle.x + screen.w * 0.34, tray - screen.h * 0.08});
    // The lower limits keep the lines visible on a small icon: the arrow's takes over below a
    // width of 24 (24 x 0.05 = 1.2), the tray's below 25 (25 x 0.04 = 1).
    canvas.stroke(arrow, theme::kGoldLight, std::max(1.2, size.x * 0.05));
    canvas.stroke(base, theme::kGoldLight, std::max(1.0, size.x * 0.04));
}

/// The four columns of the last rolls (die 1, die 2, die 3, total), under their headings.
std::vector<Label*> addPastColumns(Node& table, const BoardLook& look) {
    // Six units stay free on the left and right. A strip 212 wide gives columns of 50, starting at
    // 6, 56, 106 and 156 and ending at 206.
    const Rect place = look.pastResults;
    Node& strip = addPanel(table, "PastResults", place, "LAST ROLLS");
    const double width = (place.w - 12) / 4;
    constexpr double kTop = 44;
    std::vector<Label*> columns;
    for (int i = 0; i < 4; ++i) {
        const Rect column{6 + i * width, kTop, width, place.h - kTop - 6};
        addLabel(strip, "heading", {column.x, 26, width, 14}, i == 3 ? "SUM" : fmt::format("D{}", i + 1),
                 theme::kCaption);
        // Each column is one label holding many lines, so a roll reads across only while the four
        // labels keep the same text size, line height and top alignment. Shrinking is off because
        // a long column would otherwise shrink alone and slip out of step with its neighbours.
        columns.push_back(&addLabel(strip, fmt::format("PreviousResults{}", i + 1), column, "",
                                    {.size = 14,
                                     .color = i == 3 ? theme::kGoldLight : theme::kIvory,
                                     .valign = VAlign::Top,
                                     .shrink = false,
                                     .lineHeight = 1.2}));
    }
    return columns;
}

}  // namespace

// Works on a copy and leaves the room's own look as it was. Of the win screen's centre only x is
// mapped, as the fit is made from a width.
BoardLook fittedLook(const BoardLook& look, const BoardFit& fit) {
    BoardLook fitted = look;
    for (BoardSpot& spot : fitted.spots) spot.place = fit.fill(spot.place);
    for (Rect& die : fitted.dice) die = fit.moved(die);
    // An empty rectangle means that the room goes without the panel. It is passed over so that it
    // stays empty for the constructor's `empty()` tests.
    for (Rect* panel : {&fitted.pastResults, &fitted.winPanel, &fitted.minMax, &fitted.score, &fitted.alert}) {
        if (!panel->empty()) *panel = fit.fill(*panel);
    }
    if (!fitted.appIcon.empty()) fitted.appIcon = fit.moved(fitted.appIcon);
    fitted.winScreen.x = fit.x(fitted.winScreen.x);
    return fitted;
}

namespace {

// Takes the root as an argument because it runs for the `FittedLook` base, before the `Component`
// base exists and `engine()` can be asked of the view itself.
FittedLook fittedFor(const Node& root, const BoardLook& look) {
    const BoardFit fit = BoardFit::forWidth(root.engine().visibleArea().w);
    return {fit, fittedLook(look, fit)};
}

}  // namespace

// With any other kind of pile the values, the single chip's total and the rise keep the defaults
// of `PileRules`, and `pileStep` is not read. The last two fields are copied in both cases.
PileRules pileRulesOf(const BoardRules& rules, const std::vector<double>& chips) {
    PileRules piles;
    if (rules.pile == PileChips::ChipButtons) {
        piles.values = chips;
        piles.totalOnSingleChip = false;
        piles.rise = rules.pileStep;
    }
    piles.multipleChips = rules.multipleChips;
    piles.secondChangeStacks = rules.singleChipTurnsPilesOn;
    return piles;
}

// `FittedLook` is the first base, so `look` and `fit` are ready for the members that follow;
// `given` is the unwidened look and should not be used past that point. The members are built in
// the header's order, which matters: `history` and the payout labels read `chrome`, and `piles_`
// has to exist before the spots take a reference to it. In this constructor `rules` means the
// parameter, the board's rules, and not the member of that name.
BoardView::BoardView(Node& root, const BoardLook& given, const BoardRules& rules)
    : FittedLook{fittedFor(root, given)},
      Component(root),
      frame(buildRoomFrame(root, look.felt)),
      ui(root.attach<UiView>()),
      atlas(root.attach<SpriteAtlas>(blinkSprites())),
      chipRack(addChipRack(frame.bottomBar, look.chips, 1.3, look.undoRedo ? 340 : 440)),
      chrome(frame.overlay, {.menu = rules.menu,
                             .headings = look.historyHeadings,
                             .historySpacing = rules.history.spacing,
                             .rules = look.rules,
                             .alert = look.alert,
                             .alertTitle = "",
                             .alertLook = {.boxName = element::kAlertBox, .messageName = element::kAlertMsg}}),
      history(chrome.history),
      rules([this] {
          // Gives the payout labels numbered names, payout00, payout01 and so on, in the order of
          // the rows in the rules window. The two digits keep alphabetical order equal to row
          // order up to 100 rows.
          std::vector<GameRules::NamedLabel> labels;
          for (std::size_t i = 0; i < chrome.rules.payoutLabels.size(); ++i) {
              Label* label = chrome.rules.payoutLabels[i];
              labels.push_back({rename(label->node(), fmt::format("payout{:02}", i)).name, label});
          }
          return GameRules(std::move(labels));
      }()),
      dice{},
      chips_(look.chips),
      piles_{.rules = pileRulesOf(rules, look.chips)},
      winScreen_(addWinScreen(frame.overlay, look.winScreen)),
      loserScreen_(addLoserScreen(frame.overlay, look.winScreen)) {
    // A press of the menu button is only reported, through `menuPressed`; the menu moves when the
    // board answers with `slideMenu`. Left to toggle itself, it could get out of step with the
    // board.
    chrome.menu.togglesItself = false;
    // The painter captures copies of the cloth function and the fit, so it does not depend on this
    // view when it is called.
    if (look.cloth) {
        addArt(frame.table, "cloth", theme::kTableArea,
               [paint = look.cloth, fit = fit](Canvas& canvas) { paint(canvas, fit); });
    }
    for (const BoardSpot& spot : look.spots) spots_.push_back(&addBetSpot(frame.table, spot, piles_));
    Node& diceTray = frame.table.add("dice");
    for (std::size_t i = 0; i < dice.size(); ++i) {
        dice[i] = &diceTray.add(fmt::format("die{}", i + 1), look.dice[i]).attach<DiceRollScript>(look.die);
    }
    // Both conditions are needed: the rules must ask for the columns and the look must give them a
    // place. Otherwise `past_` stays empty and `showPastResults` returns at once.
    if (rules.history.pastColumns && !look.pastResults.empty()) past_.emplace(addPastColumns(frame.table, look));
    for (std::size_t i = 0; i < dice.size(); ++i) dice[i]->showFace(look.restingFaces[i]);

    // The elements, by the names of the game's enumeration.
    rename(frame.playerIDLabel.node(), element::kPlayerName);
    rename(frame.balanceLabel.node(), element::kBalance);
    rename(frame.totalBetLabel.node(), element::kBetAmt);
    rename(frame.handIdLabel.node(), element::kHandId);
    rename(frame.refreshButton.node(), element::kRefresh);
    // The two `find` results are dereferenced without a test. They rely on the message name passed
    // in `alertLook` above and on the one `addWinScreen` gives its label, so those names have to
    // change together.
    for (Node* node : {&frame.playerIDLabel.node(), &frame.balanceLabel.node(), &frame.totalBetLabel.node(),
                       &frame.handIdLabel.node(), &frame.refreshButton.node(), &chrome.alertBox.node(),
                       chrome.alertBox.node().find(element::kAlertMsg), &winScreen_, winScreen_.find(element::kWinMsg),
                       &loserScreen_}) {
        ui.RegisterElement(*node);
    }
    // Makes a button of the bottom bar, hidden at first, and registers it, so that its clicks
    // arrive by name through `ui.clicked` and `enable` can switch it by name.
    const auto addLead = [&](std::string_view name, int slot, const std::string& caption, ButtonLook look) {
        Button& button = addButton(frame.bottomBar, std::string(name), ButtonRow::slot(slot), caption, look);
        button.node().hide();
        ui.RegisterElement(button.node());
    };
    addLead(element::kClear, 2, "Clear", ButtonLook::Plain);
    addLead(element::kDouble, 1, "Double", ButtonLook::Plain);
    addLead(element::kRebet, 0, look.rebetCaption, ButtonLook::Primary);
    // Play and Rebet share slot 0, so one would cover the other if the board had both on at once.
    if (look.playButton) addLead(element::kPlay, 0, look.playCaption, ButtonLook::Primary);
    // The two icons stand 50 apart on the bottom bar. The same flag gives the chip rack 340
    // instead of 440 in the initialisers above, so the two places belong together.
    if (look.undoRedo) {
        for (const auto& [name, center, icon] : {std::tuple{element::kUndo, kUndoCenter, Icon::Undo},
                                                 std::tuple{element::kRedo, kRedoCenter, Icon::Redo}}) {
            Button& button = addIconButton(frame.bottomBar, std::string(name), center, icon);
            button.node().hide();
            ui.RegisterElement(button.node());
        }
    }
    ui.RegisterElement(addPanelLabel(frame.table, element::kWinAmt, look.winPanel, "WIN", 22).node());
    if (!look.minMax.empty()) {
        Node& limits = addPanel(frame.table, "limits", look.minMax);
        const TextStyle style{.size = 14, .weight = Weight::SemiBold, .color = theme::kIvory, .markup = false};
        // Splits the height into two equal lines with 4 free above and below. A panel 74 high
        // gives lines of 33, at 4 and at 37.
        const double half = (look.minMax.h - 8) / 2;
        ui.RegisterElement(
            addLabel(limits, std::string(element::kMinBet), {8, 4, look.minMax.w - 16, half}, "", style).node());
        ui.RegisterElement(
            addLabel(limits, std::string(element::kMaxBet), {8, 4 + half, look.minMax.w - 16, half}, "", style).node());
    }
    if (!look.score.empty()) {
        ui.RegisterElement(addPanelLabel(frame.table, element::kScore, look.score, "SCORE", 26).node());
    }
    if (!look.appIcon.empty()) {
        Node& icon = addArt(
                         frame.table, "androidIcon", look.appIcon,
                         [size = look.appIcon.size()](Canvas& canvas) { paintAppDownload(canvas, size); }, 6)
                         .node();
        // The pointer's tooltip is given the label's parent, the node that holds the text, and not
        // the label alone.
        Label& tip = addTooltip(frame.overlay, {220, 30}, look.appTooltip);
        icon.attach<PointerTooltip>(*tip.node().parent());
    }
}

// Compares type and position with each spot in turn and returns the first match. The callers in
// this file pass over a null result, so a bet on a spot that the table lacks shows nothing and
// does no harm to the rest.
BetSpotView* BoardView::spotView(const BetSpot& spot) const {
    for (BetSpotView* view : spots_) {
        if (view->spot().betType == spot.betType && view->spot().betPos == spot.betPos) return view;
    }
    return nullptr;
}

// Keeps a plain pointer, so `input` has to outlive the view's signals. The buttons registered with
// `ui` arrive through one signal and are told apart by name; the rack, the menu, the windows, the
// spots and the dice each have listeners of their own.
void BoardView::bind(BoardInput& input) {
    input_ = &input;
    listen(ui.clicked, [this](const std::string& name) { input_->OnButtonClicked(name); });
    listen(chipRack.picked, [this](double value) { input_->chipPicked(value); });
    listen(chrome.menu.menuButton.clicked, [this] { input_->menuPressed(); });
    listen(chrome.menu.historybtn.clicked, [this] { input_->historyPressed(); });
    listen(chrome.menu.rulesbtn.clicked, [this] { input_->rulesPressed(); });
    listen(chrome.menu.closebtn.clicked, [this] { input_->leavePressed(); });
    chrome.windows.onClose(*this, [this] { input_->windowClosed(); });
    for (BetSpotView* view : spots_) {
        // A copy of the spot's key goes into the listeners, so the board gets a `BetSpot` and
        // never sees the view.
        const BetSpot spot{view->spot().betType, view->spot().betPos};
        listen(view->clicked, [this, spot](bool held) { input_->spotClicked(spot, held); });
        listen(view->rightClicked, [this, spot] { input_->spotRightClicked(spot); });
        listen(view->hovered,
               [this, spot](bool over) { input_->spotHovered(over ? std::optional(spot) : std::nullopt); });
    }
    // `diceRested` does not say which die has stopped. A roll of three dice reports three stops,
    // and the board has to count them to know that the roll is over.
    for (DiceRollScript* die : dice) listen(die->stopped, [this] { input_->diceRested(); });
}

void BoardView::setPlayerName(std::string_view name) {
    ui.SetElementText(element::kPlayerName, name);
}

void BoardView::SetBalanceText(std::string_view text) {
    ui.SetElementText(element::kBalance, text);
}

// A bet of -1 stands for "no amount" and blanks the label, while 0 is still written as an amount.
// `SetWinningAmount` follows the same rule.
void BoardView::SetTotalBetLabel(double betamt) {
    ui.SetElementText(element::kBetAmt, betamt == -1 ? "" : formatAmount(betamt));
}

void BoardView::SetHandId(std::string_view handid) {
    ui.SetElementText(element::kHandId, handid);
}

void BoardView::SetWinningAmount(double winamt) {
    ui.SetElementText(element::kWinAmt, winamt == -1 ? "" : formatAmount(winamt));
}

void BoardView::SetTotalScore(std::string_view totalscore) {
    if (ui.GetUiElement(element::kScore)) ui.SetElementText(element::kScore, totalscore);
}

// One test is enough for both labels, because the constructor makes them together or not at all.
void BoardView::showLimits(double minBet, double maxBet) {
    if (!node().find(element::kMinBet)) return;
    ui.SetElementText(element::kMinBet, "Min Play: " + formatPlainAmount(minBet));
    ui.SetElementText(element::kMaxBet, "Max Play: " + formatPlainAmount(maxBet));
}

// The last three names are views into the names of the menu's nodes, so a result should be used at
// once and not kept over a renaming. A value outside the enumeration gives an empty name.
std::string_view BoardView::nameOf(BoardButton button) const {
    switch (button) {
        case BoardButton::Refresh: return element::kRefresh;
        case BoardButton::Play: return element::kPlay;
        case BoardButton::Rebet: return element::kRebet;
        case BoardButton::Clear: return element::kClear;
        case BoardButton::Double: return element::kDouble;
        case BoardButton::Undo: return element::kUndo;
        case BoardButton::Redo: return element::kRedo;
        case BoardButton::Leave: return chrome.menu.closebtn.node().name;
        case BoardButton::Rules: return chrome.menu.rulesbtn.node().name;
        case BoardButton::History: return chrome.menu.historybtn.node().name;
    }
    return {};
}

// The menu's three buttons are not registered with `ui` by this view and are returned directly.
// The others are looked up by name, and null comes back for one the board was built without.
Button* BoardView::buttonOf(BoardButton button) const {
    switch (button) {
        case BoardButton::Leave: return &chrome.menu.closebtn;
        case BoardButton::Rules: return &chrome.menu.rulesbtn;
        case BoardButton::History: return &chrome.menu.historybtn;
        default: break;
    }
    const UiElement* element = ui.GetUiElement(nameOf(button));
    return element ? element->GetUiButton() : nullptr;
}

// The menu's buttons stay in view and only stop or start taking clicks; the others are switched as
// elements. Play, Undo and Redo may be missing and are tested first, while Refresh, Rebet, Clear
// and Double are always made and need no test.
void BoardView::enable(BoardButton button, bool enabled) {
    switch (button) {
        case BoardButton::Leave:
        case BoardButton::Rules:
        case BoardButton::History: return buttonOf(button)->setInteractable(enabled);
        case BoardButton::Play:
        case BoardButton::Undo:
        case BoardButton::Redo:
            if (!node().find(nameOf(button))) return;  // a board without the button
            [[fallthrough]];
        default: ui.SetElementActive(nameOf(button), enabled);
    }
}

bool BoardView::isInteractable(BoardButton button) const {
    const Button* found = buttonOf(button);
    return found && found->interactable();
}

void BoardView::blink(BoardBlink blink, bool on) {
    for (const BlinkPictures& pictures : kBlinks) {
        if (pictures.blink != blink) continue;
        // Stops the running routine before anything else, or a second call with `on` would leave
        // two routines writing to the same button. On first use the map makes an empty handle
        // here.
        blinks_[blink].stop();
        const Sprite first = atlas.GetSpriteOfName(pictures.first);
        // The first picture is the button's own look, to which it returns.
        ui.SetElementSprite(pictures.element, first);
        // Without `on` the call ends with the first picture in place, which is how a blink is
        // switched off.
        if (on)
            blinks_[blink] = startRoutine(alternate(pictures.element, first, atlas.GetSpriteOfName(pictures.second)));
    }
}

// Runs until its handle is stopped: the first picture at 0 s, the second at 0.4 s, the first again
// at 0.8 s. The sprites are taken by value because the routine outlives the call, and `element`
// may be a view because it points into the constant table.
TimedRoutine BoardView::alternate(std::string_view element, Sprite first, Sprite second) {
    for (bool showsSecond = false;; showsSecond = !showsSecond) {
        ui.SetElementSprite(element, showsSecond ? second : first);
        co_await waitSeconds(0.4);
    }
}

void BoardView::slideMenu(bool open) {
    chrome.menu.setOpen(open);
}

// With `tabs` false only the menu button changes. With it true the three tabs are set as well, on
// the same flag that `enable` writes, so unlocking also frees a tab that `enable` had switched
// off.
void BoardView::lockMenu(bool locked, bool tabs) {
    chrome.menu.menuButton.setInteractable(!locked);
    chrome.menu.menuButton.node().component<Image>()->color = locked ? kGreyIcon : kWhite;
    if (!tabs) return;
    for (Button* tab : {&chrome.menu.historybtn, &chrome.menu.rulesbtn, &chrome.menu.closebtn})
        tab->setInteractable(!locked);
}

void BoardView::showHistory(bool shown) {
    chrome.history.window.node.setActive(shown);
}

void BoardView::showRules(bool shown) {
    chrome.rules.node.setActive(shown);
}

void BoardView::showStake(const BetSpot& spot, double total) {
    if (BetSpotView* view = spotView(spot)) view->setTotal(total);
}

void BoardView::showSpotPayout(const BetSpot& spot, double payout) {
    if (BetSpotView* view = spotView(spot)) view->setPayout(payout);
}

// Adds to the lights already on and puts none out, so `clearLights` has to come between two
// results. A light other than Green is shown in yellow.
void BoardView::lightSpots(const std::vector<LitSpot>& lit) {
    for (const LitSpot& spot : lit) {
        if (BetSpotView* view = spotView(spot.spot))
            view->light(spot.light == SpotLight::Green ? kGreenLight : kYellowLight);
    }
}

void BoardView::clearLights() {
    for (BetSpotView* view : spots_) view->unlight();
}

// Only the presence of a spot counts here, as the choice between showing and hiding; the text
// comes ready from the board.
void BoardView::showStakeTooltip(std::optional<BetSpot> spot, std::string_view text) {
    if (spot) return frame.tooltip.showText(text);
    frame.tooltip.hideToolTip();
}

void BoardView::enableSpots(bool enabled) {
    for (BetSpotView* view : spots_) view->button.setInteractable(enabled);
}

// Each die is given its result before it starts rolling, so that the roll has its face to end on.
// `rolled_` is never reset, and from now on `showPastResults` leaves the dice alone.
void BoardView::startDice(const std::array<int, 3>& faces) {
    rolled_ = true;
    for (std::size_t i = 0; i < dice.size(); ++i) {
        dice[i]->Result = faces[i];
        dice[i]->StartRolling();
    }
}

// Reads all three faces before any die starts. Dice that show 2, 5 and 6 roll and come to rest on
// 2, 5 and 6 again.
void BoardView::rollOnShownFaces() {
    std::array<int, 3> faces{};
    for (std::size_t i = 0; i < dice.size(); ++i) faces[i] = dice[i]->shownFace();
    startDice(faces);
}

void BoardView::addHistoryRow(const std::vector<std::string>& row) {
    history.UpdateHistory(row);
}

void BoardView::showPastResults(const std::array<std::vector<std::string>, 4>& columns) {
    if (!past_) return;
    // A table that has not rolled yet opens on the last roll it lists.
    if (!rolled_ && !columns[0].empty()) {
        // The last entry of a column is the latest roll. Only the first three columns are dice; a
        // column that is empty or does not hold a number gives face 0, the waiting die.
        for (std::size_t i = 0; i < dice.size(); ++i) {
            const auto face = columns[i].empty() ? std::nullopt : parseInt(columns[i].back());
            dice[i]->showFace(face.value_or(0));
        }
    }
    // The strip is rebuilt on each call, so `columns` has to hold the full list and not just the
    // new roll.
    past_->clear();
    std::size_t rows = 0;
    for (const auto& column : columns) rows = std::max(rows, column.size());
    // Shorter columns are filled with blanks at the end, so that the rows stay level. Columns of
    // 2, 1, 0 and 0 entries give two rows: the first has texts for die 1 and die 2, the second for
    // die 1 only.
    for (std::size_t row = 0; row < rows; ++row) {
        std::vector<std::string> entries;
        for (const auto& column : columns) entries.push_back(row < column.size() ? column[row] : "");
        past_->Append(entries);
    }
}

void BoardView::showPayouts(const std::vector<double>& payouts) {
    rules.UpdatePayoutDetails(payouts);
}

// The text is set before the card is shown, so the amount of an earlier win does not appear on it.
void BoardView::showWinScreen(std::string_view text) {
    ui.SetElementText(element::kWinMsg, text);
    winScreen_.show();
}

void BoardView::hideWinScreen() {
    ui.SetElementText(element::kWinMsg, "");
    winScreen_.hide();
}

// The text is ignored, as the card's wording was fixed when it was built.
void BoardView::showLoserScreen(std::string_view) {
    loserScreen_.show();
}

void BoardView::hideLoserScreen() {
    loserScreen_.hide();
}

void BoardView::play(BoardSound sound) {
    AudioManager& audio = AudioManager::instance(engine());
    switch (sound) {
        case BoardSound::Click: return audio.PlaySound(soundClip(Sound::Chip), false, 1);
        case BoardSound::Spin: return audio.PlaySound(soundClip(Sound::DiceRoll), true, 0.8);
        case BoardSound::Win: return audio.PlaySound(soundClip(Sound::Win), false, 1);
        case BoardSound::TryAgain: return audio.PlaySound(soundClip(Sound::Try), false, 1);
    }
}

// Names no sound: it goes to the engine's one `AudioManager`, the same instance that `play` uses,
// and not to a player owned by this view.
void BoardView::stopSound() {
    AudioManager::instance(engine()).StopSound();
}

}  // namespace casino::dice
