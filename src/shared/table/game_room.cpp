#include "shared/table/game_room.h"

#include "platform/scene/engine.h"

namespace casino {

GameRoom::GameRoom(Node& node)
    : Component(node),
      session_(NetworkManager::of(engine())),
      server_(session_.sfxServer),
      listener_(server_->commandResponse.connect([this](const CommandResponse& reply) { OnGameMoveResponse(reply); })) {
    engine().device().screen.enterFullScreen();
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
