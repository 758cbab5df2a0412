/*
 * Copies the parsed settings into the engine's shared objects, registers the scenes with their
 * traits and lobby tiles, and opens the practice server's tables. Both functions read the rows of
 * roomScenes(), so one row gives a room its scene as well as its table. installApp needs an engine
 * and openTables only a house, which lets the practice server run without a client.
 */
#include "app/app.h"

#include "app/scenes.h"
#include "lobby/catalogue.h"
#include "lobby/lobby_art.h"
#include "lobby/lobby_scene.h"
#include "lobby/login_scene.h"
#include "lobby/rule_player.h"
#include "shared/sound/sfx_scene.h"

namespace casino {
namespace {

/// The scene that the session loads on top of every room.
void buildOverRoom(Node& root) {
    buildSfxScene(root);
    addRoomRulePlayer(root);
}

}  // namespace

void installApp(Engine& engine, const Settings& settings) {
    // The assignment yields the engine's own object, so the lines below change that and leave the
    // caller's settings alone. If the server does not parse as an endpoint, the address and port
    // keep the values copied here.
    auto& session = engine.shared<SessionSettings>() = settings.session;
    session.practice = settings.server.empty();
    if (const auto endpoint = parseEndpoint(settings.server)) {
        session.serverIP = endpoint->host;
        session.serverPort = endpoint->port;
    }
    engine.shared<text_socket::TextSocketSettings>() = settings.textSocket;
    engine.shared<WebSettings>() = settings.web;

    auto& assets = engine.shared<BuiltInAssets>();
    addCategoryIcons(assets);
    engine.addScene({kBootScene, buildBootScene});
    engine.addScene({"Login", buildLoginScene});
    engine.addScene({kLobbyScene, buildLobbyScene});
    engine.addScene({kSoundPanelScene, buildOverRoom});
    auto& traits = engine.shared<RoomTraitsByName>();
    for (const RoomScene& scene : roomScenes()) {
        engine.addScene({scene.room, scene.build});
        traits.add(scene.room, scene.traits);
        if (scene.tile) assets.sprites[tileImagePath(scene.room)] = scene.tile;
    }
    for (const LocalScene& scene : localScenes()) engine.addScene({scene.name, scene.build});
    engine.loadScene(kBootSceneIndex);
}

void openTables(house::House& house) {
    for (const CategoryInfo& category : lobbyCatalogue()) {
        for (const RoomInfo& room : category.rooms) {
            const auto scene = std::ranges::find(roomScenes(), room.stringID, &RoomScene::room);
            if (scene != roomScenes().end()) house.addTable(scene->room, scene->table(), true);
        }
    }
    // CRRoulette, for one, has a null tile and gets its table here. A null tile has to mean that
    // the catalogue leaves the room out, or the room would be added twice.
    for (const RoomScene& scene : roomScenes()) {
        if (!scene.tile) house.addTable(scene.room, scene.table(), false);
    }
}

}  // namespace casino
