// Runs, once a frame, the actions that any thread has queued.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/scene/component.h"

namespace casino::text_socket {

/// First in, first out; safe to use from any thread.
class ActionQueue {
public:
    void push(std::function<void()> action);
    std::optional<std::function<void()>> pop();

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
};

class DoOnMainThread : public Component {
public:
    using Component::Component;

    /// The one queue of all instances. An action queued by another still runs in the same frame.
    static ActionQueue& ExecuteOnMainThread();

private:
    void onUpdate(double frameTime) override;
};

}  // namespace casino::text_socket
