// Owns the scenes and runs the frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace casino {

/// A screen of the app: `build` fills the scene's root node, which covers the stage and bears the scene's name.
struct AppScene {
    std::string name;
    std::function<void(Node& root)> build;
};

class Engine {
public:
    Engine(const Device& device, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    const Device& device() const { return device_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    /// For effects only: no outcome is drawn in the client.
    Random& random() { return random_; }

    /// The app's one `T`, made on first use and kept across scenes: settings, asset tables, app-wide state.
    template <class T>
    T& shared() {
        auto& slot = shared_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /// The scene's build index is the number of scenes added before it.
    void addScene(AppScene scene) { scenes_.push_back(std::move(scene)); }
    bool hasScene(std::string_view name) const;
    /// Loads happen at the end of the frame, in the order asked. An unknown scene is logged and changes nothing.
    void loadScene(std::string_view name) { requestLoad(name, false); }
    void loadScene(std::size_t buildIndex) { loadScene(scenes_.at(buildIndex).name); }
    void loadSceneOnTop(std::string_view name) { requestLoad(name, true); }
    /// The last scene that was not loaded on top.
    const std::string& activeScene() const { return activeScene_; }
    /// KeepAcrossScenes: takes the node out of its scene, so that loads leave it alone.
    void keepAcrossScenes(Node& node) { node.setParent(*kept_); }

    /// Its children are the roots of the loaded scenes.
    Node& root() { return *root_; }
    /// TagLookup: the first node with that tag, shown or not.
    Node* findWithTag(std::string_view tag);

    /// Input; physics steps; updates; routines and tweens; destruction and scene loads. While the app is paused only
    /// real time and background ticks go on.
    void runFrame(double realSeconds);
    void draw(DrawList& list) const;

    void setPaused(bool paused);
    void setFocused(bool focused);
    bool isPaused() const { return paused_; }
    void quit();
    bool hasQuit() const { return quit_; }

    /// The part of the stage's plane that the screen shows: the stage itself and the strips beside it.
    Rect visibleArea() const;
    double aspect() const { return screenSize_.x / screenSize_.y; }
    Vec2 toPixels(Vec2 stagePoint) const { return stageToScreen().apply(stagePoint); }
    Vec2 toStage(Vec2 pixel) const { return stageToScreen().inverse().apply(pixel); }
    Transform stageToScreen() const;
    Node* hitTest(Vec2 pixel) { return root_->hitTest(toStage(pixel)); }

private:
    friend class Node;

    struct Load {
        std::size_t index;
        bool onTop;
    };

    template <class Call>
    void forEachRunning(const Call& call);
    void startComponents();
    void runPhysicsStep();
    void requestLoad(std::string_view name, bool onTop);
    void load(Load load);
    void deleteDoomed();

    Device device_;
    Clock clock_;
    Random random_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    Scheduler scheduler_{clock_};
    Input input_{*this};
    Vec2 screenSize_;
    std::vector<AppScene> scenes_;
    std::vector<Load> loads_;
    std::string activeScene_;
    std::vector<Component*> components_;  ///< In the order of their creation, which is the order of their callbacks.
    std::vector<Node*> doomed_;
    std::unique_ptr<Node> root_;
    Node* kept_;
    double unsteppedTime_ = 0;
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace casino
