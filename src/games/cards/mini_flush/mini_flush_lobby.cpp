/*
 * Fills the list with rows, asks once for the public table and connects to it when a row is
 * clicked. The "TL" reply stores the table's id here and in the session; the "CON" reply loads the
 * table scene, where that id makes the room ask for a seat and keeps this list from being built
 * again.
 */
#include "games/cards/mini_flush/mini_flush_lobby.h"

#include "games/cards/mini_flush/beans.h"
#include "games/cards/mini_flush/messages.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "platform/widgets/button.h"
#include "shared/ui/amount_text.h"

namespace casino::cards::mini_flush {
namespace {

constexpr int kPlaceholderRows = 3;
constexpr double kLitScale = 1.08;

}  // namespace

// tableid_ is read from session_, so session_ has to stay declared before it.
MiniFlushLobby::MiniFlushLobby(Node& node, LobbyScene scene, MiniFlushGameLogic& room)
    : Component(node),
      scene_(std::move(scene)),
      room_(room),
      session_(room.roomSession()),
      tableid_(session_.tableId()) {
    listen(room.listReplied, [this](const CommandResponse& reply) { OnGameMoveResponse(reply); });
    listen(room.toppedUp, [this] { scene_.realChips.setText(formatPlainAmount(session_.balance())); });
    listen(scene_.icon.pointer().entered, [this] { OnHoverEnter(); });
    listen(scene_.icon.pointer().exited, [this] { OnHoverExit(); });
}

void MiniFlushLobby::onStart() {
    logDebug("MiniFlushLobby start");
    // The server names no tables of its own here: the rows stand for the list.
    for (int i = 0; i < kPlaceholderRows; ++i) {
        Node& row = scene_.tableContent(scene_.content);
        row.find("tableName")->component<Label>()->setText("TABLE" + std::to_string(i));
        row.find("count")->component<Label>()->setText("5/" + std::to_string(i));
        row.find("stake")->component<Label>()->setText("3/4");
        // The row's index is not passed on: each row leads to the one table in publicTableId_. The
        // last row reads TABLE2, 5/2 and 3/4 whatever the server answers.
        if (auto* button = row.component<Button>()) listen(button->clicked, [this] { selectedTable(); });
    }
    scene_.realChips.setText(formatPlainAmount(session_.balance()));
    sendTablesRequest();
}

void MiniFlushLobby::sendTablesRequest() {
    // Set by the first request and not cleared, so later calls send nothing.
    if (flag_) return;
    room_.askForTables();
    flag_ = true;
}

void MiniFlushLobby::sendJoinTableRequest() {
    logDebug("connecting table");
    room_.connectTable(publicTableId_);
}

void MiniFlushLobby::loadRoom() {
    logDebug("loading MiniFlush Room");
    engine().loadScene(kTableScene);
    engine().loadSceneOnTop(kSoundPanelScene);
}

void MiniFlushLobby::OnGameMoveResponse(const CommandResponse& reply) {
    RoomSession::CheckServerResponse(reply);
    if (reply.cmd == MiniFlushResponseConstants::CONNECTION) {
        loadRoom();
    } else if (reply.cmd == MiniFlushResponseConstants::TABLESLIST) {
        if (auto table = readPublicTable(reply.params)) {
            // Copied before the next line moves the string away. An unreadable reply changes
            // neither id.
            publicTableId_ = *table;
            session_.setTableId(std::move(*table));
        }
    }
}

void MiniFlushLobby::setPointerEnter(bool on) {
    pointerEnter_ = on;
    keep(tweenScale(scene_.icon, Vec2{1, 1} * (on ? kLitScale : 1), {.seconds = 0.15, .ease = Ease::OutSine}));
}

}  // namespace casino::cards::mini_flush
