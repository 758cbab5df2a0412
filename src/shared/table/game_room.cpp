#include "shared/table/game_room.h"

#include "platform/scene/engine.h"

namespace casino {

GameRoom::GameRoom(Node& node)
    : Component(node),
      session_(NetworkManager::of(engine())),
      server_(session_.sfxServer),
      listener_(server_->commandResponse.connect([this](const CommandResponse& reply) { receive(reply); })) {
    engine().device().screen.enterFullScreen();
}

void GameRoom::receive(const CommandResponse& reply) {
    if (reply.cmd == "refreshChips") {
        if (const auto push = readChipTopUp(reply.params)) onChipTopUp(*push);
    } else if (reply.cmd == "TIME") {
        const auto cycle = roundCycle();
        if (const auto time = cycle ? readTimeReply(reply.params, *cycle) : std::nullopt) onRoundTime(*time);
    } else {
        OnGameMoveResponse(reply);
    }
}

void GameRoom::returnToLoginAfter(double seconds) {
    if (!toLogin_.running()) toLogin_ = after(seconds, [this] { returnToLogin(); });
}

void GameRoom::exitRoom() {
    exited_ = true;
    listener_.reset();
    session_.LeaveRoom();
}

}  // namespace casino
