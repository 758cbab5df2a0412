// Sound that is played as it arrives.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace casino {

/// Mono samples at `kSampleRate`, on their way from the main thread to the mixer's.
class AudioQueue {
public:
    /// Beyond `capacity` samples the oldest are dropped, so the sound cannot fall behind by more.
    explicit AudioQueue(std::size_t capacity) : capacity_(capacity) {}

    void push(std::span<const std::int16_t> samples) {
        const std::scoped_lock lock(mutex_);
        samples_.insert(samples_.end(), samples.begin(), samples.end());
        while (samples_.size() > capacity_) samples_.pop_front();
    }

    /// What is lacking becomes silence.
    void pull(std::span<std::int16_t> into) {
        const std::scoped_lock lock(mutex_);
        const auto end = samples_.begin() + std::min(std::ssize(into), std::ssize(samples_));
        std::fill(std::copy(samples_.begin(), end, into.begin()), into.end(), 0);
        samples_.erase(samples_.begin(), end);
    }

private:
    std::size_t capacity_;
    std::mutex mutex_;
    std::deque<std::int16_t> samples_;
};

}  // namespace casino
