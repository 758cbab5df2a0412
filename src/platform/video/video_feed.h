// A video on its way from the decoder's thread to the player.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/graphics/canvas.h"

namespace casino {

/// Times are seconds from the start of the video. Only a little is held, so the decoder keeps the player's pace.
class VideoFeed {
public:
    /// Pictures are to be scaled down to fit `largestPicture`.
    VideoFeed(std::string url, Vec2 largestPicture) : url(std::move(url)), largestPicture(largestPicture) {}

    const std::string url;
    const Vec2 largestPicture;

    // The decoder's side.
    bool wantsPicture() const;
    bool wantsSound() const;
    /// Returns when the player has taken something, or after a short while.
    void awaitPlayer();
    void addPicture(double time, Bitmap picture);
    /// Mono, at `kSampleRate`.
    void addSound(double time, std::vector<std::int16_t> samples);
    /// `error` is empty when the video was decoded to its end.
    void finish(std::string error);
    bool isAbandoned() const { return abandoned_; }

    // The player's side.
    /// The decoder has fallen behind.
    bool isStarved() const;
    /// The last picture that is due; those before it are dropped.
    std::optional<Bitmap> takePicture(double until);
    std::vector<std::int16_t> takeSound(double until);
    /// What was given to `finish`, once everything has been taken.
    std::optional<std::string> outcome() const;
    void abandon() { abandoned_ = true; }

private:
    template <class T>
    struct Timed {
        double time;
        T content;
    };

    mutable std::mutex mutex_;
    std::condition_variable taken_;
    std::deque<Timed<Bitmap>> pictures_;
    std::deque<Timed<std::vector<std::int16_t>>> sounds_;
    std::optional<std::string> outcome_;
    std::atomic<bool> abandoned_ = false;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// Fills the feed from another thread, until it is finished or abandoned. Takes http and https addresses only.
    virtual void decode(std::shared_ptr<VideoFeed> feed) = 0;
};

}  // namespace casino
