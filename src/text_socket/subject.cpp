/*
 * Keeps the latest response and hands it to the subscribed observers in the order they subscribed.
 */
#include "text_socket/subject.h"

#include <algorithm>

#include "platform/core/log.h"

namespace casino::text_socket {

void Subject::setResponse(std::string res) {
    const std::scoped_lock lock(mutex_);
    response_ = std::move(res);
}

void Subject::NotifyObservers() {
    // Held during the calls too, so another thread cannot destroy an observer while it is being
    // told.
    const std::scoped_lock lock(mutex_);
    if (eventHandler_.empty()) return;
    const ResponseEvent event{response_};
    // An observer may change the list, so the loop walks a copy and asks the live list before each
    // call. One that has left is skipped, and a new one waits for the next response.
    for (Observer* observer : std::vector(eventHandler_)) {
        const bool stillSubscribed = std::ranges::find(eventHandler_, observer) != eventHandler_.end();
        if (stillSubscribed) guarded([&] { observer->DoSomething(event); });
    }
}

Observer::~Observer() {
    const std::scoped_lock lock(subject_.mutex_);
    // Removes every entry, as an observer may have subscribed more than once.
    std::erase(subject_.eventHandler_, this);
}

void Observer::Subscribe() {
    const std::scoped_lock lock(subject_.mutex_);
    subject_.eventHandler_.push_back(this);
}

void Observer::UnSubscribe() {
    const std::scoped_lock lock(subject_.mutex_);
    auto& handlers = subject_.eventHandler_;
    const auto latest = std::find(handlers.rbegin(), handlers.rend(), this);
    // Takes back one subscription, the latest. `base()` points one past the element found, hence
    // the step back.
    if (latest != handlers.rend()) handlers.erase(std::prev(latest.base()));
}

}  // namespace casino::text_socket
