/*
 * Joins the casino war table, its view and the server. Clicks go to the table, which answers
 * through the WarEvents methods; these either change the view or send a move. A server reply is
 * read in OnGameMoveResponse and handed to the table, which again reports back through the same
 * events. The room stays locked against leaving while a reply, the dealing or a hand is open.
 */
#include "games/cards/casino_war/casino_war.h"

#include "games/cards/casino_war/war_art.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "shared/sound/audio_manager.h"
#include "shared/sound/sounds.h"
#include "shared/ui/amount_text.h"

namespace casino::cards::casino_war {

// The table reports through this object's WarEvents, and those calls use view_, so view_ has to be
// declared before table_. The view is bound only once the table exists.
CasinoWarController::CasinoWarController(Node& node, CasinoWarView& view)
    : GameRoom(node), view_(view), table_(*this, roomSession().balance()) {
    view_.bind(table_);
    bindButtons();
}

void CasinoWarController::onStart() {
    // The table's own limits stand until the server's come.
    send("BETDETAILS_REQ");
    view_.frame.balanceLabel.setText(formatBalance(table_.balance()));
}

TableAudit CasinoWarController::audit() const {
    // A result counts as awaited until the cards have been dealt, not just until the reply
    // arrives.
    return {.balance = table_.balance(),
            .unsentStakes = table_.paidNotSent(),
            .awaitsResult = table_.awaitsReply() || view_.dealing(),
            .ignoresTopUps = true};
}

void CasinoWarController::bindButtons() {
    listen(view_.chipRack.picked, [this](double value) { table_.SelectChips(static_cast<int>(value)); });
    listen(view_.BetRegionBtn.clicked, [this] { table_.PlaceChips(); });
    listen(view_.TieRegionBtn.clicked, [this] { table_.PlaceTieBet(); });
    // The overlays over the spots after a hand: the table asks for Rebet.
    listen(view_.BetRaycaster.clicked, [this] { table_.PlaceChips(); });
    listen(view_.TieRaycaster.clicked, [this] { table_.PlaceTieBet(); });
    listen(view_.buttons.doubleButton.clicked, [this] { table_.DoubleBtnPressed(); });
    listen(view_.buttons.clearButton.clicked, [this] { table_.ClearPressed(); });
    listen(view_.buttons.rebetButton.clicked, [this] { table_.Rebet(); });
    listen(view_.dealButton.clicked, [this] { table_.DealPressed(); });
    listen(view_.warButton.clicked, [this] { table_.WarPressed(); });
    listen(view_.foldButton.clicked, [this] { table_.FoldPressed(); });
    listen(view_.chrome.menu.menuButton.clicked, [this] { play(WarSound::ButtonClick); });
    listen(view_.chrome.menu.closebtn.clicked, [this] { Close(); });
    listen(view_.chrome.menu.historybtn.clicked, [this] { openWindow(view_.chrome.history.window.node); });
    listen(view_.chrome.menu.rulesbtn.clicked, [this] { openWindow(view_.chrome.rules.node); });
}

void CasinoWarController::openWindow(Node& window) {
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Click), false, 1);
    // Closing comes first, so that it cannot shut the window being opened.
    view_.chrome.windows.close();
    window.show();
}

void CasinoWarController::Close() {
    leave();
}

bool CasinoWarController::leaveLocked() const {
    // Any one of these is enough. The reply alone would not do, since the dealing can go on after
    // it.
    return table_.awaitsReply() || view_.dealing() || table_.handRuns();
}

void CasinoWarController::onLeave() {
    play(WarSound::ButtonClick);
    exitRoom();
    view_.LeaveTable();
}

void CasinoWarController::onReplyOverdue(const std::string& awaited) {
    // The stakes are with the server, whose balance the login screen takes: the way of a lost connection.
    logError("casino war: no readable \"MR\" came in time");
    // The table may still be waiting at this point, so the menu is unlocked by hand.
    view_.chrome.menu.setInteractable(true);
    GameRoom::onReplyOverdue(awaited);
}

const NetworkRoad& CasinoWarController::networkRoad() const {
    // Static because the method returns a reference, which has to outlive the call.
    static const NetworkRoad road{.seconds = 3};
    return road;
}

void CasinoWarController::OnGameMoveResponse(const CommandResponse& reply) {
    // Limits are taken at any time, so they are handled before the test for an awaited reply.
    if (reply.cmd == "betdetails") {
        if (const auto limits = readBetLimits(reply.params)) return table_.onBetLimits(*limits);
        logError("casino war: \"betdetails\" without a \"maxbet\" to go by; the limits stay as they were");
        return;
    }
    if (reply.cmd != "MR") return;
    // A late or repeated "MR" stops here, before it can reach the table as a second result.
    if (!table_.awaitsReply()) {
        logError("casino war: an \"MR\" that no move asked for, dropped");
        return;
    }
    const auto result = readWarResult(reply.params);
    if (!result) {
        if (const auto refusal = readWarRefusal(reply.params)) {
            table_.onRefused(*refusal);
            return;
        }
        // No hand can be dealt from it, and the stakes are with the server: the table waits for a readable one until
        // the limit, and then goes the way of a lost connection.
        logError("casino war: an \"MR\" that cannot be read");
        return replyUnreadable();
    }
    view_.frame.handIdLabel.setText(result->handId);
    table_.onResult(*result);
}

void CasinoWarController::play(WarSound sound) {
    // Only BetPlaced has the chip's sound; any other WarSound gives the click.
    AudioManager::instance(engine()).PlaySound(soundClip(sound == WarSound::BetPlaced ? Sound::Chip : Sound::Click),
                                               false, 1);
}

void CasinoWarController::sendMove(const std::string& move) {
    // Names the reply to wait for, unlike the request for the limits in onStart.
    send("MD", encodeMove(move), kMoveAnswered);
}

void CasinoWarController::distributionForCards(const std::string& player, const std::string& dealer, bool wentToWar,
                                               bool folded) {
    view_.DistributeCard(player, dealer, wentToWar, folded);
}

void buildScene(Node& root) {
    // The view comes first: the controller takes a reference to it and binds it in its
    // constructor.
    CasinoWarView& view = root.attach<CasinoWarView>();
    root.add("GameController").attach<CasinoWarController>(view);
}

Sprite tile() {
    return casinoWarTile();
}

}  // namespace casino::cards::casino_war
