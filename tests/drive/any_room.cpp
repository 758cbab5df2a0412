#include "drive/any_room.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "house/table.h"
#include "platform/time/clock.h"

namespace casino {

std::vector<RoomScene> roomsWithChipRacks() {
    std::vector<RoomScene> rooms;
    std::ranges::copy_if(roomScenes(), std::back_inserter(rooms), &RoomScene::hasChipRack);
    return rooms;
}

const RoomScene& sceneOf(std::string_view room) {
    const auto scene = std::ranges::find(roomScenes(), room, &RoomScene::room);
    if (scene == roomScenes().end()) throw std::invalid_argument("no room " + std::string(room));
    return *scene;
}

GameRoom* roomOf(Driver& driver) {
    return driver.engine().root().findComponent<GameRoom>();
}

int cycleOf(const RoomScene& scene) {
    return scene.table().schedule.value_or(house::Schedule{}).cycle;
}

void waitForBetting(Driver& driver, const RoomScene& scene) {
    // Some rooms turn away a player who comes in a round's first seconds.
    constexpr int kSecond = 3;
    if (const int cycle = cycleOf(scene)) {
        driver.waitUntil([&] { return houseSecond(driver, cycle) == kSecond; }, cycle + 1);
    }
}

int houseSecond(Driver& driver, int cycle) {
    return static_cast<int>(driver.house().floor().now + house::kFirstRoundUnderWay + kTimeEpsilon) % cycle;
}

std::vector<Node*> clickableNodes(Node& root) {
    std::vector<Node*> nodes;
    root.visit([&](Node& node) {
        if (Driver::isClickable(node)) nodes.push_back(&node);
    });
    return nodes;
}

bool isBetSpot(const Node& node) {
    const Node* type = node.parent();
    if (!type) return false;
    // A bingo ticket, "tickets/<n>", takes the stakes itself.
    if (type->name == "tickets") return true;
    // "spots/<betpos>" in a game that sends no bet type: a spot of its own, where a bet type groups others.
    if (type->name == "spots") return node.children().empty();
    return type->parent() && type->parent()->name == "spots";
}

Node* shown(Driver& driver, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (Node* node = driver.find(name)) return node;
    }
    return nullptr;
}

Node* usable(Driver& driver, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        Node* node = driver.find(name);
        if (node && Driver::isClickable(*node) && driver.reach(*node)) return node;
    }
    return nullptr;
}

}  // namespace casino
