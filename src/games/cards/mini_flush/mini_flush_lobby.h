// The mini flush table list: asks the server for the public table, connects to it, and then opens the table. What it
// sends and hears goes through the table's room, under it.
#pragma once

#include <optional>
#include <string>

#include "games/cards/mini_flush/mini_flush_game_logic.h"
#include "platform/scene/component.h"
#include "platform/widgets/label.h"

namespace casino::cards::mini_flush {

/// The scene that a connection to a table opens.
inline constexpr std::string_view kTableScene = "MiniFlush";

/// What the scene gives the table list.
struct LobbyScene {
    Node& icon;                   ///< "BtnTop": lights while the pointer is over it.
    ObjectTemplate tableContent;  ///< One row, with the labels "tableName", "count" and "stake".
    Node& content;                ///< The rows' parent.
    Label& realChips;             ///< The balance.
};

class MiniFlushLobby final : public Component {
public:
    MiniFlushLobby(Node& node, LobbyScene scene, MiniFlushGameLogic& room);

    /// "TL", once in the component's life.
    void sendTablesRequest();
    /// A row was chosen: connects to the public table.
    void selectedTable() { sendJoinTableRequest(); }
    void Exit() {}
    void OnHoverEnter() { setPointerEnter(true); }
    void OnHoverExit() { setPointerEnter(false); }

    bool pointerEnter() const { return pointerEnter_; }

private:
    void onStart() override;
    void OnGameMoveResponse(const CommandResponse& reply);
    void sendJoinTableRequest();
    void loadRoom();
    void setPointerEnter(bool on);

    LobbyScene scene_;
    MiniFlushGameLogic& room_;
    RoomSession session_;
    std::string publicTableId_;
    std::optional<std::string> tableid_;
    bool flag_ = false;
    bool pointerEnter_ = false;
};

}  // namespace casino::cards::mini_flush
