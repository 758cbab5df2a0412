/*
 * Ties what a component starts to its node: routines stop when the node is hidden or the component
 * goes, while kept handles last as long as the component.
 */
#include "platform/scene/component.h"

#include "platform/scene/engine.h"

namespace casino {
namespace {

TimedRoutine callLater(double seconds, std::function<void()> call) {
    co_await waitSeconds(seconds);
    call();
}

struct Owner final : Component {
    using Component::Component;
};

}  // namespace

Component::~Component() {
    stopAllRoutines();
}

RoutineHandle Component::startRoutine(TimedRoutine routine) {
    if (!node_.isShown()) return {};
    const auto state = routine.release(engine().clock());
    std::erase_if(routines_, [](const RoutineHandle& old) { return !old.running(); });
    // Listed before its first step runs, so that a step which hides the node stops this routine
    // too.
    routines_.emplace_back(state);
    engine().scheduler().add(state);
    state->resume();
    return RoutineHandle(state);
}

RoutineHandle Component::after(double seconds, std::function<void()> call) {
    return startRoutine(callLater(seconds, std::move(call)));
}

void Component::stopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.stop();
}

void Component::keep(Handle handle) {
    // Sweeps out finished handles only when the vector is full: with room for 8, the ninth call
    // sweeps, and storage grows only if all 8 are still active.
    if (handles_.size() == handles_.capacity())
        std::erase_if(handles_, [](const Handle& old) { return !old.active(); });
    handles_.push_back(std::move(handle));
}

void Component::setEnabled(bool enabled) {
    // The flag begins false, so attaching to a hidden node calls no onDisable.
    if (std::exchange(enabled_, enabled) == enabled) return;
    if (!enabled) stopAllRoutines();
    guarded([&] { enabled ? onEnable() : onDisable(); });
}

Component& ownerOf(Node& node) {
    auto* owner = node.component<Owner>();
    return owner ? *owner : node.attach<Owner>();
}

}  // namespace casino
