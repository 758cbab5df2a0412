// How a game or screen hears the server's replies: it subscribes an `Observer` to `engine.shared<Subject>()`.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace casino::text_socket {

class Observer;

class TcpObserver {
public:
    virtual ~TcpObserver() = default;
    virtual void handleTCPResponse(const std::string& response) = 0;
};

struct ResponseEvent {
    std::string response;
};

/// Safe to use from any thread.
class Subject {
public:
    void setResponse(std::string res);
    /// Calls the observers in the order they subscribed. One may subscribe, unsubscribe or destroy any, or throw.
    void NotifyObservers();

private:
    friend class Observer;

    /// Held while observers run, so that one which has unsubscribed on another thread is never called afterwards.
    std::recursive_mutex mutex_;
    std::vector<Observer*> eventHandler_;
    std::string response_;
};

/// Forwards a subject's replies to `logic` while it is subscribed. Both must outlive it.
class Observer {
public:
    Observer(Subject& subject, TcpObserver& logic) : subject_(subject), logic_(logic) {}
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    ~Observer();

    void Subscribe();
    /// Undoes one `Subscribe`, the latest.
    void UnSubscribe();
    void DoSomething(const ResponseEvent& event) { logic_.handleTCPResponse(event.response); }

private:
    Subject& subject_;
    TcpObserver& logic_;
};

}  // namespace casino::text_socket
