/*
 * Checks how replies reach their observers and how work from other threads reaches the frame loop.
 * Subject holds one response and hands it to the observers subscribed at that time, while
 * DoOnMainThread runs queued actions during a frame. Both have to keep going when a callback
 * throws or changes the list it is called from.
 */
#include <gmock/gmock.h>

#include "support/test_stage.h"
#include "text_socket/do_on_main_thread.h"
#include "text_socket/subject.h"

namespace casino::text_socket {
namespace {

struct Handler final : TcpObserver {
    explicit Handler(std::function<void(const std::string&)> handle) : handle(std::move(handle)) {}
    void handleTCPResponse(const std::string& response) override { handle(response); }

    std::function<void(const std::string&)> handle;
};

TEST(Subject, NotifiesInOrderWhateverItsObserversDo) {
    Subject subject;
    std::string heard;
    Handler listens([&](const std::string& response) { heard += response; });
    auto doomed = std::make_unique<Observer>(subject, listens);
    Handler misbehaves([&](const std::string&) {
        heard += "!";
        // The second observer disappears during the notification, before its turn. It shares a
        // handler with the last one, so calling it as well would give "!aa" instead of "!a".
        doomed.reset();
        throw std::runtime_error("broken observer");
    });
    Observer first(subject, misbehaves);
    Observer last(subject, listens);
    for (Observer* observer : {&first, doomed.get(), &last}) observer->Subscribe();

    subject.setResponse("a");
    subject.NotifyObservers();
    EXPECT_EQ(heard, "!a");

    first.UnSubscribe();
    last.UnSubscribe();
    subject.NotifyObservers();
    EXPECT_EQ(heard, "!a");
}

TEST(Subject, ObserversComeAndGoOnOtherThreads) {
    Subject subject;
    // Declared after the subject, so the thread is stopped and joined before the subject goes
    // away.
    const std::jthread notifier([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            subject.setResponse("a");
            subject.NotifyObservers();
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> heard = false;
        Handler handler([&](const std::string&) { heard = true; });
        // Each round destroys its observer while the other thread may be notifying, so
        // unsubscribing must hold up against a running notification.
        Observer observer(subject, handler);
        observer.Subscribe();
        ASSERT_TRUE(eventually([&] { return heard.load(); }));
    }
}

TEST(DoOnMainThread, DrainsTheQueueInOrderWithinOneFrame) {
    TestStage stage;
    stage.scene->attach<DoOnMainThread>();
    ActionQueue& queue = DoOnMainThread::ExecuteOnMainThread();
    std::string ran;
    // The inner action joins the queue while it is being drained. It runs in the same frame but
    // behind those already waiting, which puts "c" last.
    queue.push([&] { queue.push([&] { ran += "c"; }); });
    queue.push([&] { ran += "a"; });
    queue.push([] { throw std::runtime_error("broken action"); });
    queue.push([&] { ran += "b"; });
    stage.frame();
    EXPECT_EQ(ran, "abc");
}

TEST(DoOnMainThread, TakesActionsFromOtherThreads) {
    TestStage stage;
    stage.scene->attach<DoOnMainThread>();
    // A plain int is enough because the actions run on the thread that calls await; the two
    // producers only push.
    int count = 0;
    const auto produce = [&] {
        for (int i = 0; i < 500; ++i) DoOnMainThread::ExecuteOnMainThread().push([&] { ++count; });
    };
    const std::jthread one(produce);
    const std::jthread two(produce);
    EXPECT_TRUE(stage.await([&] { return count == 1000; }));
}

}  // namespace
}  // namespace casino::text_socket
