// Runs the real app without a window, on virtual time, and works it through the real hit test.
// `casino-drive` offers the same as a command language; see docs/driver.md.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "app/app.h"
#include "drive/wiretap.h"
#include "platform/backend/net/socket_network.h"
#include "session/network_manager.h"
#include "support/headless_device.h"

namespace casino {

/// An action could not be carried out: its node is missing, hidden or covered, say.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::string server = "house";  ///< Or "silent", or HOST:PORT for a real socket and real time.
    int width = 800;
    int height = 636;
    int fps = 60;
    std::uint64_t seed = 1;
    /// Off, `sent` tells nothing: for a long run whose memory is measured, which the record would grow.
    bool recordSent = true;
    Settings settings;
};

struct FrameTimes {
    double p50Ms = 0;
    double p99Ms = 0;
    double maxMs = 0;
    double logicMs = 0;  ///< The mean, without drawing.

    static FrameTimes of(std::vector<double> milliseconds);
};

/// A node is named by the end of its path. An action takes 0.1 s unless it says otherwise.
class Driver {
public:
    /// Runs up to the login screen.
    explicit Driver(DriverOptions options = {});

    /// Runs until the lobby or a refusal.
    void login(const std::string& user = "ann", const std::string& password = "secret");
    /// Clicks the room's category and tile, and runs until the join has been answered and the scene of any "LR" that
    /// came with it has loaded.
    void enter(const std::string& room);
    /// Asks the session to join, for a room without a tile, and runs as long as `enter`.
    void join(const std::string& room);

    void click(std::string_view node) {
        awaitPresses();
        mouseClick(pointOn(node), PointerButton::Left);
    }
    void rclick(std::string_view node) {
        awaitPresses();
        mouseClick(pointOn(node), PointerButton::Right);
    }
    void mouseClick(Vec2 pixel, PointerButton button);
    void hover(std::string_view node);
    /// A finger, for `seconds`.
    void hold(std::string_view node, double seconds) {
        awaitPresses();
        touch(pointOn(node), seconds);
    }
    void tap(Vec2 pixel) { touch(pixel, 0); }
    void touch(Vec2 pixel, double seconds);
    /// Replaces the field's text.
    void type(std::string_view node, const std::string& text);
    void key(const std::string& sdlName);
    /// Holds the key down for `seconds`, then lets it up.
    void holdKey(const std::string& sdlName, double seconds);
    void pause();
    void resume();
    void push(const std::string& cmd, const ParamObject& params = {});
    void drop();
    /// The connection takes nothing more that the client sends.
    void jam();
    /// The embedded house adds to the player's balance, and says so.
    void topUp(double amount);
    void shot(const std::string& file);

    /// Runs after every frame.
    std::function<void()> afterStep;
    void step();
    void wait(double seconds);
    /// False when `seconds` have passed first.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Runs frames that take no time until web requests have made `condition` true; false after ten real seconds.
    bool await(const std::function<bool()>& condition);
    /// Runs and draws that long.
    FrameTimes frames(double seconds);
    void draw();

    const std::string& scene() const { return engine_.activeScene(); }
    std::vector<std::string> texts();
    ParamArray tree();
    /// The client's messages since the last call of either.
    std::vector<ParamObject> sent() { return std::exchange(wiretap_.sent, {}); }
    /// The parameters of those that are the command `cmd`.
    std::vector<ParamObject> sent(std::string_view cmd);

    /// Null unless a node of that name is shown.
    Node* find(std::string_view node);
    bool shows(std::string_view node) { return find(node) != nullptr; }
    /// The text of the node's first label; empty while the node is hidden.
    std::string text(std::string_view node);
    /// A pixel at which the pointer reaches the node, if there is one.
    std::optional<Vec2> reach(Node& node);
    Rect pixelsOf(const Node& node) const;
    static bool isClickable(Node& node);

    Engine& engine() { return engine_; }
    HeadlessDevice& device() { return device_; }
    Wiretap& wiretap() { return wiretap_; }
    house::House& house() { return house_; }
    /// The logged-in player's, in the embedded house.
    house::Account& account();
    NetworkManager& session() { return NetworkManager::of(engine_); }

private:
    Network& serverNamed(const std::string& name);
    Vec2 pointOn(std::string_view node);
    void awaitJoin(int answeredBefore);
    /// A scene takes no press in its first moment on the screen: a player's hand waits for that to pass.
    void awaitPresses();
    void post(InputEvent event) { engine_.input().post(std::move(event)); }

    DriverOptions options_;
    HeadlessDevice device_;
    house::House house_;
    SilentServer silent_;
    std::optional<SocketNetwork> sockets_;
    Wiretap wiretap_;
    Engine engine_;
    DrawList drawList_;
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

}  // namespace casino
