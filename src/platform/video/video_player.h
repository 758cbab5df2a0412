// Plays a video from a web address, on game time.
#pragma once

#include "platform/device/audio.h"
#include "platform/scene/component.h"
#include "platform/video/video_feed.h"

namespace casino {

/// Shows the picture as large as its node allows, in its own proportions. Hiding the node stops it.
class VideoPlayer : public Component {
public:
    explicit VideoPlayer(Node& node);

    std::string url;    ///< Read when a video starts.
    double volume = 1;  ///< Read when its sound starts or goes on.
    Signal<> ended;
    Signal<const std::string&> failed;

    /// Goes on after a pause; otherwise starts from the beginning.
    void play();
    void pause();
    void stop();

    /// Seconds played. It stands still while the decoder catches up.
    double position() const { return position_; }
    /// None before the first one has been decoded.
    const Sprite& picture() const { return picture_; }

private:
    void onUpdate(double frameTime) override;
    void onPause(bool) override { audioSource_.stop(); }
    void onDisable() override { stop(); }
    void onDraw(const DrawContext& context) override;
    void release();

    std::shared_ptr<VideoFeed> feed_;
    std::shared_ptr<AudioQueue> sound_;
    AudioSource audioSource_;
    Sprite picture_;
    double position_ = 0;
    bool playing_ = false;
};

}  // namespace casino
