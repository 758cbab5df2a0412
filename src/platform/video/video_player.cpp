/*
 * Feeds the screen and the mixer from a VideoFeed, with position_ as the clock for both. play()
 * makes a feed and hands it to the decoder; onUpdate() then moves the position and takes what is
 * due. A null feed_ means that the next play() starts anew.
 */
#include "platform/video/video_player.h"

#include "platform/scene/engine.h"

namespace casino {
namespace {

/// The mixer gets its sound this much early, so that a slow frame makes no gap.
constexpr double kSoundLead = 0.12;
constexpr std::size_t kQueuedSamples = kSampleRate * 3 / 10;

}  // namespace

VideoPlayer::VideoPlayer(Node& node) : Component(node), audioSource_(engine().device().audio) {}

void VideoPlayer::play() {
    playing_ = true;
    if (feed_) return;
    // Sound left from a video that ended may still be playing.
    audioSource_.stop();
    position_ = 0;
    sound_ = std::make_shared<AudioQueue>(kQueuedSamples);
    feed_ = std::make_shared<VideoFeed>(url, engine().device().screen.size());
    engine().device().video.decode(feed_);
}

void VideoPlayer::pause() {
    playing_ = false;
    audioSource_.stop();
}

void VideoPlayer::stop() {
    pause();
    release();
    picture_ = nullptr;
}

void VideoPlayer::release() {
    if (feed_) feed_->abandon();
    feed_ = nullptr;
}

void VideoPlayer::onUpdate(double frameTime) {
    if (!playing_ || !feed_) return;
    if (const auto error = feed_->outcome()) {
        release();  // The last of the sound plays out.
        // The feed is let go by now, so a listener may call play() to start again.
        error->empty() ? ended.emit() : failed.emit(*error);
        return;
    }
    if (feed_->isStarved()) {
        audioSource_.stop();
        return;
    }
    position_ += frameTime;
    if (auto due = feed_->takePicture(position_)) picture_ = makeSprite(std::move(*due));
    sound_->push(feed_->takeSound(position_ + kSoundLead));
    if (!audioSource_.isPlaying()) audioSource_.playQueue(sound_, volume);
}

void VideoPlayer::onDraw(const DrawContext& context) {
    if (!picture_) return;
    const Rect box = node().bounds();
    // A 400 by 100 picture in a 200 by 100 box gets min(0.5, 1) = 0.5 and is drawn 200 by 50.
    const double scale = std::min(box.w / picture_->size.x, box.h / picture_->size.y);
    context.draw(picture_, Rect::around(box.center(), picture_->size * scale));
}

}  // namespace casino
