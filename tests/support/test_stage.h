// A bare engine with one empty scene, for trying components outside the app.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/backend/net/socket_network.h"
#include "platform/scene/engine.h"
#include "support/headless_device.h"

namespace casino {

/// Repeats `step` until it is true, for work on other threads; false after ten seconds of real time.
inline bool eventually(const std::function<bool()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

struct TestStage {
    /// The screen is 800 x 636 pixels unless said otherwise.
    explicit TestStage(const std::string& sceneName = "Test", int width = 800, int height = 636)
        : device(width, height) {
        engine.addScene({sceneName, [this](Node& root) { scene = &root; }});
        engine.loadScene(sceneName);
        engine.runFrame(0);
    }

    void frame() { engine.runFrame(1.0 / fps); }
    void wait(double seconds) {
        for (long left = std::lround(seconds * fps); left > 0; --left) frame();
    }
    /// Runs frames that take no time until sockets or web requests have made `done` true.
    bool await(const std::function<bool()>& done) {
        return eventually([&] {
            engine.runFrame(0);
            return done();
        });
    }
    /// A press waits out a newly loaded scene's first moment, in which it would reach nothing.
    void post(InputEvent event) {
        const auto* action = std::get_if<PointerAction>(&event);
        if (action && action->kind == PointerAction::Kind::Down) {
            while (!engine.input().takesPresses()) frame();
        }
        engine.input().post(std::move(event));
        frame();
    }
    void click(Vec2 at, int pointer = kMouse, PointerButton button = PointerButton::Left) {
        post(PointerAction{PointerAction::Kind::Down, at, pointer, button});
        post(PointerAction{PointerAction::Kind::Up, at, pointer, button});
    }
    const Bitmap& render() {
        DrawList list;
        engine.draw(list);
        device.screen.draw(list);
        return device.screen.pixels();
    }

    int fps = 60;
    HeadlessDevice device;
    SocketNetwork network;
    Engine engine{device.with(network), 1};
    Node* scene = nullptr;
};

}  // namespace casino
