#include "platform/scene/engine.h"

#include <unordered_set>

namespace casino {
namespace {

/// After a longer stall the game slows down rather than running a burst of physics steps.
constexpr double kLongestFrame = 1.0 / 3;

}  // namespace

Engine::Engine(const Device& device, std::uint64_t seed)
    : device_(device),
      random_(seed),
      screenSize_(device.screen.size()),
      root_(std::make_unique<Node>(*this, nullptr, "", kStage)),
      kept_(&root_->add("KeepAcrossScenes")) {}

Engine::~Engine() {
    root_->destroyChildren();
    deleteDoomed();
}

bool Engine::hasScene(std::string_view name) const {
    return std::ranges::find(scenes_, name, &AppScene::name) != scenes_.end();
}

void Engine::requestLoad(std::string_view name, bool onTop) {
    const auto scene = std::ranges::find(scenes_, name, &AppScene::name);
    if (scene == scenes_.end()) {
        logError("There is no scene named " + std::string(name));
        return;
    }
    // Whatever was asked for earlier would be replaced before it had been seen.
    if (!onTop) loads_.clear();
    loads_.push_back({static_cast<std::size_t>(scene - scenes_.begin()), onTop});
}

Node* Engine::findWithTag(std::string_view tag) {
    return root_->findIf([tag](const Node& node) { return node.tag == tag; });
}

// By index: a callback may attach components, which join in from the next pass.
template <class Call>
void Engine::forEachRunning(const Call& call) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (component.enabled_ && component.started_) guarded([&] { call(component); });
    }
}

void Engine::startComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.enabled_ && !std::exchange(component.started_, true)) guarded([&] { component.onStart(); });
    }
}

void Engine::runFrame(double realSeconds) {
    clock_.realTime += realSeconds;
    scheduler_.runBackgroundTicks();
    if (paused_ || quit_) return;

    ++clock_.frame;
    clock_.frameTime = std::min(realSeconds, kLongestFrame);
    clock_.gameTime += clock_.frameTime;
    screenSize_ = device_.screen.size();

    input_.beginFrame();
    startComponents();
    unsteppedTime_ += clock_.frameTime;
    while (unsteppedTime_ >= kPhysicsStep - kTimeEpsilon) {
        unsteppedTime_ -= kPhysicsStep;
        runPhysicsStep();
    }
    forEachRunning([this](Component& component) { component.onUpdate(clock_.frameTime); });
    scheduler_.runRoutines(false);
    scheduler_.runTweens();

    deleteDoomed();
    for (const Load& pending : std::exchange(loads_, {})) load(pending);
    startComponents();
}

void Engine::runPhysicsStep() {
    ++clock_.physicsStep;
    input_.beginPhysicsStep();
    forEachRunning([](Component& component) { component.onPhysicsStep(); });
    scheduler_.runRoutines(true);
    input_.endPhysicsStep();
}

void Engine::load(Load load) {
    const AppScene& scene = scenes_[load.index];
    if (!load.onTop) {
        for (const auto& loaded : root_->children()) {
            if (loaded.get() != kept_) loaded->destroy();
        }
        deleteDoomed();
        // The first scene follows none, whose taps it could take.
        if (!activeScene_.empty()) input_.sceneLoaded();
        activeScene_ = scene.name;
    }
    guarded([&] { scene.build(root_->add(scene.name)); });
}

void Engine::deleteDoomed() {
    while (!doomed_.empty()) {
        // A component's onDestroy may doom further nodes: tell them all before any is deleted.
        std::vector<Component*> going;
        const auto isGoing = [](const Component* component) { return component->node().isDestroyed(); };
        do {
            going.clear();
            std::ranges::copy_if(components_, std::back_inserter(going), isGoing);
            std::erase_if(components_, isGoing);
            for (Component* component : going) guarded([&] { component->onDestroy(); });
        } while (!going.empty());

        // A node can be doomed after one above it (moved under a doomed parent, or doomed by an onDestroy): it goes
        // with that parent, so only the highest doomed nodes are detached, each chosen before any is deleted.
        const std::vector<Node*> doomed = std::exchange(doomed_, {});
        const std::unordered_set<const Node*> doomedSet(doomed.begin(), doomed.end());
        const auto goesWithOneAbove = [&](const Node* node) {
            for (const Node* above = node->parent(); above; above = above->parent()) {
                if (doomedSet.contains(above)) return true;
            }
            return false;
        };
        std::vector<Node*> highest;
        std::ranges::copy_if(doomed, std::back_inserter(highest),
                             [&](const Node* node) { return !goesWithOneAbove(node); });
        for (Node* node : highest) node->detach();
    }
}

void Engine::draw(DrawList& list) const {
    list.clear();
    root_->draw({&list, stageToScreen(), Rect::ofSize(screenSize_)});
}

void Engine::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) input_.releaseAll();
    forEachRunning([paused](Component& component) { component.onPause(paused); });
}

void Engine::setFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    forEachRunning([focused](Component& component) { component.onFocus(focused); });
}

void Engine::quit() {
    if (!std::exchange(quit_, true)) forEachRunning([](Component& component) { component.onQuit(); });
}

Transform Engine::stageToScreen() const {
    const double scale = std::min(screenSize_.x / kStage.w, screenSize_.y / kStage.h);
    const Vec2 margin = (screenSize_ - kStage.size() * scale) / 2;
    return Transform::translation(margin) * Transform::scaling({scale, scale});
}

Rect Engine::visibleArea() const {
    return stageToScreen().inverse().bounds(Rect::ofSize(screenSize_));
}

}  // namespace casino
