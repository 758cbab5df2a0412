/*
 * Passes actions from any thread to the frame update, which empties the queue one action at a
 * time.
 */
#include "text_socket/do_on_main_thread.h"

namespace casino::text_socket {

void ActionQueue::push(std::function<void()> action) {
    const std::scoped_lock lock(mutex_);
    actions_.push_back(std::move(action));
}

std::optional<std::function<void()>> ActionQueue::pop() {
    const std::scoped_lock lock(mutex_);
    if (actions_.empty()) return std::nullopt;
    auto action = std::move(actions_.front());
    actions_.pop_front();
    return action;
}

ActionQueue& DoOnMainThread::ExecuteOnMainThread() {
    static ActionQueue queue;
    return queue;
}

void DoOnMainThread::onUpdate(double /*frameTime*/) {
    // Each action runs after `pop` has released the mutex. Held during the call, the lock would
    // block an action that pushes another.
    while (true) {
        const auto action = ExecuteOnMainThread().pop();
        if (!action) return;
        guarded(*action);
    }
}

}  // namespace casino::text_socket
