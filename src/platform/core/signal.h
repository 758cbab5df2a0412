// An event with any number of listeners.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace casino {

/// Listeners run in the order they were added. One may add or remove listeners, destroy the signal, or throw. A
/// listener ends with its signal, so that whoever holds its handle can let it go.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (const auto& slot : slots_) slot->ended = true;
    }

    /// The listener takes the signal's arguments, or none.
    template <class Listener>
    Handle connect(Listener listener) {
        auto slot = std::make_shared<Slot>();
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            slot->call = std::move(listener);
        } else {
            slot->call = [listener = std::move(listener)](Args...) mutable { listener(); };
        }
        std::erase_if(slots_, [](const auto& old) { return old->ended; });
        slots_.push_back(slot);
        return Handle(std::move(slot));
    }

    void emit(Args... args) const {
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (!slot->ended) guarded([&] { slot->call(args...); });
        }
    }

    bool hasListeners() const {
        for (const auto& slot : slots_) {
            if (!slot->ended) return true;
        }
        return false;
    }

    void removeAllListeners() {
        for (const auto& slot : slots_) slot->ended = true;
        slots_.clear();
    }

private:
    struct Slot : Activity {
        std::function<void(Args...)> call;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace casino
