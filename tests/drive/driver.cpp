/*
 * Plays the app as a user would, from code. Actions look up a node by the end of its path, find a
 * pixel where a press would reach it, post the input and then run frames so that the app can
 * react. Time moves on in step(), which the waits are built on: by fixed frames with the house or
 * the silent server, by the real clock once sockets are open. The app's traffic passes through the
 * wiretap, whose count of answered joins tells when a room has been entered.
 */
#include "drive/driver.h"

#include <chrono>
#include <thread>

#include "app/scenes.h"
#include "lobby/catalogue.h"
#include "platform/backend/system/sdl_keys.h"
#include "platform/net/credentials.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_input.h"
#include "support/stopwatch.h"
#include "support/test_stage.h"

namespace casino {
namespace {

using Kind = PointerAction::Kind;

constexpr double kActionSeconds = 0.1;
// Counted on the engine's clock, as are the other waits that go through waitUntil().
constexpr double kPatienceSeconds = 15;
constexpr int kFinger = 0;

// Matches whole names from the right: "content/roomA" fits a node "roomA" whose parent is
// "content".
bool pathEndsWith(const Node* node, std::string_view end) {
    for (; node && end.ends_with(node->name); node = node->parent()) {
        end.remove_suffix(node->name.size());
        if (end.empty()) return true;
        // Without this, a node "btn" would match the path "spinbtn".
        if (!end.ends_with('/')) return false;
        end.remove_suffix(1);
    }
    return false;
}

/// A label passes its clicks on to the button it lies on, and a group to what is in it.
bool answersFor(const Node* hit, const Node& wanted) {
    for (const Node* node = hit; node; node = node->parent()) {
        // A wanted node that takes the pointer itself is not reached through a child that was hit,
        // since the child would get the click.
        if (node == &wanted) return hit == &wanted || !wanted.takesPointer();
    }
    const Node* taker = &wanted;
    while (taker && !taker->takesPointer()) taker = taker->parent();
    return hit && hit == taker;
}

}  // namespace

// Of 200 values, p50 is the one at index 100 and p99 the one at 198. Up to 100 values, p99 is the
// same as the maximum. No values give a default FrameTimes.
FrameTimes FrameTimes::of(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};
    std::ranges::sort(milliseconds);
    return {milliseconds[milliseconds.size() / 2], milliseconds[milliseconds.size() * 99 / 100], milliseconds.back()};
}

// Members are built in the order of their declaration, so whatever serverNamed() uses, such as
// options_, house_ and sockets_, has to be declared before wiretap_. It also writes the server's
// name into the settings that installApp() gets.
Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      device_(options_.width, options_.height),
      house_(options_.seed),
      wiretap_(serverNamed(options_.server)),
      engine_(device_.with(wiretap_), ~options_.seed) {
    wiretap_.recording = options_.recordSent;
    installApp(engine_, options_.settings);
    engine_.runFrame(0);
    engine_.runFrame(0);
}

// Filling sockets_ does more than connect: step() and awaitJoin() take it as the sign to go by
// real time.
Network& Driver::serverNamed(const std::string& name) {
    if (name == "house") {
        openTables(house_);
        return house_;
    }
    options_.settings.server = name;
    if (name == "silent") return silent_;
    if (!parseEndpoint(name)) throw DriveError("the server must be house, silent or HOST:PORT");
    return sockets_.emplace(options_.settings.trustedCertificates, kClientSendBounds);
}

void Driver::login(const std::string& user, const std::string& password) {
    type("userName", user);
    type("password", password);
    click("loginbutton");
    // A refusal counts as an answer too, so login() returns normally and the caller has to look at
    // scene(). The lobby is tested first because text() throws where there is no errorLabel.
    const auto answered = [this] {
        return scene() == kLobbyScene ||
               (!session().sfxServer->isConnected() && !text("errorLabel").starts_with("Please Wait"));
    };
    if (!waitUntil(answered, kPatienceSeconds)) throw DriveError("the login was not answered");
}

void Driver::enter(const std::string& room) {
    const auto category = std::ranges::find_if(lobbyCatalogue(), [&](const CategoryInfo& candidate) {
        return std::ranges::count(candidate.rooms, room, &RoomInfo::stringID) > 0;
    });
    if (category == lobbyCatalogue().end()) throw DriveError(room + " has no tile");
    click("categories/" + category->stringID);
    wait(0.75);

    const std::string tile = "content/" + room;
    // Scrolls until the tile can be hit, 40 notches at most. If the tile is missing or stays
    // covered, the click below throws and says which.
    for (int notch = 0; notch < 40 && find(tile) && !reach(*find(tile)); ++notch) {
        // The wheel turn carries no position, so the pointer is first moved over the list.
        post(PointerAction{Kind::Move, pixelsOf(*find("GameList")).center()});
        post(WheelTurn{-1});
        step();
    }
    // Counted before the click, whose own wait may already bring the answer; counted later,
    // awaitJoin() would wait for one more.
    const int answered = wiretap_.joinsAnswered;
    click(tile);
    awaitJoin(answered);
}

void Driver::join(const std::string& room) {
    // A local scene is loaded directly, and there is no answer to wait for.
    if (std::ranges::find(localScenes(), room, &LocalScene::name) != localScenes().end()) {
        engine().loadScene(room);
        wait(kActionSeconds);
        return;
    }
    const int answered = wiretap_.joinsAnswered;
    session().JoinGameRoom(room);
    wait(kActionSeconds);
    awaitJoin(answered);
}

void Driver::awaitJoin(int answeredBefore) {
    if (!waitUntil([&] { return wiretap_.joinsAnswered > answeredBefore; }, kPatienceSeconds)) {
        throw DriveError("the join was not answered");
    }
    if (sockets_) wait(kActionSeconds);  // The "LR" may travel in a packet of its own.
}

void Driver::awaitPresses() {
    while (!engine_.input().takesPresses()) step();
}

void Driver::mouseClick(Vec2 pixel, PointerButton button) {
    awaitPresses();
    post(PointerAction{Kind::Down, pixel, kMouse, button});
    post(PointerAction{Kind::Up, pixel, kMouse, button});
    wait(kActionSeconds);
}

void Driver::hover(std::string_view node) {
    post(PointerAction{Kind::Move, pointOn(node)});
    wait(kActionSeconds);
}

void Driver::touch(Vec2 pixel, double seconds) {
    awaitPresses();
    post(PointerAction{Kind::Down, pixel, kFinger});
    // wait(0) would still run a frame, so a plain tap skips it.
    if (seconds > 0) wait(seconds);
    post(PointerAction{Kind::Up, pixel, kFinger});
    seconds > 0 ? step() : wait(kActionSeconds);
}

void Driver::type(std::string_view node, const std::string& text) {
    awaitPresses();
    // Found only after awaitPresses(), whose frames may have moved the field.
    const Vec2 pixel = pointOn(node);
    const auto* field = find(node)->component<TextInput>();
    if (!field) throw DriveError(std::string(node) + " is not a text field");
    post(PointerAction{Kind::Down, pixel});
    post(PointerAction{Kind::Up, pixel});
    // The click may set the caret anywhere in the text; from the end, the Backspaces remove all of
    // it.
    post(KeyPress{.key = Key::End, .repeat = true});
    for (std::size_t i = 0; i < field->text().size(); ++i) post(KeyPress{.key = Key::Backspace, .repeat = true});
    post(TypedText{text});
    wait(kActionSeconds);
}

namespace {

Key namedKey(const std::string& sdlName) {
    const Key key = keyOfName(sdlName);
    // Unknown alone is no error: SDL may know a key that the app has no value for. Only a name
    // that is no key at all throws.
    if (key == Key::Unknown && !isKeyName(sdlName)) throw DriveError("there is no key named " + sdlName);
    return key;
}

}  // namespace

void Driver::key(const std::string& sdlName) {
    const Key key = namedKey(sdlName);
    post(KeyPress{key});
    post(KeyRelease{key});
    wait(kActionSeconds);
}

void Driver::holdKey(const std::string& sdlName, double seconds) {
    const Key key = namedKey(sdlName);
    post(KeyPress{key});
    wait(seconds);
    post(KeyRelease{key});
    step();
}

void Driver::pause() {
    engine_.setFocused(false);
    engine_.setPaused(true);
    wait(kActionSeconds);
}

void Driver::resume() {
    engine_.setPaused(false);
    engine_.setFocused(true);
    wait(kActionSeconds);
}

// Wraps the parameters as a server's response and feeds it in at the wiretap, with no server
// involved. onPush sees the message before the app does.
void Driver::push(const std::string& cmd, const ParamObject& params) {
    const ParamObject message{{"type", "response"}, {"cmd", cmd}, {"params", params}};
    if (wiretap_.onPush) wiretap_.onPush(message);
    wiretap_.push(message);
    wait(kActionSeconds);
}

void Driver::drop() {
    wiretap_.drop();
    wait(kActionSeconds);
}

void Driver::jam() {
    wiretap_.jam();
    wait(kActionSeconds);
}

void Driver::topUp(double amount) {
    house::House::topUp(account(), amount);
    wait(kActionSeconds);
}

// Goes by the session's user, so a login has to come first.
house::Account& Driver::account() {
    return house_.account(accountName(session().userID));
}

void Driver::shot(const std::string& file) {
    // Twice, so that what has just changed its size is painted sharp.
    draw();
    draw();
    if (!savePng(device_.screen.pixels(), file)) throw DriveError("cannot write " + file);
    wait(kActionSeconds);
}

void Driver::step() {
    double seconds = 1.0 / options_.fps;
    if (sockets_) {
        // Real time also passes while the driver waits for its next command.
        std::this_thread::sleep_until(lastFrame_ + std::chrono::duration<double>(seconds));
        // The frame lasts as long as really passed since the one before: after a script's pause of
        // 3 s, the next frame is 3 s long.
        const auto now = std::chrono::steady_clock::now();
        seconds = std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
    }
    engine_.runFrame(seconds);
    // After the frame, so that the house follows the clock the engine has just moved; afterStep
    // then sees both up to date.
    house_.update(engine_.clock().realTime);
    if (afterStep) afterStep();
}

// Rounds to whole frames, but runs at least one. At 50 fps, 0.1 s is 5 frames and 0.005 s is 1.
void Driver::wait(double seconds) {
    for (long left = std::max(1L, std::lround(seconds * options_.fps)); left > 0; --left) step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the deadline: one that already holds costs no frame, and one
    // met by the last frame still counts.
    for (const double deadline = engine_.clock().realTime + seconds; !condition(); step()) {
        if (engine_.clock().realTime >= deadline) return false;
    }
    return true;
}

// Polls with frames of no length, so the game's time stands still. Unlike waitUntil(), it neither
// updates the house nor calls afterStep.
bool Driver::await(const std::function<bool()>& condition) {
    return eventually([&] {
        engine_.runFrame(0);
        return condition();
    });
}

FrameTimes Driver::frames(double seconds) {
    // A window would have shown the scene before now; that first painting is not the cost of a frame.
    draw();
    draw();
    std::vector<double> totals;
    double logic = 0;
    for (long left = std::max(1L, std::lround(seconds * options_.fps)); left > 0; --left) {
        const double stepMs = millisecondsOf([this] { step(); });
        totals.push_back(stepMs + millisecondsOf([this] { draw(); }));
        logic += stepMs;
    }
    FrameTimes times = FrameTimes::of(totals);
    // At least one frame was measured, so this never divides by zero.
    times.logicMs = logic / static_cast<double>(totals.size());
    return times;
}

void Driver::draw() {
    engine_.draw(drawList_);
    device_.screen.draw(drawList_);
}

std::vector<std::string> Driver::texts() {
    std::vector<std::string> texts;
    engine_.root().visit([&](Node& node) {
        const auto* label = node.isShown() ? node.component<Label>() : nullptr;
        if (label && !label->text().empty()) texts.push_back(label->text());
    });
    return texts;
}

ParamArray Driver::tree() {
    ParamArray nodes;
    engine_.root().visit([&](Node& node) {
        // The root, which has no parent, is left out.
        if (!node.isShown() || !node.parent()) return;
        const Rect rect = pixelsOf(node);
        ParamArray pixels;
        for (const double value : {rect.x, rect.y, rect.w, rect.h}) pixels.emplace_back(std::lround(value));
        const auto* label = node.component<Label>();
        nodes.emplace_back(ParamObject{{"path", node.path()},
                                       {"rect", pixels},
                                       {"text", label ? label->text() : ""},
                                       {"clickable", isClickable(node)}});
    });
    return nodes;
}

std::vector<ParamObject> Driver::sent(std::string_view cmd) {
    std::vector<ParamObject> commands;
    for (const ParamObject& message : sent()) {
        if (message.findString("cmd") == cmd) commands.push_back(message.getObject("params"));
    }
    return commands;
}

// Several nodes may fit a short name and the first one found wins; a longer path tells them apart.
Node* Driver::find(std::string_view node) {
    return engine_.root().findIf(
        [node](const Node& candidate) { return candidate.isShown() && pathEndsWith(&candidate, node); });
}

std::string Driver::text(std::string_view node) {
    if (Node* shown = find(node)) {
        if (const auto* label = shown->findComponent<Label>()) return label->text();
        throw DriveError(std::string(node) + " has no label");
    }
    // A node that exists but is hidden gives an empty text; only one that is not there at all
    // throws.
    if (!engine_.root().findIf([node](const Node& candidate) { return pathEndsWith(&candidate, node); })) {
        throw DriveError(std::string(node) + " is missing");
    }
    return "";
}

// Tries 49 points, the centre first and those near the edges last, so a partly covered node can
// still be hit where it is free. On a node of 100 by 40 the first is (50, 20), the last (92,
// 36.8).
std::optional<Vec2> Driver::reach(Node& node) {
    const Transform toPixels = engine_.stageToScreen() * node.toStage();
    const Rect screen = Rect::ofSize(device_.screen.size());
    constexpr double kShares[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92};
    for (const double down : kShares) {
        for (const double across : kShares) {
            const Vec2 pixel = toPixels.apply({node.rect.w * across, node.rect.h * down});
            if (screen.contains(pixel) && answersFor(engine_.hitTest(pixel), node)) return pixel;
        }
    }
    return std::nullopt;
}

bool Driver::isClickable(Node& node) {
    if (!node.isShown() || !node.takesPointer()) return false;
    // For a Selectable its own state decides, even if listeners are attached.
    if (const auto* control = node.component<Selectable>()) return control->interactable();
    return node.pointer().clicked.hasListeners() || node.pointer().pressed.hasListeners();
}

Vec2 Driver::pointOn(std::string_view node) {
    Node* found = find(node);
    if (!found) throw DriveError(std::string(node) + " is missing or hidden");
    const auto pixel = reach(*found);
    if (!pixel) throw DriveError(std::string(node) + " is covered");
    return *pixel;
}

// The upright box around the node on the screen; for a rotated node it is larger than the node.
Rect Driver::pixelsOf(const Node& node) const {
    return (engine_.stageToScreen() * node.toStage()).bounds(node.bounds());
}

}  // namespace casino
