#include "rooms/random_player.h"

#include <fmt/core.h>

#include "drive/commands.h"

namespace casino {
namespace {

constexpr std::array kKeys{"C",        "D",        "R",        "T",        "Space",    "Return", "Keypad Enter",
                           "Keypad .", "Keypad 0", "Keypad 3", "Keypad 7", "Keypad +", "1",      "9",
                           "Escape",   "Backspace"};

}  // namespace

void RandomPlayer::join() {
    if (driver_.scene() != kLobbyScene) {
        run("wait 0.5");
        run("login ann secret");
    }
    wait(random_.between(0, cycleOf(scene_)));
    run(fmt::format("{} {}", scene_.tile ? "enter" : "join", scene_.room));
}

void RandomPlayer::act() {
    // A scene that has just come takes no press yet: what is on it is chosen once it does.
    if (!driver_.engine().input().takesPresses()) return wait(0.3);
    // Shares of a thousand.
    int roll = random_.below(1000);
    const auto share = [&roll](int thousandths) { return (roll -= thousandths) < 0; };
    const Vec2 screen = driver_.device().screen.size();
    if (share(270)) return useSpot("click");
    if (share(50)) return useSpot("rclick");
    if (share(30)) return useSpot("hold", fmt::format(" {:.1f}", random_.between(0.1, 1.8)));
    if (share(20)) return useSpot("hover");
    if (share(250)) return useButton();
    if (share(70))
        return run(fmt::format("tap {:.0f} {:.0f}", random_.between(0, screen.x), random_.between(0, screen.y)));
    if (share(70)) return run(fmt::format("key {}", random_.pick(kKeys)));
    if (share(8)) return run(fmt::format("topup {}", 100 + random_.below(5000)));
    if (share(2)) return pause();
    if (share(4)) return sitOut();
    if (share(30)) return tryToBet();
    if (share(30)) return wait(random_.between(2, 12));
    wait(random_.between(0.05, 1));
}

void RandomPlayer::headForTheExit() {
    const bool stepped = use("click", usable(driver_, "panelBg")) || use("click", usable(driver_, "closeButton")) ||
                         use("click", usable(driver_, kLeaveButtons)) || use("click", usable(driver_, "menuButton"));
    wait(1);
    // What keeps the door shut may be ours to undo: autoplay, or a win that waits.
    if (inRoom() && (!stepped || random_.chance(0.3))) useButton();
}

void RandomPlayer::run(const std::string& line) {
    script_ += line + '\n';
    runCommand(driver_, line);
    if (random_.chance(0.02)) driver_.draw();
}

void RandomPlayer::useSpot(const std::string& verb, const std::string& rest) {
    // Raising and taking back need a spot that has chips on it.
    if (!lastSpot_.empty() && random_.chance(0.4) && use(verb, driver_.find(lastSpot_), rest)) return;
    std::vector<Node*> spots = clickableNodes(driver_.engine().root());
    std::erase_if(spots, [](const Node* node) { return !isBetSpot(*node); });
    Node* spot = spots.empty() ? nullptr : random_.pick(spots);
    if (spot) lastSpot_ = spot->path();
    if (!use(verb, spot, rest)) useButton();
}

void RandomPlayer::useButton() {
    std::vector<Node*> buttons = clickableNodes(driver_.engine().root());
    // The rack is many buttons that do little; leaving has its own turn.
    const bool rack = random_.chance(0.15);
    std::erase_if(buttons, [&](Node* node) {
        return isBetSpot(*node) || (node->parent()->name == "chips") != rack ||
               std::ranges::count(kLeaveButtons, node->name) > 0 || !driver_.reach(*node);
    });
    if (buttons.empty()) return wait(0.3);
    Node* button = random_.pick(buttons);
    const bool clears = button->name == "clearButton";
    if (!use("click", button)) return wait(0.3);
    // Where Clear also puts the chip down, as a person would, the player picks one up again before the next stake.
    if (clears && random_.chance(0.9)) pickAChip();
}

void RandomPlayer::pickAChip() {
    std::vector<Node*> chips = clickableNodes(driver_.engine().root());
    std::erase_if(chips, [&](Node* node) { return node->parent()->name != "chips" || !driver_.reach(*node); });
    if (!chips.empty()) use("click", random_.pick(chips));
}

void RandomPlayer::tryToBet() {
    for (const char* button : {"panelBg", "closeButton"}) use("click", usable(driver_, button));
    use("click", usable(driver_, kRefreshButtons));
    for (const char* button : {"takeWinButton", "chips/10"}) use("click", usable(driver_, button));
    if (use("click", usable(driver_, kStakeButton))) return;
    // Autoplay may have to be stopped first, or the last bets replayed.
    if (random_.chance(0.3)) useButton();
    lastSpot_.clear();
    useSpot("click");
}

void RandomPlayer::sitOut() {
    wait(random_.between(1, 2.5) * (cycleOf(scene_) + 5));
}

void RandomPlayer::pause() {
    ++pauses_;
    run("pause");
    wait(random_.between(0, random_.chance(0.6) ? 10 : 150));
    run("resume");
}

void RandomPlayer::wait(double seconds) {
    run(fmt::format("wait {:.2f}", seconds));
}

bool RandomPlayer::use(const std::string& verb, Node* node, const std::string& rest) {
    // A room may send the player back to the lobby in the middle of a turn (a join at its second 1): the turn ends
    // there, rather than going on among the lobby's tiles.
    if (!node || !inRoom()) return false;
    const std::string path = node->path();
    if (driver_.find(path) != node || path.find(' ') != std::string::npos || !driver_.reach(*node)) return false;
    run(verb + ' ' + path + rest);
    return true;
}

}  // namespace casino
