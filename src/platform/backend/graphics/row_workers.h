// A few threads kept for the frame's heavier pixel work, such as turning a large picture: the rows are shared out in
// bands, and the call returns once every band is done.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace casino {

class RowWorkers {
public:
    /// `threads` in all, this one among them; 1 runs everything here.
    explicit RowWorkers(std::size_t threads);
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    std::size_t threads() const { return workers_.size() + 1; }

    /// `work(first, count)` for bands of about `bandRows` rows of `rows`, on every thread, this one too. `work` must
    /// change nothing that another band reads or writes.
    void run(int rows, int bandRows, const std::function<void(int first, int count)>& work);

private:
    void serve();
    /// Takes bands of the current run until none is left; false once there was none to take.
    bool takeBands();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::jthread> workers_;
    const std::function<void(int, int)>* work_ = nullptr;
    int rows_ = 0;
    int bandRows_ = 1;
    int nextRow_ = 0;
    int rowsLeft_ = 0;
    std::size_t run_ = 0;
    bool stopping_ = false;
};

}  // namespace casino
