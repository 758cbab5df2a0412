// "MainMenu": the lobby.
#pragma once

#include "platform/widgets/label.h"
#include "session/network_manager.h"

namespace casino {

/// Keeps the player's name and balance up to date.
class LobbyHeader : public Component {
public:
    LobbyHeader(Node& node, Label& playerName, Label& realChips);

protected:
    NetworkManager& networkManager;
};

/// Leaves for the login screen by itself when the connection is lost.
class LobbyScript : public LobbyHeader {
public:
    using LobbyHeader::LobbyHeader;

    void Exit();

private:
    void onUpdate(double frameTime) override;
};

/// The older lobby: no menu and no connection watch, and its Exit quits the app. No scene carries it.
class Lobby : public LobbyHeader {
public:
    /// The scene must hold the nodes "BtnTop" and "BtnTop1", which swell under the pointer.
    Lobby(Node& node, Label& playerName, Label& realChips);

    void Exit() { networkManager.quitApp(); }
};

void buildLobbyScene(Node& root);

}  // namespace casino
