/*
 * Assembles the lobby from the game menu, the sound panel, the top bar and the password window,
 * and joins them by listeners. The header components copy the player's name and balance out of the
 * shared network session, and refresh the balance when the session reports new chips. LobbyScript
 * also checks the connection on every update and leaves through the same Exit as the button does.
 * SpreadHeader moves the bar's children by the same lobbySpread that the menu uses, so the two
 * stay aligned.
 */
#include "lobby/lobby_scene.h"

#include "lobby/game_menu.h"
#include "lobby/lobby_sfx_manager.h"
#include "lobby/password_panel.h"
#include "lobby/rule_player.h"
#include "platform/core/numbers.h"
#include "shared/effects/pointer_effects.h"
#include "shared/ui/controls.h"
#include "shared/ui/input_navigator.h"
#include "shared/ui/tooltips.h"

namespace casino {
namespace {

void addRulePlayer(Node& root, LobbySfxManager& sound) {
    auto& player = root.add("rulePlayer").attach<GlobalRulePlayer>();
    // The video holds the lobby's music while it is shown. The volume is set at each change
    // because the player may have muted or unmuted the app since the last one.
    player.listen(player.shown, [&player, &sound](bool isShown) {
        sound.holdMusic(isShown);
        player.setVolume(player.engine().shared<SystemAudio>().isMutedForAll ? 0 : 1);
    });
}

/// Keeps the top bar's texts over the categories and its buttons over the right edge of the tiles as the lobby
/// spreads.
class SpreadHeader : public Component {
public:
    using Component::Component;

    /// Run after the last of the bar's children is added.
    void takeChildren() {
        // Remembers each child's place on the stage as the base for all later moves; a child added
        // afterwards would stay where it is.
        for (const auto& child : node().children()) items_.push_back({child.get(), child->rect.x});
    }

private:
    struct Item {
        Node* node;
        double stageX;
    };

    void onUpdate(double) override {
        const LobbySpread spread = lobbySpread(engine().visibleArea());
        for (const Item& item : items_) {
            const bool right = item.stageX > kStage.w / 2;
            // Worked out from the remembered place and not the present one, so repeated updates do
            // not drift. With a shift of -90 and an extra of 180, a button of the right half at
            // 716 goes to 806.
            item.node->rect.x = item.stageX + spread.shift + (right ? spread.extra : 0);
        }
    }

    std::vector<Item> items_;
};

}  // namespace

LobbyHeader::LobbyHeader(Node& node, Label& playerName, Label& realChips)
    : Component(node), networkManager(NetworkManager::of(engine())) {
    playerName.setText(networkManager.userID);
    realChips.setText(formatPlain(networkManager.dRealChips));
    listen(networkManager.sfxServer->commandResponse, [this, &realChips](const CommandResponse& reply) {
        // The reply only signals the change; the amount itself is read from the session.
        if (reply.cmd == "refreshChips") realChips.setText(formatPlain(networkManager.dRealChips));
    });
}

// Shuts the connection down before leaving, whether the player asked for it or onUpdate found the
// connection lost.
void LobbyScript::Exit() {
    networkManager.ShutDownNetwork();
    engine().loadScene(kBootScene);
}

void LobbyScript::onUpdate(double) {
    if (networkManager.sfxServer->isConnected()) return;
    Exit();
    logDebug("was connected?false");
}

Lobby::Lobby(Node& node, Label& playerName, Label& realChips) : LobbyHeader(node, playerName, realChips) {
    for (const char* name : {"BtnTop", "BtnTop1"}) {
        // A name that is not found is passed over.
        if (Node* icon = engine().root().find(name)) icon->attach<OnMouseHover>(*icon);
    }
}

// The order matters: the sound panel is added before the bar, from behind which it slides, and the
// bar's children must be complete before takeChildren runs.
void buildLobbyScene(Node& root) {
    NetworkManager& session = NetworkManager::of(root.engine());
    root.engine().device().screen.enterFullScreen();
    addFelt(root, theme::kNightFelt);
    root.add("menu").attach<GameMenu>(CreateMenu(session.games));
    // 666 is the middle of the sound button below, 624 + 84 / 2, so the panel opens right under
    // it.
    auto& sound = root.add("sound").attach<LobbySfxManager>(666);

    Node& bar = addTopBar(root);
    Label& playerName = addNameStat(bar, "playerName", 16, 200);
    auto& lobby = root.attach<LobbyScript>(playerName, addStat(bar, "realChips", "BALANCE", 228, 240, theme::kGold));
    auto& password = root.add("password").attach<PasswordPanel>(session);
    lobby.listen(addButton(bar, "changePassword", {510, 6, 106, 44}, "Password", ButtonLook::Bare).clicked,
                 [&password] { password.changePassword(); });
    lobby.listen(addButton(bar, "soundButton", {624, 6, 84, 44}, "Sound", ButtonLook::Bare).clicked,
                 [&sound] { sound.OpenAndClosedPanel(); });
    Button& exit = addButton(bar, "Exit", {716, 6, 66, 44}, "Exit", ButtonLook::Bare);
    lobby.listen(exit.clicked, [&lobby] { lobby.Exit(); });
    bar.attach<SpreadHeader>().takeChildren();
    exit.node().attach<PointerTooltip>(*addTooltip(root, {76, 28}, "Log out").node().parent());
    // Needs `sound` to exist, and is added after the menu and the bar.
    if (offersRuleVideos(root.engine())) addRulePlayer(root, sound);
    root.attach<InputNavigator>();
}

}  // namespace casino
