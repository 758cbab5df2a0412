// A behaviour attached to a node. Its constructor, `T(Node&, ...)`, is its creation; the rest are the callbacks below.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/node.h"
#include "platform/time/scheduler.h"

namespace casino {

class Component : public Referable {
public:
    explicit Component(Node& node) : node_(node) {}
    virtual ~Component();

    Node& node() const { return node_; }
    Engine& engine() const { return node_.engine(); }

    /// Runs the routine's first step at once. It ends when this component's node is hidden or destroyed, and does not
    /// start on a hidden one.
    RoutineHandle startRoutine(TimedRoutine routine);
    /// A routine that makes one call, after that much game time.
    RoutineHandle after(double seconds, std::function<void()> call);
    void stopAllRoutines();

    /// Holds a listener, tween or timer for as long as this component lives.
    void keep(Handle handle);

    template <class Listener, class... Args>
    void listen(Signal<Args...>& signal, Listener listener) {
        keep(signal.connect(std::move(listener)));
    }

protected:
    /// Once, when the node is first shown: after the whole scene has been built, before the first update.
    virtual void onStart() {}
    /// The node has come into view, or gone out of it (as it does when it is destroyed).
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onUpdate(double /*frameTime*/) {}
    virtual void onPhysicsStep() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}
    /// Every node that goes in the same frame still exists. In a destructor, other nodes may be gone.
    virtual void onDestroy() {}
    virtual void onDraw(const DrawContext& /*context*/) {}

private:
    friend class Engine;
    friend class Node;

    void setEnabled(bool enabled);

    Node& node_;
    std::vector<Handle> handles_;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = false;
    bool started_ = false;
};

/// Holds listeners and tweens for as long as `node` lives: for wiring that needs no component of its own.
Component& ownerOf(Node& node);

}  // namespace casino
