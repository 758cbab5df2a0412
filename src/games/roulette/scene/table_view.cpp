/*
 * Builds the scene of a room and copies the table's state into it. State comes in through show,
 * which sets labels, result, strip, bets and buttons in one pass. Geometry takes a path of its
 * own: SetWheelPosition works out a new floor plan and moves the nodes, once at construction and
 * again when onUpdate sees another aspect ratio. The members are built in the order of their
 * declaration and later ones use earlier ones, so that order carries meaning.
 */
#include "games/roulette/scene/table_view.h"

#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/ui/amount_text.h"

namespace casino::roulette {
namespace {

FloorPlan planFor(const Engine& engine, const RouletteRoom& room) {
    return floorPlan(room, GetResolutionRatio(engine.aspect()), engine.visibleArea().w);
}

// A close-up that takes exactly the place of the result or side panel gets a bare node, since a
// panel is already there; elsewhere it needs one of its own.
Node& addCloseUpPanel(Node& parent, const FloorPlan& plan) {
    if (plan.closeUp == plan.result || plan.closeUp == plan.side) return parent.add("closeUp", plan.closeUp);
    return addPanel(parent, "closeUp", plan.closeUp);
}

}  // namespace

// The racetrack and the board share spots, which must therefore be built before both. The
// racetrack is null when the first plan has no place for it, and a later plan does not create one.
RouletteTableView::RouletteTableView(Node& root, const RouletteRoom& room)
    : Component(root),
      room(room),
      plan(planFor(engine(), room)),
      frame(buildRoomFrame(root, room.furniture.felt)),
      wheelPanel(frame.table.add("wheelPanel", plan.wheel)),
      wheel(wheelPanel.add("wheel").attach<RouletteWheelRig>(*room.layout, room.wheel, room.furniture.finish)),
      strip(addPanel(frame.table, "strip", plan.strip, "LAST RESULTS")
                .attach<RouletteResultsStrip>(room.results.strip.length)),
      sidePanel(addPanel(frame.table, "sidePanel", plan.side)),
      result(addResultPanel(frame.table, plan.result, room.limits)),
      closeUpPanel(addCloseUpPanel(frame.table, plan)),
      closeCam(closeUpPanel.add("closeCam").attach<CloseCam>(wheelPanel)),
      racetrack(plan.racetrack.empty() ? nullptr : &frame.table.add("racetrack").attach<RacetrackView>(room, spots)),
      board(frame.table.add("board").attach<RouletteBoardView>(room, spots)),
      boardBlocker(frame.table.add("RaycastBlocker")),
      chipRack(addChipRack(frame.bottomBar, kChipValues, room.furniture.selectedChipScale)),
      buttons(frame.bottomBar,
              {.rebetCaption = room.furniture.replayCaption, .rebetBlinks = room.furniture.replayBlinks},
              {{.name = "takeWinButton",
                .caption = "Take Win",
                .place = ButtonRow::slot(1).united(ButtonRow::slot(0)).inset(24, 1),
                .shownBy = &Controls::takeWin},
               {.name = "spinButton", .caption = "Spin", .shownBy = &Controls::spin},
               {.name = "betOkButton", .caption = "OK", .shownBy = &Controls::ok}}),
      menu(frame.overlay.add("menu").attach<TableMenu>(room)),
      alertBox(addAlertBox(frame.overlay, plan.alert)) {
    // Default controls put the buttons into a defined state before the first table is shown.
    buttons.show({});
    buttons.lead("takeWinButton").node().attach<tweenButton>(true);
    sidePanel.setActive(room.furniture.sidePanel != SidePanel::None);
    // A close-up that stays on from the start waits for the table's first frame: its twice-size wheel is painted in
    // the next one, so that the room shows at once.
    if (!room.furniture.closeUpOffAfter) framesToCloseUp_ = 2;
    boardBlocker.pointer();
    // Hidden until show finds controls.boardBlocked set.
    boardBlocker.hide();
    // Inside the lambda the plain name would mean the constructor's parameter, which is not
    // captured, hence the explicit this. The chip of 10 is found by its node name and gets a scale
    // of its own when picked.
    listen(chipRack.picked, [this](double value) {
        if (value == 10) chipRack.node().find("10")->setScale(this->room.furniture.selectedTenScale);
    });
    // Also records the aspect, so the first update does not lay out again unless the screen has
    // changed.
    SetWheelPosition();
}

void RouletteTableView::show(const Table& table, const Controls& controls) {
    showBalance(table);
    frame.totalBetLabel.setText(table.totalBetLabel());
    frame.handIdLabel.setText(table.results.hid());
    frame.refreshButton.node().setActive(table.topUp().offered.has_value());
    result.showColour(table.results.marker(), *room.layout);
    result.resultsLabel.setText(table.results.resultsLabel());
    result.showWin(table.results.winLabel(), table.results.showsWin());
    strip.show(table.results.strip());
    board.show(table.bets().allBets(), table.showsChips(), table.results.marker());
    if (racetrack) racetrack->show(table.bets().allBets(), table.showsChips());
    boardBlocker.setActive(controls.boardBlocked);
    // The board is darkened while the win waits to be taken, and the full tint comes back with the
    // next show after that.
    board.node().tint = controls.takeWin ? kWhite.darker(0.35) : kWhite;
    buttons.show(controls);
    menu.lock(controls.locked);
}

void RouletteTableView::setClickable(bool clickable) {
    board.node().setActive(clickable);
    // Reaches the direct children of the bar that carry a Button; other children are passed over.
    for (const auto& child : frame.bottomBar.children()) {
        if (auto* button = child->component<Button>()) button->setInteractable(clickable);
    }
}

void RouletteTableView::showBalanceAs(std::string text, const Table& table) {
    // The text is stored with the balance and stakes it was written for, and reaches the label at
    // the next show.
    balanceText_ = BalanceText{std::move(text), table.balance().total(), table.stakes()};
}

void RouletteTableView::onUpdate(double) {
    if (engine().aspect() != aspect_) SetWheelPosition();
    // Counts down from 2: the first update leaves 1, the second reaches 0 and switches the camera
    // on, unless it is on already. At 0 the count rests and this does nothing more.
    if (framesToCloseUp_ > 0 && --framesToCloseUp_ == 0 && !closeCam.node().isActive()) closeCam.switchOn();
}

// The plan must be renewed before the nodes are placed, since each rect below comes from it.
// Whatever is placed by the plan has to be moved here too, or it stays behind when the window
// changes shape.
void RouletteTableView::SetWheelPosition() {
    aspect_ = engine().aspect();
    logDebug(std::string(GetResolutionRatio(aspect_).name) + " " + formatPlain(aspect_));
    plan = planFor(engine(), room);
    wheelPanel.rect = plan.wheel;
    wheelPanel.setScale(plan.wheelScale);
    placePanel(strip.node(), plan.strip, plan.panelWings);
    placePanel(sidePanel, plan.side, plan.panelWings);
    placePanel(result.node, plan.result, plan.panelWings);
    closeUpPanel.rect = plan.closeUp;
    alertBox.node().rect = plan.alert;
    // The negative inset makes the blocker reach 10 beyond the board above and below.
    boardBlocker.rect = plan.board.inset(0, -10);
    board.layOut(plan.board);
    if (racetrack) racetrack->layOut(plan.racetrack);
}

void RouletteTableView::showBalance(const Table& table) {
    const double balance = table.balance().total();
    // One difference in balance or stakes drops the text for good; it does not return if the old
    // values do. The label then falls back to the formatted balance.
    if (balanceText_ && (balanceText_->balance != balance || balanceText_->stakes != table.stakes()))
        balanceText_.reset();
    frame.balanceLabel.setText(balanceText_ ? balanceText_->text : formatBalance(balance, true));
}

}  // namespace casino::roulette
