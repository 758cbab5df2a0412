/*
 * Joins the scene's controls to the table and carries one round from Spin to the shown result. The
 * Spin button or Enter goes through the driver, and the stakes leave as "MD"; the "MR" that comes
 * back is checked, given to the table and turned into three rolling dice. When the last die rests,
 * the table settles and the history, colour rows and sounds follow. The table holds the stakes and
 * the view is redrawn from it each frame, so handlers change the table and seldom touch the view.
 */
#include "games/dice/colour/dice_color.h"

#include "games/dice/colour/colour_faces.h"
#include "games/dice/colour/colour_refusals.h"
#include "games/dice/colour/show_results.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "shared/sound/audio_manager.h"
#include "shared/sound/sounds.h"

namespace casino::dice::colour {
namespace {

std::vector<ColourSpot> spotsOf(const std::vector<ColourSpotView>& views) {
    std::vector<ColourSpot> spots;
    for (const ColourSpotView& view : views) spots.push_back(view.spot);
    return spots;
}

}  // namespace

// Members are built in the order the header declares them, so `table_` already exists when
// `driver_` takes its status.
DiceColorLogic::DiceColorLogic(Node& node, DiceColorView& view)
    : GameRoom(node),
      view_(view),
      table_(*this, spotsOf(view.spots), roomSession().balance()),
      driver_(*this, *this, table_.status, {}) {
    bindControls();
}

void DiceColorLogic::onStart() {
    view_.chrome.windows.close();
    view_.show(table_);
}

void DiceColorLogic::bindControls() {
    listen(view_.chipRack.picked, [this](double value) {
        table_.SelectChip(value);
        play(Sound::Click);
    });
    // The handlers keep references to the elements of `view_.spots`, so that vector must not grow
    // or be replaced once they are bound.
    for (const ColourSpotView& spot : view_.spots) {
        PointerSignals& pointer = spot.node.pointer();
        // A touch held half a second before it lifts puts the spots in remove mode for its click.
        listen(pointer.clicked, [this, &spot](const PointerEvent& event) {
            table_.OnClick(spot.spot, !connectionLost(), event.isTouchHold());
        });
        listen(pointer.rightClicked, [this, &spot] { table_.RCRemoveBet(spot.spot); });
    }
    listen(view_.spinButton.clicked, [this] { driver_.spin(); });
    listen(view_.buttons.clearButton.clicked, [this] { table_.ClearAllBet(); });
    listen(view_.buttons.doubleButton.clicked, [this] { table_.DoubleBet(); });
    listen(view_.frame.refreshButton.clicked, [this] { table_.RefreshChips(); });
    listen(view_.chrome.menu.menuButton.clicked, [this] { play(Sound::Click); });
    listen(view_.chrome.menu.historybtn.clicked, [this] { ShowHistory(); });
    listen(view_.chrome.menu.rulesbtn.clicked, [this] { ShowRules(); });
    listen(view_.chrome.menu.closebtn.clicked, [this] { LevelSelect(); });
    for (Button* close : {&view_.chrome.history.window.closeButton, &view_.chrome.rules.closeButton}) {
        listen(close->clicked, [this] {
            play(Sound::Click);
            view_.chrome.windows.close();
        });
    }
    for (DiceRollScript* die : view_.dice) listen(die->stopped, [this] { diceRested(); });
}

void DiceColorLogic::ShowHistory() {
    if (const auto reason = table_.windowRefusal()) return refused(Action::OpenWindow, {*reason});
    play(Sound::Click);
    // The rules window may be open, so whatever is open closes before the history shows.
    view_.chrome.windows.close();
    view_.chrome.history.window.node.show();
}

void DiceColorLogic::ShowRules() {
    if (const auto reason = table_.windowRefusal()) return refused(Action::OpenWindow, {*reason});
    play(Sound::Click);
    view_.chrome.windows.close();
    view_.chrome.rules.node.show();
}

void DiceColorLogic::onLeave() {
    play(Sound::Click);
    exitRoom();
}

// Each frame

void DiceColorLogic::onUpdate(double) {
    const Input& input = engine().input();
    const bool free = !view_.chrome.windows.isOpen();
    if (free && input.keyDown(Key::D) && table_.buttons().doubling) table_.DoubleBet();
    // Enter checks the same state that the table reports for its buttons, and an open window holds
    // back both keys. The view is shown after the keys, so this frame already has their effect.
    if (free && input.enterDown() && table_.buttons().spin) driver_.spin();
    view_.show(table_);
    // The Leave tab says what pressing it would do: nothing while the round holds the player.
    view_.chrome.menu.closebtn.setInteractable(mayLeave());
}

void DiceColorLogic::onPhysicsStep() {
    // Runs in every step while the state is `Lost`. `showRoadAlert` moves it to `ToLogin` with the
    // relogin notice, which ends the repeats; otherwise the next step would cover the notice.
    if (network_ == Network::Lost) showAlertBox(kNetworkAlert, AlertKind::Network);
    if (!view_.chrome.windows.isOpen() && engine().input().keyDown(Key::C) && table_.buttons().clear)
        table_.ClearAllBet();
}

// The round

void DiceColorLogic::sendBets(const ParamObject& bets) {
    send("MD", bets, AwaitedReply{{"MR"}, kResultSeconds});
}

void DiceColorLogic::OnGameMoveResponse(const CommandResponse& reply) {
    if (reply.cmd != "MR") return;
    // Only a round that waits for its reply may take one, so a stray "MR" cannot start the dice.
    if (driver_.phase() != SpunPhase::Sent) {
        logError("dice colour: an \"MR\" that no Spin asked for, dropped");
        return;
    }
    const auto result = readColourResult(reply.params);
    if (!result) {
        // Nothing can be shown of it, and the stakes stay with the server. The table waits on for a readable one until
        // its limit, then takes the network's road; where the reply tells the balance, that is the server's.
        logError("dice colour: an \"MR\" that cannot be read");
        replyUnreadable();
        if (const auto balance = readColourBalance(reply.params)) table_.takeServerBalance(*balance);
        return;
    }
    // When the table turns the result down, nothing is launched. `startRoll` reads `rolled()`
    // without a check, so it may run only after this has succeeded.
    if (!table_.OnGameMoveResponse(*result)) return;
    driver_.launch();
    startRoll();
}

void DiceColorLogic::startRoll() {
    // Must be zero before a die starts. Left at 3 from the last roll, the first die to stop would
    // make it 4 and settle the round while two still roll.
    diceResting_ = 0;
    const ColourResult& result = *table_.rolled();
    for (std::size_t die = 0; die < view_.dice.size(); ++die) {
        view_.dice[die]->Result = faceNumber(result.faces[die]).value_or(0);
        view_.dice[die]->StartRolling();
    }
    // Loops until `diceRested` stops it.
    play(Sound::DiceRoll, true);
}

void DiceColorLogic::diceRested() {
    // Called once per die: the first two calls only count, and the third goes on to settle.
    if (++diceResting_ < static_cast<int>(view_.dice.size()) || !table_.rolled()) return;
    // Copied before the table settles, so the colour row below does not depend on what `rolled()`
    // holds afterwards.
    const auto faces = table_.rolled()->faces;
    const ColourHistoryRow row = table_.showDicesResult();
    driver_.settled(false);
    // The looping roll sound stops before the outcome sound starts; the other way round, the stop
    // could cut off the win.
    AudioManager::instance(engine()).StopSound();
    view_.colourRows.add({faceColor(faces[0]), faceColor(faces[1]), faceColor(faces[2])});
    view_.history.UpdateHistory({row.result, row.play, row.won, row.number, row.handId});
    play(table_.highlights().image == OutcomeImage::YouWin ? Sound::Win : Sound::Try);
    view_.show(table_);
}

void DiceColorLogic::onChipTopUp(const ChipTopUp& push) {
    table_.onChipTopUp(push);
}

// Messages and the way out

void DiceColorLogic::showAlertBox(std::string_view message, AlertKind kind) {
    if (kind == AlertKind::Network) {
        // The physics step asks for this alert again and again, so one that already shows the same
        // message is left alone.
        if (view_.chrome.alertBox.message() != message || !view_.chrome.alertBox.isShown())
            view_.alerts.showLasting(message);
        return;
    }
    view_.alerts.ShowAlert(message);
}

void DiceColorLogic::refused(Action action, Refusal refusal) {
    const std::string text = refusalText(action, refusal);
    // An empty text marks a refusal that the player is not told about.
    if (!text.empty()) showAlertBox(text, AlertKind::Prompt);
}

void DiceColorLogic::showRoadAlert(std::string_view text) {
    const bool notice = text == kReloginNotice;
    network_ = notice ? Network::ToLogin : Network::Lost;
    showAlertBox(text, notice ? AlertKind::Prompt : AlertKind::Network);
}

void DiceColorLogic::playChip() {
    play(Sound::Chip);
}

void DiceColorLogic::play(Sound sound, bool loop) {
    AudioManager::instance(engine()).PlaySound(soundClip(sound), loop, 1);
}

void buildScene(Node& root) {
    // The view comes first because both components below take references into it, and
    // `spotsParent` needs at least one spot there.
    DiceColorView& view = root.attach<DiceColorView>();
    Node& controller = root.add("GameController");
    controller.attach<ShowResults>(view.spotsParent(), view.resultMarkers, view.resultsLabels);
    controller.attach<DiceColorLogic>(view);
}

}  // namespace casino::dice::colour
