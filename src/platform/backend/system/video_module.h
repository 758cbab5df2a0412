// Video decoding by a module that is loaded on first use: FFmpeg brings over a hundred shared libraries with it, and
// most sessions play no video.
#pragma once

#include <future>
#include <vector>

#include "platform/video/video_feed.h"

namespace casino {

class VideoModule final : public VideoDecoder {
public:
    void decode(std::shared_ptr<VideoFeed> feed) override;

private:
    /// Held here, so that stopping a video never waits for its thread.
    std::vector<std::future<void>> runs_;
};

}  // namespace casino
