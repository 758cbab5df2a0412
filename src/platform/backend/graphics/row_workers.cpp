/*
 * Shares out the rows of one run between the calling thread and the waiting workers. `run`
 * publishes the work under the mutex and wakes them; they and the caller then take bands until
 * none is left.
 */
#include "platform/backend/graphics/row_workers.h"

#include <algorithm>

namespace casino {

RowWorkers::RowWorkers(std::size_t threads) {
    for (std::size_t i = 1; i < threads; ++i) workers_.emplace_back([this] { serve(); });
}

RowWorkers::~RowWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joins the threads while the fields they read, some declared after `workers_`, still exist.
    workers_.clear();
}

void RowWorkers::run(int rows, int bandRows, const std::function<void(int, int)>& work) {
    if (rows <= 0) return;
    bandRows = std::max(bandRows, 1);
    if (workers_.empty() || rows <= bandRows) {
        work(0, rows);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        rows_ = rows;
        bandRows_ = bandRows;
        nextRow_ = 0;
        rowsLeft_ = rows;
        ++run_;
    }
    wake_.notify_all();
    while (takeBands()) {
    }
    std::unique_lock lock(mutex_);
    // With no band left to take, others may still be at work, and `work` must outlive their calls.
    done_.wait(lock, [this] { return rowsLeft_ == 0; });
    work_ = nullptr;
}

bool RowWorkers::takeBands() {
    std::unique_lock lock(mutex_);
    if (!work_ || nextRow_ >= rows_) return false;
    const int first = nextRow_;
    // 100 rows in bands of 32 give 32, 32, 32 and 4.
    const int count = std::min(bandRows_, rows_ - first);
    nextRow_ += count;
    const auto* work = work_;
    lock.unlock();
    (*work)(first, count);
    lock.lock();
    rowsLeft_ -= count;
    if (rowsLeft_ == 0) done_.notify_all();
    return true;
}

void RowWorkers::serve() {
    std::size_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (run_ != seen && work_ && nextRow_ < rows_); });
            if (stopping_) return;
            seen = run_;
        }
        while (takeBands()) {
        }
    }
}

}  // namespace casino
