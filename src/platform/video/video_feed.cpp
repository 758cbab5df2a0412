/*
 * Passes decoded pictures and sound between two threads through two queues under one mutex. The
 * decoder asks whether there is room, then adds or waits; the player takes what is due by its own
 * time, which wakes the decoder. Entries are expected in order of time, since the takers stop at
 * the first later one.
 */
#include "platform/video/video_feed.h"

namespace casino {
namespace {

constexpr std::size_t kPicturesAhead = 3;
constexpr std::size_t kSoundsAhead = 500;  ///< Each lasts some hundredths of a second.

}  // namespace

bool VideoFeed::wantsPicture() const {
    const std::scoped_lock lock(mutex_);
    return pictures_.size() < kPicturesAhead;
}

bool VideoFeed::wantsSound() const {
    const std::scoped_lock lock(mutex_);
    return sounds_.size() < kSoundsAhead;
}

void VideoFeed::awaitPlayer() {
    std::unique_lock lock(mutex_);
    const auto held = [this] { return pictures_.size() + sounds_.size(); };
    // The count before is read under the lock, so a take during the wait is noticed, and a wake-up
    // without one goes back to waiting.
    taken_.wait_for(lock, std::chrono::milliseconds(20), [&, before = held()] { return held() < before; });
}

void VideoFeed::addPicture(double time, Bitmap picture) {
    const std::scoped_lock lock(mutex_);
    pictures_.push_back({time, std::move(picture)});
}

void VideoFeed::addSound(double time, std::vector<std::int16_t> samples) {
    const std::scoped_lock lock(mutex_);
    sounds_.push_back({time, std::move(samples)});
}

void VideoFeed::finish(std::string error) {
    const std::scoped_lock lock(mutex_);
    // An empty error still fills the optional, which tells a good end from no end yet.
    outcome_ = std::move(error);
}

bool VideoFeed::isStarved() const {
    const std::scoped_lock lock(mutex_);
    // With the sound at its limit the decoder waits for the player, which must not wait for it in turn.
    return pictures_.empty() && !outcome_ && sounds_.size() < kSoundsAhead;
}

std::optional<Bitmap> VideoFeed::takePicture(double until) {
    const std::scoped_lock lock(mutex_);
    std::optional<Bitmap> due;
    // With pictures at 0.00, 0.04 and 0.08 and until at 0.05, the one at 0.04 is returned and 0.08
    // stays.
    for (; !pictures_.empty() && pictures_.front().time <= until; pictures_.pop_front()) {
        due = std::move(pictures_.front().content);
    }
    taken_.notify_one();
    return due;
}

std::vector<std::int16_t> VideoFeed::takeSound(double until) {
    const std::scoped_lock lock(mutex_);
    std::vector<std::int16_t> due;
    // A block is taken whole once its start is due.
    for (; !sounds_.empty() && sounds_.front().time <= until; sounds_.pop_front()) {
        due.insert(due.end(), sounds_.front().content.begin(), sounds_.front().content.end());
    }
    taken_.notify_one();
    return due;
}

std::optional<std::string> VideoFeed::outcome() const {
    const std::scoped_lock lock(mutex_);
    return pictures_.empty() && sounds_.empty() ? outcome_ : std::nullopt;
}

}  // namespace casino
